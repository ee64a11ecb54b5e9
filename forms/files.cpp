// Files of the forms layer. Writes go through QSaveFile so that a full disk or a
// locked file costs the new contents only, never the old ones.
#include "forms/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace forms {

namespace {

QString& folderOverride()
{
    static QString folder;
    return folder;
}

QString parentFolder(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

// Plain words for what went wrong while writing; the details of Qt's own text
// would mean little to a teacher.
QString writeFailure(QFileDevice::FileError code)
{
    switch (code) {
    case QFileDevice::ResourceError:
        return QStringLiteral("Нет места на диске");
    case QFileDevice::PermissionsError:
        return QStringLiteral("Нет доступа к файлу");
    case QFileDevice::RenameError:
        return QStringLiteral("Файл занят другой программой");
    case QFileDevice::OpenError:
        return QStringLiteral("Не удалось создать файл");
    default:
        return QStringLiteral("Не удалось записать файл");
    }
}

// The mode bits (the read-only attribute on Windows), not WriteUser: for root the
// latter says "writable" whatever the bits are.
bool hasNoWriteBit(const QFileInfo& info)
{
    const QFile::Permissions writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return (info.permissions() & writeBits) == 0;
}

} // namespace

QString applicationFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::applicationDirPath();
}

void setApplicationFolderForTests(const QString& folder)
{
    folderOverride() = folder;
}

QString appPath(const QString& literal)
{
    QString tail = literal;
    tail.replace(u'\\', u'/');
    return applicationFolder() + tail;
}

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

bool folderExists(const QString& path)
{
    return QFileInfo(path).isDir();
}

std::optional<QByteArray> readFirstLine(const QString& path, QString& error)
{
    const QFileInfo info(path);
    if (!folderExists(parentFolder(path))) {
        error = QStringLiteral("Папка не найдена");
        return std::nullopt;
    }
    if (!info.exists()) {
        error = QStringLiteral("Файл не найден");
        return std::nullopt;
    }
    if (info.isDir()) {
        error = QStringLiteral("Вместо файла найдена папка");
        return std::nullopt;
    }
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Нет доступа к файлу");
        return std::nullopt;
    }
    QByteArray line = file.readLine(kLineLimit);
    if (file.error() != QFileDevice::NoError) {
        error = QStringLiteral("Не удалось прочитать файл");
        return std::nullopt;
    }
    return line;
}

bool replaceFile(const QString& path, const QByteArray& bytes, QString& error)
{
    if (!folderExists(parentFolder(path))) {
        error = QStringLiteral("Папка не найдена");
        return false;
    }
    const QFileInfo info(path);
    if (info.exists()) {
        if (info.isDir()) {
            error = QStringLiteral("Вместо файла найдена папка");
            return false;
        }
        // The rename would replace a read-only file (and root may write anything),
        // so the file's own marks decide, as they would for a plain overwrite.
        if (hasNoWriteBit(info)) {
            error = QStringLiteral("Файл только для чтения");
            return false;
        }
        if (!info.isWritable()) {
            error = QStringLiteral("Нет доступа к файлу");
            return false;
        }
    }

    // Unbuffered, and flushed before the commit: Qt 6.4's QSaveFile::commit() does
    // not notice a write error that only shows when its buffer is flushed, and
    // would put an empty file in place of the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = writeFailure(file.error());
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QFileDevice::FileError code = file.error();
        file.cancelWriting();
        error = writeFailure(code == QFileDevice::NoError ? QFileDevice::WriteError : code);
        return false;
    }
    if (!file.commit()) {
        error = writeFailure(file.error());
        return false;
    }
    return true;
}

} // namespace forms
