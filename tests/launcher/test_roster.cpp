// The roster window on a temporary application folder: the load, the save into all
// seven folders, the clear, teacher mode and the password change, and every failure
// leaving the program running with the boxes, the files and the password intact.
#include "app_folder_fixture.h"
#include "forms/button.h"
#include "forms/label.h"
#include "forms/run_command.h"
#include "forms/twips.h"
#include "launcher/main_menu.h"
#include "launcher/roster_files.h"
#include "launcher/roster_window.h"
#include "launcher/value_file.h"

#include <QApplication>
#include <QLineEdit>

namespace {

// Each test runs against a fresh temporary application folder, a dialog script and a main menu,
// all built by init and torn down by cleanup. Tests open the roster through the menu's Command4
// and unlock it by typing "1234" into the activation prompt. Replies to dialogs must be queued on
// the script before the click that raises them, and the script records every request in seen.
// Cleanup then checks that the launcher never ended, that no dialog went unanswered or showed the
// password, and that no file in the folder was emptied.
constexpr int kRows = 33;
// Exact prompt texts the tests compare with; cleanup gives the clear prompt, and only it, the
// title "Очистка".
const QString kClearPrompt = QStringLiteral("Вы хотите очистить все поля?");
const QString kWrong = QStringLiteral("Неверный пароль");
const QString kWrongOld = QStringLiteral("Неверный старый пароль");

// Names and their bytes in code page 1251, written out by hand.
struct Name {
    // The text put into a box before a save.
    QString text;
    QByteArray bytes;     // the line the save writes
    QString readsBackAs;  // the box text at the next run
};

// saveWritesEveryFile gives row n the entry n % 5. From the texts: leading blanks are dropped on
// reading, a comma ends the name, and a quoted field is read alone. For example, "Иванов, Петя" is
// saved whole but reads back as "Иванов".
const QList<Name> kNames = {
    {QStringLiteral("Ёлкин Фёдор"), "\xA8\xEB\xEA\xE8\xED \xD4\xB8\xE4\xEE\xF0\r\n", QStringLiteral("Ёлкин Фёдор")},
    {QString(), "\r\n", QString()},
    {QStringLiteral("Иванов, Петя"), "\xC8\xE2\xE0\xED\xEE\xE2, \xCF\xE5\xF2\xFF\r\n", QStringLiteral("Иванов")},
    {QStringLiteral("  Аня я"), "  \xC0\xED\xFF \xFF\r\n", QStringLiteral("Аня я")},
    {QStringLiteral("\"Петя\" Иванов"), "\"\xCF\xE5\xF2\xFF\" \xC8\xE2\xE0\xED\xEE\xE2\r\n", QStringLiteral("Петя")},
};

// Types the text key by key, as a keyboard would (keyClicks knows ASCII only).
void typeText(QWidget* widget, const QString& text)
{
    // Each QChar becomes one key event carrying that character as its text, with Key_unknown as
    // the key, so the box inserts the text itself.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

}  // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name, which is run once per row.
class TestRoster : public QObject {
    Q_OBJECT
private slots:
    // initTestCase runs once; init and cleanup run around every test and every data row.
    void initTestCase();
    void init();
    void cleanup();

    void windowAndLockedState();
    void load();
    void namesShowWholeInEveryRow();
    void failedLoadBringsMenuBack_data();
    void failedLoadBringsMenuBack();
    void saveWritesEveryFile();
    void saveOrder();
    void saveRefusedBeforeWriting_data();
    void saveRefusedBeforeWriting();
    void saveStopsAtReadOnlyFileAndRepeats();
    void clear_data();
    void clear();
    void activation_data();
    void activation();
    void activationReadsPasswordFileEveryTime();
    void activationFailures_data();
    void activationFailures();
    void endOfTeacherModeKeepsNames();
    void backAndCloseBoxKeepTheWindow();
    void passwordChange_data();
    void passwordChange();
    void passwordWriteFailures_data();
    void passwordWriteFailures();

private:
    // Fetched from the menu at each call, so a test can check that reopening brings back the same
    // window object.
    launcher::RosterWindow* roster() const { return menu->rosterWindow(); }
    // Row n is the edit box named "Text" followed by n, from "Text1" to "Text33".
    QLineEdit* box(int row) const { return roster()->control<QLineEdit>(QStringLiteral("Text%1").arg(row)); }
    QWidget* rosterControl(const char* name) const { return roster()->control(QString::fromLatin1(name)); }
    QStringList texts() const;
    void click(QWidget* widget);
    void openRoster();
    void unlock();
    // Clicks "Изменить пароль" and answers the prompts; a null text is Cancel.
    void changePassword(const std::optional<QString>& old, const std::optional<QString>& typedNew);
    // Whether `password` is the one the window holds: the old-password prompt takes it.
    bool holdsPassword(const QString& password);

