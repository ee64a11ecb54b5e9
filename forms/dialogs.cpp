#include "forms/dialogs.h"

#include "forms/input_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace forms {

namespace {

DialogResponder& responder()
{
    static DialogResponder r;
    return r;
}

QString shownTitle(const QString& title)
{
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

}  // namespace

void setDialogResponder(DialogResponder r)
{
    responder() = std::move(r);
}

InputDialog::InputDialog(const QString& prompt, const QString& title)
{
    setWindowTitle(title);
    setModal(true);
    auto* promptLabel = new QLabel(prompt, this);
    promptLabel->setWordWrap(true);
    entry_ = new QLineEdit(this);
    entry_->setObjectName(QStringLiteral("entry"));
    entry_->setEchoMode(QLineEdit::Password);
    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    auto* ok = buttons->addButton(QStringLiteral("ОК"), QDialogButtonBox::AcceptRole);
    auto* cancel = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("ok"));
    cancel->setObjectName(QStringLiteral("cancel"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(promptLabel, 1, Qt::AlignTop);
    top->addWidget(buttons, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(24);
    layout->addWidget(entry_);
    setMinimumWidth(360);
    entry_->setFocus();
}

QString InputDialog::text() const
{
    return entry_->text();
}

Answer messageBox(const QString& prompt, Buttons buttons, Icon icon, const QString& title)
{
    if (responder())
        return responder()({DialogRequest::Kind::Message, prompt, shownTitle(title), buttons, icon}).answer;

    QMessageBox box(icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon, shownTitle(title),
                    prompt, QMessageBox::NoButton, QApplication::activeWindow());
    if (buttons == Buttons::YesNo) {
        QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? Answer::Yes : Answer::No;
    }
    box.setDefaultButton(box.addButton(QStringLiteral("ОК"), QMessageBox::AcceptRole));
    box.exec();
    return Answer::Ok;
}

std::optional<QString> inputBox(const QString& prompt, const QString& title)
{
    if (responder()) {
        DialogRequest request{DialogRequest::Kind::Input, prompt, shownTitle(title), Buttons::Ok, Icon::None};
        return responder()(request).text;
    }
    InputDialog dialog(prompt, shownTitle(title));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.text();
}

void errorReport(const QString& failure)
{
    messageBox(failure, Buttons::Ok, Icon::Exclamation);
}

}  // namespace forms
