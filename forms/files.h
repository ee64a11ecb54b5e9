// The application folder and whole-file reads and safe replacements; no widgets.
// Failures come back as short plain Russian messages for the caller to show.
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

bool folderExists(const QString& path);

// The whole file; on failure nullopt and, when error is given, a message such as
// "Файл не найден", "Папка не найдена" or "Нет доступа к файлу".
std::optional<QByteArray> readFile(const QString& path, QString* error);

// Writes the bytes to a temporary file beside the target and renames it over the
// target, so a failure never leaves the file empty or half-written: on failure the
// old file is untouched. The folder must exist (folders are never created), and a
// file marked read-only is refused even where the rename could replace it.
bool replaceFile(const QString& path, const QByteArray& bytes, QString* error);

} // namespace forms
