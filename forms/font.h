// Fonts by their design family and point size. Sizes are set in pixels (points x 4/3,
// the 96-dpi size) so that no place on a form depends on the screen's resolution.
#pragma once

#include <QFont>
#include <QString>

namespace forms {

int pixelsForPoints(double points);

// "Century Schoolbook" is served by C059, "Arial" by Liberation Sans, "MS Sans Serif"
// by a bold sans (sized so that its lines are as tall as the classic face's); a serif
// or sans default stands in where those are missing too.
QFont font(const QString& family, double points, bool bold, bool italic);

// The system's default font, for controls that set none of their own: the classic
// 8-point "MS Sans Serif", served by the same stand-in at that size.
QFont systemDefaultFont();

// The programs' own face: "Century Schoolbook" bold italic.
QFont schoolbook(double points);

// Where text lines sit: the baseline `ascent` below a line's top, lines `height`
// apart. Taken from the face's typographic metrics (ascender plus line gap,
// descender), which match the design faces; the substitutes' window metrics
// (C059's are half an em taller) would push a line's descenders out of controls
// that were sized for one line.
struct LineMetrics {
    int ascent = 0;
    int height = 0;
};
LineMetrics lineMetrics(const QFont& font);

}  // namespace forms
