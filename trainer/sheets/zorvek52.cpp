// Topic 5 (subtraction with borrowing), stage 2: a row of numbers to decrease by 7, and six pairs.
#include "trainer/sheets/all.h"

namespace sheets {

// Builds the sheet once, on first call, and returns the same object each time after.
const trainer::Sheet& zorvek52()
{
    using namespace trainer;
    // Every row number has units below 7, so each one borrows: 85 gives 78 through 15 - 7 = 8 and
    // 8 - 1 = 7. Keys may be one digit, as with 16 giving "9" and "42 на 37" giving "5". The third
    // values follow no list order. The frame is raised too: its panel top is 1200, against 1440 on
    // zorvek32 and zorvek42, its check button sits 240 higher, and its exit sits 480 higher.
    // numberLefts has eight entries, one per box.
    static const Sheet sheet = {
        .name = "zorvek52",
        .topic = 5,
        .stage = 2,
        .caption = "Вычитание двузначных чисел с переходом через разряд. Zorvek 2.",
        .layout = Layout::NumberRow,
        .variant = Variant::RewardPicture,
        .frame = {
            .panel = {1080, 1200, 10575, 9255},
            .panelFill = 0x00C0FFC0,
            .check = {4920, 7800},
            .checkColour = 0x008080FF,
            .startOver = {5400, 9360},
            .startOverColour = 0x0000FF00,
            .errorLabel = {3720, 8760},
            .errorArea = {4080, 9360},
            .markLabel = {7800, 8760},
            .markArea = {8160, 9360},
            .figure = {12000, 3360},
            .book = {10920, 8400},
            .exit = {16080, 8880},
            .reward = Point{11160, 0},
        },
        .exercises = {
            {"85", "78", 11},
            {"60", "53", 3},
            {"16", "9", 2},
            {"71", "64", 12},
            {"34", "27", 4},
            {"52", "45", 10},
            {"43", "36", 1},
            {"25", "18", 0},
            {"36 на 18", "18", 6},
            {"65 на 19", "46", 8},
            {"53 на 15", "38", 14},
            {"54 на 28", "26", 9},
            {"42 на 37", "5", 5},
            {"94 на 36", "58", 13},
        },
        // Everything sits 240 higher than on the other number-row sheets.
        .numberRows = {
            .rules = {
                {{"Label5", "Уменьши числа на 7", {3840, 1560, 5415, 615}},
                 "Line1", {{3720, 2160}, {9360, 2160}}},
                {{"Label2", "Уменьши числа ", {4440, 4080, 4455, 615}},
                 "Line2", {{4440, 4680}, {8520, 4680}}},
            },
            .rows = {
                {.numberTop = 2640,
                 .boxTop = 3240,
                 .boxLefts = {1680, 2880, 4080, 5280, 6480, 7680, 8880, 10080},
                 // The numbers over Text1, Text2 and Text4 stand 360 right of their box, not 240.
                 .numberLefts = {2040, 3240, 4320, 5640, 6720, 7920, 9120, 10320}},
            },
            .pairsTop = 5160,
        },
        .hint = {
            .place = {780, 1575},
            .texts = {
                {"Label2", "Единицы   вычитаем  из   единиц", {1680, 600, 8055, 735}},
                {"Label8", "Десятки   вычитаем   из десятков", {1680, 1200, 7935, 735}},
            },
            .bullets = {
                {"Label4", {840, 720}},
            },
            .underlines = {
                {"Line1", {{1680, 1080}, {3720, 1080}}, 0x00FF0000},
                {"Line4", {{7320, 1080}, {9240, 1080}}, 0x00FF0000},
                {"Line5(0)", {{1680, 1680}, {3720, 1680}}, 0x000000FF},
                {"Line5(1)", {{7320, 1680}, {9360, 1680}}, 0x000000FF},
            },
            .example = {3360, 1800},
        },
    };
    // The static sheet outlives the call, so the returned reference stays valid.
    return sheet;
}

}  // namespace sheets
