/*
 * Sets up a line edit as a form text box: twips geometry, no practical length limit, no inner
 * margins, and colours through the palette. The font-taking constructor does the setup. The
 * shorter one delegates to it with the system default font, then aligns the text to the top left.
 */
#include "forms/text_box.h"

#include "forms/font.h"
#include "forms/twips.h"
#include "forms/window.h"

#include <limits>

namespace forms {

TextBox::TextBox(Window& form, const QString& name, int leftTw, int topTw, int widthTw, int heightTw,
                 const QFont& font)
    : QLineEdit(&form)
{
    setObjectName(name);
    setFont(font);
    setGeometry(rectTw(leftTw, topTw, widthTw, heightTw));
    // Without this, QLineEdit would cut the text at its default limit of 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    setTextMargins(0, 0, 0, 0);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setBackColour(kSystemWindow);
    setForeColour(kSystemWindowText);
    form.adoptControl(this, true);
}

TextBox::TextBox(Window& form, const QString& name, int leftTw, int topTw, int widthTw, int heightTw)
    : TextBox(form, name, leftTw, topTw, widthTw, heightTw, systemDefaultFont())
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TextBox::setText(const QString& text)
{
    QLineEdit::setText(text);
    setCursorPosition(0);
}

void TextBox::setCentred(bool centred)
{
    // Only the horizontal part changes. The mask keeps the vertical bits, so the top alignment of
    // a box without its own font survives centring.
    setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | (alignment() & Qt::AlignVertical_Mask));
}

void TextBox::setBackColour(Colour value)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, colour(value));
    setPalette(p);
}

// The disabled text keeps the style's grey, so a locked box looks locked.
void TextBox::setForeColour(Colour value)
{
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::Text, colour(value));
    p.setColor(QPalette::Inactive, QPalette::Text, colour(value));
    setPalette(p);
}

}  // namespace forms
