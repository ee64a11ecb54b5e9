// Typed texts read as numbers: what counts as a number, rounding half to even,
// the 16-bit range, and the comparison of a typed text with a 16-bit integer.
#include "forms/conversions.h"

#include <QTest>
#include <limits>

namespace {
// Marks a row whose text must not convert; int's minimum lies outside the 16-bit range, so no
// successful conversion can produce it and the has_value check in numbers() stays unambiguous.
constexpr int noInt = std::numeric_limits<int>::min();
// Encodes what equalsTyped must return: NotANumber for an empty optional, otherwise whether the
// bool is true; kept as int so it fits a data column.
enum Equality { NotANumber = -1, Unequal = 0, Equal = 1 };
}

class TestConversions : public QObject {
    Q_OBJECT
private slots:
    void numbers_data();
    void numbers();
};

void TestConversions::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("int16");      // noInt: conversion fails
    // The 16-bit value handed to equalsTyped; in the out-of-range rows it is what wrapping would
    // give, for example 32768 wraps to -32768 and 65536 to 0.
    QTest::addColumn<int>("compareWith");
    QTest::addColumn<int>("equality");

    QTest::newRow("leading zeros") << "007" << 7 << 7 << int(Equal);
    QTest::newRow("blanks around") << " 12 " << 12 << 12 << int(Equal);
    QTest::newRow("tabs around") << "\t12\t" << 12 << 12 << int(Equal);
    QTest::newRow("plus sign") << "+5" << 5 << 5 << int(Equal);
    QTest::newRow("minus zero") << "-0" << 0 << 0 << int(Equal);
    QTest::newRow("negative") << "-17" << -17 << -17 << int(Equal);
    QTest::newRow("zero fraction") << "12.000" << 12 << 12 << int(Equal);
    QTest::newRow("trailing point") << "5." << 5 << 5 << int(Equal);
    // A fraction still compares Unequal even though toInt16 rounds it to that very integer: the
    // comparison is with the typed value, not the rounded one.
    QTest::newRow("fraction unequal") << "12.4" << 12 << 12 << int(Unequal);
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, rather than always up.
    QTest::newRow("half down to even") << "2.5" << 2 << 2 << int(Unequal);
    QTest::newRow("half up to even") << "3.5" << 4 << 4 << int(Unequal);
    // Ties to even hold for negatives too: -2.5 gives -2, not -3.
    QTest::newRow("negative half") << "-2.5" << -2 << -2 << int(Unequal);
    QTest::newRow("half of zero") << "0.5" << 0 << 0 << int(Unequal);
    QTest::newRow("no whole part") << ".5" << 0 << 0 << int(Unequal);
    // Only an exact half is a tie; 2.5000001 lies above it and rounds to 3.
    QTest::newRow("just over half") << "2.5000001" << 3 << 3 << int(Unequal);
    QTest::newRow("just under half") << "3.4999999" << 3 << 3 << int(Unequal);
    QTest::newRow("top") << "32767" << 32767 << 32767 << int(Equal);
    QTest::newRow("bottom") << "-32768" << -32768 << -32768 << int(Equal);
    QTest::newRow("half below top") << "32766.5" << 32766 << 32766 << int(Unequal);
    // -32768.5 ties between -32769 and -32768, and the even one is in range, so it converts.
    QTest::newRow("half below bottom") << "-32768.5" << -32768 << -32768 << int(Unequal);
    // Out of range: merely unequal, also to the value a 16-bit wrap would give.
    QTest::newRow("above top") << "32768" << noInt << -32768 << int(Unequal);
    QTest::newRow("below bottom") << "-32769" << noInt << 32767 << int(Unequal);
    // 32767.5 ties between 32767 and 32768; the even one, 32768, lies past the top, so conversion
    // fails although the text is below 32768.
    QTest::newRow("rounds above top") << "32767.5" << noInt << 32767 << int(Unequal);
    QTest::newRow("wraps to zero") << "65536" << noInt << 0 << int(Unequal);
    // Too large even for a 64-bit integer, yet still a number, so the comparison answers Unequal
    // rather than NotANumber.
    QTest::newRow("huge") << "100000000000000000000" << noInt << 0 << int(Unequal);
    QTest::newRow("empty") << "" << noInt << 0 << int(NotANumber);
    QTest::newRow("blanks only") << "   " << noInt << 0 << int(NotANumber);
    QTest::newRow("word") << "abc" << noInt << 0 << int(NotANumber);
    // Partial parses are refused; compareWith holds what a lenient reading would yield, though any
    // value must still give an empty result here.
    QTest::newRow("digits then word") << "12a" << noInt << 12 << int(NotANumber);
    QTest::newRow("inner blank") << "1 2" << noInt << 12 << int(NotANumber);
    QTest::newRow("blank after sign") << "- 5" << noInt << -5 << int(NotANumber);
    QTest::newRow("two signs") << "+-5" << noInt << -5 << int(NotANumber);
    // Only plain decimal notation counts: exponents, hex prefixes and a comma as separator are all
    // refused.
    QTest::newRow("exponent") << "1e3" << noInt << 1000 << int(NotANumber);
    QTest::newRow("hex") << "0x10" << noInt << 16 << int(NotANumber);
    QTest::newRow("decimal comma") << "1,5" << noInt << 2 << int(NotANumber);
    QTest::newRow("sign alone") << "-" << noInt << 0 << int(NotANumber);
    QTest::newRow("point alone") << "." << noInt << 0 << int(NotANumber);
    QTest::newRow("two points") << "1.2.3" << noInt << 1 << int(NotANumber);
    // Digits outside ASCII are refused even though Unicode counts them as digits.
    QTest::newRow("non-ASCII digits") << QString::fromUtf8("١٢") << noInt << 12 << int(NotANumber);
}

void TestConversions::numbers()
{
    QFETCH(QString, text);
    QFETCH(int, int16);
    QFETCH(int, compareWith);
    QFETCH(int, equality);

    // A value must exist exactly when the row gives a real int16, and then it must equal it.
    const std::optional<qint16> converted = forms::toInt16(text);
    QCOMPARE(converted.has_value(), int16 != noInt);
    if (converted)
        QCOMPARE(int(*converted), int16);

    // compareWith is narrowed to qint16; every row's value lies in range, so the cast keeps it
    // unchanged.
    const std::optional<bool> equal = forms::equalsTyped(qint16(compareWith), text);
    QCOMPARE(equal.has_value(), equality != NotANumber);
    if (equal)
        QCOMPARE(*equal, equality == Equal);
}

QTEST_GUILESS_MAIN(TestConversions)
#include "test_conversions.moc"
