// A single-line text box: takes any text of any length (it scrolls inside the box),
// shows it centred or from the left, with the standard sunken border.
#pragma once

#include "forms/colour.h"

#include <QLineEdit>

namespace forms {

class Window;

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(Window& form, const QString& name, int leftTw, int topTw, int widthTw, int heightTw,
            const QFont& font);
    // A box that sets no font of its own: the system's default font, its text at the
    // top of the box, as a classic single-line box shows it.
    TextBox(Window& form, const QString& name, int leftTw, int topTw, int widthTw, int heightTw);

    // A text set by the program shows from its first character, whatever its length;
    // the editor's own setText would scroll to its end.
    void setText(const QString& text);

    void setCentred(bool centred);
    void setBackColour(Colour value);
    void setForeColour(Colour value);
};

}  // namespace forms
