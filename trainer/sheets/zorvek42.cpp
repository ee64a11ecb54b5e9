// Topic 4 (subtraction without borrowing), stage 2: a row of numbers to decrease by 14, and six pairs.
#include "trainer/sheets/all.h"

namespace sheets {

// Returns one Sheet built on the first call and shared by all later calls.
const trainer::Sheet& zorvek42()
{
    using namespace trainer;
    // The eight row exercises each drop by 14, one ten and four units. Every row number has units
    // of 4 or more, so none borrows: 46 gives 32. The six pairs that follow subtract their second
    // number: "75 на 12" is 75 - 12, keyed 63. The hint has three text lines, each with its own
    // bullet. The single "-" sign at 7800 falls inside the first line's box, which spans 3480 to
    // 3480 + 4935 = 8415.
    static const Sheet sheet = {
        .name = "zorvek42",
        .topic = 4,
        .stage = 2,
        .caption = "Вычитание двузначных чисел без перехода через разряд. Zorvek 2.",
        .layout = Layout::NumberRow,
        .variant = Variant::RewardPicture,
        .frame = {
            .panel = {1080, 1440, 10575, 9255},
            .panelFill = 0x00FFC0C0,
            .check = {4920, 8040},
            .checkColour = 0x008080FF,
            .startOver = {5400, 9600},
            .startOverColour = 0x0000FF00,
            .errorLabel = {3600, 9000},
            .errorArea = {4080, 9600},
            .markLabel = {7800, 9000},
            .markArea = {8160, 9600},
            .figure = {12120, 3720},
            .book = {10800, 8760},
            .exit = {16080, 9360},
            .reward = Point{12840, 0},
        },
        .exercises = {
            {"46", "32", 0},
            {"58", "44", 1},
            {"29", "15", 2},
            {"44", "30", 11},
            {"57", "43", 4},
            {"25", "11", 10},
            {"98", "84", 3},
            {"69", "55", 12},
            {"75 на 12", "63", 6},
            {"89 на 27", "62", 8},
            {"54 на 30", "24", 14},
            {"98 на 36", "62", 9},
            {"46 на 34", "12", 5},
            {"39 на 18", "21", 13},
        },
        .numberRows = {
            // Both rule labels are wider here than on the addition sheets.
            .rules = {
                {{"Label5", "Уменьши числа на 14", {3720, 1800, 5895, 615}},
                 "Line1", {{3720, 2400}, {9360, 2400}}},
                {{"Label2", "Уменьши числа ", {4440, 4320, 4455, 615}},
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
                {"Label3", "Уменьшить на ... (     )", {3480, 840, 4935, 735}},
                {"Label2", "Единицы вычитаем из  единиц", {3360, 2040, 7575, 735}},
                {"Label8", "Десятки вычитаем из  десятков", {3360, 3120, 7935, 735}},
            },
            .bullets = {
                {"Label1", {2520, 720}},
                {"Label4", {2520, 1800}},
                {"Label6", {2520, 2880}},
            },
            // Stands between the brackets of the first line.
            .signs = {
                {"Label5", "-", {7800, 720}},
            },
            .example = {2760, 4200},
        },
    };
    // Returns the static sheet; the reference outlives the call because the object does.
    return sheet;
}

}  // namespace sheets
