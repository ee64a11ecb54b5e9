/*
 * Keeps a list of printed lines and paints them from the top, inside an optional two-pixel sunken
 * border. print appends to the list, clear empties it, and both call update, so the next
 * paintEvent redraws every line from the list. Lines below the client area stay in the list but
 * are clipped away.
 */
#include "forms/picture_box.h"

#include "forms/font.h"
#include "forms/twips.h"
#include "forms/window.h"

#include <QPainter>

namespace forms {

PictureBox::PictureBox(Window& form, const QString& name, int leftTw, int topTw, int widthTw,
                       int heightTw, const QFont& font)
    : QWidget(&form), back_(colour(kSystemButtonFace)), fore_(colour(kSystemButtonText))
{
    setObjectName(name);
    setFont(font);
    setGeometry(rectTw(leftTw, topTw, widthTw, heightTw));
    // adoptControl with true stacks the box with the windowed controls, above labels and shapes.
    setFocusPolicy(Qt::StrongFocus);  // like its model, an output area can hold the focus
    form.adoptControl(this, true);
}

void PictureBox::setBorder(bool sunken)
{
    border_ = sunken;
    update();
}

void PictureBox::setBackColour(Colour value)
{
    back_ = colour(value);
    update();
}

void PictureBox::setForeColour(Colour value)
{
    fore_ = colour(value);
    update();
}

void PictureBox::clear()
{
    lines_.clear();
    update();
}

void PictureBox::print(const QString& line)
{
    lines_ << line;
    update();
}

void PictureBox::print(int number)
{
    // 5 prints as " 5" and -5 as "-5", so positive and negative numbers take the same width before
    // their digits.
    print(number < 0 ? QString::number(number) : QLatin1Char(' ') + QString::number(number));
}

QRect PictureBox::client() const
{
    // The two-pixel inset matches the depth of the border, so text never draws over it.
    return border_ ? rect().adjusted(2, 2, -2, -2) : rect();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    if (border_) {
        // The standard sunken border, two pixels deep.
        const QRect r = rect().adjusted(0, 0, -1, -1);
        painter.setPen(QColor(160, 160, 160));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(Qt::white);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        // The second ring sits one pixel inside the first, so the two rings fill the two-pixel
        // inset that client() leaves.
        const QRect in = r.adjusted(1, 1, -1, -1);
        painter.setPen(QColor(105, 105, 105));
        painter.drawLine(in.topLeft(), in.topRight());
        painter.drawLine(in.topLeft(), in.bottomLeft());
        painter.setPen(QColor(227, 227, 227));
        painter.drawLine(in.bottomLeft(), in.bottomRight());
        painter.drawLine(in.topRight(), in.bottomRight());
    }
    const QRect area = client();
    painter.setClipRect(area);
    painter.setFont(font());
    painter.setPen(fore_);
    const LineMetrics metrics = lineMetrics(font());
    int top = area.top();
    // Each line starts at the client's left edge with its baseline one ascent below the line's
    // top; the next line starts one line height lower.
    for (const QString& line : lines_) {
        painter.drawText(QPoint(area.left(), top + metrics.ascent), line);
        top += metrics.height;
    }
}

}  // namespace forms