    // Destroyed in reverse order of creation: the menu first, then the dialog script, then the
    // folder.
    std::unique_ptr<AppFolder> folder;
    std::unique_ptr<DialogScript> dialogs;
    std::unique_ptr<launcher::MainMenu> menu;
    // Counts calls to the end handler; cleanup requires it to stay 0.
    int ends = 0;
};

// Index row - 1 holds the text of row n.
QStringList TestRoster::texts() const
{
    QStringList list;
    for (int row = 1; row <= kRows; ++row)
        list << box(row)->text();
    return list;
}

// A hidden or disabled widget fails the check instead of being clicked, so a test never passes by
// clicking something the user could not.
void TestRoster::click(QWidget* widget)
{
    QVERIFY(widget);
    QVERIFY2(widget->isVisible() && widget->isEnabled(), qPrintable(widget->objectName()));
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void TestRoster::openRoster()
{
    // The menu's Command4 opens the roster window; windowAndLockedState checks that this hides the
    // menu.
    click(menu->control(QStringLiteral("Command4")));
}

void TestRoster::unlock()
{
    // The reply is queued before the click because the password prompt opens during the click.
    dialogs->type(QStringLiteral("1234"));
    click(rosterControl("Command4"));
    QVERIFY(roster()->teacherMode());
    // Dropped so that later counts of seen dialogs cover only the test's own steps.
    dialogs->seen.clear();
}

void TestRoster::changePassword(const std::optional<QString>& old, const std::optional<QString>& typedNew)
{
    // The first reply answers the old-password prompt; a second one is queued only when the old
    // one is typed, since after Cancel no further prompt comes.
    old ? dialogs->type(*old) : dialogs->cancel();
    if (old)
        typedNew ? dialogs->type(*typedNew) : dialogs->cancel();
    click(rosterControl("Command6"));
    dialogs->replies.clear();  // an answer for a prompt that never came; the prompts tell
}

bool TestRoster::holdsPassword(const QString& password)
{
    // Only the dialogs this probe adds are inspected, and then removed again, so the caller's
    // counts of seen dialogs are unaffected.
    const qsizetype before = dialogs->seen.size();
    // The new-password prompt is cancelled, so the probe writes nothing.
    changePassword(password, std::nullopt);
    const bool taken = dialogs->prompts().mid(before).contains(QStringLiteral("Введите новый пароль"));
    dialogs->seen.remove(before, dialogs->seen.size() - before);
    return taken;
}

void TestRoster::initTestCase()
{
    // Dialog titles come from this name: cleanup expects "Quorlane" on every dialog except the
    // clear question.
    QCoreApplication::setApplicationName(QStringLiteral("Quorlane"));
    // Ending the launcher only counts here, so a test can go on and cleanup can report the call.
    forms::setEndHandler([this] { ++ends; });
    // Any command the roster tries to run fails the test.
    forms::setCommandRunner([](const QString&) { QFAIL("the roster runs no command"); });
}

void TestRoster::init()
{
    // Whatever a failed test left behind goes first: its destructors reset the hooks.
    menu.reset();
    dialogs.reset();
    folder.reset();
    // A new folder for every test, so no test sees another's files.
    folder = std::make_unique<AppFolder>();
    dialogs = std::make_unique<DialogScript>();
    ends = 0;
    // Built after the folder and the dialog script, so the window's dialogs go through a script
    // that already exists.
    menu = std::make_unique<launcher::MainMenu>();
    menu->showModeless();
}

void TestRoster::cleanup()
{
    QCOMPARE(ends, 0);  // no failure ends the launcher
    QCOMPARE(dialogs->unexpected, 0);
    for (const forms::DialogRequest& r : dialogs->seen) {
        QCOMPARE(r.title, r.prompt == kClearPrompt ? QStringLiteral("Очистка") : QStringLiteral("Quorlane"));
        QVERIFY2(!r.prompt.contains(QStringLiteral("1234")), "a password is never shown");
    }
    // Whatever happened, the launcher emptied no file.
    const QMap<QString, QByteArray> files = folder->snapshot();
    // Every file found in the folder must have at least one byte; this is why activationFailures
    // writes par.dat back before it returns.
    for (auto it = files.begin(); it != files.end(); ++it)
        QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
    menu.reset();
    dialogs.reset();
    folder.reset();
}

void TestRoster::windowAndLockedState()
{
    openRoster();
    QVERIFY(roster()->isVisible() && !menu->isVisible());
    QCOMPARE(roster()->windowTitle(), QStringLiteral("Список учащихся"));
    // Only the size of the design rectangle is compared, not its position on the screen.
    QCOMPARE(roster()->size(), forms::rectTw(4170, 1005, 11985, 9555).size());
    QVERIFY(!roster()->isMaximized());
    QCOMPARE(roster()->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
    QCOMPARE(roster()->control<forms::Label>(QStringLiteral("Label2"))->caption(), QStringLiteral("Ф.И.О"));

    // Row numbers: one per line, each line as tall as a row, so each number stands beside its box.
    auto* numbers = roster()->control<forms::Label>(QStringLiteral("Label34"));
    QStringList expected;
    for (int row = 1; row <= kRows; ++row)
        expected << QString::number(row);
    QStringList shown;
    // Lines are trimmed, so blanks used for alignment do not count.
    for (const QString& line : numbers->visibleLines())
        shown << line.trimmed();
    QCOMPARE(shown, expected);
    QCOMPARE(numbers->pos(), forms::pointTw(120, 1200));
    // A line of the label is as tall as the 240-twip step between rows, so number n stays beside
    // box n all the way down.
    QCOMPARE(QFontMetrics(numbers->font()).height(), forms::px(240));

    // Each box lies over the one above it where they overlap.
    for (int row = 1; row <= kRows; ++row) {
        // Row n starts at 1200 + 240·(n−1) twips and is 300 twips tall. Row 1 therefore covers
        // 1200 to 1500 and row 2 starts at 1440, so neighbouring boxes overlap by 60 twips.
        const QRect place = forms::rectTw(600, 1200 + 240 * (row - 1), 3495, 300);
        QCOMPARE(box(row)->geometry(), place);
        // The probe point, 10 px right of and 1 px below the top-left corner, lies inside the
        // lower edge of the box above; getting row n back shows that the lower box is drawn on
        // top.
        QCOMPARE(roster()->childAt(place.topLeft() + QPoint(10, 1)), box(row));
        // Every box is disabled until the window is activated.
        QVERIFY(!box(row)->isEnabled());
    }

    struct ButtonDesign {
        const char* name;
        int top, height;
        QString caption;
        QColor back;
        // Whether the button is visible before activation; only Command4 is.
        bool shownLocked;
    };
    const ButtonDesign buttons[] = {
        {"Command4", 480, 855, QStringLiteral("Активизация"), QColor(0xFF, 0xC0, 0x80), true},
        {"Command3", 2040, 855, QStringLiteral("Очистить"), QColor(0x80, 0xFF, 0x80), false},
        {"Command1", 3120, 795, QStringLiteral("Сохранить"), QColor(0xFF, 0xFF, 0x00), false},
        {"Command5", 4080, 855, QStringLiteral("Закончить сеанс учителя"), QColor(0xFF, 0x80, 0x00), false},
        {"Command6", 5520, 735, QStringLiteral("Изменить пароль"), QColor(0x80, 0x80, 0xFF), false},
    };
    for (const ButtonDesign& b : buttons) {
        auto* button = roster()->control<forms::Button>(QString::fromLatin1(b.name));
        // All five buttons share one column: left edge 8760 twips and width 2655 twips.
        QCOMPARE(button->geometry(), forms::rectTw(8760, b.top, 2655, b.height));
        QCOMPARE(button->caption(), b.caption);
        QCOMPARE(button->backColour(), b.back);
        QCOMPARE(button->isVisible(), b.shownLocked);
    }

    // Keyboard order in teacher mode: the boxes by row, then the buttons.
    unlock();
    // Focus and Tab handling need the window to be active.
    QVERIFY(QTest::qWaitForWindowActive(roster()));
    box(1)->setFocus();
    QStringList order;
    // kRows + 6 steps pass the 33 boxes and the 5 buttons and come back to Text1, which shows the
    // Tab order closes its cycle.
    for (int i = 0; i < kRows + 6; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QStringList expectedOrder;
    for (int row = 1; row <= kRows; ++row)
        expectedOrder << QStringLiteral("Text%1").arg(row);
    // The buttons follow their names (Command1, 3, 4, 5, 6), not their order down the window
    // (Command4, 3, 1, 5, 6).
    expectedOrder << "Command1" << "Command3" << "Command4" << "Command5" << "Command6" << "Text1";
    QCOMPARE(order, expectedOrder);
}

void TestRoster::load()
{
    // Row, the bytes stored in that row's file, and the text its box must show after loading.
    const struct {
        int row;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {1, "\xA8\xEB\xEA\xE8\xED \xD4\xB8\xE4\xEE\xF0\r\n", QStringLiteral("Ёлкин Фёдор")},
        {2, "\xC8\xE2\xE0\xED\xEE\xE2, \xCF\xE5\xF2\xFF\r\n", QStringLiteral("Иванов")},
        {3, "\"\xCF\xE5\xF2\xFF\" \xC8\xE2\xE0\xED\xEE\xE2\r\n", QStringLiteral("Петя")},
        {4, "\r\n", QString()},
        {5, "   \xC0\xED\xFF\r\n", QStringLiteral("Аня")},
        {6, "\xDF\xED\xE0", QStringLiteral("Яна")},              // no line end
        {7, "\xC0\xE1\r\n\xC2\xE3\r\n", QStringLiteral("Аб")},  // a second line is never read
    };
    // Only rows 1 to 7 are written here; every other row is expected to load as an empty box.
    for (const auto& c : cases)
        folder->put(AppFolder::rosterFile(c.row), c.bytes);
    // Taken before opening, so that comparing afterwards proves loading writes nothing.
    const QMap<QString, QByteArray> before = folder->snapshot();

    openRoster();
    QStringList expected(kRows, QString());
    for (const auto& c : cases)
        expected[c.row - 1] = c.text;
    QCOMPARE(texts(), expected);  // rows 8 to 30 lose their design blank too
    QVERIFY(!roster()->teacherMode());
    QCOMPARE(folder->snapshot(), before);
    // A successful load raises no dialog at all.
    QVERIFY(dialogs->seen.isEmpty());
}

// Each box lies over the lower edge of the one above it; a name must still show whole,
// descenders included, in every row, locked or in teacher mode.
void TestRoster::namesShowWholeInEveryRow()
{
    // "Щ", "Д", "р", "у", "ц" reach below the baseline.
    for (int row = 1; row <= kRows; ++row)
        folder->put(AppFolder::rosterFile(row), "\xD9\xF3\xEA\xE8\xED\xE0 \xC4\xE0\xF0\xFC\xFF \xD6\xF3\xF0\xF3\r\n");
    // All 33 rows hold the same name, so every row should draw the same picture.
    openRoster();
    // Rows are 240 twips apart, so this many pixels at the top of a box stay visible when the box
    // below covers its lower edge.
    const int step = forms::px(240);  // rows 240 twips apart: the visible band of a covered box
    // The check runs once on the locked window, then once more after unlocking.
    for (const bool teacher : {false, true}) {
        if (teacher)
            unlock();
        const QImage named = roster()->grab().toImage();
        // Two grabs, one with the names and one with every box emptied, are compared; pixels that
        // differ are the ink of the text. The texts are restored afterwards.
        QStringList saved = texts();
        for (int row = 1; row <= kRows; ++row)
            box(row)->setText(QString());
        const QImage empty = roster()->grab().toImage();
        for (int row = 1; row <= kRows; ++row)
            box(row)->setText(saved[row - 1]);

        // In the last row, which nothing covers, every pixel of the name lies in that band.
        const QRect last = box(kRows)->geometry();
        int inkRows = 0;
        for (int y = last.top(); y <= last.bottom(); ++y) {
            bool ink = false;
            for (int x = last.left(); x <= last.right(); ++x)
                ink = ink || named.pixel(x, y) != empty.pixel(x, y);
            if (ink) {
                // The ink must stay within the top step pixels of the box; in every other row,
                // anything lower would be hidden under the next box.
                QVERIFY2(y < last.top() + step, qPrintable(QStringLiteral("ink %1 pixels below the box top").arg(y - last.top())));
                ++inkRows;
            }
        }
        // At least 8 pixel rows must hold ink, so the check cannot pass on a name that was not
        // drawn.
        QVERIFY(inkRows >= 8);
        // Every other row shows its band as the last row does; the band's frame is left
        // out, since its rounded corners and shading blend with what lies beneath the box.
        const int frame = 2;
        auto band = [&](const QRect& r) {
            // From each box: the band below its frame, step − frame pixels tall, with the frame
            // also cut from the left and right.
            return named.copy(r.left() + frame, r.top() + frame, r.width() - 2 * frame, step - frame);
        };
        // Rows 1 to 32, each partly covered by the row below, must match the uncovered last row
        // pixel for pixel.
        for (int row = 1; row < kRows; ++row)
            QVERIFY2(band(box(row)->geometry()) == band(last), qPrintable(QString::number(row)));
    }
}

void TestRoster::failedLoadBringsMenuBack_data()
{
    // A roster file of row 17, 33 or 5, or the whole roster folder.
    QTest::addColumn<QString>("broken");  // the file or folder to spoil
    QTest::addColumn<QString>("how");     // "removed", "zero bytes" or "pipe"
    QTest::newRow("zero-byte name file") << AppFolder::rosterFile(17) << "zero bytes";
    QTest::newRow("missing name file") << AppFolder::rosterFile(33) << "removed";
    QTest::newRow("missing roster folder") << QStringLiteral("Список_учеников") << "removed";
    QTest::newRow("named pipe for a name file") << AppFolder::rosterFile(5) << "pipe";
}

void TestRoster::failedLoadBringsMenuBack()
{
    QFETCH(QString, broken);
    QFETCH(QString, how);
    // Row 1 has a known name, so after the repair the second open can be checked by its text.
    folder->put(AppFolder::rosterFile(1), "\xC0\xED\xFF\r\n");
    const QString path = folder->path(broken);
    if (how == "zero bytes")
        folder->put(broken, QByteArray());
    else if (how == "pipe")
        folder->putPipe(broken);
    else
        QVERIFY(QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path));

    openRoster();
    // Exactly one message, and it names the last part of the spoiled path.
    QCOMPARE(dialogs->seen.size(), 1);
    QVERIFY2(dialogs->seen[0].prompt.contains(QDir::toNativeSeparators(QFileInfo(broken).fileName())),
             qPrintable(dialogs->seen[0].prompt));
    // The roster stays hidden and the menu comes back, so the user can try again.
    QVERIFY(menu->isVisible());
    QVERIFY(!roster()->isVisible());

    // Mended, the next click loads.
    if (how == "pipe")
        QVERIFY(QFile::remove(path));
    // Rebuilds the folders for the missing-folder row; for the other rows the folders already
    // exist.
    QDir(folder->path(QString())).mkpath(QStringLiteral("Список_учеников/Имена"));
    // Every row gets a file again, since removing the folder also removed all 33 files.
    for (int row = 2; row <= kRows; ++row)
        folder->put(AppFolder::rosterFile(row), "\r\n");
    folder->put(AppFolder::rosterFile(1), "\xC0\xED\xFF\r\n");
    openRoster();
    QVERIFY(roster()->isVisible() && !menu->isVisible());
    QCOMPARE(box(1)->text(), QStringLiteral("Аня"));
    // Still a single message: the second open raised none.
    QCOMPARE(dialogs->seen.size(), 1);
}

void TestRoster::saveWritesEveryFile()
{
    openRoster();
    unlock();
    // Row n gets kNames[n % 5]: row 5 gets entry 0 and row 7 gets entry 2.
    for (int row = 1; row <= kRows; ++row)
        box(row)->setText(kNames[row % kNames.size()].text);
    box(1)->clear();
    typeText(box(1), QStringLiteral("Ёлкин Фёдор"));  // typed as a teacher types it
    QCOMPARE(box(1)->text(), kNames[0].text);
    const QStringList typed = texts();

    click(rosterControl("Command1"));
    QVERIFY(dialogs->seen.isEmpty());
    QCOMPARE(texts(), typed);
    QVERIFY(roster()->teacherMode());
    for (int row = 1; row <= kRows; ++row) {
        // Row 1 holds entry 0, typed in over the entry its row number would give.
        const QByteArray expected = kNames[row == 1 ? 0 : row % kNames.size()].bytes;
        QStringList places;
        for (int journal = 1; journal <= 6; ++journal)
            places << AppFolder::journalFile(journal, row);
        places << AppFolder::rosterFile(row);
        for (const QString& place : places)
            QVERIFY2(folder->contents(place) == expected, qPrintable(place));
    }

    // The next run reads the roster back.
    menu = std::make_unique<launcher::MainMenu>();
    menu->showModeless();
    openRoster();
    for (int row = 1; row <= kRows; ++row)
        QCOMPARE(box(row)->text(), kNames[row == 1 ? 0 : row % kNames.size()].readsBackAs);
}

void TestRoster::saveOrder()
{
    QStringList written;
    const QString root = folder->path(QString());
    // Forwards every call to writeTextFile, so the files are really written while the order of
    // their paths is recorded relative to the folder root.
    const launcher::TextFileWriter recorder = [&](const QString& path, const QString& text, QString& error) {
        written << QDir(root).relativeFilePath(path);
        return launcher::writeTextFile(path, text, error);
    };
    QString message;
    QVERIFY(launcher::saveRoster(QStringList(kRows, QStringLiteral("Аня")), message, recorder));

    QStringList expected;
    for (int row = 1; row <= kRows; ++row) {
        for (int journal = 1; journal <= 6; ++journal)
            expected << AppFolder::journalFile(journal, row);
        expected << AppFolder::rosterFile(row);
    }
    // 33 rows × 7 files = 231 writes.
    QCOMPARE(written.size(), 231);
    // The order goes row by row: journals 1 to 6, then the roster file, before the next row
    // begins.
    QCOMPARE(written, expected);
}

void TestRoster::saveRefusedBeforeWriting_data()
{
    QTest::addColumn<int>("badRow");          // 0: none
    QTest::addColumn<QString>("badName");
    QTest::addColumn<int>("missingJournal");  // 0: none
    QTest::addColumn<QString>("named");
    // The message names the missing journal folder with the platform's path separators.
    QTest::newRow("missing journal folder 3") << 0 << "" << 3 << QDir::toNativeSeparators(AppFolder::journalFolder(3));
    QTest::newRow("missing journal folder 6") << 0 << "" << 6 << QDir::toNativeSeparators(AppFolder::journalFolder(6));
    // The message names the row and the first character the code page lacks, with its Unicode
    // number.
    QTest::newRow("name outside code page 1251")
        << 12 << QStringLiteral("Петя ✓") << 0 << QStringLiteral("строке 12 содержит знак «✓» (U+2713)");
    // "ë" looks like the Cyrillic "ё", which the code page holds: the code tells them apart.
    QTest::newRow("Latin letter with diaeresis")
        << 30 << QStringLiteral("Zoë") << 0 << QStringLiteral("строке 30 содержит знак «ë» (U+00EB)");
    // A character outside the 16-bit range is named whole, as one character with its five-digit
    // number.
    QTest::newRow("character beyond 16 bits")
        << 5 << QStringLiteral("Аня 😀") << 0 << QStringLiteral("строке 5 содержит знак «😀» (U+1F600)");
}

void TestRoster::saveRefusedBeforeWriting()
{
    QFETCH(int, badRow);
    QFETCH(QString, badName);
    QFETCH(int, missingJournal);
    QFETCH(QString, named);
    // Every roster file starts with known bytes, so the snapshot shows whether any write took
    // place.
    for (int row = 1; row <= kRows; ++row)
        folder->put(AppFolder::rosterFile(row), kNames[0].bytes);
    if (missingJournal)
        QVERIFY(QDir(folder->path(AppFolder::journalFolder(missingJournal))).removeRecursively());
    openRoster();
    unlock();
    // Every box holds valid text, so the only cause for refusal is the case's bad row or missing
    // folder.
    for (int row = 1; row <= kRows; ++row)
        box(row)->setText(QStringLiteral("Новый %1").arg(row));
    if (badRow)
        box(badRow)->setText(badName);
    const QStringList typed = texts();
    const QMap<QString, QByteArray> before = folder->snapshot();

    click(rosterControl("Command1"));
    QCOMPARE(dialogs->seen.size(), 1);
    QVERIFY2(dialogs->seen[0].prompt.contains(named), qPrintable(dialogs->seen[0].prompt));
    // All checks happen before the first write: not even the rows before the bad one are saved.
    QCOMPARE(folder->snapshot(), before);  // nothing written at all
    QCOMPARE(texts(), typed);
    QVERIFY(roster()->teacherMode() && roster()->isVisible());
}

void TestRoster::saveStopsAtReadOnlyFileAndRepeats()
{
    // Journal 2 of row 5 is made read-only; the save reaches it after 4 × 7 + 1 = 29 writes.
    const QString locked = AppFolder::journalFile(2, 5);
    const QByteArray old = kNames[0].bytes;
    for (int journal = 1; journal <= 6; ++journal)
        for (int row = 1; row <= kRows; ++row)
            folder->put(AppFolder::journalFile(journal, row), old);
    folder->setReadOnly(locked, true);
    openRoster();
    unlock();
    for (int row = 1; row <= kRows; ++row)
        box(row)->setText(QStringLiteral("Яна"));
    // The bytes expected for "Яна" once it is saved.
    const QByteArray yana("\xDF\xED\xE0\r\n");

    click(rosterControl("Command1"));
    QCOMPARE(dialogs->seen.size(), 1);
    QVERIFY2(dialogs->seen[0].prompt.contains(QDir::toNativeSeparators(locked)), qPrintable(dialogs->seen[0].prompt));
    // Rows 1 to 4 and the first journal of row 5 are written; the read-only file and all after it are not.
    QCOMPARE(folder->contents(AppFolder::rosterFile(4)), yana);
    QCOMPARE(folder->contents(AppFolder::journalFile(1, 5)), yana);
    QCOMPARE(folder->contents(locked), old);
    QCOMPARE(folder->contents(AppFolder::journalFile(3, 5)), old);
    // The roster file of row 5 keeps the empty line it had, so the save stops at the failing file
    // instead of skipping it.
    QCOMPARE(folder->contents(AppFolder::rosterFile(5)), QByteArray("\r\n"));
    QCOMPARE(folder->contents(AppFolder::journalFile(6, 33)), old);
    // The boxes keep their texts after the failure, so the teacher can save again.
    QCOMPARE(texts(), QStringList(kRows, QStringLiteral("Яна")));

    // Once the file may be written again, a repeated save writes everything.
    folder->setReadOnly(locked, false);
    // Cleared so that the second save's dialogs can be counted on their own.
    dialogs->seen.clear();
    click(rosterControl("Command1"));
    QVERIFY(dialogs->seen.isEmpty());
    for (int row = 1; row <= kRows; ++row) {
        QCOMPARE(folder->contents(AppFolder::rosterFile(row)), yana);
        for (int journal = 1; journal <= 6; ++journal)
            QCOMPARE(folder->contents(AppFolder::journalFile(journal, row)), yana);
    }
}

void TestRoster::clear_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes empties every box") << true;
    QTest::newRow("No keeps every box") << false;
}

void TestRoster::clear()
{
    QFETCH(bool, yes);
    for (int row = 1; row <= kRows; ++row)
        folder->put(AppFolder::rosterFile(row), "\xC0\xED\xFF\r\n");
    openRoster();
    unlock();
    // The snapshot is taken after unlocking, so only the clear itself is compared.
    const QMap<QString, QByteArray> before = folder->snapshot();
    // The answer is queued before the click because the question opens during the click.
    dialogs->answer(yes ? forms::Answer::Yes : forms::Answer::No);
    click(rosterControl("Command3"));

    QCOMPARE(dialogs->seen.size(), 1);
    const forms::DialogRequest& question = dialogs->seen[0];
    QCOMPARE(question.kind, forms::DialogRequest::Kind::Message);
    QCOMPARE(question.prompt, kClearPrompt);
    QCOMPARE(question.title, QStringLiteral("Очистка"));
    QCOMPARE(question.buttons, forms::Buttons::YesNo);
    QCOMPARE(question.icon, forms::Icon::Exclamation);
    QCOMPARE(texts(), QStringList(kRows, yes ? QString() : QStringLiteral("Аня")));
    QCOMPARE(folder->snapshot(), before);  // no file touched
    QVERIFY(roster()->teacherMode());
}

void TestRoster::activation_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    const QStringList wrong{kWrong};
    // Values are compared as numbers: leading zeros and blanks on either side make no difference.
    QTest::newRow("right") << QByteArray(" 1234\r\n") << "1234" << false << true << none;
    QTest::newRow("leading zeros") << QByteArray(" 1234\r\n") << "001234" << false << true << none;
    QTest::newRow("blanks around") << QByteArray(" 1234\r\n") << "  1234 " << false << true << none;
    QTest::newRow("stored with trailing blank") << QByteArray(" 1234 \r\n") << "1234" << false << true << none;
    QTest::newRow("negative") << QByteArray("-7\r\n") << "-7" << false << true << none;
    // An empty stored line or an empty quoted field counts as 0.
    QTest::newRow("empty line stored is 0") << QByteArray("\r\n") << "0" << false << true << none;
    QTest::newRow("empty quoted field stored is 0") << QByteArray("\"\"\r\n") << "0" << false << true << none;
    QTest::newRow("wrong") << QByteArray(" 1234\r\n") << "1235" << false << false << wrong;
    QTest::newRow("fraction is not equal") << QByteArray(" 1234\r\n") << "1234.5" << false << false << wrong;
    QTest::newRow("out of range") << QByteArray(" 1234\r\n") << "99999" << false << false << wrong;
    // 66770 − 65536 = 1234, so a value cut down to 16 bits would match; the row shows that it does
    // not.
    QTest::newRow("out of range, wrapped") << QByteArray(" 1234\r\n") << "66770" << false << false << wrong;
    QTest::newRow("empty entry") << QByteArray(" 1234\r\n") << "" << false << false << wrong;
    QTest::newRow("word") << QByteArray(" 1234\r\n") << "пароль" << false << false << wrong;
    // Cancel shows no message and leaves the window locked.
    QTest::newRow("cancel") << QByteArray(" 1234\r\n") << "" << true << false << none;
}

void TestRoster::activation()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, typed);
    QFETCH(bool, cancel);
    QFETCH(bool, opens);
    QFETCH(QStringList, messages);
    folder->put(QStringLiteral("par.dat"), stored);
    openRoster();
    cancel ? dialogs->cancel() : dialogs->type(typed);
    click(rosterControl("Command4"));

    // The password prompt comes first, followed only by the expected messages.
    QCOMPARE(dialogs->seen.size(), 1 + messages.size());
    QCOMPARE(dialogs->seen[0].kind, forms::DialogRequest::Kind::Input);
    QCOMPARE(dialogs->seen[0].prompt, QStringLiteral("Введите пароль"));
    QCOMPARE(dialogs->prompts().mid(1), messages);
    QCOMPARE(roster()->teacherMode(), opens);
    for (int row = 1; row <= kRows; ++row)
        QCOMPARE(box(row)->isEnabled(), opens);
    for (const char* name : {"Command1", "Command3", "Command5", "Command6"})
        QCOMPARE(rosterControl(name)->isVisible(), opens);
    // Command4 stays visible in both states, so activation can be repeated.
    QVERIFY(rosterControl("Command4")->isVisible());
}

