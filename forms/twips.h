// Places and sizes come in twips, 15 to a pixel, so that a form's design numbers
// can be written as they are and still land on whole pixels.
#pragma once

#include <QPoint>
#include <QRect>

namespace forms {

constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel; every design number of the programs is a multiple of 15 anyway.
constexpr int px(int twips)
{
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr QPoint pointTw(int x, int y) { return {px(x), px(y)}; }

constexpr QRect rectTw(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

}  // namespace forms
