// The teacher password's files: read from the launcher's par.dat, written into the six
// password files. No widgets. The password is kept in the clear in those files (the
// journal programs read them so) but is never shown or logged.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace launcher {

// The six password files as literals after the application folder, in write order:
// the launcher's own par.dat first, then journal folders 1 to 5 (folder 6 gets none).
QStringList passwordFileLiterals();

// The value of the launcher's par.dat; nullopt and a message naming the file when it
// is missing, empty or holds no 16-bit number.
std::optional<qint16> readPassword(QString& message);

// Writes the password into the six files, each replaced whole, after checking that
// folders 1 to 5 exist. `ownFileWritten` tells whether the launcher's par.dat now
// holds the new password, which is when the password in use changes.
bool writePassword(qint16 password, QString& message, bool& ownFileWritten);

}  // namespace launcher
