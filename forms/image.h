// An image control: a picture at its own size or stretched to the control; it can
// be shown and hidden, and a click anywhere in its rectangle counts.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace forms {

class Window;

class Image : public QWidget {
    Q_OBJECT
public:
    // Without a size the control takes the picture's own size.
    Image(Window& form, const QString& name, int leftTw, int topTw, const QPixmap& picture);
    // With a size the picture is stretched to it.
    Image(Window& form, const QString& name, int leftTw, int topTw, int widthTw, int heightTw,
          const QPixmap& picture);

    bool stretched() const { return stretch_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    bool stretch_ = false;
    bool pressed_ = false;
};

}  // namespace forms
