// Colours arrive as 0x00BBGGRR values (red in the low byte); a value with the top bit
// set names a system colour, which comes from the application palette.
#pragma once

#include <QColor>

namespace forms {

using Colour = unsigned;

constexpr Colour kSystemWindow = 0x80000005;      // background of text boxes and picture boxes
constexpr Colour kSystemWindowText = 0x80000008;  // text of text boxes, default line colour
constexpr Colour kSystemButtonFace = 0x8000000F;  // default picture-box and window background
constexpr Colour kSystemButtonText = 0x80000012;  // default label text

// The colours that several forms name.
constexpr Colour kRed = 0x000000FF;
constexpr Colour kBlue = 0x00FF0000;
constexpr Colour kDarkGreen = 0x00004000;
constexpr Colour kLightCyan = 0x00FFFFC0;  // the opening behind the door picture

QColor colour(Colour value);

}  // namespace forms
