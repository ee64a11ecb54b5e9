// Value files of the launcher: one value on one line, code page 1251, CR LF.
// Pure functions over bytes and paths; the callers decide what to show.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace launcher {

// What one read takes out of a value file: a text, or the empty value (nothing
// before the line end or a comma).
struct Field {
    bool empty = true;
    QString text;
};

// The text unchanged, then CR LF; nullopt when some character has no place in
// code page 1251, so that nothing is ever stored as a stand-in character.
std::optional<QByteArray> textItemLine(const QString& text);

// A blank (not negative) or '-' (negative), the digits, CR LF. No blank follows
// the digits: readers skip blanks either way, and the shorter line is plainer.
QByteArray integerItemLine(qint16 n);

// The first field of a value file's first line; nullopt for a file of zero bytes.
// Blanks at the start are skipped. A field that begins with a double quote runs
// to the next double quote; a quote never closed runs to the end of its line.
// Otherwise the field runs to the first comma, CR, LF or the end of the line,
// and blanks at its end belong to it: a name keeps what the teacher typed, and
// a number ignores them anyway. A field with no character in it ("" too) is the
// empty value.
std::optional<Field> firstField(const QByteArray& line);

// The field's text; the empty value gives the empty text.
QString valueToText(const Field& field);

// The field read as a number rounded half to even; the empty value gives 0;
// nullopt when the text is no number or lies outside -32768..32767.
std::optional<qint16> valueToInt16(const Field& field);

// Replace the file with one line; on failure the file is left as it was and
// error says why ("В тексте есть знак, которого нет в кодировке 1251" for a text
// that cannot be written, or the message of forms::replaceFile).
bool writeTextFile(const QString& path, const QString& text, QString& error);
bool writeIntegerFile(const QString& path, qint16 n, QString& error);

// The first field of the file, which is read no further than its first line;
// a file of zero bytes fails with "Файл пуст".
std::optional<Field> readValueFile(const QString& path, QString& error);

} // namespace launcher
