// Topic 3 (addition with carrying), stage 1: fifteen sums in three columns.
#include "trainer/sheets/all.h"

namespace sheets {

// Returns one Sheet built on the first call and shared by every caller after it.
const trainer::Sheet& zorvek31()
{
    using namespace trainer;
    // Layout and variant are left unset, as in zorvek41 and zorvek51, so both take whatever
    // default Sheet gives them. Each key is a sum with a carry from the units. For 13 + 17, the
    // units give 3 + 7 = 10, so 0 is written and 1 goes to the tens: 1 + 1 + 1 = 3, giving 30. The
    // fifteen exercises are in label order 0 to 14 and fill three columns of five. Only the third
    // column lists a left per row, and its last three sit 120 further left. The underlines come in
    // two pairs that share a colour, one pair at height 960 and one at 1440.
    static const Sheet sheet = {
        .name = "zorvek31",
        .topic = 3,
        .stage = 1,
        .caption = "2 класс. Сложение двузначных чисел с переходом через разряд. Zorvek 1.",
        .frame = {
            .title = NamedLabel{"Label5", "Учимся складывать двузначные числа с переходом через разряд.",
                                {600, 360, 17655, 615}},
            .panel = {3960, 1440, 12615, 8415},
            .panelFill = 0x00C0FFFF,
            .roundedPanel = true,
            .check = {4800, 6840},
            .checkColour = 0x00C0C0FF,
            .startOver = {8640, 8760},
            .startOverColour = 0x0080FFFF,
            .errorLabel = {4800, 7920},
            .errorArea = {7320, 7800},
            .markLabel = {4800, 8880},
            .markArea = {7320, 8760},
            .messageArea = Point{8760, 7680},
            .praiseStrip = Point{10440, 6960},
            .figure = {360, 3120},
            .book = {12960, 8520},
            .exit = {16200, 8880},
        },
        .exercises = {
            {"13 + 17 =", "30", 0},
            {"28 + 42 =", "70", 1},
            {"54 + 26 =", "80", 2},
            {"33 + 27 =", "60", 3},
            {"72 + 18 =", "90", 4},
            {"56 + 18 =", "74", 5},
            {"35 + 16 =", "51", 6},
            {"78 + 14 =", "92", 7},
            {"29 + 16 =", "45", 8},
            {"47 + 19 =", "66", 9},
            {"18 + 64 =", "82", 10},
            {"26 + 38 =", "64", 11},
            {"38 + 55 =", "93", 12},
            {"53 + 29 =", "82", 13},
            {"68 + 28 =", "96", 14},
        },
        .columns = {
            .firstRowTop = 2520,
            .columns = {
                {{4680}, {1935}, 6840},
                {{8640}, {1935}, 10680},
                {{12720, 12720, 12600, 12600, 12600}, {2055}, 14760},
            },
        },
        .hint = {
            .place = {4305, 1380},
            .texts = {
                {"Label2", "Единицы складываем с единицами", {1800, 480, 8055, 735}},
                {"Label8", "Десятки складываем с десятками", {1800, 960, 7935, 735}},
            },
            .bullets = {
                {"Label4", {840, 600}},
            },
            .underlines = {
                {"Line1", {{1800, 960}, {3840, 960}}, 0x00FF0000},
                {"Line4", {{6960, 960}, {9600, 960}}, 0x00FF0000},
                {"Line5(0)", {{1800, 1440}, {3840, 1440}}, 0x000000FF},
                {"Line5(1)", {{6960, 1440}, {9600, 1440}}, 0x000000FF},
            },
            .example = {4320, 1680},
        },
    };
    // The static object persists, so the returned reference stays valid for the whole run.
    return sheet;
}

}  // namespace sheets
