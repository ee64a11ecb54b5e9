// A straight line between two points in twips, so many pixels wide. It takes no
// clicks: they go to whatever lies beneath it.
#pragma once

#include "forms/colour.h"

#include <QWidget>

namespace forms {

class Window;

class Line : public QWidget {
    Q_OBJECT
public:
    Line(Window& form, const QString& name, int x1Tw, int y1Tw, int x2Tw, int y2Tw, int widthPx,
         Colour colour = kSystemWindowText);

    QPoint from() const { return from_; }
    QPoint to() const { return to_; }
    int lineWidth() const { return width_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;
    QPoint to_;
    int width_;
    QColor colour_;
};

}  // namespace forms
