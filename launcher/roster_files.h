// The pupil roster on disk: the 33 name files of the roster folder, read at the
// roster window's first showing, and the save into the six journal name folders
// and the roster folder. No widgets: failures come back as messages to show.
#pragma once

#include "launcher/value_file.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace launcher {

constexpr int kRosterRows = 33;

// The seven name folders as literals after the application folder, in the order in
// which the save writes each row: journal name folders 1 to 6, then the roster folder.
QStringList nameFolderLiterals();

// "\Список_учеников\Имена\nameK.dat" for row K.
QString rosterFileLiteral(int row);

// The 33 names in row order; nullopt and a message naming the file when one cannot be read.
std::optional<QStringList> loadRoster(QString& message);

// Writes row by row, seven files per row, each replaced whole. Before writing anything
// it checks that every name fits code page 1251 and that all seven folders exist; a
// failure stops the save with a message naming the row, the folder or the file.
using TextFileWriter = std::function<bool(const QString& path, const QString& text, QString& error)>;
bool saveRoster(const QStringList& names, QString& message, const TextFileWriter& write = writeTextFile);

}  // namespace launcher
