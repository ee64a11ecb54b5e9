// Checks every sheet data record against what its sheet shows: each key must be the value
// of the exercise its box goes with, worked out here from the captions, rule texts and digit
// cells alone, and the box counts, label indices and places must fit the sheet's layout.
#include <QRegularExpression>
#include <QtTest>

#include <optional>
#include <set>
#include <vector>

#include "trainer/sheets/all.h"

using trainer::Layout;
using trainer::Sheet;
using trainer::Variant;

namespace {

const int answerBoxWidth = 855;
const int labelUnderBox = 135;  // an exercise label may run this far under its box

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

bool isNumberRowLayout(Layout layout)
{
    return layout == Layout::NumberRow || layout == Layout::TwoNumberRows;
}

// Works out an exercise caption such as "24 + 32 =", "(32 + 6) + 21 =" or "64 - (78 - 38) =":
// brackets first, otherwise left to right. Blanks may follow the "=".
class ExpressionReader {
public:
    explicit ExpressionReader(const QString& caption) : s(caption) {}

    std::optional<int> value()
    {
        const std::optional<int> v = expression();
        skipBlanks();
        if (!v || !take('='))
            return std::nullopt;
        skipBlanks();
        return at == s.size() ? v : std::nullopt;
    }
    int terms() const { return numbers; }

private:
    std::optional<int> expression()
    {
        std::optional<int> v = term();
        for (;;) {
            skipBlanks();
            const int sign = take('+') ? 1 : take('-') ? -1 : 0;
            if (!v || sign == 0)
                return v;
            const std::optional<int> t = term();
            if (!t)
                return std::nullopt;
            *v += sign * *t;
        }
    }
    std::optional<int> term()
    {
        skipBlanks();
        if (take('(')) {
            const std::optional<int> v = expression();
            skipBlanks();
            return v && take(')') ? v : std::nullopt;
        }
        const qsizetype start = at;
        while (at < s.size() && s[at] >= u'0' && s[at] <= u'9')
            ++at;
        if (at == start)
            return std::nullopt;
        ++numbers;
        return s.mid(start, at - start).toInt();
    }
    bool take(char c)
    {
        if (at < s.size() && s[at] == QLatin1Char(c)) {
            ++at;
            return true;
        }
        return false;
    }
    void skipBlanks()
    {
        while (at < s.size() && s[at] == u' ')
            ++at;
    }

