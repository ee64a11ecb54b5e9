// Topic 2 (round tens), stage 1: fifteen sums and differences of whole tens in three columns.
#include "trainer/sheets/all.h"

namespace sheets {

// A function-local static, made once on the first call and valid afterwards.
const trainer::Sheet& zorvek21()
{
    using namespace trainer;
    // A short-message variant on the three-column layout. Picture3 is 6735 x 855 at (9000, 7200)
    // and no praise strip is built, so Picture4 stays out of the keyboard order. Check is 3255
    // wide; as a stage-1 sheet, Start over is 2655 wide and the mark label 2415. Keys are plain
    // results: 70 - 50 gives 20.
    static const Sheet sheet = {
        .name = "zorvek21",
        .topic = 2,
        .stage = 1,
        .caption = "Сложение и вычитание \"круглых\" десятков.",
        .variant = Variant::ShortMessage,
        .frame = {
            .title = NamedLabel{"Label5", "Учимся складывать и вычитать \"круглые\" десятки",
                                {3480, 480, 14775, 615}},
            .panel = {4200, 1440, 12255, 8415},
            .panelFill = 0x00C0FFC0,
            .check = {4560, 6840},
            .checkColour = 0x00C0C0FF,
            .startOver = {8520, 8760},
            .startOverColour = 0x0080FFFF,
            .errorLabel = {4560, 7920},
            .errorArea = {6840, 7800},
            .markLabel = {4440, 9000},
            .markArea = {6840, 8760},
            .messageArea = Point{9000, 7200},
            .figure = {360, 4560},
            .book = {13320, 8880},
            .exit = {16080, 9360},
        },
        .exercises = {
            {"40 + 20 =", "60", 0},
            {"30 + 40 =", "70", 1},
            {"20 + 60 =", "80", 2},
            {"50 + 30 =", "80", 3},
            {"20 + 70 =", "90", 4},
            {"70 - 50 =", "20", 5},
            {"80 - 40 =", "40", 6},
            {"70 - 30 =", "40", 7},
            {"30 - 20 =", "10", 8},
            {"60 - 40 =", "20", 9},
            {"60 - 30 =", "30", 10},
            {"90 - 70 =", "20", 11},
            {"50 + 10 =", "60", 12},
            {"30 + 20 =", "50", 13},
            {"40 + 50 =", "90", 14},
        },
        .columns = {
            .firstRowTop = 2520,
            .columns = {
                {{4680}, {1935}, 6840},
                {{8640}, {1935}, 10680},
                {{12720, 12720, 12600, 12600, 12600}, {1815, 1815, 2055, 2055, 2055}, 14760},
            },
        },
        .hint = {
            .place = {4305, 1380},
            .texts = {
                {"Label2", "Десятки можно складывать и вычитать так же, как единицы.", {2160, 720, 8055, 1575}},
            },
            .bullets = {
                {"Label4", {960, 600}},
            },
            .example = {2640, 2640},
        },
    };
    // The third column's label widths go row by row, 1815 for its first two rows and 2055 after.
    // The hint has one text and one bullet, no signs or underlines, and opens at the same place as
    // zorvek11's.
    return sheet;
}

}  // namespace sheets
