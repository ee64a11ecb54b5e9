// Topic 3 (addition with carrying), stage 2: a row of numbers to increase by 9, six pairs.
#include "trainer/sheets/all.h"

namespace sheets {

// Builds the sheet on first call into a function-local static and returns that same object each
// time.
const trainer::Sheet& zorvek32()
{
    using namespace trainer;
    // The first eight exercises are the row. Each key is the number plus 9, with a carry: 25 gives
    // 34, since 5 + 9 = 14 writes 4 and carries into 2 + 1 = 3. The row has eight box lefts, 1200
    // apart, one per row exercise, and its third values are not in list order. The last six
    // exercises are pairs read after the second rule's "increase the numbers" text: "36 на 18"
    // means 36 + 18, keyed 54. The pairs start at pairsTop, 5400, below both rules.
    static const Sheet sheet = {
        .name = "zorvek32",
        .topic = 3,
        .stage = 2,
        .caption = "Сложение двузначных чисел с переходом через разряд. Zorvek 2.",
        .layout = Layout::NumberRow,
        .variant = Variant::RewardPicture,
        .frame = {
            .panel = {1080, 1440, 10575, 9255},
            .panelFill = 0x00C0FFC0,
            .check = {4920, 8040},
            .checkColour = 0x008080FF,
            .startOver = {5400, 9600},
            .startOverColour = 0x0000FF00,
            .errorLabel = {3600, 9000},
            .errorArea = {4080, 9600},
            .markLabel = {7800, 9000},
            .markArea = {8160, 9600},
            .figure = {12960, 3360},
            .book = {12120, 8760},
            .exit = {16080, 9360},
            .reward = Point{11160, 240},
        },
        .exercises = {
            {"25", "34", 0},
            {"43", "52", 1},
            {"16", "25", 2},
            {"85", "94", 11},
            {"34", "43", 4},
            {"52", "61", 10},
            {"67", "76", 3},
            {"71", "80", 12},
            {"36 на 18", "54", 6},
            {"19 на 65", "84", 8},
            {"23 на 57", "80", 14},
            {"59 на 14", "73", 9},
            {"48 на 47", "95", 5},
            {"54 на 36", "90", 13},
        },
        .numberRows = {
            .rules = {
                {{"Label5", "Увеличь числа на 9", {3840, 1800, 5415, 615}},
                 "Line1", {{3720, 2400}, {9360, 2400}}},
                {{"Label2", "Увеличь числа ", {4560, 4320, 3975, 615}},
                 "Line2", {{4440, 4920}, {8520, 4920}}},
            },
            .rows = {
                {.numberTop = 2880,
                 .boxTop = 3480,
                 .boxLefts = {1680, 2880, 4080, 5280, 6480, 7680, 8880, 10080}},
            },
            .pairsTop = 5400,
        },
        .hint = {
            .place = {780, 1575},
            .texts = {
                {"Label2", "Единицы складываем с единицами", {2040, 480, 8055, 735}},
                {"Label8", "Десятки складываем с десятками", {2040, 1080, 7935, 735}},
            },
            .bullets = {
                {"Label1", {1080, 600}},
            },
            .example = {3840, 1920},
        },
    };
    // Returns the single static sheet; its lifetime covers every later call.
    return sheet;
}

}  // namespace sheets
