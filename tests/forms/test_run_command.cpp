// Command lines: which target "cmd /X /C start TARGET" opens, resolved as a path
// without any shell, and the test runner that records lines instead.
#include "forms/run_command.h"

#include <QtTest>

class TestRunCommand : public QObject {
    Q_OBJECT

private slots:
    void target_data();
    void target();
    void resolve_data();
    void resolve();
    void runnerRecordsLineUnchanged();
};

void TestRunCommand::target_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("target");  // empty: not a start line
    QTest::newRow("journal") << "cmd /X /C start 2\\Журнал\\2.exe" << "2\\Журнал\\2.exe";
    QTest::newRow("guide") << "cmd /X /C start Прочитать.txt" << "Прочитать.txt";
    QTest::newRow("switches in other case") << "CMD /x /c START a.txt" << "a.txt";
    QTest::newRow("target with blanks and shell characters")
        << "cmd /X /C start a b;rm -rf x" << "a b;rm -rf x";
    QTest::newRow("another command") << "cmd /X /C del *.*" << "";
    QTest::newRow("no target") << "cmd /X /C start" << "";
}

void TestRunCommand::target()
{
    QFETCH(QString, line);
    QFETCH(QString, target);
    const std::optional<QString> found = forms::startTarget(line);
    QCOMPARE(found.value_or(QString()), target);
}

void TestRunCommand::resolve_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("path");
    QTest::newRow("relative with backslashes") << "1\\Журнал\\1.exe" << "/srv/app" << "/srv/app/1/Журнал/1.exe";
    QTest::newRow("plain file") << "Прочитать.txt" << "/home/t" << "/home/t/Прочитать.txt";
    QTest::newRow("parent folder stays a path") << "..\\x.txt" << "/a/b" << "/a/x.txt";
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
    forms::runCommand(QStringLiteral("cmd /X /C start 6\\Журнал\\6.exe"));
    forms::setCommandRunner({});
    QCOMPARE(lines, QStringList{QStringLiteral("cmd /X /C start 6\\Журнал\\6.exe")});
}

QTEST_MAIN(TestRunCommand)
#include "test_run_command.moc"
