// Topic 3 (addition with carrying), stage 3: seven column sums, each with two missing digits.
#include "trainer/sheets/all.h"

namespace sheets {

// Returns a sheet built once, on the first call, and shared from then on.
const trainer::Sheet& zorvek33()
{
    using namespace trainer;
    // The exercises carry only keys. The visible digits come from digitBoxes, and the keys are
    // used two per sum, in cell order from first tens through result units. Take the second sum,
    // 3? + ?4 = 82. The units ? + 4 must end in 2, so ? is 8 with a carry. Then 3 + ? + 1 = 8
    // gives 4, so its keys read "8", "4". No sign is set here, while the subtraction digit-box
    // sheet sets "-". Keys and sums must move together: shifting one sum without its two keys
    // pairs later boxes with the wrong digits.
    static const Sheet sheet = {
        .name = "zorvek33",
        .topic = 3,
        .stage = 3,
        .caption = "Сложение двузначных чисел с переходом через разряд.",
        .layout = Layout::DigitBox,
        .variant = Variant::OneError,
        .frame = {
            .panel = {4320, 1440, 11535, 8295},
            .panelFill = 0x00FFC0C0,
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
            .figure = {0, 2520},
            .book = {4560, 8760},
            .exit = {16080, 9360},
        },
        // One box per missing digit, two per column sum, in the sums' reading order.
        .exercises = {
            {.key = "2"},
            {.key = "1"},
            {.key = "8"},
            {.key = "4"},
            {.key = "9"},
            {.key = "2"},
            {.key = "3"},
            {.key = "3"},
            {.key = "4"},
            {.key = "3"},
            {.key = "7"},
            {.key = "2"},
            {.key = "4"},
            {.key = "1"},
        },
        .digitBoxes = {
            .sums = {
                // first (tens, units), second (tens, units), result (tens, units); nullptr: an answer box
                {{"6", "9", nullptr, "2", "9", nullptr}},
                {{"3", nullptr, nullptr, "4", "8", "2"}},
                {{"5", nullptr, nullptr, "7", "8", "6"}},
                {{nullptr, "4", "3", "9", "7", nullptr}},
                {{"2", "5", nullptr, "8", "7", nullptr}},
                {{"6", nullptr, nullptr, "8", "9", "5"}},
                {{nullptr, "5", "1", "6", "6", nullptr}},
            },
        },
        .hint = {
            .place = {4110, 1575},
            .texts = {
                {"Label2", "Единицы складываем с единицами", {2040, 480, 8055, 735}},
                {"Label8", "Десятки складываем с десятками", {2040, 1200, 7935, 735}},
            },
            .bullets = {
                {"Label1", {1200, 600}},
            },
            .example = {3960, 1800},
        },
    };
    // Returns the static sheet, which lives for the rest of the program.
    return sheet;
}

}  // namespace sheets
