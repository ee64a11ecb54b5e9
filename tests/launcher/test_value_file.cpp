// Value files byte for byte: what a write puts on disk, what a read takes back
// and how it converts; refusals that must leave the old file as it was.
#include "forms/files.h"
#include "launcher/value_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

// Marks a readInt cell where valueToInt16 must give no value at all; int's minimum is outside the
// 16-bit range, so no real expected integer can be mistaken for it.
constexpr int noInt = std::numeric_limits<int>::min();
// Relative to the temporary directory in forward slashes, for init to create and for listing;
// rosterLiteral names a file in it in the backslash form that forms::appPath takes.
const QString rosterFolder = QStringLiteral("Список_учеников/Имена");
const QString rosterLiteral = QStringLiteral("\\Список_учеников\\Имена\\name1.dat");
// Longer than any line a "text" or "integer" row of valueFiles writes, so a write that overlaid
// the file instead of replacing it would leave a tail and fail the byte comparison.
const QByteArray oldContents = QByteArray("\xCF\xE5\xF2\xF0\xEE\xE2 \xCF\xE5\xF2\xFF \xCF\xE5\xF2\xF0\xEE\xE2\xE8\xF7\r\n"); // "Петров Петя Петрович"

// A file that cannot be opened gives the marker "<missing>", which matches no expected byte
// string, so a vanished file fails a comparison instead of passing as empty.
QByteArray contents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// Writes the bytes without any launcher code to set up a file's prior state; true only if the open
// succeeded and every byte went out.
bool put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

// Each test slot runs against a fresh temporary directory that init installs as the application
// folder, so every forms::appPath result lands inside it.
class TestValueFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void valueFiles_data();
    void valueFiles();
    void unencodableTextIsRefused_data();
    void unencodableTextIsRefused();
    void missingFolderIsNotCreated();
    void readOnlyFileKeepsItsContents();
    void failedWriteKeepsOldContents();
    void readFailures();
    void damagedFilesAreReadNoFurtherThanTheirFirstLine_data();
    void damagedFilesAreReadNoFurtherThanTheirFirstLine();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void applicationPaths();

private:
    // Created by init and deleted by cleanup; deleting it removes the directory with whatever a
    // test left in it.
    QTemporaryDir* dir = nullptr;
};

void TestValueFile::init()
{
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
    // Every test starts with the roster folder present and nothing else, so folder listings later
    // can demand exactly one file.
    QVERIFY(QDir(dir->path()).mkpath(rosterFolder));
    forms::setApplicationFolderForTests(dir->path());
}

void TestValueFile::cleanup()
{
    // The override is cleared before the directory goes, so no path resolves into a folder that no
    // longer exists; an empty string restores the executable's folder, as applicationPaths checks.
    forms::setApplicationFolderForTests(QString());
    delete dir;
    dir = nullptr;
}