void TestRoster::activationReadsPasswordFileEveryTime()
{
    openRoster();
    unlock();
    // par.dat is changed after the first activation, so the second one must read the file again.
    folder->put(QStringLiteral("par.dat"), " 4321\r\n");
    dialogs->type(QStringLiteral("1234"));
    click(rosterControl("Command4"));
    QCOMPARE(dialogs->prompts(), (QStringList{QStringLiteral("Введите пароль"), kWrong}));
    QVERIFY(roster()->teacherMode());  // a wrong password never locks
    // The value read at the last activation is the one the password change compares with.
    QVERIFY(holdsPassword(QStringLiteral("4321")));
    // The old value no longer opens the password change.
    QVERIFY(!holdsPassword(QStringLiteral("1234")));
}

void TestRoster::activationFailures_data()
{
    QTest::addColumn<bool>("teacherMode");
    QTest::addColumn<std::optional<QByteArray>>("stored");  // nullopt: no file
    QTest::addColumn<bool>("pipe");                         // a named pipe in its place
    const std::optional<QByteArray> none;
    for (bool on : {false, true}) {
        const char* state = on ? "in teacher mode" : "locked";
        QTest::addRow("missing par.dat, %s", state) << on << none << false;
        QTest::addRow("zero-byte par.dat, %s", state) << on << std::optional<QByteArray>(QByteArray()) << false;
        QTest::addRow("word in par.dat, %s", state) << on << std::optional<QByteArray>("abc\r\n") << false;
        // 40000 lies beyond the largest 16-bit signed value, 32767.
        QTest::addRow("number beyond 16 bits, %s", state) << on << std::optional<QByteArray>(" 40000\r\n") << false;
        QTest::addRow("named pipe for par.dat, %s", state) << on << none << true;
    }
}

