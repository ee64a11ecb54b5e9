// Topic 2 (round tens), stage 3: fourteen three-term expressions of whole tens, no brackets.
#include "trainer/sheets/all.h"

namespace sheets {

// Same build-once pattern: the Sheet is initialised on first use, lives for the rest of the
// program, and every call returns the same object.
const trainer::Sheet& zorvek23()
{
    using namespace trainer;
    // Each key is its expression worked left to right, with no brackets: 80 - 30 + 40 gives 50,
    // then 90, and 90 - 60 - 20 gives 30, then 10. The fourteen exercises form two columns of
    // seven. The first column gives one left and one width; the second lists seven of each, one
    // per row. In the second column, rows 4, 6 and 7 start 120 further right (7200 against 7080)
    // and are 120 narrower (2895 against 3015). Designated fields must keep the order Sheet
    // declares them in, or this initializer will not compile.
    static const Sheet sheet = {
        .name = "zorvek23",
        .topic = 2,
        .stage = 3,
        .caption = "Сложение и вычитание \"круглых\" десятков.",
        .layout = Layout::TwoColumn,
        .variant = Variant::OneError,
        .frame = {
            .title = NamedLabel{"Label5", "Учимся складывать и вычитать \"круглые\" десятки",
                                {1080, 480, 13935, 615}},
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
            .figure = {13200, 2760},
            .book = {11520, 8640},
            .exit = {16080, 9360},
        },
        .exercises = {
            {"80 - 30 + 40 =", "90", 0},
            {"70 + 20 - 40 =", "50", 1},
            {"80 - 60 + 20 =", "40", 2},
            {"50 + 30 - 60 =", "20", 3},
            {"60 - 40 + 70 =", "90", 4},
            {"10 + 60 - 30 =", "40", 5},
            {"90 - 60 - 20 =", "10", 6},
            {"70 - 50 + 40 =", "60", 7},
            {"20 + 60 - 30 =", "50", 8},
            {"30 + 50 - 70 =", "10", 9},
            {"80 - 10 - 30 =", "40", 10},
            {"40 + 50 - 60 =", "30", 11},
            {"90 - 20 - 30 =", "40", 12},
            {"60 - 10 - 30 =", "20", 13},
        },
        .columns = {
            .firstRowTop = 2040,
            .columns = {
                {{2400}, {3015}, 5400},
                {{7080, 7080, 7080, 7200, 7080, 7200, 7200}, {3015, 3015, 3015, 2895, 3015, 2895, 2895}, 10080},
            },
        },
        .hint = {
            .place = {1365, 1770},
            .texts = {
                {"Label2", "Десятки можно складывать и вычитать так же, как единицы.", {2040, 720, 8415, 1095}},
            },
            .bullets = {
                {"Label4", {720, 600}},
            },
            .example = {2520, 2520},
        },
    };
    // Returns the shared static sheet; the object outlives the call, so the reference never
    // dangles.
    return sheet;
}

}  // namespace sheets
