// The main menu as a user meets it: each button where the design puts it, with its
// caption, font and colour; clicking it at its place runs its exact command line, the
// roster button swaps the menu for the roster window, the door ends the program.
#include "app_folder_fixture.h"
#include "forms/button.h"
#include "forms/font.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/run_command.h"
#include "forms/twips.h"
#include "launcher/main_menu.h"
#include "launcher/roster_window.h"

#include <QApplication>
#include <QLineEdit>

namespace {

// childAt gives the topmost child at the point, or null where only the window shows, and then the
// window itself is the target.
QWidget* widgetAt(QWidget* window, QPoint pos)
{
    QWidget* child = window->childAt(pos);
    return child ? child : window;
}

// A left click where a user would click: on whatever widget lies on top at that point.
void clickAt(QWidget* window, QPoint pos)
{
    QWidget* target = widgetAt(window, pos);
    // mouseClick takes a position local to the widget it is given, so the window point is mapped
    // into the target.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, pos));
}

// The offscreen screen is small and forgets the restored size; the design size puts
// every control inside the window, so a click can reach it.
void restoreToDesignSize(QWidget* window)
{
    // Leaving the maximised state first makes the following geometry apply to the restored window.
    window->showNormal();
    // The same twip rectangle the menu reports as its normal geometry.
    window->setGeometry(forms::rectTw(2025, 615, 18570, 11040));
}

// Records when the two windows are shown and hidden.
class ShowHideRecorder : public QObject {
public:
    explicit ShowHideRecorder(QStringList& steps) : steps_(steps) {}
    // Sees every object through an application-wide filter but records only widgets named Form1 or
    // Form2, so the order of showing and hiding between menu and roster can be compared.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QString name = watched->objectName();
        if ((name == QLatin1String("Form1") || name == QLatin1String("Form2")) && watched->isWidgetType() &&
            (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            steps_ << name + (event->type() == QEvent::Show ? QStringLiteral(" shown") : QStringLiteral(" hidden"));
        // Returning false lets every event through unchanged.
        return false;
    }

private:
    QStringList& steps_;
};

// The centre of a control's design rectangle in pixels, a point inside the control itself.
QPoint centreTw(int left, int top, int width, int height)
{
    return forms::rectTw(left, top, width, height).center();
}

}  // namespace

class TestMainMenu : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void opensMaximised();
    void buttons_data();
    void buttons();
    void tabOrder();
    void decorationAndStacking();
    void rosterButtonSwapsWindows();
    void failedRosterLoadBringsMenuBack();
    void doorAndCloseBoxEndTheProgram();

private:
    // Held by pointer so that init and cleanup decide the order of destruction.
    std::unique_ptr<AppFolder> folder;
    std::unique_ptr<DialogScript> dialogs;
    std::unique_ptr<launcher::MainMenu> menu;
    // Filled by the hooks set in initTestCase, so no program is started and the test process is
    // not ended.
    QStringList commands;
    int ends = 0;
};

void TestMainMenu::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Quorlane"));
    // Installed once for the whole run; init clears what they collect.
    forms::setCommandRunner([this](const QString& line) { commands << line; });
    forms::setEndHandler([this] { ++ends; });
}

void TestMainMenu::init()
{
    // Whatever a failed test left behind goes first: its destructors reset the hooks.
    menu.reset();
    dialogs.reset();
    folder.reset();
    // The folder and the script are in place before the menu is built, so anything it reads or
    // asks from the start finds them.
    folder = std::make_unique<AppFolder>();
    dialogs = std::make_unique<DialogScript>();
    commands.clear();
    ends = 0;
    menu = std::make_unique<launcher::MainMenu>();
    // showModeless brings the menu up maximised, the state opensMaximised checks.
    menu->showModeless();
    // Clicks and geometry checks need a window that is actually exposed.
    QVERIFY(QTest::qWaitForWindowExposed(menu.get()));
}

void TestMainMenu::cleanup()
{
    menu.reset();
    // A question or input box that the script did not expect fails the test here.
    QCOMPARE(dialogs->unexpected, 0);
    dialogs.reset();
    folder.reset();
}

