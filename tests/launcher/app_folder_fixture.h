// A temporary application folder laid out as a fresh install: par.dat holding 1234,
// 33 roster name files holding CR LF, the six journal name folders. Tests point the
// launcher at it and answer its boxes through a script instead of real dialogs.
#pragma once

#include "forms/application.h"
#include "forms/dialogs.h"
#include "forms/files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>
#include <sys/stat.h>

class AppFolder {
public:
    AppFolder()
    {
        put(QStringLiteral("par.dat"), " 1234\r\n");
        QDir(dir_.path()).mkpath(QStringLiteral("Список_учеников/Имена"));
        for (int journal = 1; journal <= 6; ++journal)
            QDir(dir_.path()).mkpath(journalFolder(journal));
        for (int row = 1; row <= 33; ++row)
            put(rosterFile(row), "\r\n");
        forms::setApplicationFolderForTests(dir_.path());
    }
    ~AppFolder() { forms::setApplicationFolderForTests({}); }

    static QString rosterFile(int row) { return QStringLiteral("Список_учеников/Имена/name%1.dat").arg(row); }
    static QString journalFolder(int journal)
    {
        return QStringLiteral("%1/Журнал/Оценочный лист/Имена").arg(journal);
    }
    static QString journalFile(int journal, int row)
    {
        return journalFolder(journal) + QStringLiteral("/name%1.dat").arg(row);
    }

    QString path(const QString& relative) const { return dir_.path() + QLatin1Char('/') + relative; }

    void put(const QString& relative, const QByteArray& bytes) const
    {
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // Puts a named pipe where the file was: opening it for reading would wait for a
    // writer that never comes.
    void putPipe(const QString& relative) const
    {
        QFile::remove(path(relative));
        QVERIFY(mkfifo(QFile::encodeName(path(relative)).constData(), 0644) == 0);
    }

    // The file's bytes, or "<missing>".
    QByteArray contents(const QString& relative) const
    {
        QFile file(path(relative));
        if (!file.open(QIODevice::ReadOnly))
            return QByteArrayLiteral("<missing>");
        return file.readAll();
    }

    // Every file under the folder with its bytes, to show that a failed action changed nothing.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(dir_.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            files.insert(QDir(dir_.path()).relativeFilePath(file), contents(QDir(dir_.path()).relativeFilePath(file)));
        }
        return files;
    }

    void setReadOnly(const QString& relative, bool readOnly) const
    {
        QVERIFY(QFile::setPermissions(path(relative), readOnly ? QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther
                                                               : QFile::ReadOwner | QFile::WriteOwner |
                                                                     QFile::ReadGroup | QFile::ReadOther));
    }

private:
    QTemporaryDir dir_;
};

// Answers the launcher's message and input boxes from a script, recording each one.
// Messages with OK alone are acknowledged; a question or input box the script did
// not expect is answered No / Cancel and counted.
class DialogScript {
public:
    DialogScript()
    {
        forms::setDialogResponder([this](const forms::DialogRequest& request) {
            seen << request;
            if (request.kind == forms::DialogRequest::Kind::Message && request.buttons == forms::Buttons::Ok)
                return forms::DialogReply{};  // a message with OK alone asks nothing
            if (replies.isEmpty()) {
                ++unexpected;
                return forms::DialogReply{forms::Answer::No, std::nullopt};
            }
            return replies.takeFirst();
        });
    }
    ~DialogScript() { forms::setDialogResponder({}); }

    void type(const QString& text) { replies << forms::DialogReply{forms::Answer::Ok, text}; }
    void cancel() { replies << forms::DialogReply{forms::Answer::Ok, std::nullopt}; }
    void answer(forms::Answer a) { replies << forms::DialogReply{a, std::nullopt}; }

    QStringList prompts() const
    {
        QStringList list;
        for (const forms::DialogRequest& r : seen)
            list << r.prompt;
        return list;
    }

    QList<forms::DialogReply> replies;
    QList<forms::DialogRequest> seen;
    int unexpected = 0;
};
