// Modal message boxes and input boxes. A box given no title shows the program's
// name. Tests answer them through a responder instead of a real dialog.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace forms {

enum class Buttons { Ok, YesNo };
enum class Icon { None, Exclamation };
enum class Answer { Ok, Yes, No };

Answer messageBox(const QString& prompt, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                  const QString& title = {});

// An empty entry field that masks every typed character. OK gives the typed text
// (possibly empty); Cancel or closing the box gives nothing.
std::optional<QString> inputBox(const QString& prompt, const QString& title = {});

// The error report: a message naming the failure, titled with the program's name.
void errorReport(const QString& failure);

// For tests: every box goes to the responder, which answers it without a real dialog.
struct DialogRequest {
    enum class Kind { Message, Input } kind = Kind::Message;
    QString prompt;
    QString title;  // as shown: the program's name where none was given
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
};

struct DialogReply {
    Answer answer = Answer::Ok;       // message boxes
    std::optional<QString> text;      // input boxes: nullopt is Cancel
};

using DialogResponder = std::function<DialogReply(const DialogRequest&)>;
void setDialogResponder(DialogResponder responder);  // an empty responder brings the real dialogs back

}  // namespace forms
