// Topic 5 (subtraction with borrowing), stage 3: seven column subtractions, two missing digits each.
#include "trainer/sheets/all.h"

namespace sheets {

// Returns one Sheet built on the first call and shared by every caller after it.
const trainer::Sheet& zorvek53()
{
    using namespace trainer;
    // This sheet shares zorvek33's frame positions except for the figure, the book and the panel
    // fill. Unlike zorvek33, it sets sign to "-", an explicit hint backColour and an example image
    // name. Keys follow cell reading order, two per difference. In the fourth, ?3 - 19 = 3?: the
    // units borrow, 13 - 9 = 4, then the tens need 3 + 1 + 1 = 5. So the keys read "5", then "4".
    // Moving a difference without its two keys mispairs every later box.
    static const Sheet sheet = {
        .name = "zorvek53",
        .topic = 5,
        .stage = 3,
        .caption = "Вычитание двузначных чисел с переходом через разряд.",
        .layout = Layout::DigitBox,
        .variant = Variant::OneError,
        .frame = {
            .panel = {4320, 1440, 11535, 8295},
            .panelFill = 0x00C0FFC0,
            .check = {8640, 8160},
            .checkColour = 0x0000FF00,
            .startOver = {9120, 9360},
            .startOverColour = 0x008080FF,
            .errorLabel = {6480, 7920},
            .errorArea = {6720, 8520},
            .markLabel = {12240, 7920},
            .markArea = {12600, 8520},
            .messageArea = Point{6120, 7080},
            .figureName = "Image3",
            .figure = {600, 4080},
            .book = {4320, 8520},
            .exit = {16080, 9360},
        },
        // One missing digit per box; the digits around it are in digitBoxes.
        .exercises = {
            {.key = "1"},
            {.key = "9"},
            {.key = "2"},
            {.key = "1"},
            {.key = "5"},
            {.key = "2"},
            {.key = "5"},
            {.key = "4"},
            {.key = "3"},
            {.key = "5"},
            {.key = "2"},
            {.key = "5"},
            {.key = "9"},
            {.key = "9"},
        },
        // Cells: first number tens, units; number subtracted tens, units; difference tens, units.
        .digitBoxes = {
            .sign = "-",
            .sums = {
                {{"3", "4", nullptr, "5", "1", nullptr}},      // 34 - 15 = 19
                {{"4", nullptr, nullptr, "6", "2", "6"}},      // 42 - 16 = 26
                {{"7", nullptr, nullptr, "8", "4", "7"}},      // 75 - 28 = 47
                {{nullptr, "3", "1", "9", "3", nullptr}},      // 53 - 19 = 34
                {{"7", "3", nullptr, "8", "3", nullptr}},      // 73 - 38 = 35
                {{"8", nullptr, nullptr, "9", "2", "3"}},      // 82 - 59 = 23
                {{nullptr, "1", "6", "2", "2", nullptr}},      // 91 - 62 = 29
            },
        },
        .hint = {
            .place = {4110, 1575},
            .backColour = 0x00000000,
            .texts = {
                {"Label3", "Единицы   вычитаем  из   единиц", {2160, 480, 8055, 735}},
                {"Label4", "Десятки   вычитаем   из десятков", {2040, 1080, 7935, 735}},
            },
            .bullets = {
                {"Label1(1)", {1200, 600}},
            },
            .exampleName = "Image2",
            .example = {3120, 1680},
        },
    };
    // Returns the static sheet, which stays alive for the rest of the program.
    return sheet;
}

}  // namespace sheets