void TestRoster::activationFailures()
{
    QFETCH(bool, teacherMode);
    QFETCH(std::optional<QByteArray>, stored);
    QFETCH(bool, pipe);
    openRoster();
    if (teacherMode)
        unlock();
    // Set in code, since the box may be disabled; it shows that a failed activation keeps the
    // names.
    box(3)->setText(QStringLiteral("Аня"));
    const QStringList before = texts();
    // par.dat is spoiled only after opening and after any unlock, so the failure comes at this
    // click.
    if (stored)
        folder->put(QStringLiteral("par.dat"), *stored);
    else if (pipe)
        folder->putPipe(QStringLiteral("par.dat"));
    else
        QVERIFY(QFile::remove(folder->path(QStringLiteral("par.dat"))));

    click(rosterControl("Command4"));
    QCOMPARE(dialogs->seen.size(), 1);  // the failure, and no prompt after it
    QCOMPARE(dialogs->seen[0].kind, forms::DialogRequest::Kind::Message);
    QVERIFY2(dialogs->seen[0].prompt.contains(QStringLiteral("par.dat")), qPrintable(dialogs->seen[0].prompt));
    QCOMPARE(roster()->teacherMode(), teacherMode);
    QCOMPARE(texts(), before);
    if (teacherMode)
        QVERIFY(holdsPassword(QStringLiteral("1234")));  // the password in use stays
    // Whatever stands at the path, the pipe included, is removed first.
    QFile::remove(folder->path(QStringLiteral("par.dat")));
    folder->put(QStringLiteral("par.dat"), " 1234\r\n");  // for the no-empty-file check
}

