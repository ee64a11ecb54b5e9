// Builds the exercise sheet's controls from a sheet data record: the frame
// (panel, title, buttons, result block, pictures), the exercise area in the
// record's layout and the keyboard order, each control named as on the sheet
// ("Text1", "Label1(5)").
#pragma once

#include "trainer/sheet.h"

#include <QList>

namespace forms {
class Button;
class Image;
class PictureBox;
class TextBox;
class Window;
}  // namespace forms

namespace trainer {

// The controls that the sheet's handlers reach.
struct SheetControls {
    QList<forms::TextBox*> boxes;             // Text1 .. Text15 or Text14, in box order
    forms::PictureBox* errorArea = nullptr;   // Picture1
    forms::PictureBox* markArea = nullptr;    // Picture2
    forms::PictureBox* messageArea = nullptr; // Picture3, where the variant has one
    forms::PictureBox* praiseStrip = nullptr; // Picture4, praise-strip variant only
    forms::Image* reward = nullptr;           // Image3, reward-picture variant only
    forms::Button* check = nullptr;           // Command2
    forms::Button* startOver = nullptr;       // Command3
    forms::Image* book = nullptr;             // Image2
    forms::Image* exit = nullptr;             // Image5
};

// Creates every control of the sheet on `form`, stacked as the sheet wants them,
// and sets the keyboard order.
SheetControls buildSheet(forms::Window& form, const Sheet& sheet);

}  // namespace trainer
