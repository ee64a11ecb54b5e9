// Value files: the byte format, the first-field reader and the two conversions.
// The fields are cut on the raw bytes (every delimiter is ASCII and code page 1251
// has one byte per character) and only then decoded.
#include "launcher/value_file.h"

#include "forms/conversions.h"
#include "forms/files.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace launcher {

namespace {

constexpr char codePage[] = "windows-1251";
const QByteArray lineEnd("\r\n");

QString decode(const QByteArray& bytes)
{
    QStringDecoder decoder(codePage);
    return decoder.decode(bytes);
}

bool endsLine(char c) { return c == '\r' || c == '\n'; }

// The first place from `from` where stop(c) holds, or the end of the bytes.
template <typename Stop>
qsizetype findStop(const QByteArray& bytes, qsizetype from, Stop stop)
{
    qsizetype i = from;
    while (i < bytes.size() && !stop(bytes[i]))
        ++i;
    return i;
}

} // namespace

std::optional<QByteArray> textItemLine(const QString& text)
{
    QStringEncoder encoder(codePage);
    QByteArray bytes = encoder.encode(text);
    // The encoder flags most misses; the round trip also catches any character
    // that a converter maps to a look-alike instead of failing.
    if (encoder.hasError() || decode(bytes) != text)
        return std::nullopt;
    return bytes + lineEnd;
}

QByteArray integerItemLine(qint16 n)
{
    const int value = n;
    const QByteArray digits = QByteArray::number(value < 0 ? -value : value);
    return (value < 0 ? QByteArray("-") : QByteArray(" ")) + digits + lineEnd;
}

std::optional<Field> firstField(const QByteArray& line)
{
    if (line.isEmpty())
        return std::nullopt;
    qsizetype start = 0;
    while (start < line.size() && line[start] == ' ')
        ++start;

    qsizetype end = 0;
    if (start < line.size() && line[start] == '"') {
        ++start;
        end = findStop(line, start, [](char c) { return c == '"' || endsLine(c); });
    } else {
        end = findStop(line, start, [](char c) { return c == ',' || endsLine(c); });
    }
    if (end == start)
        return Field{true, QString()};
    return Field{false, decode(line.mid(start, end - start))};
}

QString valueToText(const Field& field)
{
    return field.empty ? QString() : field.text;
}

std::optional<qint16> valueToInt16(const Field& field)
{
    if (field.empty)
        return qint16(0);
    return forms::toInt16(field.text);
}

bool writeTextFile(const QString& path, const QString& text, QString& error)
{
    const std::optional<QByteArray> line = textItemLine(text);
    if (!line) {
        error = QStringLiteral("В тексте есть знак, которого нет в кодировке 1251");
        return false;
    }
    return forms::replaceFile(path, *line, error);
}

bool writeIntegerFile(const QString& path, qint16 n, QString& error)
{
    return forms::replaceFile(path, integerItemLine(n), error);
}

std::optional<Field> readValueFile(const QString& path, QString& error)
{
    const std::optional<QByteArray> line = forms::readFirstLine(path, error);
    if (!line)
        return std::nullopt;
    std::optional<Field> field = firstField(*line);
    if (!field)
        error = QStringLiteral("Файл пуст");
    return field;
}

} // namespace launcher