    QString s;
    qsizetype at = 0;
    int numbers = 0;
};

// A rule label: "Увеличь числа на 12" adds 12 to each number, "Уменьши числа на 30" takes 30
// away; the pair rules "Увеличь числа " and "Уменьши числа " name only the operation.
struct Rule {
    int sign = 0;
    std::optional<int> step;
};

std::optional<Rule> readRule(const QString& caption)
{
    static const QRegularExpression pattern(text("^(Увеличь|Уменьши) числа (?:на ([1-9][0-9]*))?$"));
    const QRegularExpressionMatch m = pattern.match(caption);
    if (!m.hasMatch())
        return std::nullopt;
    Rule rule{m.captured(1) == text("Увеличь") ? 1 : -1, std::nullopt};
    if (m.hasCaptured(2))
        rule.step = m.captured(2).toInt();
    return rule;
}

// Three- and two-column layouts: the value of each exercise caption.
void expressionValues(const Sheet& sheet, std::vector<int>& values)
{
    const int terms = sheet.layout == Layout::ThreeColumn ? 2 : 3;
    for (const trainer::Exercise& e : sheet.exercises) {
        ExpressionReader reader(text(e.caption));
        const std::optional<int> v = reader.value();
        QVERIFY2(v, qPrintable(QString("caption \"%1\" is no exercise").arg(text(e.caption))));
        QCOMPARE(reader.terms(), terms);
        values.push_back(*v);
    }
}

// Number rows: the number each label shows, changed by its row's rule; then the pairs
// "24 на 15" under the pair rule. A number label is one line high, so a caption with
// blanks shows only its first word, which happens only where the label is a number wide.
void numberRowValues(const Sheet& sheet, std::vector<int>& values)
{
    const trainer::NumberRows& nr = sheet.numberRows;
    QVERIFY(nr.rules.size() == nr.rows.size() + 1 || nr.rules.size() == nr.rows.size());
    size_t box = 0;
    for (size_t r = 0; r < nr.rows.size(); ++r) {
        const std::optional<Rule> rule = readRule(text(nr.rules[r].label.caption));
        QVERIFY2(rule && rule->step, nr.rules[r].label.caption);
        const trainer::NumberRow& row = nr.rows[r];
        for (size_t i = 0; i < row.boxLefts.size(); ++i, ++box) {
            QVERIFY(box < sheet.exercises.size());
            const QString caption = text(sheet.exercises[box].caption);
            const int width = row.numberWidths.empty() ? 735 : row.numberWidths[i];
            const bool clipped = caption.contains(u' ');
            // 735 twips hold two or three digits at the sheet's size, never a whole expression.
            QVERIFY2(!clipped || width <= 735,
                     qPrintable(QString("Text%1: \"%2\" would show whole").arg(box + 1).arg(caption)));
            const QString shown = clipped ? caption.section(u' ', 0, 0) : caption;
            static const QRegularExpression number("^(0|[1-9][0-9]?)$");
            QVERIFY2(number.match(shown).hasMatch(), qPrintable(QString("Text%1 shows \"%2\"").arg(box + 1).arg(shown)));
            values.push_back(shown.toInt() + rule->sign * *rule->step);
        }
    }
    if (box == sheet.exercises.size())
        return;
    QCOMPARE(nr.rules.size(), nr.rows.size() + 1);
    const std::optional<Rule> pairRule = readRule(text(nr.rules.back().label.caption));
    QVERIFY2(pairRule && !pairRule->step, nr.rules.back().label.caption);
    static const QRegularExpression pair(text("^([1-9][0-9]) на ([1-9][0-9])$"));
    for (; box < sheet.exercises.size(); ++box) {
        const QRegularExpressionMatch m = pair.match(text(sheet.exercises[box].caption));
        QVERIFY2(m.hasMatch(), sheet.exercises[box].caption);
        values.push_back(m.captured(1).toInt() + pairRule->sign * m.captured(2).toInt());
    }
}

// Digit boxes: the one pair of digits for the two empty cells that makes the column sum true.
void digitBoxValues(const Sheet& sheet, std::vector<int>& values)
{
    const QString sign = text(sheet.digitBoxes.sign);
    QVERIFY(sign == "+" || sign == "-");
    QCOMPARE(sheet.digitBoxes.sums.size(), size_t(7));
    for (const trainer::ColumnSum& sum : sheet.digitBoxes.sums) {
        std::vector<int> missing;
        for (int c = 0; c < 6; ++c) {
            if (!sum.cells[c])
                missing.push_back(c);
            else
                QVERIFY2(QRegularExpression("^[0-9]$").match(text(sum.cells[c])).hasMatch(), sum.cells[c]);
        }
        QCOMPARE(missing.size(), size_t(2));
        std::vector<std::pair<int, int>> solutions;
        for (int a = 0; a <= 9; ++a) {
            for (int b = 0; b <= 9; ++b) {
                int d[6];
                for (int c = 0; c < 6; ++c)
                    d[c] = sum.cells[c] ? sum.cells[c][0] - '0' : 0;
                d[missing[0]] = a;
                d[missing[1]] = b;
                const int first = d[0] * 10 + d[1], second = d[2] * 10 + d[3], result = d[4] * 10 + d[5];
                if ((sign == "+" ? first + second : first - second) == result)
                    solutions.emplace_back(a, b);
            }
        }
        QCOMPARE(solutions.size(), size_t(1));
        values.push_back(solutions[0].first);
        values.push_back(solutions[0].second);
    }
}

}  // namespace

class TestSheetKeys : public QObject {
    Q_OBJECT

