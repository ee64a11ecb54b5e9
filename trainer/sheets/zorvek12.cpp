// Topic 1 (addition without carrying), stage 2: a row of numbers to increase by 12, six pairs.
#include "trainer/sheets/all.h"

namespace sheets {

// Built once as a function-local static, so the returned reference stays valid. Label indices do
// not follow box order: the fourth box uses label 11 and the seventh uses label 3.
const trainer::Sheet& zorvek12()
{
    using namespace trainer;
    // A number-row sheet with the reward picture, so no message area or praise strip is built, and
    // Image3 at (11160, 240) stays hidden until a check shows it. The first eight exercises are
    // the row to increase by 12 (23 gives 35). The last six are pairs captioned "a на b" whose key
    // is a + b: 24 на 15 gives 39.
    static const Sheet sheet = {
        .name = "zorvek12",
        .topic = 1,
        .stage = 2,
        .caption = "Сложение двузначных чисел без перехода через разряд. Zorvek 2.",
        .layout = Layout::NumberRow,
        .variant = Variant::RewardPicture,
        .frame = {
            .title = NamedLabel{"Label4", "Учимся складывать двузначные числа без перехода через разряд.",
                                {720, 480, 17895, 615}},
            .panel = {1080, 1440, 10575, 9015},
            .panelFill = 0x00FFC0C0,
            .check = {4920, 7800},
            .checkColour = 0x008080FF,
            .startOver = {5400, 9360},
            .startOverColour = 0x0000FF00,
            .errorLabel = {3600, 8760},
            .errorArea = {4080, 9360},
            .markLabel = {7800, 8760},
            .markArea = {8160, 9360},
            .figure = {12120, 1920},
            .book = {12120, 8760},
            .exit = {16080, 9360},
            .reward = Point{11160, 240},
        },
        .exercises = {
            {"23", "35", 0},
            {"41", "53", 1},
            {"16", "28", 2},
            {"85", "97", 11},
            {"34", "46", 4},
            {"52", "64", 10},
            {"10", "22", 3},
            {"67", "79", 12},
            {"24 на 15", "39", 6},
            {"14 на 43", "57", 8},
            {"60 на 32", "92", 14},
            {"41 на 26", "67", 9},
            {"72 на 17", "89", 5},
            {"34 на 51", "85", 13},
        },
        .numberRows = {
            .rules = {
                {{"Label5", "Увеличь числа на 12", {3840, 1800, 5415, 615}},
                 "Line1", {{3720, 2400}, {9360, 2400}}},
                {{"Label2", "Увеличь числа ", {4560, 4320, 3975, 615}},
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
                {"Label3", "Увеличить на ... (     )", {3480, 840, 4935, 735}},
                {"Label2", "Единицы складываем с единицами", {3240, 2040, 8055, 735}},
                {"Label8", "Десятки складываем с десятками", {3240, 3120, 7935, 735}},
            },
            .bullets = {
                {"Label1", {2520, 720}},
                {"Label4", {2520, 1800}},
                {"Label6", {2520, 2880}},
            },
            .signs = {
                {"Label5", "+", {7440, 720}},
            },
            .exampleName = "Image2",
            .example = {3840, 4560},
        },
    };
    // The eight row boxes stand 1200 apart, from 1680 to 10080. With numberLefts and numberWidths
    // empty, each number is 735 wide and sits 240 right of its box, the first at 1920. From
    // numberTop 2880 the numbers end at 3375, above the boxes at 3480.
    return sheet;
}

}  // namespace sheets