// One row per file. A "text" or "integer" row writes its item over a longer old
// file and checks the bytes; a "raw" row puts the bytes on disk as they stand.
// Every row then reads the file back and converts the value both ways.
void TestValueFile::valueFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("emptyValue");
    QTest::addColumn<QString>("readText");
    QTest::addColumn<int>("readInt"); // noInt: no 16-bit integer

    // The empty expected text for rows whose field reads back empty or is never read.
    const QString none;
    // A text row always expects a readable, non-empty field; its number column is unused.
    auto text = [](const char* name, const char* utf8, const QByteArray& bytes, const char* back, int asInt) {
        QTest::newRow(name) << "text" << QString::fromUtf8(utf8) << 0 << bytes << true << false
                            << QString::fromUtf8(back) << asInt;
    };
    // The read-back text is the plain decimal form of n, without the blank a write puts before a
    // non-negative number, and integer conversion gives n back.
    auto integer = [](const char* name, int n, const QByteArray& bytes) {
        QTest::newRow(name) << "integer" << QString() << n << bytes << true << false
                            << QString::number(n) << n;
    };
    // Text and number are unused: only the bytes reach the disk, and the write checks are skipped.
    auto raw = [](const char* name, const QByteArray& bytes, bool emptyValue, const char* back, int asInt) {
        QTest::newRow(name) << "raw" << QString() << 0 << bytes << true << emptyValue
                            << QString::fromUtf8(back) << asInt;
    };

    // Spelled out because it is the one written row whose field reads back empty; an empty name
    // still writes a line end, and the empty value converts to integer 0.
    QTest::newRow("empty name") << "text" << none << 0 << QByteArray("\r\n") << true << true << none << 0;
    // Each written text becomes one byte per character in the file's code page, then CR LF.
    text("Cyrillic letters", "АяЁё", QByteArray("\xC0\xFF\xA8\xB8\r\n"), "АяЁё", noInt);
    text("sign and symbols of the code page", "№5 €", QByteArray("\xB9" "5 \x88\r\n"), "№5 €", noInt);
    text("leading blanks dropped on reading", "  Оля", QByteArray("  \xCE\xEB\xFF\r\n"), "Оля", noInt);
    text("trailing blanks kept", "Оля  ", QByteArray("\xCE\xEB\xFF  \r\n"), "Оля  ", noInt);
    text("comma ends the field", "Ли, Оля", QByteArray("\xCB\xE8, \xCE\xEB\xFF\r\n"), "Ли", noInt);
    text("leading double quote", "\"Ли\" Оля", QByteArray("\"\xCB\xE8\" \xCE\xEB\xFF\r\n"), "Ли", noInt);
    text("quote never closed", "\"Ли, Оля", QByteArray("\"\xCB\xE8, \xCE\xEB\xFF\r\n"), "Ли, Оля", noInt);
    text("inner quote kept", "Ли \"Оля\"", QByteArray("\xCB\xE8 \"\xCE\xEB\xFF\"\r\n"), "Ли \"Оля\"", noInt);
    // As text the zeros survive; only the integer conversion turns the digits into 7.
    text("all-digit name keeps its zeros", "007", QByteArray("007\r\n"), "007", 7);
    // Integer conversion rounds to the nearest whole number, ties to the even one: 2.5 gives 2,
    // 3.5 gives 4, and among the raw rows -3.5 gives -4.
    text("number typed with a fraction", "2.5", QByteArray("2.5\r\n"), "2.5", 2);
    text("odd half rounds up", "3.5", QByteArray("3.5\r\n"), "3.5", 4);

    // A non-negative number is written with a leading blank where a negative one has its minus: 0
    // gives " 0", -57 gives "-57".
    integer("zero", 0, QByteArray(" 0\r\n"));
    integer("positive", 1234, QByteArray(" 1234\r\n"));
    integer("negative", -57, QByteArray("-57\r\n"));
    // 32767 and -32768 are the ends of qint16; 32768 can only be tested as a raw row, since it
    // cannot pass through qint16.
    integer("top", 32767, QByteArray(" 32767\r\n"));
    integer("bottom", -32768, QByteArray("-32768\r\n"));

    // Added directly because readable is false: valueFiles then expects the empty-file error and
    // stops before any conversion.
    QTest::newRow("zero bytes") << "raw" << none << 0 << QByteArray() << false << false << none << noInt;
    // Blanks alone, and a comma before any content, both read as the empty value, whose text is ""
    // and whose integer is 0.
    raw("blanks only as integer", QByteArray("   \r\n"), true, "", 0);
    raw("comma first", QByteArray(" ,5\r\n"), true, "", 0);
    // Without a line end the whole file is the field; a lone LF or a lone CR ends the first line
    // just as CR LF does, so the second word is never read.
    raw("no line end", QByteArray("\xCC\xE0\xF8\xE0"), false, "Маша", noInt);
    raw("LF alone ends the line", QByteArray("\xCC\xE0\xF8\xE0\n\xD2\xE0\xED\xFF\n"), false, "Маша", noInt);
    raw("CR alone ends the line", QByteArray("\xCC\xE0\xF8\xE0\r\xD2\xE0\xED\xFF\r"), false, "Маша", noInt);
    // Two quotes with nothing between count as the empty value, not as a non-empty field of no
    // characters.
    raw("quoted empty text is the empty value", QByteArray("\"\"\r\n"), true, "", 0);
    // A quote still open at the line end does not pull in the next line: the field is the first
    // line's text without its quote.
    raw("quote closed on the next line", QByteArray("\"\xCB\xE8\r\n\xCE\xEB\xFF\"\r\n"), false, "Ли", noInt);
    // The leading blank is dropped and the trailing one kept, and the integer conversion still
    // accepts the trailing blank.
    raw("blank after the digits", QByteArray(" 5 \r\n"), false, "5 ", 5);
    raw("word", QByteArray("\xF1\xEB\xEE\xE2\xEE\r\n"), false, "слово", noInt);
    raw("beyond 16 bits", QByteArray(" 32768\r\n"), false, "32768", noInt);
    raw("half to even", QByteArray(" 2.5\r\n"), false, "2.5", 2);
    raw("half to even upwards", QByteArray("-3.5\r\n"), false, "-3.5", -4);
}

