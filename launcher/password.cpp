#include "launcher/password.h"

#include "forms/conversions.h"
#include "forms/dialogs.h"
#include "forms/files.h"
#include "launcher/value_file.h"

#include <QDir>
#include <QFileInfo>

namespace launcher {

namespace {

const QString kOwnFile = QStringLiteral("\\par.dat");

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

void report(QString* message, const QString& text)
{
    if (message)
        *message = text;
}

// Only a typed number equal to the password matches; Cancel has been handled before.
bool matches(qint16 password, const QString& typed)
{
    return forms::equalsTyped(password, typed).value_or(false);
}

}  // namespace

QStringList passwordFileLiterals()
{
    QStringList files{kOwnFile};
    for (int journal = 1; journal <= 5; ++journal)
        files << QStringLiteral("\\%1\\par.dat").arg(journal);
    return files;
}

std::optional<qint16> readPassword(QString* message)
{
    const QString path = forms::appPath(kOwnFile);
    QString error;
    const std::optional<Field> field = readValueFile(path, &error);
    if (!field) {
        report(message, QStringLiteral("Не удалось прочитать пароль.\n%1\n%2.").arg(shown(path), error));
        return std::nullopt;
    }
    const std::optional<qint16> password = valueToInt16(*field);
    if (!password) {
        report(message, QStringLiteral("Не удалось прочитать пароль.\n%1\n"
                                       "В файле нет целого числа от -32768 до 32767.")
                            .arg(shown(path)));
        return std::nullopt;
    }
    return password;
}

bool writePassword(qint16 password, QString* message, bool* ownFileWritten)
{
    *ownFileWritten = false;
    const QStringList files = passwordFileLiterals();
    for (const QString& file : files) {
        const QString folder = QFileInfo(forms::appPath(file)).absolutePath();
        if (!forms::folderExists(folder)) {
            report(message, QStringLiteral("Не найдена папка\n%1\nПароль не изменён.").arg(shown(folder)));
            return false;
        }
    }
    for (const QString& file : files) {
        const QString path = forms::appPath(file);
        QString error;
        if (!writeIntegerFile(path, password, &error)) {
            const QString outcome = *ownFileWritten
                ? QStringLiteral("Новый пароль уже действует. Устраните причину и смените пароль ещё раз, "
                                 "чтобы он попал во все папки.")
                : QStringLiteral("Пароль не изменён.");
            report(message, QStringLiteral("Не удалось записать пароль в файл\n%1\n%2.\n%3")
                                .arg(shown(path), error, outcome));
            return false;
        }
        if (file == kOwnFile)
            *ownFileWritten = true;
    }
    return true;
}

bool activate(qint16& currentPassword)
{
    QString message;
    const std::optional<qint16> stored = readPassword(&message);
    if (!stored) {
        forms::errorReport(message);
        return false;
    }
    currentPassword = *stored;
    const std::optional<QString> typed = forms::inputBox(QStringLiteral("Введите пароль"));
    if (!typed)
        return false;
    if (!matches(currentPassword, *typed)) {
        forms::messageBox(QStringLiteral("Неверный пароль"));
        return false;
    }
    return true;
}

void changePassword(qint16& currentPassword)
{
    const std::optional<QString> old = forms::inputBox(QStringLiteral("Введите старый пароль"));
    if (!old)
        return;
    if (!matches(currentPassword, *old)) {
        forms::messageBox(QStringLiteral("Неверный старый пароль"));
        return;
    }
    const std::optional<QString> typed = forms::inputBox(QStringLiteral("Введите новый пароль"));
    if (!typed)
        return;
    const std::optional<qint16> password = forms::toInt16(*typed);
    if (!password) {
        forms::messageBox(QStringLiteral("Новый пароль должен быть числом от -32768 до 32767.\n"
                                         "Пароль не изменён."));
        return;
    }
    QString message;
    bool ownFileWritten = false;
    const bool written = writePassword(*password, &message, &ownFileWritten);
    if (ownFileWritten)
        currentPassword = *password;
    if (!written)
        forms::errorReport(message);
}

}  // namespace launcher
