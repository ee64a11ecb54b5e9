/*
 * A push button drawn by hand on its Window: the constructor places it by twips with rectTw and
 * hands it to the form through adoptControl. paintEvent fills the back colour, draws the optional
 * picture centred in the face, then a two-ring bevel, then the caption lines from captionLines()
 * centred in the face, with the focus mark on top. While the button is down, picture and caption
 * move one pixel right and down and the bevel turns sunken. Enter or keypad Enter clicks it like
 * the space bar.
 */
#include "forms/button.h"

#include "forms/font.h"
#include "forms/twips.h"
#include "forms/window.h"

#include <QKeyEvent>
#include <QPainter>

namespace forms {

Button::Button(Window& form, const QString& name, int leftTw, int topTw, int widthTw, int heightTw,
               const QString& caption, const QFont& font, Colour backColour)
    : QAbstractButton(&form), back_(colour(backColour))
{
    setObjectName(name);
    setText(caption);
    setFont(font);
    setGeometry(rectTw(leftTw, topTw, widthTw, heightTw));
    // Focus comes from both Tab and a mouse click, so the keyboard handling below can reach the
    // button.
    setFocusPolicy(Qt::StrongFocus);
    form.adoptControl(this, true);
}

void Button::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

// Either Enter key presses a focused button as the space bar does; the keypad's
// arrives with the keypad modifier, which is no modifier the user held.
void Button::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter with Shift, Ctrl or Alt held is not taken here; it goes to the base class instead.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // animateClick shows the button pressed for a moment and then emits clicked, as a mouse
        // click would.
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

QRect Button::face() const
{
    // The inset is 3 pixels on each side: the two one-pixel bevel rings plus a pixel of margin.
    // For example, a 75x23 button has a 69x17 face.
    return rect().adjusted(3, 3, -3, -3);
}

QStringList Button::captionLines() const
{
    // The face width is the wrap width. wrapped_ is mutable so this const method can use it.
    return wrapped_.lines(text(), font(), face().width());
}

void Button::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool down = isDown();
    const QRect r = rect();
    painter.fillRect(r, back_);

    const QRect inner = face();
    if (!picture_.isNull()) {
        painter.save();
        painter.setClipRect(inner);
        const QPoint at(inner.center().x() - picture_.width() / 2 + (down ? 1 : 0),
                        inner.center().y() - picture_.height() / 2 + (down ? 1 : 0));
        painter.drawPixmap(at, picture_);
        painter.restore();
    }

    // The raised (or, while pressed, sunken) bevel of a classic button.
    const QColor light = Qt::white;
    const QColor shadow = back_.darker(160);
    const QColor dark = Qt::black;
    auto bevel = [&](const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(box.topLeft(), box.topRight());
        painter.drawLine(box.topLeft(), box.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomRight());
    };
    const QRect outer = r.adjusted(0, 0, -1, -1);
    if (down) {
        bevel(outer, dark, light);
        // Pressed: dark above and left, light below and right, with a shadow inner ring, which
        // looks sunken; the raised look swaps these.
        bevel(outer.adjusted(1, 1, -1, -1), shadow, back_);
    } else {
        bevel(outer, light, dark);
        bevel(outer.adjusted(1, 1, -1, -1), back_.lighter(120), shadow);
    }

    painter.setFont(font());
    painter.setPen(isEnabled() ? QColor(Qt::black) : QColor(Qt::gray));
    const QFontMetrics metrics(font());
    const LineMetrics line = lineMetrics(font());
    const QStringList lines = captionLines();
    // With a 17-pixel face and two 16-pixel lines, the offset is (17-32)/2 = -7, so the text
    // starts 7 pixels above the face and the clip trims it.
    int top = inner.top() + (inner.height() - line.height * int(lines.size())) / 2 + (down ? 1 : 0);
    // The clip keeps caption lines that overflow the face off the bevel.
    painter.setClipRect(inner);
    for (const QString& text : lines) {
        const int left = inner.left() + (inner.width() - metrics.horizontalAdvance(text)) / 2 + (down ? 1 : 0);
        // drawText at a point places the baseline there, hence the ascent added to the line's top.
        painter.drawText(QPoint(left, top + line.ascent), text);
        top += line.height;
    }
    if (hasFocus()) {
        // The face clip is lifted, and the focus rectangle is pulled in by one pixel so its right
        // and bottom edges stay inside the face.
        painter.setClipping(false);
        QPen pen(Qt::black, 1, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(inner.adjusted(0, 0, -1, -1));
    }
}

}  // namespace forms