    static const Sheet& sheet()
    {
        QFETCH(int, index);
        return *sheets::all().at(index);
    }
    static void eachSheet()
    {
        QTest::addColumn<int>("index");
        const std::vector<const Sheet*> all = sheets::all();
        for (size_t i = 0; i < all.size(); ++i)
            QTest::newRow(all[i]->name) << int(i);
    }

private slots:
    // Name, topic and stage agree, and the stage decides layout, variant and the variant's areas.
    void identity_data() { eachSheet(); }
    void identity()
    {
        const Sheet& s = sheet();
        QCOMPARE(QString(s.name), QString("zorvek%1%2").arg(s.topic).arg(s.stage));
        const bool roundTens = s.topic == 2, digitBoxes = s.topic == 3 || s.topic == 5;
        const Layout layouts[] = {Layout::ThreeColumn,
                                  roundTens ? Layout::TwoNumberRows : Layout::NumberRow,
                                  digitBoxes ? Layout::DigitBox : Layout::TwoColumn};
        const Variant variants[] = {roundTens ? Variant::ShortMessage : Variant::PraiseStrip,
                                    Variant::RewardPicture, Variant::OneError};
        QVERIFY(s.stage >= 1 && s.stage <= 3);
        QVERIFY(s.layout == layouts[s.stage - 1]);
        QVERIFY(s.variant == variants[s.stage - 1]);
        QCOMPARE(s.frame.messageArea.has_value(), s.variant != Variant::RewardPicture);
        QCOMPARE(s.frame.praiseStrip.has_value(), s.variant == Variant::PraiseStrip);
        QCOMPARE(s.frame.reward.has_value(), s.variant == Variant::RewardPicture);
        QCOMPARE(QString(s.frame.figureName), QString(s.layout == Layout::DigitBox ? "Image3" : "Image1"));
    }

    // Every key is the value of its exercise as the sheet shows it, written as plain decimal.
    void keys_data() { eachSheet(); }
    void keys()
    {
        const Sheet& s = sheet();
        std::vector<int> values;
        if (s.layout == Layout::DigitBox)
            digitBoxValues(s, values);
        else if (isNumberRowLayout(s.layout))
            numberRowValues(s, values);
        else
            expressionValues(s, values);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(values.size(), s.exercises.size());
        static const QRegularExpression decimal("^(0|[1-9][0-9]*)$");
        for (size_t i = 0; i < values.size(); ++i) {
            const QString key = text(s.exercises[i].key);
            QVERIFY2(decimal.match(key).hasMatch(), qPrintable(QString("Text%1: key \"%2\"").arg(i + 1).arg(key)));
            QVERIFY2(key == QString::number(values[i]),
                     qPrintable(QString("Text%1: key \"%2\", the sheet asks for %3").arg(i + 1).arg(key).arg(values[i])));
        }
    }

    // One box per exercise, as many as the layout has; each label used once.
    void boxes_data() { eachSheet(); }
    void boxes()
    {
        const Sheet& s = sheet();
        QCOMPARE(s.exercises.size(), size_t(s.layout == Layout::ThreeColumn ? 15 : 14));
        std::set<int> used;
        for (const trainer::Exercise& e : s.exercises) {
            if (s.layout == Layout::DigitBox) {
                QCOMPARE(e.labelIndex, -1);
                QCOMPARE(QString(e.caption), QString());
                continue;
            }
            QVERIFY2(e.labelIndex >= 0 && e.labelIndex <= 14, e.caption);
            QVERIFY2(used.insert(e.labelIndex).second, qPrintable(QString("Label1(%1) twice").arg(e.labelIndex)));
            if (isNumberRowLayout(s.layout))
                QVERIFY2(e.labelIndex != 7, "number rows have no Label1(7)");
        }
    }

