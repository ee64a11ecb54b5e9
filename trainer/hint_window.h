// The hint window (Form1): the topic's rules and a worked example on a borderless
// window at the trainer's hint place; its close button hides it.
#pragma once

#include "trainer/sheet.h"

#include "forms/window.h"

namespace forms {
class Button;
}

namespace trainer {

class HintWindow : public forms::Window {
    Q_OBJECT
public:
    explicit HintWindow(const Sheet& sheet);

    forms::Button* closeButton() const { return close_; }

private:
    void buildContents(const Hint& hint);

    forms::Button* close_ = nullptr;
};

}  // namespace trainer
