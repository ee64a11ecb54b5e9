// Command lines: which target "cmd /X /C start TARGET" opens, resolved as a path
// without any shell, and the test runner that records lines instead.
#include "forms/run_command.h"

#include <QTemporaryDir>
#include <QtTest>

class TestRunCommand : public QObject {
    Q_OBJECT

private slots:
    void target_data();
    void target();
    void resolve_data();
    void resolve();
    void runnerRecordsLineUnchanged();
    void startOrOpen_data();
    void startOrOpen();
};

void TestRunCommand::target_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("target");  // empty: not a start line
    QTest::newRow("journal") << "cmd /X /C start 2\\Журнал\\2.exe" << "2\\Журнал\\2.exe";
    QTest::newRow("guide") << "cmd /X /C start Прочитать.txt" << "Прочитать.txt";
    // The words cmd, /X, /C and start match in any letter case.
    QTest::newRow("switches in other case") << "CMD /x /c START a.txt" << "a.txt";
    // Everything after start comes back whole as one target, blanks and shell characters included.
    QTest::newRow("target with blanks and shell characters")
        << "cmd /X /C start a b;rm -rf x" << "a b;rm -rf x";
    QTest::newRow("another command") << "cmd /X /C del *.*" << "";
    // start with nothing after it gives no target, just like a line that starts nothing.
    QTest::newRow("no target") << "cmd /X /C start" << "";
}

void TestRunCommand::target()
{
    QFETCH(QString, line);
    QFETCH(QString, target);
    const std::optional<QString> found = forms::startTarget(line);
    // value_or turns no target into an empty string, matching the column's marker.
    QCOMPARE(found.value_or(QString()), target);
}

void TestRunCommand::resolve_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("path");
    // Backslashes become slashes and the target is joined to the current folder.
    QTest::newRow("relative with backslashes") << "1\\Журнал\\1.exe" << "/srv/app" << "/srv/app/1/Журнал/1.exe";
    QTest::newRow("plain file") << "Прочитать.txt" << "/home/t" << "/home/t/Прочитать.txt";
    // A parent-folder step is folded into the path: /a/b with ..\\x.txt gives /a/x.txt.
    QTest::newRow("parent folder stays a path") << "..\\x.txt" << "/a/b" << "/a/x.txt";
    // An absolute target ignores the current folder.
    QTest::newRow("absolute") << "/opt/x" << "/a" << "/opt/x";
}

void TestRunCommand::resolve()
{
    QFETCH(QString, target);
    QFETCH(QString, current);
    QFETCH(QString, path);
    QCOMPARE(forms::resolveTarget(target, current), path);
}

void TestRunCommand::runnerRecordsLineUnchanged()
{
    QStringList lines;
    forms::setCommandRunner([&](const QString& line) { lines << line; });
    // With a runner installed, the line reaches it exactly as given.
    forms::runCommand(QStringLiteral("cmd /X /C start 6\\Журнал\\6.exe"));
    // An empty runner restores the default for any later test.
    forms::setCommandRunner({});
    QCOMPARE(lines, QStringList{QStringLiteral("cmd /X /C start 6\\Журнал\\6.exe")});
}

void TestRunCommand::startOrOpen_data()
{
    QTest::addColumn<QByteArray>("bytes");  // empty: a folder of that name
    QTest::addColumn<bool>("executable");
    QTest::addColumn<bool>("started");
    // The explicit length of 8 keeps the embedded zero byte, which a plain C string would end at.
    const QByteArray elf("\x7F" "ELF\x02\x01\x01\0", 8);
    // A file is started only when it is executable and its content is a program, as in the native
    // and script rows; text that merely carries the bit is opened instead.
    QTest::newRow("text with the executable bit, as on a FAT stick") << QByteArray("Как работать\r\n") << true << false;
    QTest::newRow("text") << QByteArray("Как работать\r\n") << false << false;
    QTest::newRow("native program") << elf << true << true;
    QTest::newRow("native program without the bit") << elf << false << false;
    QTest::newRow("script") << QByteArray("#!/bin/sh\nexit 0\n") << true << true;
    // An empty file with the bit is opened, since no content shows it to be a program.
    QTest::newRow("empty file with the bit") << QByteArray("") << true << false;
    // A default QByteArray is null, unlike the empty but non-null one above, and that is what
    // marks the folder row.
    QTest::newRow("folder") << QByteArray() << true << false;
}

void TestRunCommand::startOrOpen()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, executable);
    QFETCH(bool, started);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Прочитать.txt"));
    // isNull, not isEmpty, tells the folder row apart from the empty-file row.
    if (bytes.isNull()) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Прочитать.txt")));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // The base mode has no execute bits, so only the executable column grants them.
        QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        if (executable)
            mode |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QVERIFY(file.setPermissions(mode));
    }
    QCOMPARE(forms::openingFor(path) == forms::Opening::Start, started);
    // A path that does not exist is opened, not started.
    QCOMPARE(forms::openingFor(dir.filePath(QStringLiteral("нет такого"))), forms::Opening::Open);
}

QTEST_MAIN(TestRunCommand)
#include "test_run_command.moc"
