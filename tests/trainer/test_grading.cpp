// The grading of a check: every output variant at every error count 0..15,
// against the outputs table of the trainers, and what counts as a wrong box.
#include "trainer/grading.h"

#include <QTest>

using trainer::Outcome;
using trainer::Variant;

// Lets the Variant enum travel through the QTest data tables, as addColumn<Variant> and QFETCH
// need.
Q_DECLARE_METATYPE(Variant)

namespace {

// Fifteen keys of the kinds the sheets use: two digits, and one digit.
const QStringList kKeys{"56", "89", "58", "0", "9", "85", "86", "58", "87", "78", "79", "59", "85", "66", "97"};

// The answers with the first `wrong` boxes made wrong, each in a different way
// in turn (a blank around or inside, a leading zero, empty, another number).
QStringList answersWithErrors(const QStringList& keys, int wrong)
{
    QStringList answers = keys;
    // Each spoil changes the text, so exactly `wrong` boxes differ from their keys; with kKeys,
    // box 4 ("0") becomes empty, box 5 ("9") becomes "9 " and box 12 ("59") becomes "60".
    for (int i = 0; i < wrong; ++i) {
        const QString& key = keys[i];
        switch (i % 6) {
        case 0: answers[i] = " " + key; break;
        case 1: answers[i] = key + " "; break;
        case 2: answers[i] = "0" + key; break;
        case 3: answers[i] = QString(); break;
        case 4: answers[i] = key.left(1) + " " + key.mid(1); break;
        case 5: answers[i] = QString::number(key.toInt() + 1); break;
        }
    }
    return answers;
}

// What one check must show: an unset message or praise means grade() leaves that area empty, and
// reward is set only for a faultless reward-picture sheet.
struct Expected {
    QString mark;
    std::optional<QString> message = std::nullopt;
    std::optional<QString> praise = std::nullopt;
    bool reward = false;
};

// The outputs table, rule by rule, written out.
Expected expectedFor(Variant variant, int c)
{
    // The mark comes from error-count bands: 0 gives " 5", 1–2 give " 4", 3–6 give " 3", 7 and up
    // give " 2"; e.g. c = 6 is still " 3" and c = 7 is " 2". The leading blanks are part of the
    // expected text and are compared exactly.
    const bool faultless = c == 0, few = c == 1 || c == 2, several = c >= 3 && c <= 6;
    const QString mark = faultless ? " 5" : few ? " 4" : several ? " 3" : " 2";
    switch (variant) {
    case Variant::PraiseStrip:
        if (faultless)
            return {mark, "  Отлично получилось!", " Молодец!"};
        if (few)
            return {mark, "Надо ещё потренироваться!"};
        if (several)
            return {mark, " Надо ещё тренироваться!"};
        return {mark, "  Надо ещё тренироваться!"};
    // This variant splits the "few" band: one error has its own message, while two errors share
    // the 3–6 message.
    case Variant::OneError:
        if (faultless)
            return {mark, " Отлично! Всё правильно!"};
        if (c == 1)
            return {mark, " Хорошо, но есть ошибка!"};
        if (c == 2 || several)
            return {mark, "  Есть ошибки!"};
        return {mark, "  Надо тренироваться!"};
    case Variant::ShortMessage:
        if (faultless)
            return {mark, "Отлично!"};
        if (few || several)
            return {mark, "Надо проверить!"};
        return {mark, "Будем тренироваться!"};
    case Variant::RewardPicture:
        return {mark, std::nullopt, std::nullopt, faultless};
    }
    return {};
}

}  // namespace

class TestGrading : public QObject {
    Q_OBJECT
private slots:
    void everyVariantAndCount_data();
    void everyVariantAndCount();
    void wrongTexts_data();
    void wrongTexts();
    void eachBoxAgainstItsOwnKey();
};

