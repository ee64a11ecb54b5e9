// Topic 2 (round tens), stage 2: one row of numbers to increase by 20, one to decrease by 30.
#include "trainer/sheets/all.h"

namespace sheets {

// Builds the sheet once, on the first call, and keeps it in a function-local static. Every later
// call returns a reference to that same object, so nothing is rebuilt per call.
const trainer::Sheet& zorvek22()
{
    using namespace trainer;
    // The fourteen exercises fill two rows of seven boxes in list order. The first seven follow
    // the "increase by 20" rule, so 50 gives 70. The last seven follow "decrease by 30", so 90
    // gives 60 and "30 - 20 =" is keyed from its 30, giving 0. The third value of each exercise is
    // not its list position: the fourth entry carries 11. Row 2 puts its first five numbers 240
    // right of their box (2160 to 2400) and its last two only 120 right (8760 to 8880).
    static const Sheet sheet = {
        .name = "zorvek22",
        .topic = 2,
        .stage = 2,
        .caption = "Сложение и вычитание \"круглых\" десятков.",
        .layout = Layout::TwoNumberRows,
        .variant = Variant::RewardPicture,
        .frame = {
            .panel = {1440, 1440, 10215, 8895},
            .panelFill = 0x00C0E0FF,
            .check = {5040, 6840},
            .checkColour = 0x00C0C0FF,
            .startOver = {5520, 9240},
            .startOverColour = 0x0080FFFF,
            .errorLabel = {3840, 7800},
            .errorArea = {4200, 8400},
            .markLabel = {7680, 7800},
            .markArea = {8280, 8400},
            .figure = {12120, 1920},
            .book = {12120, 8760},
            .exit = {16080, 9360},
            .reward = Point{10200, 240},
        },
        // Three labels of row 2 hold a whole expression but are only a number wide:
        // the sheet shows their first number, and the row's rule applies to it.
        .exercises = {
            {"50", "70", 0},
            {"30", "50", 1},
            {"20", "40", 2},
            {"70", "90", 11},
            {"40", "60", 4},
            {"60", "80", 10},
            {"10", "30", 3},
            {"50", "20", 12},
            {"80 - 40 =", "50", 6},
            {"30 - 20 =", "0", 8},
            {"90", "60", 14},
            {"60", "30", 9},
            {"70 - 50 =", "40", 5},
            {"40", "10", 13},
        },
        .numberRows = {
            .rules = {
                {{"Label5", "Увеличь числа на 20", {3600, 1800, 5415, 615}},
                 "Line1", {{3480, 2400}, {9120, 2400}}},
                {{"Label2", "Уменьши числа на 30", {3600, 4440, 6015, 615}},
                 "Line2", {{3480, 5160}, {9120, 5160}}},
            },
            .rows = {
                {.numberTop = 2640,
                 .boxTop = 3240,
                 .boxLefts = {2160, 3480, 4800, 6120, 7440, 8760, 10080}},
                {.numberTop = 5400,
                 .boxTop = 6000,
                 .boxLefts = {2160, 3480, 4800, 6120, 7440, 8760, 10080},
                 .numberLefts = {2400, 3720, 5040, 6360, 7680, 8880, 10200},
                 .numberWidths = {735, 615, 735, 735, 615, 615, 735}},
            },
        },
        .hint = {
            .place = {780, 1575},
            .texts = {
                {"Label2", "Десятки можно складывать и вычитать так же, как единицы.", {2040, 720, 8175, 1575}},
            },
            .bullets = {
                {"Label4", {720, 600}},
            },
            .example = {2520, 2280},
        },
    };
    // The reference stays valid after return because the object is static; callers share it and
    // cannot change it, since it is const.
    return sheet;
}

}  // namespace sheets
