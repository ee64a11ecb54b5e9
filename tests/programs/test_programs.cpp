// The sixteen built programs themselves: each starts on the offscreen platform,
// stays up, and opens its start-up window with its own caption.
#include <QDir>
#include <QProcess>
#include <QTest>

class TestPrograms : public QObject {
    Q_OBJECT
private slots:
    void programStarts_data();
    void programStarts();

private:
    static QString programPath(const QString& name);
    static QProcessEnvironment environment();
};

QString TestPrograms::programPath(const QString& name)
{
    QString dir = qEnvironmentVariable("QORBOOK_BIN_DIR");
    if (dir.isEmpty())
        dir = QCoreApplication::applicationDirPath();
    return QDir(dir).filePath(name);
}

QProcessEnvironment TestPrograms::environment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("QORBOOK_PRINT_CAPTION");
    return env;
}

void TestPrograms::programStarts_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("zorvek11") << "2 класс. Сложение двузначных чисел без перехода через разряд. Zorvek 1.";
    QTest::newRow("zorvek12") << "Сложение двузначных чисел без перехода через разряд. Zorvek 2.";
    QTest::newRow("zorvek13") << "Сложение двузначных чисел без перехода через разряд.";
    QTest::newRow("zorvek21") << "Сложение и вычитание \"круглых\" десятков.";
    QTest::newRow("zorvek22") << "Сложение и вычитание \"круглых\" десятков.";
    QTest::newRow("zorvek23") << "Сложение и вычитание \"круглых\" десятков.";
    QTest::newRow("zorvek31") << "2 класс. Сложение двузначных чисел с переходом через разряд. Zorvek 1.";
    QTest::newRow("zorvek32") << "Сложение двузначных чисел с переходом через разряд. Zorvek 2.";
    QTest::newRow("zorvek33") << "Сложение двузначных чисел с переходом через разряд.";
    QTest::newRow("zorvek41") << "Вычитание двузначных чисел без перехода через разряд. Zorvek 1.";
    QTest::newRow("zorvek42") << "Вычитание двузначных чисел без перехода через разряд. Zorvek 2.";
    QTest::newRow("zorvek43") << "Вычитание двузначных чисел без перехода через разряд.";
    QTest::newRow("zorvek51") << "Вычитание двузначных чисел с переходом через разряд.";
    QTest::newRow("zorvek52") << "Вычитание двузначных чисел с переходом через разряд. Zorvek 2.";
    QTest::newRow("zorvek53") << "Вычитание двузначных чисел с переходом через разряд.";
    QTest::newRow("Quorlane") << "Quorbook";
}

void TestPrograms::programStarts()
{
    QFETCH(QString, caption);
    const QString program = programPath(QTest::currentDataTag());
    if (!QFileInfo(program).isExecutable())
        QFAIL(qPrintable(program + " is not built"));

    // Up and running: still there a second after the start.
    QProcess running;
    running.setProcessEnvironment(environment());
    running.start(program, {});
    QVERIFY2(running.waitForStarted(5000), qPrintable(running.errorString()));
    QVERIFY2(!running.waitForFinished(1000), qPrintable("ended early: " + running.readAllStandardError()));
    running.kill();
    running.waitForFinished(5000);

    // The sheet's caption, as the program reports it once the sheet is shown.
    QProcess reporting;
    QProcessEnvironment env = environment();
    env.insert("QORBOOK_PRINT_CAPTION", "1");
    reporting.setProcessEnvironment(env);
    reporting.start(program, {});
    QVERIFY(reporting.waitForFinished(10000));
    QCOMPARE(reporting.exitStatus(), QProcess::NormalExit);
    QCOMPARE(reporting.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(reporting.readAllStandardOutput()), caption + "\n");
}

QTEST_GUILESS_MAIN(TestPrograms)
#include "test_programs.moc"
