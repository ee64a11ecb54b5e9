// Breaking a caption into lines the way labels and button faces show it.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QStringList>

namespace forms {

// Breaks `text` at blanks into lines no wider than `width` pixels. Runs of blanks
// inside a line stay as they are, the blanks at a break are dropped, blanks before
// the first word are kept. A word wider than the width stands alone on its line
// (and is cut off when drawn). CR LF or LF force a break.
QStringList wrapText(const QString& text, const QFontMetrics& metrics, int width);

// The lines of the caption last broken, kept so that a repaint of an unchanged
// caption in an unchanged font and width does not lay the text out again.
class WrappedText {
public:
    const QStringList& lines(const QString& text, const QFont& font, int width);

private:
    QString text_;
    QFont font_;
    int width_ = -1;
    QStringList lines_;
};

}  // namespace forms