void TestMainMenu::opensMaximised()
{
    QCOMPARE(menu->windowTitle(), QStringLiteral("Quorbook"));
    QVERIFY(menu->isMaximized());
    QCOMPARE(menu->normalGeometry(), forms::rectTw(2025, 615, 18570, 11040));  // where a restore puts it
}

void TestMainMenu::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("points");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("command");  // empty: the roster button

    // Captions keep their runs of blanks, and these counts reproduce them exactly.
    const auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };
    // Every button shares left 1080 and width 5895 twips, so the rows give only top and height,
    // listed from top to bottom.
    QTest::newRow("roster") << "Command4" << 360 << 735 << 15.75 << QColor(0xC0, 0xC0, 0xFF)
                            << "Список обучающихся" << "";
    QTest::newRow("journal 2") << "Command6" << 1680 << 855 << 14.25 << QColor(0x80, 0xFF, 0xFF)
                               << "Сложение и вычитание \"круглых\"" + blanks(2) + "десятков"
                               << "cmd /X /C start 2\\Журнал\\2.exe";
    QTest::newRow("journal 1") << "Command1" << 2640 << 855 << 14.25 << QColor(0x80, 0xFF, 0x80)
                               << blanks(8) + "Сложение двузначных чисел" + blanks(8) + "без перехода через разряд"
                               << "cmd /X /C start 1\\Журнал\\1.exe";
    QTest::newRow("journal 4") << "Command2" << 3600 << 855 << 14.25 << QColor(0x80, 0x80, 0xFF)
                               << blanks(7) + "Вычитание двузначных чисел" + blanks(2) + "без перехода через разряд"
                               << "cmd /X /C start 4\\Журнал\\4.exe";
    QTest::newRow("journal 3") << "Command5" << 4560 << 855 << 14.25 << QColor(0xFF, 0x80, 0x80)
                               << blanks(10) + "Сложение двузначных чисел" + blanks(11) + "с переходом через разряд"
                               << "cmd /X /C start 3\\Журнал\\3.exe";
    QTest::newRow("journal 5") << "Command7" << 5520 << 855 << 14.25 << QColor(0xFF, 0xFF, 0x00)
                               << blanks(8) + "Вычитание двузначных чисел" + blanks(7) + "с переходом через разряд"
                               << "cmd /X /C start 5\\Журнал\\5.exe";
    QTest::newRow("journal 6") << "Command9" << 6480 << 855 << 14.25 << QColor(0xFF, 0xC0, 0x80)
                               << "Итоговые Quorlane" << "cmd /X /C start 6\\Журнал\\6.exe";
    // The guide caption ends with a single blank.
    QTest::newRow("guide") << "Command8" << 9000 << 735 << 15.75 << QColor(0x80, 0xFF, 0xFF)
                           << "Как работать с пособием " << "cmd /X /C start Прочитать.txt";
}

void TestMainMenu::buttons()
{
    QFETCH(QString, name);
    QFETCH(int, top);
    QFETCH(int, height);
    QFETCH(double, points);
    QFETCH(QColor, back);
    QFETCH(QString, caption);
    QFETCH(QString, command);

    restoreToDesignSize(menu.get());
    // The button is found by what lies at its centre rather than by name, so a control stacked
    // over it would be found instead and fail the cast.
    const QPoint centre = centreTw(1080, top, 5895, height);
    auto* button = qobject_cast<forms::Button*>(widgetAt(menu.get(), centre));
    QVERIFY(button);
    QCOMPARE(button->objectName(), name);
    QCOMPARE(button->geometry(), forms::rectTw(1080, top, 5895, height));
    QCOMPARE(button->caption(), caption);
    QCOMPARE(button->backColour(), back);
    // The size is compared in pixels, converted from the design's points.
    QCOMPARE(button->font().pixelSize(), forms::pixelsForPoints(points));
    QVERIFY(button->font().bold() && button->font().italic());
    QVERIFY(button->isVisible() && button->isEnabled());

    clickAt(menu.get(), centre);
    // An empty command marks the roster button: it runs no line, and instead the menu hides and
    // the roster window shows.
    if (command.isEmpty()) {
        QVERIFY(commands.isEmpty());
        QVERIFY(!menu->isVisible());
        QVERIFY(menu->rosterWindow() && menu->rosterWindow()->isVisible());
    } else {
        // One click gives exactly one command line, passed on unchanged.
        QCOMPARE(commands, QStringList{command});
        QVERIFY(menu->isVisible());
        clickAt(menu.get(), centre);  // every click starts one more copy
        QCOMPARE(commands, (QStringList{command, command}));
    }
    // No button may end the program.
    QCOMPARE(ends, 0);
}