void TestValueFile::valueFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readable);
    QFETCH(bool, emptyValue);
    QFETCH(QString, readText);
    QFETCH(int, readInt);

    // Goes through appPath's backslash translation, the same one applicationPaths checks.
    const QString path = forms::appPath(rosterLiteral);
    QString error;
    if (kind == "raw") {
        QVERIFY(put(path, bytes));
    } else {
        // The longer old line is put there first, so the byte comparison below proves the file was
        // replaced rather than overlaid.
        QVERIFY(put(path, oldContents));
        const bool written = kind == "text" ? launcher::writeTextFile(path, text, error)
                                            : launcher::writeIntegerFile(path, qint16(number), error);
        QVERIFY2(written, qPrintable(error));
        QCOMPARE(contents(path), bytes);
        // Only name1.dat may remain: a write that left a temporary or backup file beside it fails
        // here.
        QCOMPARE(QDir(dir->path() + "/" + rosterFolder).entryList(QDir::Files), QStringList{"name1.dat"});
    }

    // Written rows are read back too, so writer and reader must agree on the format.
    const std::optional<launcher::Field> field = launcher::readValueFile(path, error);
    QCOMPARE(field.has_value(), readable);
    if (!field) {
        // The empty file is the only unreadable row, and its error text is fixed.
        QCOMPARE(error, QStringLiteral("Файл пуст"));
        return;
    }
    QCOMPARE(field->empty, emptyValue);
    QCOMPARE(launcher::valueToText(*field), readText);
    const std::optional<qint16> asInt = launcher::valueToInt16(*field);
    // noInt demands that the conversion fails; any other readInt demands success with exactly that
    // value.
    QCOMPARE(asInt.has_value(), readInt != noInt);
    if (asInt)
        QCOMPARE(int(*asInt), readInt);
}

void TestValueFile::unencodableTextIsRefused_data()
{
    // Each text holds at least one character the file's code page lacks, or, for the lone
    // surrogate, is not valid UTF-16.
    QTest::addColumn<QString>("text");
    QTest::newRow("Chinese") << QString::fromUtf8("Ли 中");
    QTest::newRow("Moldavian letter") << QString::fromUtf8("ӂ");
    QTest::newRow("emoji") << QString::fromUtf8("Оля 😀");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800));
}

void TestValueFile::unencodableTextIsRefused()
{
    QFETCH(QString, text);
    // The refusal is already visible in textItemLine, before any file is touched.
    QVERIFY(!launcher::textItemLine(text));

    const QString existing = forms::appPath(rosterLiteral);
    // With a file present, the refused write must set an error and leave every old byte in place.
    QVERIFY(put(existing, oldContents));
    QString error;
    QVERIFY(!launcher::writeTextFile(existing, text, error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(contents(existing), oldContents);

    const QString absent = forms::appPath("\\Список_учеников\\Имена\\name2.dat");
    // With no file there, the refusal must not create one, not even an empty one.
    QVERIFY(!launcher::writeTextFile(absent, text, error));
    QVERIFY(!QFile::exists(absent));
}

void TestValueFile::missingFolderIsNotCreated()
{
    // No folder "3" exists under the temporary directory; the write must fail instead of creating
    // it.
    const QString path = forms::appPath("\\3\\Журнал\\Оценочный лист\\Имена\\name1.dat");
    QString error;
    QVERIFY(!launcher::writeTextFile(path, QStringLiteral("Оля"), error));
    QCOMPARE(error, QStringLiteral("Папка не найдена"));
    // writeIntegerFile gives the same folder error, and neither write may create folder "3".
    QVERIFY(!launcher::writeIntegerFile(forms::appPath("\\3\\par.dat"), 5, error));
    QCOMPARE(error, QStringLiteral("Папка не найдена"));
    QVERIFY(!QFileInfo::exists(dir->path() + "/3"));
}

// Tests run as root, who may write any file; the refusal must come from the
// file's own read-only mark, not from a failed open.
void TestValueFile::readOnlyFileKeepsItsContents()
{
    const QString path = forms::appPath("\\par.dat");
    QVERIFY(put(path, QByteArray(" 1234\r\n")));
    // Only read bits are left set, so the write has to notice the file's own mark and refuse.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    QString error;
    QVERIFY(!launcher::writeIntegerFile(path, 77, error));
    QCOMPARE(error, QStringLiteral("Файл только для чтения"));
    QCOMPARE(contents(path), QByteArray(" 1234\r\n"));
    // The refusal leaves no side file in the application folder.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{"par.dat"});

    // Once the mark is taken off, the same write goes through.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QVERIFY2(launcher::writeIntegerFile(path, 77, error), qPrintable(error));
    QCOMPARE(contents(path), QByteArray(" 77\r\n"));
}

// A write that fails half-way (here: past the file size limit, as a full disk
// would) must report the failure and leave the old name in place.
void TestValueFile::failedWriteKeepsOldContents()
{
#ifdef Q_OS_UNIX
    const QString path = forms::appPath(rosterLiteral);
    QVERIFY(put(path, oldContents));

    // The current limit is kept so it can be put back right after the write.
    rlimit saved {};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    rlimit small = saved;
    // 16 bytes is far below the line of 100 characters written below, so the write runs into the
    // limit partway.
    small.rlim_cur = 16;
    // With SIGXFSZ ignored, going past the limit makes the write call fail with an error instead
    // of ending the test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    QString error;
    const bool written = launcher::writeTextFile(path, QString(100, QChar(u'я')), error);
    // Limit and handler are restored before any check, so a failing QVERIFY cannot leave them in
    // force for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    // Neither the old name nor the folder listing may show any trace of the failed write.
    QCOMPARE(contents(path), oldContents);
    QCOMPARE(QDir(dir->path() + "/" + rosterFolder).entryList(QDir::Files), QStringList{"name1.dat"});
#else
    QSKIP("needs a file size limit");
#endif
}

void TestValueFile::readFailures()
{
    QString error;
    // The temporary root has no par.dat: a missing file gives the file error.
    QVERIFY(!launcher::readValueFile(forms::appPath("\\par.dat"), error));
    QCOMPARE(error, QStringLiteral("Файл не найден"));
    // A missing folder "1" gives the folder error instead, so the reader tells the two cases
    // apart.
    QVERIFY(!launcher::readValueFile(forms::appPath("\\1\\par.dat"), error));
    QCOMPARE(error, QStringLiteral("Папка не найдена"));
}

// Sparse files: gigabytes on paper, nothing on disk. Read whole, they would take the
// program's memory and seconds with it.
void TestValueFile::damagedFilesAreReadNoFurtherThanTheirFirstLine_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QString>("text");  // the field's text; empty: only its length is checked
    // In the first row the line end stops the read; the second has none, so only a length limit
    // can stop it.
    QTest::newRow("a name, then gigabytes") << QByteArray("\xCE\xEB\xFF\r\n") << QStringLiteral("Оля");
    QTest::newRow("gigabytes without a line end") << QByteArray("\xCE\xEB\xFF") << QString();
}

void TestValueFile::damagedFilesAreReadNoFurtherThanTheirFirstLine()
{
    QFETCH(QByteArray, start);
    QFETCH(QString, text);
    const QString path = forms::appPath(rosterLiteral);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(start), start.size());
    // 64 << 30 is 68,719,476,736 bytes; resize extends the file without writing data, and
    // everything after the start reads as zero bytes.
    QVERIFY(file.resize(qint64(64) << 30));
    file.close();

    QString error;
    const std::optional<launcher::Field> field = launcher::readValueFile(path, error);
    QVERIFY2(field, qPrintable(error));
    if (!text.isEmpty()) {
        QCOMPARE(field->text, text);
    } else {
        // Only the start of the text and its length are checked, not the bytes after the name; the
        // field is at most forms::kLineLimit characters long.
        QVERIFY(field->text.startsWith(QStringLiteral("Оля")));
        QVERIFY(field->text.size() <= forms::kLineLimit);
    }
}

