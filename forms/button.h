// A push button in the coloured graphical style: a raised face in its own colour,
// the caption centred and broken at blanks within the face, an optional picture
// drawn centred behind the caption.
#pragma once

#include "forms/colour.h"
#include "forms/text_wrap.h"

#include <QAbstractButton>
#include <QPixmap>

namespace forms {

class Window;

class Button : public QAbstractButton {
    Q_OBJECT
public:
    Button(Window& form, const QString& name, int leftTw, int topTw, int widthTw, int heightTw,
           const QString& caption, const QFont& font, Colour backColour);

    QString caption() const { return text(); }
    QColor backColour() const { return back_; }
    void setPicture(const QPixmap& picture);
    QStringList captionLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QSize sizeHint() const override { return size(); }

private:
    QRect face() const;

    QColor back_;
    QPixmap picture_;
    mutable WrappedText wrapped_;
};

}  // namespace forms