void TestMainMenu::tabOrder()
{
    // Tab moves focus only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(menu.get()));
    QStringList visited;
    // Nine presses visit all eight buttons and land on the first again, so the order wraps around
    // and skips the label, images and shape.
    for (int i = 0; i < 9; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        visited << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(visited, (QStringList{"Command1", "Command2", "Command4", "Command5", "Command6", "Command7", "Command8",
                                   "Command9", "Command1"}));
}

void TestMainMenu::decorationAndStacking()
{
    // A null result fails here, before any member of it is read.
    auto* question = menu->control<forms::Label>(QStringLiteral("Label1"));
    QVERIFY(question);
    QCOMPARE(question->caption(), QStringLiteral("?"));
    QCOMPARE(question->geometry(), forms::rectTw(7200, 8760, 975, 2055));
    QCOMPARE(question->font().pixelSize(), forms::pixelsForPoints(48));
    QVERIFY(question->font().bold() && !question->font().italic());
    // The label takes no focus, which keeps it out of the tab order.
    QCOMPARE(question->focusPolicy(), Qt::NoFocus);

    auto* door = menu->control<forms::Image>(QStringLiteral("Image3"));
    QVERIFY(door && door->stretched());
    QCOMPARE(door->geometry(), forms::rectTw(16200, 9240, 1665, 1320));
    QCOMPARE(menu->control(QStringLiteral("Image2"))->pos(), forms::pointTw(7560, 2400));
    QCOMPARE(menu->control(QStringLiteral("Image1"))->pos(), forms::pointTw(14160, 480));
    QCOMPARE(menu->control(QStringLiteral("Shape1"))->geometry(), forms::rectTw(16680, 9360, 735, 1095));

    // Children are listed from the bottom of the stack to the top.
    const QObjectList children = menu->children();
    // A larger index means higher in the stack; a control that cannot be found gives -1.
    const auto level = [&](const char* name) { return children.indexOf(menu->control(QString::fromLatin1(name))); };
    const char* const fromTop[] = {"Label1", "Image3", "Image2", "Image1", "Shape1"};
    // Every button lies above the question label, so the label never takes a button's clicks.
    for (const char* button : {"Command1", "Command2", "Command4", "Command5", "Command6", "Command7", "Command8",
                               "Command9"})
        QVERIFY2(level(button) > level("Label1"), button);
    // fromTop runs from highest to lowest, so each entry must sit above the next, from Label1 over
    // Image3 down to Image1 over Shape1.
    for (int i = 1; i < 5; ++i)
        QVERIFY2(level(fromTop[i - 1]) > level(fromTop[i]), fromTop[i]);
}

void TestMainMenu::rosterButtonSwapsWindows()
{
    restoreToDesignSize(menu.get());
    folder->put(AppFolder::rosterFile(1), "\xC0\xED\xFF\r\n");  // "Аня"
    // The menu hides before the roster window shows.
    QStringList steps;
    // Only what happens during the click is recorded, between installing and removing the filter.
    ShowHideRecorder recorder(steps);
    qApp->installEventFilter(&recorder);
    clickAt(menu.get(), centreTw(1080, 360, 5895, 735));
    qApp->removeEventFilter(&recorder);
    launcher::RosterWindow* roster = menu->rosterWindow();
    QVERIFY(roster && roster->isVisible());
    QVERIFY(!menu->isVisible());
    // Exactly these two steps, in this order: neither window is shown or hidden any further.
    QCOMPARE(steps, (QStringList{"Form1 hidden", "Form2 shown"}));
    // The roster window fills Text1 from the first name file, so it shows the name put there.
    QCOMPARE(roster->control<QLineEdit>(QStringLiteral("Text1"))->text(), QStringLiteral("Аня"));

    // The back picture brings the same menu back, still maximised if it was.
    roster->control<forms::Image>(QStringLiteral("Image1"))->clicked();
    QVERIFY(menu->isVisible() && !roster->isVisible());
    clickAt(menu.get(), centreTw(1080, 360, 5895, 735));
    QCOMPARE(menu->rosterWindow(), roster);  // one roster window, never made twice
    QVERIFY(roster->isVisible());
}

void TestMainMenu::failedRosterLoadBringsMenuBack()
{
    restoreToDesignSize(menu.get());
    // Removing one name file makes the roster load fail at the twentieth name.
    QFile::remove(folder->path(AppFolder::rosterFile(20)));
    bool menuShownUnderMessage = false;
    bool rosterShownAtMessage = true;
    // Replaces the script's responder for this test; it notes which windows are visible when the
    // message appears and still records the request, so the count of unexpected boxes stays at
    // zero.
    forms::setDialogResponder([&](const forms::DialogRequest& request) {
        menuShownUnderMessage = menu->isVisible();
        rosterShownAtMessage = menu->rosterWindow()->isVisible();
        dialogs->seen << request;
        // An empty reply acknowledges the message.
        return forms::DialogReply{};
    });
    QStringList steps;
    ShowHideRecorder recorder(steps);
    qApp->installEventFilter(&recorder);
    clickAt(menu.get(), centreTw(1080, 360, 5895, 735));
    qApp->removeEventFilter(&recorder);
    // The menu hides, the load fails and the menu shows again, while the roster window is never
    // shown, not even briefly.
    QCOMPARE(steps, (QStringList{"Form1 hidden", "Form1 shown"}));
    QCOMPARE(dialogs->seen.size(), 1);
    // When the message appears, the menu is already back and the roster hidden, so the message
    // stands over the menu.
    QVERIFY(menuShownUnderMessage && !rosterShownAtMessage);
    // The message names the file that could not be read.
    QVERIFY(dialogs->seen[0].prompt.contains(QStringLiteral("name20.dat")));
    // Given no title, the message uses the application name.
    QCOMPARE(dialogs->seen[0].title, QStringLiteral("Quorlane"));
    QVERIFY(menu->isVisible());
    // The roster window object exists after the failed load, and a later click reuses it.
    QVERIFY(!menu->rosterWindow()->isVisible());

    // Mended, the next click loads again.
    folder->put(AppFolder::rosterFile(20), "\xDF\xED\xE0\r\n");  // "Яна"
    clickAt(menu.get(), centreTw(1080, 360, 5895, 735));
    QVERIFY(menu->rosterWindow()->isVisible() && !menu->isVisible());
    // Text20 shows the name from the mended file, so the second click reads the files afresh.
    QCOMPARE(menu->rosterWindow()->control<QLineEdit>(QStringLiteral("Text20"))->text(), QStringLiteral("Яна"));
    QCOMPARE(ends, 0);
}

void TestMainMenu::doorAndCloseBoxEndTheProgram()
{
    restoreToDesignSize(menu.get());
    // The door picture ends the program through the end handler, once, and runs no command.
    clickAt(menu.get(), centreTw(16200, 9240, 1665, 1320));
    QCOMPARE(ends, 1);
    QVERIFY(commands.isEmpty());

    // The hook kept the program alive, so the menu is shown again; closing it by its close box
    // must call the end handler as well.
    menu->showModeless();
    menu->close();
    QCOMPARE(ends, 2);
}

QTEST_MAIN(TestMainMenu)
#include "test_main_menu.moc"
