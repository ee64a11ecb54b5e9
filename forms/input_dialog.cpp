/*
 * Builds a modal dialog and reads back what was typed. The prompt sits beside a vertical column of
 * OK and Cancel, and the masked entry field lies below. text() returns the field's contents
 * whether the dialog was accepted or cancelled.
 */
#include "forms/input_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace forms {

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
    // As the default button, OK is triggered by Enter pressed in the entry field, so typing and
    // pressing Enter accepts the dialog.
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
    // The dialog is not shown yet, so the entry field takes the focus when the dialog is first
    // activated.
    entry_->setFocus();
}

QString InputDialog::text() const
{
    return entry_->text();
}

}  // namespace forms
