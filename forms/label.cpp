/*
 * Draws a caption broken into lines on a control placed in twips. The lines come from a cached
 * WrappedText and are cut to the height by visibleLines. paintEvent fills the optional background,
 * draws the optional one-pixel border, then the lines inside the text area. Each setter stores its
 * value and calls update, so the change shows at the next repaint.
 */
#include "forms/label.h"

#include "forms/font.h"
#include "forms/twips.h"
#include "forms/window.h"

#include <QPainter>

namespace forms {

Label::Label(Window& form, const QString& name, int leftTw, int topTw, int widthTw, int heightTw,
             const QString& caption, const QFont& font)
    : QWidget(&form), caption_(caption), foreColour_(colour(kSystemButtonText))
{
    setObjectName(name);
    setFont(font);
    setGeometry(rectTw(leftTw, topTw, widthTw, heightTw));
    // Mouse events pass through to whatever lies beneath, and adoptControl with false stacks the
    // label below the windowed controls.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    form.adoptControl(this, false);
}

void Label::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void Label::setForeColour(Colour value)
{
    foreColour_ = colour(value);
    update();
}

void Label::setBackColour(Colour value)
{
    backColour_ = colour(value);
    update();
}

void Label::setCentred(bool centred)
{
    centred_ = centred;
    update();
}

void Label::setBorder(bool single)
{
    border_ = single;
    update();
}

QRect Label::textArea() const
{
    // With a border the text stays one pixel inside it, so it never draws over the frame.
    return border_ ? rect().adjusted(1, 1, -1, -1) : rect();
}

QStringList Label::visibleLines() const
{
    const int lineHeight = lineMetrics(font()).height;
    const QRect area = textArea();
    const QStringList& lines = wrapped_.lines(caption_, font(), area.width());
    // The first line always shows (cut at the bottom if need be); a further line only when it fits whole.
    QStringList shown;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0 && (i + 1) * lineHeight > area.height())
            break;
        shown << lines[i];
    }
    return shown;
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (backColour_)
        painter.fillRect(rect(), *backColour_);
    if (border_) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QRect area = textArea();
    painter.setClipRect(area);
    painter.setFont(font());
    painter.setPen(foreColour_);
    const QFontMetrics metrics(font());
    const LineMetrics line = lineMetrics(font());
    int top = area.top();
    for (const QString& text : visibleLines()) {
        // Centring a 60-pixel line in a 100-pixel area gives area.left() + 20; a line wider than
        // the area gets a negative offset and is cut on both sides by the clip.
        const int left = centred_ ? area.left() + (area.width() - metrics.horizontalAdvance(text)) / 2 : area.left();
        painter.drawText(QPoint(left, top + line.ascent), text);
        top += line.height;
    }
}

}  // namespace forms