void TestValueFile::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("path");  // empty: a named pipe in the roster folder
    QTest::newRow("named pipe") << QString();
    QTest::newRow("device without end") << QStringLiteral("/dev/zero");
}

// Opening a pipe for reading waits for a writer; a device may never end: neither may
// keep the launcher waiting.
void TestValueFile::onlyRegularFilesAreRead()
{
    QFETCH(QString, path);
#ifdef Q_OS_UNIX
    // An empty path puts a named pipe where the roster file would be.
    if (path.isEmpty()) {
        path = forms::appPath(rosterLiteral);
        QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
    }
    QString error;
    // The pipe and the device are both refused with the no-access error, and the read returns
    // instead of waiting.
    QVERIFY(!launcher::readValueFile(path, error));
    QCOMPARE(error, QStringLiteral("Нет доступа к файлу"));
#else
    QSKIP("needs named pipes and devices");
#endif
}

void TestValueFile::applicationPaths()
{
    // appPath puts the application folder in front and turns backslashes into slashes, keeping
    // spaces and Cyrillic names.
    QCOMPARE(forms::appPath(rosterLiteral), dir->path() + "/Список_учеников/Имена/name1.dat");
    QCOMPARE(forms::appPath("\\1\\Журнал\\Оценочный лист\\Имена\\name33.dat"),
             dir->path() + "/1/Журнал/Оценочный лист/Имена/name33.dat");

    // Clearing the override gives back the executable's own folder, which must not end in a slash.
    forms::setApplicationFolderForTests(QString());
    QCOMPARE(forms::applicationFolder(), QCoreApplication::applicationDirPath());
    QVERIFY(!forms::applicationFolder().endsWith('/'));
    QVERIFY(forms::folderExists(forms::applicationFolder()));
    // folderExists is false for a name that is absent from the application folder.
    QVERIFY(!forms::folderExists(forms::appPath("\\no such folder")));
}

QTEST_GUILESS_MAIN(TestValueFile)
#include "test_value_file.moc"
