/*
 * Turns a Colour into a QColor. Values with the top bit set are read from the application palette
 * at the time of the call, and unknown ones give the window colour. Any other value is unpacked
 * byte by byte.
 */
#include "forms/colour.h"

#include <QGuiApplication>
#include <QPalette>

namespace forms {

QColor colour(Colour value)
{
    if (value & 0x80000000u) {
        const QPalette palette = QGuiApplication::palette();
        switch (value) {
        case kSystemWindow: return palette.color(QPalette::Base);
        case kSystemWindowText: return palette.color(QPalette::Text);
        case kSystemButtonFace: return palette.color(QPalette::Button);
        case kSystemButtonText: return palette.color(QPalette::ButtonText);
        default: return palette.color(QPalette::Window);
        }
    }
    // For example, 0x00004000 gives red 0, green 0x40 and blue 0.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

}  // namespace forms
