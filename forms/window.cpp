/*
 * Implements a form window. The constructor picks the frame and background, and setters record the
 * design geometry, picture, tab order and handlers. showModeless runs the load handler before the
 * first showing. Controls call adoptControl as they are built to get their stacking, and
 * closeEvent lets the close handler refuse a close.
 */
#include "forms/window.h"

#include "forms/pictures.h"
#include "forms/twips.h"

#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QPainter>

namespace forms {

namespace {

// The program's icon, embedded as ":/icon"; none where the program embeds none.
QIcon programIcon()
{
    // The icon is looked up and decoded once, then shared by every window that asks for it.
    static const QIcon icon = QFile::exists(QStringLiteral(":/icon")) ? QIcon(picture(QStringLiteral(":/icon")))
                                                                     : QIcon();
    return icon;
}

}  // namespace

Window::Window(const QString& name, Border border)
    : QWidget(nullptr, border == Border::None ? Qt::Tool | Qt::FramelessWindowHint : Qt::Window)
{
    setObjectName(name);
    // Only a window with a title bar carries the icon: set per window, never for the
    // whole program, since the toolkit would hand it to a borderless window too.
    if (border == Border::Sizable)
        setWindowIcon(programIcon());
    // Auto-fill paints the palette's Window colour, which setBackColour sets, behind the picture
    // and the controls.
    setAutoFillBackground(true);
    setBackColour(kSystemButtonFace);
}

void Window::setCaption(const QString& caption)
{
    setWindowTitle(caption);
}

void Window::setDesignGeometry(int leftTw, int topTw, int widthTw, int heightTw)
{
    designGeometry_ = rectTw(leftTw, topTw, widthTw, heightTw);
    setGeometry(designGeometry_);
}

void Window::setBackColour(Colour value)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour(value));
    setPalette(p);
}

void Window::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void Window::setStartMaximised(bool maximised)
{
    startMaximised_ = maximised;
}

void Window::setTabOrder(const QList<QWidget*>& order)
{
    // Clearing every direct child first leaves the listed controls as the only ones that can take
    // the focus; for a, b, c the chain runs a to b, then b to c.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setFocusPolicy(Qt::NoFocus);
    for (QWidget* w : order)
        w->setFocusPolicy(Qt::StrongFocus);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    firstFocus_ = order.isEmpty() ? nullptr : order.first();
}

void Window::showModeless()
{
    if (!loaded_) {
        if (loadHandler_ && !loadHandler_())
            return;
        loaded_ = true;
    }
    // Maximising and the first focus apply only at the first showing; later calls show the window
    // without touching its state or its focus.
    if (!shownOnce_) {
        shownOnce_ = true;
        if (startMaximised_)
            setWindowState(windowState() | Qt::WindowMaximized);
        show();
        if (firstFocus_)
            firstFocus_->setFocus(Qt::OtherFocusReason);
    } else {
        show();
    }
    raise();
    activateWindow();
}

void Window::adoptControl(QWidget* control, bool windowed)
{
    if (windowed) {
        control->raise();
        if (!firstWindowed_)
            firstWindowed_ = control;
    } else if (firstWindowed_) {
        // Built in the order Label1, Text1, Label2, Label2 goes directly under Text1 and so above
        // Label1. Later decorations lie above earlier ones but below every windowed control.
        control->stackUnder(firstWindowed_);
    } else {
        control->raise();
    }
}

void Window::paintEvent(QPaintEvent*)
{
    // Without a picture nothing is drawn here, and the auto-filled colour shows.
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void Window::closeEvent(QCloseEvent* event)
{
    if (closeHandler_ && !closeHandler_()) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace forms
