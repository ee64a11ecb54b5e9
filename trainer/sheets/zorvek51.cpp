// Topic 5 (subtraction with borrowing), stage 1: fifteen differences in three columns.
#include "trainer/sheets/all.h"

namespace sheets {

// Returns a sheet built once, on the first call, and shared by every caller.
const trainer::Sheet& zorvek51()
{
    using namespace trainer;
    // Each key needs a borrow from the tens. In 56 - 9, 6 is below 9, so 16 - 9 = 7 and the tens
    // fall to 5 - 1 = 4, giving 47. The list keeps column order, while the third values run 5 to
    // 9, then 0 to 4, then 10 to 14. The check button, error area and mark area sit on the right,
    // from 12120 across. The addition sheet of the same shape keeps them at 4800.
    static const Sheet sheet = {
        .name = "zorvek51",
        .topic = 5,
        .stage = 1,
        .caption = "Вычитание двузначных чисел с переходом через разряд.",
        .frame = {
            .title = NamedLabel{"Label5", "Учимся вычитать двузначные числа с переходом через разряд.",
                                {600, 360, 17655, 615}},
            .panel = {4200, 1440, 12015, 8415},
            .panelFill = 0x00C0FFFF,
            .check = {12120, 7080},
            .checkColour = 0x00C0C0FF,
            .startOver = {8640, 8760},
            .startOverColour = 0x0080FFFF,
            .errorLabel = {12240, 8040},
            .errorArea = {14640, 7920},
            .markLabel = {12240, 8880},
            .markArea = {14640, 8760},
            .messageArea = Point{4560, 7800},
            .praiseStrip = Point{6480, 6960},
            .figure = {1080, 4320},
            .book = {4320, 8640},
            .exit = {16080, 9360},
        },
        // Columns 1 and 2 trade their label indices: Text1..Text5 go with Label1(5)..Label1(9).
        .exercises = {
            {"56 - 9 =", "47", 5},
            {"24 - 6 =", "18", 6},
            {"47 - 8 =", "39", 7},
            {"32 - 7 =", "25", 8},
            {"92 - 5 =", "87", 9},
            {"34 - 15 =", "19", 0},
            {"43 - 18 =", "25", 1},
            {"78 - 19 =", "59", 2},
            {"52 - 16 =", "36", 3},
            {"64 - 17 =", "47", 4},
            {"73 - 28 =", "45", 10},
            {"91 - 65 =", "26", 11},
            {"86 - 39 =", "47", 12},
            {"42 - 25 =", "17", 13},
            {"61 - 46 =", "15", 14},
        },
        .columns = {
            .firstRowTop = 2520,
            .columns = {
                {{4920}, {1935}, 6840},
                {{8880}, {1935}, 10800},
                {{12720, 12720, 12720, 12600, 12600}, {2055}, 14760},
            },
        },
        .hint = {
            .place = {4305, 1380},
            .texts = {
                {"Label2", "Единицы   вычитаем  из   единиц", {1800, 480, 8055, 735}},
                {"Label8", "Десятки   вычитаем   из десятков", {1800, 1080, 7935, 735}},
            },
            .bullets = {
                {"Label4", {960, 600}},
            },
            .underlines = {
                {"Line1", {{1800, 960}, {3840, 960}}, 0x00FF0000},
                {"Line4", {{7440, 960}, {9360, 960}}, 0x00FF0000},
                {"Line5(0)", {{1800, 1560}, {3840, 1560}}, 0x000000FF},
                {"Line5(1)", {{7440, 1560}, {9480, 1560}}, 0x000000FF},
            },
            .example = {3480, 1680},
        },
    };
    // Returns the single static sheet; it is const, so no caller can alter what others see.
    return sheet;
}

}  // namespace sheets
