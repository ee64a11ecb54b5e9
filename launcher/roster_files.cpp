/*
 * Handles the roster on disk. Loading reads the 33 name files of the roster folder in row order
 * and stops at the first one that fails. Saving runs in three passes: it checks that each name
 * fits code page 1251, then that all seven name folders exist, and only then writes. The writes go
 * row by row, each row into all seven folders, through the TextFileWriter passed in (writeTextFile
 * unless the caller gives another). Every failure returns false with a message for the caller to
 * show.
 */
#include "launcher/roster_files.h"

#include "forms/files.h"

namespace launcher {

namespace {

const QString kRosterFolder = QStringLiteral("\\Список_учеников\\Имена");

// Row 7 in folder F gives F + "\name7.dat"; the same numbering serves the roster and journal
// folders.
QString fileLiteral(const QString& folderLiteral, int row)
{
    return folderLiteral + QStringLiteral("\\name%1.dat").arg(row);
}

// The first character of the name that code page 1251 cannot hold, or nothing.
std::optional<QString> unencodable(const QString& name)
{
    // Fast path: a name that round-trips whole through textItemLine has no bad character.
    if (textItemLine(name))
        return std::nullopt;
    for (qsizetype i = 0; i < name.size(); ++i) {
        // A surrogate pair is tested as one character, so a character beyond the basic plane is
        // reported whole, not half.
        const qsizetype length = name[i].isHighSurrogate() && i + 1 < name.size() ? 2 : 1;
        const QString character = name.mid(i, length);
        if (!textItemLine(character))
            return character;
        i += length - 1;
    }
    // Reached when the whole name fails but no single character does. The empty string still
    // counts as a failure to saveRoster, because the optional holds a value.
    return QString();
}

}  // namespace

QStringList nameFolderLiterals()
{
    QStringList folders;
    for (int journal = 1; journal <= 6; ++journal)
        folders << QStringLiteral("\\%1\\Журнал\\Оценочный лист\\Имена").arg(journal);
    folders << kRosterFolder;
    return folders;
}

QString rosterFileLiteral(int row)
{
    return fileLiteral(kRosterFolder, row);
}

std::optional<QStringList> loadRoster(QString& message)
{
    QStringList names;
    for (int row = 1; row <= kRosterRows; ++row) {
        const QString path = forms::appPath(rosterFileLiteral(row));
        QString error;
        const std::optional<Field> field = readValueFile(path, error);
        if (!field) {
            message = QStringLiteral("Не удалось прочитать список учеников.\n%1\n%2.").arg(forms::shownPath(path), error);
            return std::nullopt;
        }
        // An empty field becomes an empty name, so a blank row loads as an empty box.
        names << valueToText(*field);
    }
    return names;
}

bool saveRoster(const QStringList& names, QString& message, const TextFileWriter& write)
{
    for (int row = 1; row <= kRosterRows; ++row) {
        // names.value() gives an empty string past the end of the list, so a list shorter than 33
        // is saved with empty rows.
        if (const std::optional<QString> character = unencodable(names.value(row - 1))) {
            // The code tells apart look-alikes such as the Latin "ë" and the Cyrillic "ё".
            const QString code = QStringLiteral("U+%1").arg(character->toUcs4().value(0), 4, 16, QLatin1Char('0'));
            message = QStringLiteral("Имя в строке %1 содержит знак «%2» (%3), которого нет в кодировке 1251.\n"
                                     "Исправьте имя. Ничего не сохранено.")
                          .arg(row)
                          .arg(*character, code.toUpper());
            return false;
        }
    }
    const QStringList folders = nameFolderLiterals();
    // All seven folders are checked before any file is written, so a missing folder leaves every
    // file unchanged.
    for (const QString& folder : folders) {
        const QString path = forms::appPath(folder);
        if (!forms::folderExists(path)) {
            message = QStringLiteral("Не найдена папка\n%1\nНичего не сохранено.").arg(forms::shownPath(path));
            return false;
        }
    }
    // Row-major order: row 1 goes to all seven folders before row 2. A failure midway leaves
    // earlier rows new and later rows old, which is why the message asks for a second save.
    for (int row = 1; row <= kRosterRows; ++row) {
        for (const QString& folder : folders) {
            const QString path = forms::appPath(fileLiteral(folder, row));
            QString error;
            // Writes the same text into every folder; a failure reports the exact file path.
            if (!write(path, names.value(row - 1), error)) {
                message = QStringLiteral("Не удалось сохранить файл\n%1\n%2.\n"
                                         "Сохранение прервано: устраните причину и сохраните ещё раз.")
                              .arg(forms::shownPath(path), error);
                return false;
            }
        }
    }
    return true;
}

}  // namespace launcher
