// Topic 4 (subtraction without borrowing), stage 3: fourteen three-term expressions in two columns.
#include "trainer/sheets/all.h"

namespace sheets {

// Builds the sheet on first use into a function-local static and returns that object on every
// call.
const trainer::Sheet& zorvek43()
{
    using namespace trainer;
    // The first seven expressions have no brackets and run left to right: 54 - 32 - 12 gives 22,
    // then 10. The last seven evaluate the bracket first, so 64 - (78 - 38) is 64 - 40 = 24, as
    // the first hint line says. There are two columns of seven. The first lists a left per row,
    // with its last five 120 further left (1560 against 1680). The second keeps one left but gives
    // each row its own width, from 3135 up to 3495.
    static const Sheet sheet = {
        .name = "zorvek43",
        .topic = 4,
        .stage = 3,
        .caption = "Вычитание двузначных чисел без перехода через разряд.",
        .layout = Layout::TwoColumn,
        .variant = Variant::OneError,
        .frame = {
            // Two lines: the box is tall enough for the title to wrap.
            .title = NamedLabel{"Label5", "Учимся вычитать двузначные числа без перехода через разряд.",
                                {2640, 240, 10455, 1335}},
            .panel = {840, 1680, 10575, 8655},
            .panelFill = 0x00C0E0FF,
            .check = {4680, 8640},
            .checkColour = 0x0000FF00,
            .startOver = {5160, 9720},
            .startOverColour = 0x008080FF,
            .errorLabel = {2400, 8640},
            .errorArea = {3000, 9240},
            .markLabel = {8640, 8640},
            .markArea = {8640, 9240},
            .messageArea = Point{2040, 7920},
            .figure = {11760, 3000},
            .book = {10200, 8880},
            .exit = {16080, 9360},
        },
        .exercises = {
            {"54 - 32 - 12 =", "10", 0},
            {"39 - 12 - 15 =", "12", 1},
            {"78 - 43 - 21 =", "14", 2},
            {"99 - 61 - 13 =", "25", 3},
            {"87 - 23 - 40 =", "24", 4},
            {"65 - 30 - 14 =", "21", 5},
            {"48 - 22 - 10 =", "16", 6},
            {"64 - (78 - 38) =", "24", 7},
            {"49 - (28 - 14) =", "35", 8},
            {"87 - (36 - 22) =", "73", 9},
            {"58 - (47 - 32) =", "43", 10},
            {"96 - (84 - 50) =", "62", 11},
            {"74 - (85 - 25) =", "14", 12},
            {"28 - (63 - 53) =", "18", 13},
        },
        .columns = {
            .firstRowTop = 2040,
            .columns = {
                {{1680, 1680, 1560, 1560, 1560, 1560, 1560},
                 {3135, 3015, 3015, 3015, 3015, 3015, 3015},
                 4680},
                {{6360},
                 {3255, 3135, 3255, 3375, 3375, 3495, 3495},
                 9720},
            },
        },
        .hint = {
            .place = {585, 1770},
            .texts = {
                {"Label3", "Первым выполняется действие в скобках", {3120, 840, 6855, 1215}},
                {"Label2", "Единицы вычитаем из  единиц", {3120, 2280, 7575, 735}},
                {"Label8", "Десятки вычитаем из  десятков", {3120, 3360, 7935, 735}},
            },
            .bullets = {
                {"Label1", {2400, 840}},
                {"Label4", {2400, 2040}},
                {"Label5", {2400, 3120}},
            },
            .example = {2880, 4440},
        },
    };
    // The returned reference points at static storage, so it stays valid for the whole run.
    return sheet;
}

}  // namespace sheets
