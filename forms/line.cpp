#include "forms/line.h"

#include "forms/twips.h"
#include "forms/window.h"

#include <QPainter>

namespace forms {

Line::Line(Window& form, const QString& name, int x1Tw, int y1Tw, int x2Tw, int y2Tw, int widthPx,
           Colour value)
    : QWidget(&form), from_(pointTw(x1Tw, y1Tw)), to_(pointTw(x2Tw, y2Tw)), width_(widthPx),
      colour_(colour(value))
{
    setObjectName(name);
    const int pad = widthPx;  // room for the pen on either side of the line
    setGeometry(QRect(from_, to_).normalized().adjusted(-pad, -pad, pad, pad));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    form.adoptControl(this, false);
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen(colour_, width_);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // A pen of even width lies below/right of the line's pixel row, as on the classic forms.
    const QPointF shift = (width_ % 2 == 0) ? QPointF(0.0, 0.0) : QPointF(0.5, 0.5);
    painter.drawLine(QPointF(from_ - pos()) + shift, QPointF(to_ - pos()) + shift);
}

}  // namespace forms
