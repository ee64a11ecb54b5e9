// The reading of typed or stored texts as numbers (password, value files).
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace forms {

// A text reads as a number when it holds a decimal number with an optional sign
// ('+' or '-') and an optional fraction after '.'; blanks (spaces, tabs) around it
// and leading zeros do not matter. Anything else (the empty text, words, exponents,
// hex, a comma, inner blanks) is no number.

// The number rounded to the nearest integer, a half to the even one; nullopt when
// the text is no number or the result lies outside -32768..32767. Rounding works
// on the decimal digits, so no binary fraction can tip a half either way.
std::optional<qint16> toInt16(const QString& text);

// nullopt when the typed text is no number; otherwise whether it equals the
// value exactly ("12.4" is not 12; a number outside the 16-bit range is merely
// unequal).
std::optional<bool> equalsTyped(qint16 value, const QString& typed);

} // namespace forms
