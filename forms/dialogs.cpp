/*
 * Each box first asks whether a responder is set. If so, a DialogRequest carrying the shown title
 * goes to it and its reply is returned. Otherwise a real modal Qt dialog runs. An empty title
 * falls back to the application name.
 */
#include "forms/dialogs.h"

#include "forms/input_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace forms {

namespace {

// A function-local static, so the responder exists from its first use, before any box is shown.
DialogResponder& responder()
{
    static DialogResponder r;
    return r;
}

QString shownTitle(const QString& title)
{
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

// A question has no third way out: Escape and the title bar's close box do nothing,
// only "Да" or "Нет" answer it.
class QuestionBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Cancel))
            return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        // With no button clicked, the close came from the title bar or the system. Ignoring it
        // keeps the question open.
        if (!clickedButton()) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

}  // namespace

void setDialogResponder(DialogResponder r)
{
    responder() = std::move(r);
}

Answer messageBox(const QString& prompt, Buttons buttons, Icon icon, const QString& title)
{
    if (responder())
        return responder()({DialogRequest::Kind::Message, prompt, shownTitle(title), buttons, icon}).answer;

    const QMessageBox::Icon shownIcon = icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon;
    // The box centres on whichever window is active; with none active it has no parent.
    QWidget* parent = QApplication::activeWindow();
    if (buttons == Buttons::YesNo) {
        QuestionBox box(shownIcon, shownTitle(title), prompt, QMessageBox::NoButton, parent);
        QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
        // Enter chooses "Да".
        box.setDefaultButton(yes);
        box.exec();
        // Anything other than the "Да" button reads as No.
        return box.clickedButton() == yes ? Answer::Yes : Answer::No;
    }
    QMessageBox box(shownIcon, shownTitle(title), prompt, QMessageBox::NoButton, parent);
    box.setDefaultButton(box.addButton(QStringLiteral("ОК"), QMessageBox::AcceptRole));
    box.exec();
    // A box with only "ОК" always answers Ok.
    return Answer::Ok;
}

std::optional<QString> inputBox(const QString& prompt, const QString& title)
{
    if (responder()) {
        DialogRequest request{DialogRequest::Kind::Input, prompt, shownTitle(title), Buttons::Ok, Icon::None};
        return responder()(request).text;
    }
    InputDialog dialog(prompt, shownTitle(title));
    // A rejected dialog gives nullopt, while accepting an empty field gives an empty string.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.text();
}

void errorReport(const QString& failure)
{
    // No title is passed, so the report is titled with the application name.
    messageBox(failure, Buttons::Ok, Icon::Exclamation);
}

}  // namespace forms