void TestGrading::everyVariantAndCount_data()
{
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("wrong");
    // The names only make the row tags readable; the enum value is what the test uses.
    const std::pair<Variant, const char*> variants[] = {{Variant::PraiseStrip, "praise-strip"},
                                                        {Variant::OneError, "one-error"},
                                                        {Variant::ShortMessage, "short-message"},
                                                        {Variant::RewardPicture, "reward-picture"}};
    for (const auto& [variant, name] : variants) {
        // 15 boxes for the three-column sheets and 14 for the others; wrong runs 0..boxes, so
        // there are 4 × (16 + 15) = 124 rows.
        for (int boxes : {15, 14}) {
            for (int wrong = 0; wrong <= boxes; ++wrong)
                QTest::addRow("%s, %d boxes, %d wrong", name, boxes, wrong) << variant << boxes << wrong;
        }
    }
}

void TestGrading::everyVariantAndCount()
{
    QFETCH(Variant, variant);
    QFETCH(int, boxes);
    QFETCH(int, wrong);
    // For 14 boxes the last key is dropped, so answers and keys stay the same length.
    const QStringList keys = kKeys.mid(0, boxes);
    const Outcome result = trainer::grade(answersWithErrors(keys, wrong), keys, variant);
    const Expected expected = expectedFor(variant, wrong);

    // The error line is the count after one blank, e.g. 3 wrong gives " 3".
    QCOMPARE(result.errorLine, " " + QString::number(wrong));
    QCOMPARE(result.markLine, expected.mark);
    QCOMPARE(result.message, expected.message);
    QCOMPARE(result.praise, expected.praise);
    QCOMPARE(result.showReward, expected.reward);
}

void TestGrading::wrongTexts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("right");
    // Rows that treat blanks, zeros, full-width digits and "9.0" as wrong show that an answer must
    // equal its key as text, with no trimming and no reading as a number.
    QTest::newRow("exact") << "56" << "56" << true;
    QTest::newRow("blank before") << "56" << " 56" << false;
    QTest::newRow("blank after") << "56" << "56 " << false;
    QTest::newRow("blank inside") << "56" << "5 6" << false;
    QTest::newRow("leading zero") << "56" << "056" << false;
    QTest::newRow("empty") << "56" << "" << false;
    QTest::newRow("digits reversed") << "56" << "65" << false;
    QTest::newRow("full-width digits") << "56" << "５６" << false;
    QTest::newRow("one digit, exact") << "0" << "0" << true;
    QTest::newRow("two zeros") << "0" << "00" << false;
    QTest::newRow("zero and blank") << "0" << "0 " << false;
    QTest::newRow("tab after") << "9" << "9\t" << false;
    QTest::newRow("same number as fraction") << "9" << "9.0" << false;
}

void TestGrading::wrongTexts()
{
    QFETCH(QString, key);
    QFETCH(QString, answer);
    QFETCH(bool, right);
    // One box against one key, so the count is 0 for a right answer and 1 for a wrong one.
    QCOMPARE(trainer::countErrors({answer}, {key}), right ? 0 : 1);
}

// Equal keys do not pair boxes up: each box is compared with its own key only.
void TestGrading::eachBoxAgainstItsOwnKey()
{
    const QStringList keys{"58", "87", "58"};
    QCOMPARE(trainer::countErrors({"58", "87", "58"}, keys), 0);
    // Only box 2 differs from its own key ("58" against "87"), so the count is 1; in the next case
    // boxes 1 and 2 are swapped, so both are wrong.
    QCOMPARE(trainer::countErrors({"58", "58", "58"}, keys), 1);
    QCOMPARE(trainer::countErrors({"87", "58", "58"}, keys), 2);
    QCOMPARE(trainer::countErrors({"58", "87", "58", "99"}, keys), 0);  // only keyed boxes count
}

// Grading works on strings alone, so the test runs with no application object.
QTEST_APPLESS_MAIN(TestGrading)
#include "test_grading.moc"
