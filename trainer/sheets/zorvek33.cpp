// Topic 3 (addition with carrying), stage 3: seven column sums, each with two missing digits.
#include "trainer/sheets/all.h"

namespace sheets {

using namespace trainer;

const Sheet& zorvek33()
{
    static const Sheet sheet = {
        .name = "zorvek33",
        .topic = 3,
        .stage = 3,
        .caption = "Сложение двузначных чисел с переходом через разряд.",
        .layout = Layout::DigitBox,
        .variant = Variant::OneError,
        .frame = {
            .title = std::nullopt,
            .panel = {4320, 1440, 11535, 8295},
            .panelFill = 0x00FFC0C0,
            .roundedPanel = false,
            .check = {8640, 8160},
            .checkColour = 0x0000FF00,
            .startOver = {9120, 9360},
            .startOverColour = 0x008080FF,
            .errorLabel = {6480, 7920},
            .errorArea = {6720, 8520},
            .markLabel = {12240, 7920},
            .markArea = {12600, 8520},
            .messageArea = Point{6120, 7080},
            .praiseStrip = std::nullopt,
            .figureName = "Image3",
            .figure = {0, 2520},
            .book = {4560, 8760},
            .exit = {16080, 9360},
            .reward = std::nullopt,
        },
        // One box per missing digit, two per column sum, in the sums' reading order.
        .exercises = {
            {"", "2", -1},
            {"", "1", -1},
            {"", "8", -1},
            {"", "4", -1},
            {"", "9", -1},
            {"", "2", -1},
            {"", "3", -1},
            {"", "3", -1},
            {"", "4", -1},
            {"", "3", -1},
            {"", "7", -1},
            {"", "2", -1},
            {"", "4", -1},
            {"", "1", -1},
        },
        .columns = {},
        .numberRows = {},
        .digitBoxes = {
            .sign = "+",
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
            .backColour = 0x8000000F,
            .texts = {
                {"Label2", "Единицы складываем с единицами", {2040, 480, 8055, 735}},
                {"Label8", "Десятки складываем с десятками", {2040, 1200, 7935, 735}},
            },
            .bullets = {
                {"Label1", {1200, 600}},
            },
            .signs = {},
            .underlines = {},
            .exampleName = "Image1",
            .example = {3960, 1800},
        },
    };
    return sheet;
}

}  // namespace sheets
