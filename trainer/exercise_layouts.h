// The exercise area of the sheet in its four layouts: exercise labels, answer
// boxes, rule labels and lines, digit cells. Used by the sheet's controls only.
#pragma once

#include "trainer/sheet.h"

#include <QList>

namespace forms {
class TextBox;
class Window;
}  // namespace forms

namespace trainer {

// Creates the exercise area's controls and returns the answer boxes in box order.
QList<forms::TextBox*> buildExerciseArea(forms::Window& form, const Sheet& sheet);

}  // namespace trainer
