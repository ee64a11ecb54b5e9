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
    // For a picture that starts hidden: the control takes the size the picture's header
    // gives, and the picture itself is decoded when the control is first shown.
    Image(Window& form, const QString& name, int leftTw, int topTw, const QString& picturePath);

    QPixmap picture() const;
    bool stretched() const { return stretch_; }

signals:
    void clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    mutable QPixmap picture_;
    mutable QString pendingPicture_;
    bool stretch_ = false;
    bool pressed_ = false;
};

}  // namespace forms
