/*
 * Builds the maximised main menu and wires its controls. A background picture goes under five
 * decorations, then one button per row of kButtons. A row with a command line runs that line when
 * clicked; the one row without one opens the roster window. Keyboard order comes from kTabOrder by
 * control name, not from creation order. The door picture and the close box both end the program.
 * openRoster swaps the menu for a roster window that is created once and kept, and brings the menu
 * back with the reason whenever the roster's load fails.
 */
#include "launcher/main_menu.h"

#include "forms/application.h"
#include "forms/button.h"
#include "forms/dialogs.h"
#include "forms/font.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/pictures.h"
#include "forms/run_command.h"
#include "forms/shape.h"
#include "launcher/roster_window.h"

namespace launcher {

namespace {

// One row of the button table, with sizes in twips and the font size in points. The left edge and
// the width are not per row: every button shares kButtonLeftTw and kButtonWidthTw.
struct MenuButton {
    const char* name;
    int topTw;
    int heightTw;
    double points;
    forms::Colour back;
    const char16_t* caption;
    const char16_t* commandLine;  // null for the roster button
};

// Every button spans the same column, 1080 to 6975 twips, so only the tops and heights in the
// table differ.
constexpr int kButtonLeftTw = 1080;
constexpr int kButtonWidthTw = 5895;

// Screen order from the top. The blanks of the captions place the wrapped lines.
const MenuButton kButtons[] = {
    {"Command4", 360, 735, 15.75, 0x00FFC0C0, u"Список обучающихся", nullptr},
    {"Command6", 1680, 855, 14.25, 0x00FFFF80, u"Сложение и вычитание \"круглых\"  десятков",
     u"cmd /X /C start 2\\Журнал\\2.exe"},
    {"Command1", 2640, 855, 14.25, 0x0080FF80,
     u"        Сложение двузначных чисел        без перехода через разряд", u"cmd /X /C start 1\\Журнал\\1.exe"},
    {"Command2", 3600, 855, 14.25, 0x00FF8080,
     u"       Вычитание двузначных чисел  без перехода через разряд", u"cmd /X /C start 4\\Журнал\\4.exe"},
    {"Command5", 4560, 855, 14.25, 0x008080FF,
     u"          Сложение двузначных чисел           с переходом через разряд",
     u"cmd /X /C start 3\\Журнал\\3.exe"},
    {"Command7", 5520, 855, 14.25, 0x0000FFFF,
     u"        Вычитание двузначных чисел       с переходом через разряд", u"cmd /X /C start 5\\Журнал\\5.exe"},
    {"Command9", 6480, 855, 14.25, 0x0080C0FF, u"Итоговые Quorlane", u"cmd /X /C start 6\\Журнал\\6.exe"},
    {"Command8", 9000, 735, 15.75, 0x00FFFF80, u"Как работать с пособием ", u"cmd /X /C start Прочитать.txt"},
};

// Keyboard order by TabIndex; the label "?" takes no focus.
const char* const kTabOrder[] = {"Command1", "Command2", "Command4", "Command5",
                                 "Command6", "Command7", "Command8", "Command9"};

}  // namespace

MainMenu::MainMenu()
    : forms::Window(QStringLiteral("Form1"))
{
    setCaption(QStringLiteral("Quorbook"));
    setDesignGeometry(2025, 615, 18570, 11040);
    setStartMaximised(true);
    setPicture(forms::picture(QStringLiteral(":/background")));

    // Decoration from the bottom up: the rectangle under the door, sun, boy, door, "?".
    auto* shape = new forms::Shape(*this, QStringLiteral("Shape1"), 16680, 9360, 735, 1095,
                                   forms::Shape::Kind::Rectangle);
    shape->setFill(forms::kLightCyan);
    shape->setBorder(forms::kSystemButtonFace, 1);
    new forms::Image(*this, QStringLiteral("Image1"), 14160, 480, forms::picture(QStringLiteral(":/sun")));
    new forms::Image(*this, QStringLiteral("Image2"), 7560, 2400, forms::picture(QStringLiteral(":/figure")));
    auto* door = new forms::Image(*this, QStringLiteral("Image3"), 16200, 9240, 1665, 1320,
                                  forms::picture(QStringLiteral(":/door")));
    auto* question = new forms::Label(*this, QStringLiteral("Label1"), 7200, 8760, 975, 2055, QStringLiteral("?"),
                                      forms::font(QStringLiteral("Century Schoolbook"), 48, true, false));
    question->setForeColour(forms::kRed);

    // Creation follows the table, top to bottom. Only Command4 has a null command line, so it is
    // the single button wired to openRoster.
    for (const MenuButton& b : kButtons) {
        auto* button = new forms::Button(*this, QString::fromLatin1(b.name), kButtonLeftTw, b.topTw, kButtonWidthTw,
                                         b.heightTw, QString::fromUtf16(b.caption), forms::schoolbook(b.points), b.back);
        if (b.commandLine) {
            const QString line = QString::fromUtf16(b.commandLine);
            // The lambda captures its own copy of the command line, so each button keeps its line
            // after the loop's row has gone.
            connect(button, &forms::Button::clicked, this, [line] { forms::runCommand(line); });
        } else {
            connect(button, &forms::Button::clicked, this, &MainMenu::openRoster);
        }
    }

    // Each of the eight button names appears once, so every button takes focus. The "?" label and
    // the pictures are left out.
    QList<QWidget*> order;
    for (const char* name : kTabOrder)
        order << control(QString::fromLatin1(name));
    setTabOrder(order);

    // Ends the program directly, without first hiding the roster window or the menu.
    connect(door, &forms::Image::clicked, this, [] { forms::endProgram(); });
    // Closing the menu by its close box ends the program, hidden roster window and all.
    setCloseHandler([] {
        forms::endProgram();
        return true;
    });
}

// Defined here rather than in the header, so the unique_ptr to RosterWindow is destroyed where
// that class is complete; the header only forward-declares it.
MainMenu::~MainMenu() = default;

void MainMenu::openRoster()
{
    // The menu hides before the roster shows, so only one of the two windows is up at a time.
    hide();
    // Created at the first click only and reused after that. Typed names and teacher mode
    // therefore survive a trip back to the menu.
    if (!roster_)
        roster_ = std::make_unique<RosterWindow>(*this);
    // showModeless runs the roster's load handler. If the load fails, the window stays unshown,
    // and the next click tries the load again.
    roster_->showModeless();
    // A failed load leaves the roster window unshown: the menu comes back and says why;
    // the next click loads again.
    if (!roster_->isLoaded()) {
        // The menu is shown before the error box, so the message appears over a visible window.
        showModeless();
        forms::errorReport(roster_->loadFailure());
    }
}

}  // namespace launcher
