// The four exercise layouts. The record gives captions, keys and the places that
// differ between trainers; the places every sheet of a layout shares stand here.
#include "trainer/exercise_layouts.h"

#include "forms/font.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/text_box.h"
#include "forms/window.h"

namespace trainer {

namespace {

constexpr int kRowPitch = 840;            // three- and two-column layouts
constexpr int kLabelHeight = 495;
constexpr int kBoxWidth = 855;
constexpr int kBoxHeight = 495;
constexpr double kExercisePoints = 21.75;
constexpr double kRulePoints = 24;

QString labelName(int index)
{
    return QStringLiteral("Label1(%1)").arg(index);
}

QString boxName(int number)
{
    return QStringLiteral("Text%1").arg(number);
}

void exerciseLabel(forms::Window& form, const QString& name, int left, int top, int width, const char* caption)
{
    new forms::Label(form, name, left, top, width, kLabelHeight, QString::fromUtf8(caption),
                     forms::schoolbook(kExercisePoints));
}

forms::TextBox* answerBox(forms::Window& form, int number, int left, int top)
{
    auto* box = new forms::TextBox(form, boxName(number), left, top, kBoxWidth, kBoxHeight,
                                   forms::schoolbook(kExercisePoints));
    box->setCentred(true);
    return box;
}

// A per-row value: one entry serves every row.
int perRow(const std::vector<int>& values, int row)
{
    return values.size() == 1 ? values.front() : values.at(size_t(row));
}

// Three-column (five rows) and two-column (seven rows) layouts: box n runs down
// its column, and its exercise label stands left of it in the same row.
QList<forms::TextBox*> buildColumns(forms::Window& form, const Sheet& sheet, int rows)
{
    QList<forms::TextBox*> boxes;
    for (size_t c = 0; c < sheet.columns.columns.size(); ++c) {
        const Column& column = sheet.columns.columns[c];
        for (int r = 0; r < rows; ++r) {
            const int number = int(c) * rows + r + 1;
            const Exercise& exercise = sheet.exercises.at(size_t(number - 1));
            const int top = sheet.columns.firstRowTop + kRowPitch * r;
            exerciseLabel(form, labelName(exercise.labelIndex), perRow(column.labelLefts, r), top,
                          perRow(column.labelWidths, r), exercise.caption);
            boxes << answerBox(form, number, column.boxLeft, top);
        }
    }
    return boxes;
}

// The pairs under the second rule: two columns of three rows, 720 apart.
struct PairColumn {
    int labelLeft;
    int labelWidths[3];
    int boxLeft;
};
constexpr PairColumn kPairColumns[] = {
    {2400, {2055, 1935, 2055}, 4560},
    {6960, {2055, 2055, 2055}, 9120},
};
constexpr int kPairPitch = 720;

QList<forms::TextBox*> buildNumberRows(forms::Window& form, const Sheet& sheet)
{
    for (const RuleLine& rule : sheet.numberRows.rules) {
        const Rect& r = rule.label.rect;
        auto* label = new forms::Label(form, QString::fromUtf8(rule.label.name), r.left, r.top, r.width, r.height,
                                       QString::fromUtf8(rule.label.caption), forms::schoolbook(kRulePoints));
        label->setForeColour(forms::kDarkGreen);
        new forms::Line(form, QString::fromUtf8(rule.lineName), rule.line.from.x, rule.line.from.y, rule.line.to.x,
                        rule.line.to.y, 2);
    }

    QList<forms::TextBox*> boxes;
    for (const NumberRow& row : sheet.numberRows.rows) {
        for (size_t i = 0; i < row.boxLefts.size(); ++i) {
            const int number = int(boxes.size()) + 1;
            const Exercise& exercise = sheet.exercises.at(size_t(number - 1));
            const int boxLeft = row.boxLefts[i];
            const int numberLeft = row.numberLefts.empty() ? boxLeft + 240 : row.numberLefts.at(i);
            const int numberWidth = row.numberWidths.empty() ? 735 : row.numberWidths.at(i);
            exerciseLabel(form, labelName(exercise.labelIndex), numberLeft, row.numberTop, numberWidth,
                          exercise.caption);
            boxes << answerBox(form, number, boxLeft, row.boxTop);
        }
    }

    if (sheet.numberRows.pairsTop > 0) {
        for (const PairColumn& column : kPairColumns) {
            for (int r = 0; r < 3; ++r) {
                const int number = int(boxes.size()) + 1;
                const Exercise& exercise = sheet.exercises.at(size_t(number - 1));
                const int top = sheet.numberRows.pairsTop + kPairPitch * r;
                exerciseLabel(form, labelName(exercise.labelIndex), column.labelLeft, top, column.labelWidths[r],
                              exercise.caption);
                boxes << answerBox(form, number, column.boxLeft, top);
            }
        }
    }
    return boxes;
}

// The digit-box layout: seven column sums whose controls and places are the same
// on every sheet that uses it. Cells run first number (tens, units), second
// number, result; a cell named TextN is an answer box, any other a fixed digit.
struct ColumnSumPlace {
    int x;             // left edge of the tens column
    int y;             // top of the first row
    int lineLeft;      // the result line starts here and ends at x + 1080
    const char* sign;  // the sign label
    const char* line;  // the result line
    const char* cells[6];
};

constexpr ColumnSumPlace kColumnSums[] = {
    {5640, 1920, 5400, "Label8(2)", "Line2", {"Label1", "Label6", "Text1", "Label7", "Label9(0)", "Text2"}},
    {8280, 1920, 8160, "Label8(0)", "Line3", {"Label13", "Text3", "Text4", "Label11", "Label10", "Label12"}},
    {10920, 1800, 10800, "Label8(3)", "Line5", {"Label21", "Text5", "Text6", "Label19", "Label18", "Label20"}},
    {13440, 1800, 13320, "Label8(4)", "Line6", {"Text7", "Label24", "Label25", "Label23", "Label22", "Text8"}},
    {6960, 4560, 6840, "Label8(5)", "Line7", {"Label29", "Label28", "Text9", "Label27", "Label26", "Text10"}},
    {9600, 4560, 9480, "Label8(1)", "Line1", {"Label2", "Text11", "Text12", "Label9(1)", "Label9(4)", "Label9(2)"}},
    {12240, 4560, 12120, "Label8(6)", "Line4", {"Text13", "Label9(6)", "Label9(7)", "Label9(5)", "Label9(8)", "Text14"}},
};

constexpr int kCellWidth = 495;
constexpr int kCellHeight = 615;
constexpr int kRowOffsets[3] = {0, 720, 1560};  // first number, second number, result
constexpr int kUnitsOffset = 480;               // the cells of one row overlap by 15, so their borders touch
constexpr double kDigitPoints = 26.25;

QList<forms::TextBox*> buildDigitBoxes(forms::Window& form, const Sheet& sheet)
{
    new forms::Label(form, QStringLiteral("Label3(3)"), 6240, 600, 7815, 495,
                     QStringLiteral("Заполни \"числовые окошечки\""), forms::schoolbook(kExercisePoints));

    QList<forms::TextBox*> boxes(14, nullptr);
    const QFont digitFont = forms::schoolbook(kDigitPoints);
    for (size_t s = 0; s < std::size(kColumnSums); ++s) {
        const ColumnSumPlace& place = kColumnSums[s];
        const ColumnSum* digits = s < sheet.digitBoxes.sums.size() ? &sheet.digitBoxes.sums[s] : nullptr;
        for (int cell = 0; cell < 6; ++cell) {
            const QString name = QString::fromLatin1(place.cells[cell]);
            const int left = place.x + kUnitsOffset * (cell % 2);
            const int top = place.y + kRowOffsets[cell / 2];
            if (name.startsWith(QLatin1String("Text"))) {
                const int number = name.mid(4).toInt();
                // Text1 is 15 twips shorter than the other boxes.
                auto* box = new forms::TextBox(form, name, left, top, kCellWidth, number == 1 ? 615 : 630, digitFont);
                box->setCentred(true);
                box->setBackColour(0x00FFFFFF);
                boxes[number - 1] = box;
            } else {
                const char* digit = digits && digits->cells[cell] ? digits->cells[cell] : "";
                auto* label = new forms::Label(form, name, left, top, kCellWidth, kCellHeight,
                                               QString::fromUtf8(digit), digitFont);
                label->setBackColour(0x00FFFFFF);
                label->setBorder(true);
                label->setCentred(true);
            }
        }
        auto* sign = new forms::Label(form, QString::fromLatin1(place.sign), place.x - 480, place.y + 360, kCellWidth,
                                      kCellHeight, QString::fromUtf8(sheet.digitBoxes.sign), digitFont);
        sign->setForeColour(0x00000000);
        const int lineY = place.y + 1440;
        new forms::Line(form, QString::fromLatin1(place.line), place.lineLeft, lineY, place.x + 1080, lineY, 3);
    }
    return boxes;
}

}  // namespace

QList<forms::TextBox*> buildExerciseArea(forms::Window& form, const Sheet& sheet)
{
    switch (sheet.layout) {
    case Layout::ThreeColumn: return buildColumns(form, sheet, 5);
    case Layout::TwoColumn: return buildColumns(form, sheet, 7);
    case Layout::NumberRow:
    case Layout::TwoNumberRows: return buildNumberRows(form, sheet);
    case Layout::DigitBox: return buildDigitBoxes(form, sheet);
    }
    return {};
}

}  // namespace trainer