    // Places that tie each box to its exercise.
    void geometry_data() { eachSheet(); }
    void geometry()
    {
        const Sheet& s = sheet();
        if (s.layout == Layout::ThreeColumn || s.layout == Layout::TwoColumn) {
            const size_t columns = s.layout == Layout::ThreeColumn ? 3 : 2;
            const size_t rows = s.exercises.size() / columns;
            QCOMPARE(s.columns.columns.size(), columns);
            QVERIFY(s.columns.firstRowTop > 0);
            for (const trainer::Column& c : s.columns.columns) {
                QVERIFY(c.labelLefts.size() == 1 || c.labelLefts.size() == rows);
                QVERIFY(c.labelWidths.size() == 1 || c.labelWidths.size() == rows);
                for (size_t r = 0; r < rows; ++r) {
                    const int left = c.labelLefts[c.labelLefts.size() == 1 ? 0 : r];
                    const int width = c.labelWidths[c.labelWidths.size() == 1 ? 0 : r];
                    QVERIFY2(left + width <= c.boxLeft + labelUnderBox && left < c.boxLeft,
                             qPrintable(QString("row %1: label %2 + %3, box %4").arg(r + 1).arg(left).arg(width).arg(c.boxLeft)));
                }
            }
        } else if (isNumberRowLayout(s.layout)) {
            const trainer::NumberRows& nr = s.numberRows;
            QCOMPARE(nr.rows.size(), size_t(s.layout == Layout::NumberRow ? 1 : 2));
            QCOMPARE(nr.rules.size(), size_t(2));
            size_t numbers = 0;
            for (const trainer::Exercise& e : s.exercises)
                numbers += text(e.caption).contains(text(" на ")) ? 0 : 1;
            size_t boxes = 0;
            for (size_t r = 0; r < nr.rows.size(); ++r) {
                const trainer::NumberRow& row = nr.rows[r];
                const size_t n = row.boxLefts.size();
                boxes += n;
                QCOMPARE(row.boxTop - row.numberTop, 600);
                QVERIFY(row.numberLefts.empty() || row.numberLefts.size() == n);
                QVERIFY(row.numberWidths.empty() || row.numberWidths.size() == n);
                for (size_t i = 0; i < n; ++i) {
                    QVERIFY(i == 0 || row.boxLefts[i] >= row.boxLefts[i - 1] + answerBoxWidth);
                    const int numberLeft = row.numberLefts.empty() ? row.boxLefts[i] + 240 : row.numberLefts[i];
                    QVERIFY(numberLeft >= row.boxLefts[i] && numberLeft <= row.boxLefts[i] + 360);
                }
            }
            QCOMPARE(boxes, numbers);
            QCOMPARE(s.exercises.size() - numbers, size_t(nr.pairsTop > 0 ? 6 : 0));
            // Each rule line runs between its rule label and what the rule governs.
            for (size_t r = 0; r < nr.rules.size(); ++r) {
                const trainer::RuleLine& rule = nr.rules[r];
                const int below = r < nr.rows.size() ? nr.rows[r].numberTop : nr.pairsTop;
                QCOMPARE(rule.line.from.y, rule.line.to.y);
                QVERIFY(rule.label.rect.top < rule.line.from.y && rule.line.from.y < below);
            }
        }
    }

    // Hint window: underlines lie 480 below the rule whose first or last word they mark;
    // bullets and signs stand beside a text.
    void hint_data() { eachSheet(); }
    void hint()
    {
        const trainer::Hint& h = sheet().hint;
        QVERIFY(h.underlines.empty() || h.underlines.size() == 4);
        for (const trainer::Underline& u : h.underlines) {
            QCOMPARE(u.line.from.y, u.line.to.y);
            const bool tens = QString(u.name).startsWith("Line5");
            QCOMPARE(u.colour, tens ? 0x000000FFu : 0x00FF0000u);
            bool found = false;
            for (const trainer::NamedLabel& t : h.texts)
                found |= t.rect.top + 480 == u.line.from.y
                         && text(t.caption).startsWith(text(tens ? "Десятки" : "Единицы"));
            QVERIFY2(found, u.name);
        }
        for (const trainer::Bullet& b : h.bullets) {
            bool found = false;
            for (const trainer::NamedLabel& t : h.texts)
                found |= (b.at.y <= t.rect.top && b.at.y >= t.rect.top - 240) || b.at.y == t.rect.top + 120;
            QVERIFY2(found, b.name);
        }
        for (const trainer::Sign& sign : h.signs) {
            bool found = false;
            for (const trainer::NamedLabel& t : h.texts)
                found |= sign.at.y == t.rect.top - 120 && text(t.caption).endsWith(text("(     )"));
            QVERIFY2(found, sign.name);
        }
    }
};

QTEST_APPLESS_MAIN(TestSheetKeys)
#include "test_sheet_keys.moc"
