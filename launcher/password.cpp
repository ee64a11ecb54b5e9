/*
 * Locates, reads and writes the teacher password files. passwordFileLiterals lists six paths
 * relative to the application folder: the launcher's own file first, then journals 1 to 5.
 * readPassword reads only the first of these and turns its first field into a 16-bit number.
 * writePassword first checks that every target folder exists, then writes the files in list order.
 * ownFileWritten tells the caller whether the password in use has already changed when a later
 * write fails.
 */
#include "launcher/password.h"

#include "forms/files.h"
#include "launcher/value_file.h"

#include <QFileInfo>

namespace launcher {

namespace {

const QString kOwnFile = QStringLiteral("\\par.dat");

}  // namespace

QStringList passwordFileLiterals()
{
    // The own file comes first, so a successful first write sets ownFileWritten before any journal
    // file is touched.
    QStringList files{kOwnFile};
    for (int journal = 1; journal <= 5; ++journal)
        files << QStringLiteral("\\%1\\par.dat").arg(journal);
    return files;
}

std::optional<qint16> readPassword(QString& message)
{
    const QString path = forms::appPath(kOwnFile);
    QString error;
    const std::optional<Field> field = readValueFile(path, error);
    if (!field) {
        message = QStringLiteral("Не удалось прочитать пароль.\n%1\n%2.").arg(forms::shownPath(path), error);
        return std::nullopt;
    }
    // An empty field reads as 0, not as a failure; only text that is not a number, or is out of
    // range, fails here.
    const std::optional<qint16> password = valueToInt16(*field);
    if (!password) {
        message = QStringLiteral("Не удалось прочитать пароль.\n%1\nВ файле нет целого числа от -32768 до 32767.")
                      .arg(forms::shownPath(path));
        return std::nullopt;
    }
    return password;
}

bool writePassword(qint16 password, QString& message, bool& ownFileWritten)
{
    // Reset at the start, so any early return reports that the own file was not written.
    ownFileWritten = false;
    const QStringList files = passwordFileLiterals();
    for (const QString& file : files) {
        // For the own file, the folder checked is the application folder itself. For the others,
        // it is journal folders 1 to 5.
        const QString folder = QFileInfo(forms::appPath(file)).absolutePath();
        if (!forms::folderExists(folder)) {
            message = QStringLiteral("Не найдена папка\n%1\nПароль не изменён.").arg(forms::shownPath(folder));
            return false;
        }
    }
    for (const QString& file : files) {
        const QString path = forms::appPath(file);
        QString error;
        if (!writeIntegerFile(path, password, error)) {
            // When ownFileWritten is true here, the failure struck a journal file. The new
            // password is already active, but not every folder has it.
            const QString outcome = ownFileWritten
                ? QStringLiteral("Новый пароль уже действует. Устраните причину и смените пароль ещё раз, "
                                 "чтобы он попал во все папки.")
                : QStringLiteral("Пароль не изменён.");
            message = QStringLiteral("Не удалось записать пароль в файл\n%1\n%2.\n%3")
                          .arg(forms::shownPath(path), error, outcome);
            return false;
        }
        // Compared as a literal, so only the first entry of the list sets the flag.
        if (file == kOwnFile)
            ownFileWritten = true;
    }
    return true;
}

}  // namespace launcher
