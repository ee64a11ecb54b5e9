// Numbers are parsed into their decimal digits first, so rounding and equality
// are decided on the text as typed rather than on a binary approximation.
#include "forms/conversions.h"

namespace forms {

namespace {

struct Decimal {
    bool negative = false;
    QString whole;    // no leading zeros; empty for zero
    QString fraction; // no trailing zeros; empty for a whole number
};

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

std::optional<Decimal> parseDecimal(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;

    Decimal number;
    qsizetype i = begin;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
        number.negative = text[i] == u'-';
        ++i;
    }
    const qsizetype wholeBegin = i;
    while (i < end && isDigit(text[i]))
        ++i;
    QString whole = text.mid(wholeBegin, i - wholeBegin);
    QString fraction;
    if (i < end && text[i] == u'.') {
        ++i;
        const qsizetype fractionBegin = i;
        while (i < end && isDigit(text[i]))
            ++i;
        fraction = text.mid(fractionBegin, i - fractionBegin);
    }
    if (i != end || (whole.isEmpty() && fraction.isEmpty()))
        return std::nullopt;

    qsizetype zeros = 0;
    while (zeros < whole.size() && whole[zeros] == u'0')
        ++zeros;
    number.whole = whole.mid(zeros);
    while (!fraction.isEmpty() && fraction.back() == u'0')
        fraction.chop(1);
    number.fraction = fraction;
    if (number.whole.isEmpty() && number.fraction.isEmpty())
        number.negative = false; // "-0" is plain zero
    return number;
}

// The magnitude rounded half to even; nullopt when it has too many digits to matter.
std::optional<int> roundedMagnitude(const Decimal& number)
{
    if (number.whole.size() > 6)
        return std::nullopt;
    int magnitude = number.whole.isEmpty() ? 0 : number.whole.toInt();
    if (number.fraction.isEmpty())
        return magnitude;
    const QChar first = number.fraction[0];
    const bool exactHalf = number.fraction == u"5";
    if (first > u'5' || (first == u'5' && !exactHalf) || (exactHalf && magnitude % 2 == 1))
        ++magnitude;
    return magnitude;
}

} // namespace

std::optional<qint16> toInt16(const QString& text)
{
    const std::optional<Decimal> number = parseDecimal(text);
    if (!number)
        return std::nullopt;
    const std::optional<int> magnitude = roundedMagnitude(*number);
    if (!magnitude)
        return std::nullopt;
    const int value = number->negative ? -*magnitude : *magnitude;
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<qint16>(value);
}

std::optional<bool> equalsTyped(qint16 value, const QString& typed)
{
    const std::optional<Decimal> number = parseDecimal(typed);
    if (!number)
        return std::nullopt;
    if (!number->fraction.isEmpty() || number->whole.size() > 5)
        return false;
    const int magnitude = number->whole.isEmpty() ? 0 : number->whole.toInt();
    return (number->negative ? -magnitude : magnitude) == value;
}

} // namespace forms
