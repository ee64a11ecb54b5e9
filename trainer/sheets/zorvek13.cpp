// Topic 1 (addition without carrying), stage 3: fourteen three-term sums, half with brackets.
#include "trainer/sheets/all.h"

namespace sheets {

// Built once on the first call as a function-local static, so the returned reference stays valid
// afterwards.
const trainer::Sheet& zorvek13()
{
    using namespace trainer;
    // A two-column, one-error sheet at stage 3. The message area is 8295 x 615 with 26.25-point
    // text, results print at 26.25 points, and the mark area takes the button-face background. The
    // first column gives one label left and width for all seven rows; the second gives both row by
    // row, so row 4 is at 6720 and 3375 wide. Keys are whole values: 64 + (10 + 3) gives 77.
    static const Sheet sheet = {
        .name = "zorvek13",
        .topic = 1,
        .stage = 3,
        .caption = "Сложение двузначных чисел без перехода через разряд.",
        .layout = Layout::TwoColumn,
        .variant = Variant::OneError,
        .frame = {
            .title = NamedLabel{"Label5", "Учимся складывать двузначные числа без перехода через разряд.",
                                {1200, 480, 17895, 615}},
            .panel = {1440, 1440, 10575, 8895},
            .panelFill = 0x00C0E0FF,
            .check = {5280, 8760},
            .checkColour = 0x0000FF00,
            .startOver = {5640, 9720},
            .startOverColour = 0x008080FF,
            .errorLabel = {3000, 8640},
            .errorArea = {3600, 9240},
            .markLabel = {9240, 8640},
            .markArea = {9240, 9240},
            .messageArea = Point{2760, 7920},
            .figure = {12960, 3000},
            .book = {11520, 8760},
            .exit = {16080, 9360},
        },
        .exercises = {
            {"32 + 12 + 25 =", "69", 0},
            {"61 + 23 + 10 =", "94", 1},
            {"40 + 15 + 44 =", "99", 2},
            {"11 + 52 + 20 =", "83", 3},
            {"25 + 40 + 33 =", "98", 4},
            {"13 + 21 + 40 =", "74", 5},
            {"21 + 35 + 22 =", "78", 6},
            {"64 + (10 + 3) =", "77", 7},
            {"(32 + 6) + 21 =", "59", 8},
            {"41 + (3 + 12) = ", "56", 9},  // the stored caption ends with a blank
            {"11 + (20 + 52) =", "83", 10},
            {"50 + (23 + 16) =", "89", 11},
            {"(12 + 30) + 53 =", "95", 12},
            {"(25 + 20) + 13 =", "58", 13},
        },
        .columns = {
            .firstRowTop = 2040,
            .columns = {
                {{2160}, {3015}, 5280},
                {{6960, 6960, 6960, 6720, 6720, 6720, 6720}, {3255, 3135, 3255, 3375, 3375, 3495, 3495}, 10320},
            },
        },
        .hint = {
            .place = {1365, 1770},
            .texts = {
                {"Label3", "Первым выполняется действие в скобках", {3120, 840, 6855, 1215}},
                {"Label2", "Единицы складываем с единицами", {3120, 3120, 8055, 735}},
                {"Label8", "Десятки складываем с десятками", {3120, 3960, 7935, 735}},
            },
            .bullets = {
                {"Label1", {2400, 840}},
                {"Label5", {2520, 3240}},
            },
            .exampleName = "Image2",
            .example = {3720, 4920},
        },
    };
    // Rows start at 2040 and step 840, so row 7 lies at 2040 + 840 x 6 = 7080. The fourteen
    // exercises fill Text1 to Text14, matching descendingBoxes(14) in the two-column keyboard
    // order.
    return sheet;
}

}  // namespace sheets
