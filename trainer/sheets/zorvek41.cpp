// Topic 4 (subtraction without borrowing), stage 1: fifteen differences in three columns.
#include "trainer/sheets/all.h"

namespace sheets {

// Builds the sheet once, on the first call, and hands every caller the same const object.
const trainer::Sheet& zorvek41()
{
    using namespace trainer;
    // Each key is a difference with no borrowing, units from units and tens from tens. For 69 -
    // 15, 9 - 5 = 4 and 6 - 1 = 5, giving 54. The first five subtract a one-digit number, so their
    // tens stay as they are: 86 - 4 = 82. The fifteen exercises, in label order 0 to 14, fill
    // three columns of five, each column with a single left and width. Each hint text has a pair
    // of same-colour underlines 480 below its top: 1440 gives 1920, and 2400 gives 2880.
    static const Sheet sheet = {
        .name = "zorvek41",
        .topic = 4,
        .stage = 1,
        .caption = "Вычитание двузначных чисел без перехода через разряд. Zorvek 1.",
        .frame = {
            // Two lines: the box is tall enough for the title to wrap.
            .title = NamedLabel{"Label5", "Учимся вычитать двузначные числа без перехода через разряд",
                                {840, 240, 8535, 1695}},
            .panel = {3960, 2280, 12375, 7815},
            .panelFill = 0x00C0FFFF,
            .roundedPanel = true,
            .check = {4800, 7080},
            .checkColour = 0x00C0C0FF,
            .startOver = {8640, 9000},
            .startOverColour = 0x0080FFFF,
            .errorLabel = {4800, 8160},
            .errorArea = {7320, 8040},
            .markLabel = {4800, 9120},
            .markArea = {7320, 9000},
            .messageArea = Point{8640, 7920},
            .praiseStrip = Point{10440, 7200},
            .figure = {0, 4200},
            .book = {13680, 8760},
            .exit = {16560, 9240},
        },
        .exercises = {
            {"86 - 4 =", "82", 0},
            {"47 - 5 =", "42", 1},
            {"58 - 3 =", "55", 2},
            {"68 - 6 =", "62", 3},
            {"95 - 4 =", "91", 4},
            {"69 - 15 =", "54", 5},
            {"47 - 14 =", "33", 6},
            {"99 - 16 =", "83", 7},
            {"26 - 14 =", "12", 8},
            {"38 - 12 =", "26", 9},
            {"78 - 25 =", "53", 10},
            {"88 - 43 =", "45", 11},
            {"69 - 56 =", "13", 12},
            {"45 - 24 =", "21", 13},
            {"97 - 36 =", "61", 14},
        },
        .columns = {
            .firstRowTop = 2760,
            .columns = {
                {{4800}, {1935}, 6600},
                {{8640}, {1935}, 10680},
                {{12720}, {2055}, 14760},
            },
        },
        .hint = {
            .place = {4110, 1380},
            .texts = {
                {"Label2", "Единицы вычитаются из единиц", {3120, 1440, 7815, 735}},
                {"Label8", "Десятки вычитаются из десятков", {3120, 2400, 7935, 735}},
            },
            .bullets = {
                {"Label4", {2280, 1200}},
                {"Label9(0)", {2280, 2280}},
            },
            .underlines = {
                {"Line1", {{3000, 1920}, {5160, 1920}}, 0x00FF0000},
                {"Line4", {{8880, 1920}, {10680, 1920}}, 0x00FF0000},
                {"Line5(0)", {{3000, 2880}, {5040, 2880}}, 0x000000FF},
                {"Line5(1)", {{8880, 2880}, {11040, 2880}}, 0x000000FF},
            },
            .example = {3000, 3840},
        },
    };
    // The returned reference is to a static object, so it stays valid after the call.
    return sheet;
}

}  // namespace sheets