void TestRoster::endOfTeacherModeKeepsNames()
{
    openRoster();
    unlock();
    box(5)->setText(QStringLiteral("Петя"));
    // Command5 ends teacher mode without asking anything.
    click(rosterControl("Command5"));
    QVERIFY(dialogs->seen.isEmpty());
    QVERIFY(!roster()->teacherMode());
    for (int row = 1; row <= kRows; ++row)
        QVERIFY(!box(row)->isEnabled());
    for (const char* name : {"Command1", "Command3", "Command5", "Command6"})
        QVERIFY(!rosterControl(name)->isVisible());
    QCOMPARE(box(5)->text(), QStringLiteral("Петя"));
    // Typing into a disabled box changes nothing.
    typeText(box(5), QStringLiteral("x"));
    QCOMPARE(box(5)->text(), QStringLiteral("Петя"));  // locked boxes take no typing

    // Unlocking again gives back the same box with its text.
    unlock();
    QVERIFY(box(5)->isEnabled());
    QCOMPARE(box(5)->text(), QStringLiteral("Петя"));
}

void TestRoster::backAndCloseBoxKeepTheWindow()
{
    openRoster();
    unlock();
    box(2)->setText(QStringLiteral("Аня"));
    launcher::RosterWindow* first = roster();

    // Image1, the back picture, hides the roster and shows the menu again.
    click(rosterControl("Image1"));
    QVERIFY(!first->isVisible() && menu->isVisible());
    openRoster();
    // Reopening shows the same window, with its mode and its typed text.
    QCOMPARE(roster(), first);
    QVERIFY(roster()->teacherMode());
    QCOMPARE(box(2)->text(), QStringLiteral("Аня"));

    // The close box does what the back picture does.
    QVERIFY(!roster()->close());
    QVERIFY(!roster()->isVisible() && menu->isVisible());
    openRoster();
    QVERIFY(roster()->teacherMode());
    QCOMPARE(box(2)->text(), QStringLiteral("Аня"));
    QVERIFY(dialogs->seen.isEmpty());
}

