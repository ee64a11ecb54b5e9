// A rectangle or a rounded rectangle with a fill and a border; decoration that takes no clicks.
#pragma once

#include "forms/colour.h"

#include <QWidget>
#include <optional>

namespace forms {

class Window;

class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Rectangle, RoundedRectangle };

    Shape(Window& form, const QString& name, int leftTw, int topTw, int widthTw, int heightTw, Kind kind);

    void setFill(Colour value);
    void setBorder(Colour value, int widthPx);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    std::optional<QColor> fill_;
    QColor borderColour_;
    int borderWidth_ = 1;
};

}  // namespace forms
