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

    void setCentred(bool centred);
    void setBackColour(Colour value);
    void setForeColour(Colour value);
};

}  // namespace forms