void TestRoster::passwordChange_data()
{
    QTest::addColumn<std::optional<QString>>("old");
    QTest::addColumn<std::optional<QString>>("typedNew");
    QTest::addColumn<QByteArray>("written");  // empty: nothing written
    QTest::addColumn<QString>("inUse");       // the password the window holds afterwards
    QTest::addColumn<QString>("message");     // the start of the one message, if any

    using Text = std::optional<QString>;
    const Text cancel;
    const QString badNew = QStringLiteral("Новый пароль должен быть");
    QTest::newRow("negative") << Text("1234") << Text("-7") << QByteArray("-7\r\n") << "-7" << "";
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Positive values are written
    // with a leading blank, negative ones with a minus sign.
    QTest::newRow("2.5 rounds to 2") << Text("1234") << Text("2.5") << QByteArray(" 2\r\n") << "2" << "";
    QTest::newRow("3.5 rounds to 4") << Text("1234") << Text("3.5") << QByteArray(" 4\r\n") << "4" << "";
    // −32768 is accepted while 32768 is refused: the new password must fit a 16-bit signed value.
    QTest::newRow("lowest") << Text("1234") << Text("-32768") << QByteArray("-32768\r\n") << "-32768" << "";
    // Even an unchanged value is written again.
    QTest::newRow("unchanged value") << Text("1234") << Text("1234") << QByteArray(" 1234\r\n") << "1234" << "";
    // The old password is compared as a number, like the activation entry.
    QTest::newRow("old with zeros and blanks") << Text(" 01234 ") << Text("55") << QByteArray(" 55\r\n") << "55"
                                               << "";
    // A wrong old password ends the change before the new-password prompt.
    QTest::newRow("wrong old") << Text("4321") << Text() << QByteArray() << "1234" << kWrongOld;
    QTest::newRow("empty old") << Text("") << Text() << QByteArray() << "1234" << kWrongOld;
    QTest::newRow("cancel at old") << cancel << cancel << QByteArray() << "1234" << "";
    QTest::newRow("cancel at new") << Text("1234") << cancel << QByteArray() << "1234" << "";
    QTest::newRow("word as new") << Text("1234") << Text("пять") << QByteArray() << "1234" << badNew;
    QTest::newRow("empty new") << Text("1234") << Text("") << QByteArray() << "1234" << badNew;
    QTest::newRow("32768 as new") << Text("1234") << Text("32768") << QByteArray() << "1234" << badNew;
    // 32767.5 rounds to the even 32768, which is out of range.
    QTest::newRow("32767.5 rounds out of range") << Text("1234") << Text("32767.5") << QByteArray() << "1234"
                                                 << badNew;
}

