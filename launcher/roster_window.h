// The roster window `Form2`: 33 name boxes filled from the roster folder at its
// first showing, locked until the teacher password opens teacher mode, in which
// the names are saved, cleared and the password changed. Only ever hidden, so a
// return finds it as it was left.
#pragma once

#include "forms/window.h"

#include <QList>

namespace forms {
class Button;
class TextBox;
}  // namespace forms

namespace launcher {

class RosterWindow : public forms::Window {
    Q_OBJECT
public:
    // `mainMenu` is the window the back picture brings back.
    explicit RosterWindow(forms::Window& mainMenu);

    bool teacherMode() const { return teacherMode_; }
    // Why the last load failed, for the main menu to tell once it is back.
    QString loadFailure() const { return loadFailure_; }

private:
    bool load();
    void save();
    void clear();
    void back();
    void activate();
    void endTeacherMode();
    void changePassword();
    bool askPassword(const QString& prompt, const QString& refusal);
    void setTeacherMode(bool on);

    forms::Window& mainMenu_;
    QList<forms::TextBox*> nameBoxes_;
    QList<forms::Button*> teacherButtons_;  // Command1, Command3, Command5, Command6
    QString loadFailure_;
    bool teacherMode_ = false;
    qint16 currentPassword_ = 0;
};

}  // namespace launcher
