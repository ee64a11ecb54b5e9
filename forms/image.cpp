#include "forms/image.h"

#include "forms/twips.h"
#include "forms/window.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms {

// A widget that shows a pixmap. The first constructor uses the picture's own size at a twips
// position. The second stretches it into a twips rectangle with smooth scaling. It never takes
// focus, and it emits clicked when a left press is released inside it.
Image::Image(Window& form, const QString& name, int leftTw, int topTw, const QPixmap& picture)
    : QWidget(&form), picture_(picture)
{
    setObjectName(name);
    setGeometry(QRect(pointTw(leftTw, topTw), picture.size()));
    setFocusPolicy(Qt::NoFocus);
    form.adoptControl(this, false);
}

Image::Image(Window& form, const QString& name, int leftTw, int topTw, int widthTw, int heightTw,
             const QPixmap& picture)
    : QWidget(&form), picture_(picture), stretch_(true)
{
    setObjectName(name);
    setGeometry(rectTw(leftTw, topTw, widthTw, heightTw));
    setFocusPolicy(Qt::NoFocus);
    form.adoptControl(this, false);
}

void Image::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    if (stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture_);
    } else {
        painter.drawPixmap(0, 0, picture_);
    }
}

void Image::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms the click; a press of another button disarms it.
    pressed_ = event->button() == Qt::LeftButton;
}

void Image::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the widget cancels the click. pressed_ is cleared before the emit, so each
    // press gives at most one click.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

}  // namespace forms