void TestRoster::passwordChange()
{
    QFETCH(std::optional<QString>, old);
    QFETCH(std::optional<QString>, typedNew);
    QFETCH(QByteArray, written);
    QFETCH(QString, inUse);
    QFETCH(QString, message);
    openRoster();
    unlock();
    // Kept so that a refused change can be checked as leaving par.dat as it was.
    const QByteArray own = folder->contents(QStringLiteral("par.dat"));

    changePassword(old, typedNew);
    QStringList expected{QStringLiteral("Введите старый пароль")};
    // The new-password prompt follows only an old password that was typed and accepted.
    if (old && message != kWrongOld)
        expected << QStringLiteral("Введите новый пароль");
    if (!message.isEmpty())
        expected << message;
    QStringList prompts = dialogs->prompts();
    // Only the start of the message is fixed, so the last prompt is cut to that start before
    // comparing.
    if (!message.isEmpty() && !prompts.isEmpty() && prompts.last().startsWith(message))
        prompts.last() = message;
    QCOMPARE(prompts, expected);
    QVERIFY(roster()->teacherMode());

    // par.dat and its copies in folders 1 to 5. When nothing is written, the copies stay absent,
    // which contents reports as "<missing>".
    const QStringList files{"par.dat", "1/par.dat", "2/par.dat", "3/par.dat", "4/par.dat", "5/par.dat"};
    for (const QString& file : files) {
        const QByteArray expected = !written.isEmpty() ? written
                                    : file == "par.dat" ? own
                                                        : QByteArray("<missing>");
        QCOMPARE(folder->contents(file), expected);
    }
    // Folder 6 never gets a copy, whatever happens.
    QCOMPARE(folder->contents(QStringLiteral("6/par.dat")), QByteArray("<missing>"));

    dialogs->seen.clear();
    QVERIFY(holdsPassword(inUse));
    if (inUse != QStringLiteral("1234"))
        QVERIFY(!holdsPassword(QStringLiteral("1234")));
    // The next activation (or the next run) reads the same password from par.dat.
    dialogs->type(inUse);
    click(rosterControl("Command4"));
    // seen was cleared and the probes removed their own entries, so a single dialog, the password
    // prompt with no "wrong" message, shows that par.dat holds inUse.
    QVERIFY(dialogs->seen.size() == 1);
}

