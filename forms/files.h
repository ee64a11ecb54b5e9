// The application folder, reading a file's first line and replacing a file safely;
// no widgets. Failures come back as short plain Russian messages for the caller to show.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace forms {

// The folder of the running executable, with no trailing separator except at the root.
QString applicationFolder();

// Lets a test point the application folder at a temporary folder; empty restores the real one.
void setApplicationFolderForTests(const QString& folder);

// The application folder followed directly by a literal that begins with "\";
// every "\" becomes "/", the separator Qt understands on every platform.
QString appPath(const QString& literal);

// The path as the system writes it, for messages.
QString shownPath(const QString& path);

bool folderExists(const QString& path);

// The most of a line that is ever read: far more than any name, and a damaged file
// (gigabytes, or no line end at all) costs no more than that.
constexpr qint64 kLineLimit = 64 * 1024;

// The file's first line with its line end (LF), or the first kLineLimit bytes of it;
// empty for a file of zero bytes. Only a regular file is opened: a pipe or a device
// could keep the program waiting for ever. On failure nullopt, and error says why:
// "Файл не найден", "Папка не найдена", "Нет доступа к файлу" and the like.
std::optional<QByteArray> readFirstLine(const QString& path, QString& error);

// Writes the bytes to a temporary file beside the target and renames it over the
// target, so a failure never leaves the file empty or half-written: on failure the
// old file is untouched. The folder must exist (folders are never created), and a
// file marked read-only is refused even where the rename could replace it.
bool replaceFile(const QString& path, const QByteArray& bytes, QString& error);

} // namespace forms
