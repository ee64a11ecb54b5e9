/*
 * Builds the roster window: 33 name boxes, locked at first, and five buttons, four of which stay
 * hidden until teacher mode. The load handler fills the boxes from loadRoster and keeps any
 * failure message for the main menu to show. Activation reads the stored password at every click
 * and asks for it. A match turns teacher mode on, which unlocks the boxes and shows the hidden
 * buttons. Save, clear and password change act on the boxes and the password files. Back and the
 * close box both hide this window and show the menu again, so nothing typed is lost.
 */
#include "launcher/roster_window.h"

#include "forms/button.h"
#include "forms/conversions.h"
#include "forms/dialogs.h"
#include "forms/font.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/line.h"
#include "forms/pictures.h"
#include "forms/text_box.h"
#include "launcher/password.h"
#include "launcher/roster_files.h"

namespace launcher {

namespace {

constexpr forms::Colour kPaleGreen = 0x00C0FFC0;
// Boxes are 300 twips high, stepped 240 apart. Row 1 sits at 1200 twips and row 33 at 1200 + 240 ×
// 32 = 8880.
constexpr int kRowStepTw = 240;

// Row numbers: four blanks after 1 to 9, two after 10 to 33; the narrow label breaks after each.
QString rowNumbers()
{
    QString caption;
    for (int row = 1; row <= kRosterRows; ++row)
        caption += QString::number(row) + QString(row < 10 ? 4 : 2, QLatin1Char(' '));
    return caption;
}

}  // namespace

RosterWindow::RosterWindow(forms::Window& mainMenu)
    : forms::Window(QStringLiteral("Form2")), mainMenu_(mainMenu)
{
    setCaption(QStringLiteral("Список учащихся"));
    setDesignGeometry(4170, 1005, 11985, 9555);
    setBackColour(kPaleGreen);

    auto* heading = new forms::Label(*this, QStringLiteral("Label2"), 600, 600, 3375, 375, QStringLiteral("Ф.И.О"),
                                     forms::schoolbook(14.25));
    heading->setCentred(true);
    heading->setBackColour(kPaleGreen);
    new forms::Line(*this, QStringLiteral("Line1"), 120, 960, 5880, 960, 2);
    // A label 375 twips wide and 8055 high: the wrap puts each number on its own line, one under
    // the other beside its box.
    auto* numbers = new forms::Label(*this, QStringLiteral("Label34"), 120, 1200, 375, 8055, rowNumbers(),
                                     forms::font(QStringLiteral("MS Sans Serif"), 9.75, true, false));
    numbers->setCentred(true);
    new forms::Line(*this, QStringLiteral("Line2"), 4440, 480, 4440, 9240, 2);
    new forms::Image(*this, QStringLiteral("Image2"), 5160, 4920, forms::picture(QStringLiteral(":/roster-figure")));
    auto* door = new forms::Image(*this, QStringLiteral("Image1"), 9120, 7080, 2145, 1920,
                                  forms::picture(QStringLiteral(":/door")));

    // Each box lies over the one above it (they overlap by 60 twips); no font of their own.
    for (int row = 1; row <= kRosterRows; ++row) {
        auto* box = new forms::TextBox(*this, QStringLiteral("Text%1").arg(row), 600, 1200 + kRowStepTw * (row - 1),
                                       3495, 300);
        const bool blankAtDesign = row >= 3 && row <= 30;  // replaced by the load, never shown
        box->setText(blankAtDesign ? QStringLiteral(" ") : QString());
        // Locked until setTeacherMode(true); the boxes show names but take no typing.
        box->setEnabled(false);
        nameBoxes_ << box;
    }

    const QFont buttonFont = forms::schoolbook(12);
    auto button = [&](const char* name, int top, int height, const QString& caption, forms::Colour back) {
        return new forms::Button(*this, QString::fromLatin1(name), 8760, top, 2655, height, caption, buttonFont, back);
    };
    auto* activation = button("Command4", 480, 855, QStringLiteral("Активизация"), 0x0080C0FF);
    auto* clearButton = button("Command3", 2040, 855, QStringLiteral("Очистить"), 0x0080FF80);
    auto* saveButton = button("Command1", 3120, 795, QStringLiteral("Сохранить"), 0x0000FFFF);
    auto* endButton = button("Command5", 4080, 855, QStringLiteral("Закончить сеанс учителя"), 0x000080FF);
    auto* passwordButton = button("Command6", 5520, 735, QStringLiteral("Изменить пароль"), 0x00FF8080);
    // Activation is left out of this list, so it is the one button always visible.
    teacherButtons_ = {saveButton, clearButton, endButton, passwordButton};
    for (forms::Button* b : teacherButtons_)
        b->hide();

    QList<QWidget*> order;
    for (forms::TextBox* box : nameBoxes_)
        order << box;
    // The boxes come first in row order, then the buttons, with activation third among them.
    order << saveButton << clearButton << activation << endButton << passwordButton;
    setTabOrder(order);

    connect(saveButton, &forms::Button::clicked, this, &RosterWindow::save);
    connect(clearButton, &forms::Button::clicked, this, &RosterWindow::clear);
    connect(activation, &forms::Button::clicked, this, &RosterWindow::activate);
    connect(endButton, &forms::Button::clicked, this, &RosterWindow::endTeacherMode);
    connect(passwordButton, &forms::Button::clicked, this, &RosterWindow::changePassword);
    connect(door, &forms::Image::clicked, this, &RosterWindow::back);

    // The result decides whether the window shows. After a false result, the next showModeless
    // loads again.
    setLoadHandler([this] { return load(); });
    // The close box does what the back picture does, so the menu always comes back.
    setCloseHandler([this] {
        back();
        return false;
    });
}

bool RosterWindow::load()
{
    // The failure message goes straight into loadFailure_. A success leaves the earlier text in
    // place.
    const std::optional<QStringList> names = loadRoster(loadFailure_);
    if (!names)
        return false;
    // loadRoster returns exactly 33 names, one per box.
    for (int row = 0; row < kRosterRows; ++row)
        nameBoxes_[row]->setText(names->at(row));
    return true;
}

void RosterWindow::save()
{
    QStringList names;
    // Texts are collected in row order; the save button is visible only in teacher mode.
    for (forms::TextBox* box : nameBoxes_)
        names << box->text();
    QString message;
    if (!saveRoster(names, message))
        forms::errorReport(message);
}

void RosterWindow::clear()
{
    const forms::Answer answer = forms::messageBox(QStringLiteral("Вы хотите очистить все поля?"),
                                                   forms::Buttons::YesNo, forms::Icon::Exclamation,
                                                   QStringLiteral("Очистка"));
    // Any answer other than Yes, including closing the box, leaves the names as they are.
    if (answer != forms::Answer::Yes)
        return;
    for (forms::TextBox* box : nameBoxes_)
        box->clear();
}

void RosterWindow::back()
{
    // Only hidden, never destroyed, so the boxes and teacher mode are kept for the next visit.
    hide();
    mainMenu_.showModeless();
}

// Activation: par.dat is read at every click, before the prompt; a refusal leaves the
// state as it was.
void RosterWindow::activate()
{
    QString message;
    const std::optional<qint16> stored = readPassword(message);
    if (!stored) {
        forms::errorReport(message);
        return;
    }
    // Refreshed at each click, so a password changed in par.dat from outside counts from the next
    // activation.
    currentPassword_ = *stored;
    if (askPassword(QStringLiteral("Введите пароль"), QStringLiteral("Неверный пароль")))
        setTeacherMode(true);
}

// Asks for the password; true when the typed number is the current one. Cancel says
// nothing; a wrong, empty or non-numeric entry gets the refusal.
bool RosterWindow::askPassword(const QString& prompt, const QString& refusal)
{
    const std::optional<QString> typed = forms::inputBox(prompt);
    if (!typed)
        return false;
    // A nullopt result, such as for text that is not a number, counts as a mismatch.
    if (!forms::equalsTyped(currentPassword_, *typed).value_or(false)) {
        forms::messageBox(refusal);
        return false;
    }
    return true;
}

void RosterWindow::endTeacherMode()
{
    // The current password stays; a later activation reads par.dat again anyway.
    setTeacherMode(false);
}

// The old password is compared with the one read at the last activation; the new one
// is in use as soon as the launcher's own par.dat holds it.
void RosterWindow::changePassword()
{
    // The old password is checked against the one from the last activation or the last successful
    // change, not against par.dat as it stands now.
    if (!askPassword(QStringLiteral("Введите старый пароль"), QStringLiteral("Неверный старый пароль")))
        return;
    const std::optional<QString> typed = forms::inputBox(QStringLiteral("Введите новый пароль"));
    if (!typed)
        return;
    // Nullopt for text that is not a number, or for a number outside the 16-bit range; nothing is
    // written then.
    const std::optional<qint16> password = forms::toInt16(*typed);
    if (!password) {
        forms::messageBox(QStringLiteral("Новый пароль должен быть числом от -32768 до 32767.\n"
                                         "Пароль не изменён."));
        return;
    }
    QString message;
    bool ownFileWritten = false;
    const bool written = writePassword(*password, message, ownFileWritten);
    // Follows the own file, not full success. After a failure in a journal folder, the old
    // password already stops working here.
    if (ownFileWritten)
        currentPassword_ = *password;
    if (!written)
        forms::errorReport(message);
}

void RosterWindow::setTeacherMode(bool on)
{
    // The boxes and the four teacher buttons change together, so the locked boxes and hidden
    // buttons always match teacherMode_.
    teacherMode_ = on;
    for (forms::TextBox* box : nameBoxes_)
        box->setEnabled(on);
    for (forms::Button* b : teacherButtons_)
        b->setVisible(on);
}

}  // namespace launcher