void TestRoster::passwordWriteFailures_data()
{
    QTest::addColumn<QString>("spoil");           // "missing 3", or a file made read-only
    QTest::addColumn<QString>("named");           // what the message names
    QTest::addColumn<QStringList>("nowHoldNew");  // the files that hold the new password afterwards
    QTest::addColumn<QString>("inUse");
    QTest::newRow("missing journal folder 3") << "missing 3" << "/3" << QStringList() << "1234";
    QTest::newRow("read-only own par.dat") << "par.dat" << "par.dat" << QStringList() << "1234";
    QTest::newRow("read-only copy in folder 3")
        << "3/par.dat" << QDir::toNativeSeparators("/3/par.dat")
        << QStringList{"par.dat", "1/par.dat", "2/par.dat"} << "55";
}

void TestRoster::passwordWriteFailures()
{
    QFETCH(QString, spoil);
    QFETCH(QString, named);
    QFETCH(QStringList, nowHoldNew);
    QFETCH(QString, inUse);
    // Copies exist in folders 1 to 5 so that each write can be checked.
    for (int journal = 1; journal <= 5; ++journal)
        folder->put(QStringLiteral("%1/par.dat").arg(journal), " 1234\r\n");
    if (spoil == QStringLiteral("missing 3"))
        QVERIFY(QDir(folder->path(QStringLiteral("3"))).removeRecursively());
    else
        folder->setReadOnly(spoil, true);
    openRoster();
    unlock();
    box(1)->setText(QStringLiteral("Аня"));

    changePassword(QStringLiteral("1234"), QStringLiteral("55"));
    const QStringList prompts = dialogs->prompts();
    // The old-password prompt, the new-password prompt, then the one failure message.
    QCOMPARE(prompts.size(), 3);
    QVERIFY2(prompts[2].contains(named), qPrintable(prompts[2]));
    // The failure message does not show the new password.
    QVERIFY(!prompts[2].contains(QStringLiteral("55\n")) && !prompts[2].endsWith(QStringLiteral("55")));
    for (const QString file : {"par.dat", "1/par.dat", "2/par.dat", "3/par.dat", "4/par.dat", "5/par.dat"}) {
        // With folder 3 removed, its copy cannot be read, so it is skipped.
        if (spoil == QStringLiteral("missing 3") && file == QStringLiteral("3/par.dat"))
            continue;
        QCOMPARE(folder->contents(file), QByteArray(nowHoldNew.contains(file) ? " 55\r\n" : " 1234\r\n"));
    }
    QVERIFY(roster()->teacherMode());
    QCOMPARE(box(1)->text(), QStringLiteral("Аня"));
    dialogs->seen.clear();
    QVERIFY(holdsPassword(inUse));
}

// QTEST_MAIN creates the application object and runs every private slot of TestRoster in order.
QTEST_MAIN(TestRoster)
#include "test_roster.moc"
