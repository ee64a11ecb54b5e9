// A picture box used as an output area: cleared, then printed into line by line.
// A printed line is not wrapped; what runs past the right edge is cut off. The
// printed lines are kept, so they survive a repaint.
#pragma once

#include "forms/colour.h"

#include <QStringList>
#include <QWidget>

namespace forms {

class Window;

class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(Window& form, const QString& name, int leftTw, int topTw, int widthTw, int heightTw,
               const QFont& font);

    void setBorder(bool sunken);
    void setBackColour(Colour value);
    void setForeColour(Colour value);

    // Erases what was printed; the print position goes back to the top left.
    void clear();
    // Prints one line at the print position, then moves it to the start of the next line.
    void print(const QString& line);
    // A number prints after a blank, or after its minus sign.
    void print(int number);

    QStringList lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect client() const;

    QStringList lines_;
    QColor back_;
    QColor fore_;
    bool border_ = true;
};

}  // namespace forms
