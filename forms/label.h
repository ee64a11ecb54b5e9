// A label: a caption drawn over whatever lies beneath it (or on its own background),
// broken at blanks within its width; only the lines that fit its height show.
#pragma once

#include "forms/colour.h"
#include "forms/text_wrap.h"

#include <QWidget>
#include <optional>

namespace forms {

class Window;

class Label : public QWidget {
    Q_OBJECT
public:
    // Place and size in twips; the text colour defaults to the system button text.
    Label(Window& form, const QString& name, int leftTw, int topTw, int widthTw, int heightTw,
          const QString& caption, const QFont& font);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    void setForeColour(Colour value);
    void setBackColour(Colour value);  // makes the label opaque
    void setCentred(bool centred);
    void setBorder(bool single);

    // The lines the label shows, as broken and cut to its height.
    QStringList visibleLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textArea() const;

    QString caption_;
    QColor foreColour_;
    std::optional<QColor> backColour_;
    bool centred_ = false;
    bool border_ = false;
    mutable WrappedText wrapped_;
};

}  // namespace forms
