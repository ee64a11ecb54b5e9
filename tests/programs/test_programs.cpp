// The built programs themselves, every trainer and the launcher: each starts on the
// offscreen platform, stays up, and opens its start-up window with its own caption.
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QTest>

class TestPrograms : public QObject {
    Q_OBJECT
private slots:
    void everyProgramHasCaption();
    void programStarts_data();
    void programStarts();

private:
    static QStringList builtPrograms();
    static const QMap<QString, QString>& expectedCaptions();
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

// The caption each program must show: test data, kept apart from the sheet records.
// It must name exactly the programs the build makes, no more and no fewer.
const QMap<QString, QString>& TestPrograms::expectedCaptions()
{
    static const QMap<QString, QString> captions = {
        {"zorvek11", "2 класс. Сложение двузначных чисел без перехода через разряд. Zorvek 1."},
        {"zorvek12", "Сложение двузначных чисел без перехода через разряд. Zorvek 2."},
        {"zorvek13", "Сложение двузначных чисел без перехода через разряд."},
        {"zorvek21", "Сложение и вычитание \"круглых\" десятков."},
        {"zorvek22", "Сложение и вычитание \"круглых\" десятков."},
        {"zorvek23", "Сложение и вычитание \"круглых\" десятков."},
        {"zorvek31", "2 класс. Сложение двузначных чисел с переходом через разряд. Zorvek 1."},
        {"zorvek32", "Сложение двузначных чисел с переходом через разряд. Zorvek 2."},
        {"zorvek33", "Сложение двузначных чисел с переходом через разряд."},
        {"zorvek41", "Вычитание двузначных чисел без перехода через разряд. Zorvek 1."},
        {"zorvek42", "Вычитание двузначных чисел без перехода через разряд. Zorvek 2."},
        {"zorvek43", "Вычитание двузначных чисел без перехода через разряд."},
        {"zorvek51", "Вычитание двузначных чисел с переходом через разряд."},
        {"zorvek52", "Вычитание двузначных чисел с переходом через разряд. Zorvek 2."},
        {"zorvek53", "Вычитание двузначных чисел с переходом через разряд."},
        {"Quorlane", "Quorbook"},
    };
    return captions;
}

// Every trainer of the build's list (QORBOOK_TRAINERS), and the launcher.
QStringList TestPrograms::builtPrograms()
{
    return QString(QORBOOK_TRAINERS).split(' ') << "Quorlane";
}

void TestPrograms::everyProgramHasCaption()
{
    const QStringList built = builtPrograms();
    const QStringList listed = expectedCaptions().keys();
    for (const QString& program : built)
        QVERIFY2(listed.contains(program), qPrintable("no caption for " + program));
    for (const QString& program : listed)
        QVERIFY2(built.contains(program), qPrintable(program + " is not among the built programs"));
}

void TestPrograms::programStarts_data()
{
    QTest::addColumn<QString>("caption");
    for (const QString& program : builtPrograms())
        QTest::newRow(qPrintable(program)) << expectedCaptions().value(program);
}

void TestPrograms::programStarts()
{
    QFETCH(QString, caption);
    QVERIFY2(!caption.isNull(), "no expected caption");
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
