// A form: a top-level window with a design client size and place in twips, a
// background colour and an optional background picture drawn unscaled from the
// top-left corner. Its controls are children named as on the form ("Text1",
// "Label1(5)"), so code and tests can find them by name.
#pragma once

#include "forms/colour.h"

#include <QPixmap>
#include <QWidget>
#include <functional>

namespace forms {

enum class Border {
    Sizable,  // title bar, system menu, minimise, maximise and close boxes
    None,     // no title bar, border, icon or taskbar entry: the user can neither move nor resize it
};

class Window : public QWidget {
    Q_OBJECT
public:
    Window(const QString& name, Border border = Border::Sizable);

    void setCaption(const QString& caption);
    // Client area size and screen place in twips; used at the first showing and on restore.
    void setDesignGeometry(int leftTw, int topTw, int widthTw, int heightTw);
    void setBackColour(Colour value);
    void setPicture(const QPixmap& picture);
    void setStartMaximised(bool maximised);

    // The controls that take the focus, in keyboard order; every other control never takes it.
    // The first one gets the focus when the window first shows.
    void setTabOrder(const QList<QWidget*>& order);

    // Shows the window modeless without an owner. At the first showing the load
    // handler runs first; when it returns false the window stays unshown and the
    // next showing loads again.
    void showModeless();
    bool isLoaded() const { return loaded_; }
    void setLoadHandler(std::function<bool()> handler) { loadHandler_ = std::move(handler); }

    // Called when the user closes the window by its title-bar close box; returns
    // whether the window may close. Without a handler the window just hides.
    void setCloseHandler(std::function<bool()> handler) { closeHandler_ = std::move(handler); }

    // Stacking: text boxes, buttons and picture boxes lie above labels, images,
    // lines and shapes; within each group, later controls lie above earlier ones.
    void adoptControl(QWidget* control, bool windowed);

    template <typename T = QWidget>
    T* control(const QString& name) const { return findChild<T*>(name, Qt::FindDirectChildrenOnly); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPixmap picture_;
    QRect designGeometry_;
    bool startMaximised_ = false;
    bool loaded_ = false;
    bool shownOnce_ = false;
    QWidget* firstWindowed_ = nullptr;
    QWidget* firstFocus_ = nullptr;
    std::function<bool()> loadHandler_;
    std::function<bool()> closeHandler_;
};

}  // namespace forms
