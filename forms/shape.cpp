/*
 * Paints a plain or rounded rectangle that fills its control, with an optional fill and a border
 * pen kept inside the control's rectangle. Antialiasing is on only for the rounded kind. Like the
 * other decorations it lets clicks through and stacks below the windowed controls.
 */
#include "forms/shape.h"

#include "forms/twips.h"
#include "forms/window.h"

#include <QPainter>

namespace forms {

Shape::Shape(Window& form, const QString& name, int leftTw, int topTw, int widthTw, int heightTw, Kind kind)
    : QWidget(&form), kind_(kind), borderColour_(colour(kSystemWindowText))
{
    setObjectName(name);
    setGeometry(rectTw(leftTw, topTw, widthTw, heightTw));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    form.adoptControl(this, false);
}

void Shape::setFill(Colour value)
{
    fill_ = colour(value);
    update();
}

void Shape::setBorder(Colour value, int widthPx)
{
    borderColour_ = colour(value);
    borderWidth_ = widthPx;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, kind_ == Kind::RoundedRectangle);
    // The border lies inside the shape's rectangle.
    const qreal half = borderWidth_ / 2.0;
    // A 3-pixel border gives a half of 1.5; the stroke, centred on the inset box, then covers
    // exactly the outer 3 pixels of each edge.
    const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
    QPen pen(borderColour_, borderWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(borderWidth_ > 0 ? pen : QPen(Qt::NoPen));
    painter.setBrush(fill_ ? QBrush(*fill_) : QBrush(Qt::NoBrush));
    if (kind_ == Kind::RoundedRectangle) {
        // An 80 by 40 box gets corners of radius 5.
        const qreal radius = qMin(box.width(), box.height()) / 8.0;
        painter.drawRoundedRect(box, radius, radius);
    } else {
        painter.drawRect(box);
    }
}

}  // namespace forms
