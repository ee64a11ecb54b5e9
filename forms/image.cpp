#include "forms/image.h"

#include "forms/pictures.h"
#include "forms/twips.h"
#include "forms/window.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms {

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

Image::Image(Window& form, const QString& name, int leftTw, int topTw, const QString& picturePath)
    : QWidget(&form), pendingPicture_(picturePath)
{
    setObjectName(name);
    setGeometry(QRect(pointTw(leftTw, topTw), pictureSize(picturePath)));
    setFocusPolicy(Qt::NoFocus);
    form.adoptControl(this, false);
}

Image::Image(Window& form, const QString& name, int leftTw, int topTw, int widthTw, int heightTw,
             const QString& picturePath)
    : QWidget(&form), pendingPicture_(picturePath), stretch_(true)
{
    setObjectName(name);
    setGeometry(rectTw(leftTw, topTw, widthTw, heightTw));
    setFocusPolicy(Qt::NoFocus);
    form.adoptControl(this, false);
}

QPixmap Image::picture() const
{
    if (!pendingPicture_.isEmpty()) {
        picture_ = forms::picture(pendingPicture_);
        pendingPicture_.clear();
    }
    return picture_;
}

void Image::paintEvent(QPaintEvent*)
{
    picture();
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
    pressed_ = event->button() == Qt::LeftButton;
}

void Image::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

}  // namespace forms
