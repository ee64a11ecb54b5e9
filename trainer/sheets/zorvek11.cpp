// Topic 1 (addition without carrying), stage 1: fifteen sums in three columns.
#include "trainer/sheets/all.h"

namespace sheets {

// Returns a function-local static built on the first call, so the reference stays valid for the
// rest of the program and all() can keep its address.
const trainer::Sheet& zorvek11()
{
    using namespace trainer;
    // Layout and variant keep their defaults, three columns with the praise strip. Check is
    // therefore 3495 wide, the message area 7455 x 735, and Picture4 sits at (10440, 6960). Each
    // label index equals its box index, and every key is the sum in its caption: 24 + 32 gives 56.
    static const Sheet sheet = {
        .name = "zorvek11",
        .topic = 1,
        .stage = 1,
        .caption = "2 класс. Сложение двузначных чисел без перехода через разряд. Zorvek 1.",
        .frame = {
            .title = NamedLabel{"Label4", "Учимся складывать двузначные числа без перехода через разряд.",
                                {720, 360, 17895, 615}},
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
            .figure = {360, 4560},
            .book = {13320, 8880},
            .exit = {16080, 9360},
        },
        .exercises = {
            {"24 + 32 =", "56", 0},
            {"71 + 18 =", "89", 1},
            {"15 + 43 =", "58", 2},
            {"44 + 25 =", "69", 3},
            {"13 + 36 =", "49", 4},
            {"64 + 21 =", "85", 5},
            {"35 + 51 =", "86", 6},
            {"11 + 47 =", "58", 7},
            {"56 + 31 =", "87", 8},
            {"42 + 36 =", "78", 9},
            {"18 + 61 =", "79", 10},
            {"26 + 33 =", "59", 11},
            {"32 + 53 =", "85", 12},
            {"54 + 12 =", "66", 13},
            {"73 + 24 =", "97", 14},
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
                {"Label2", "Единицы складываем с единицами", {3120, 1560, 8055, 735}},
                {"Label8", "Десятки складываем с десятками", {3240, 3000, 7935, 735}},
            },
            .bullets = {
                {"Label4", {2520, 1320}},
                {"Label9(0)", {2520, 2760}},
            },
            .underlines = {
                {"Line1", {{3120, 2040}, {5160, 2040}}, 0x00FF0000},
                {"Line4", {{8400, 2040}, {11040, 2040}}, 0x00FF0000},
                {"Line5(0)", {{3120, 3480}, {5160, 3480}}, 0x000000FF},
                {"Line5(1)", {{8400, 3480}, {11040, 3480}}, 0x000000FF},
            },
            .example = {3720, 4080},
        },
    };
    // Rows start at 2520 and step 840, so row 5 lies at 2520 + 840 x 4 = 5880. The third column
    // gives its label lefts row by row but one width, 2055, for all rows.
    return sheet;
}

}  // namespace sheets
