// The input box's window: a prompt, a masked entry field, OK and Cancel.
#pragma once

#include <QDialog>

class QLineEdit;

namespace forms {

class InputDialog : public QDialog {
    Q_OBJECT
public:
    InputDialog(const QString& prompt, const QString& title);
    QString text() const;
    QLineEdit* entry() const { return entry_; }

private:
    QLineEdit* entry_;
};

}  // namespace forms
