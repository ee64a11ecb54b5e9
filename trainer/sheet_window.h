// The exercise sheet (Form5): the window the trainer opens at start, with the
// check, start over, the book that shows the hint window and the door that ends
// the program.
#pragma once

#include "trainer/sheet_controls.h"
#include "trainer/sheet.h"

#include "forms/window.h"

#include <memory>

namespace trainer {

class HintWindow;

class SheetWindow : public forms::Window {
    Q_OBJECT
public:
    explicit SheetWindow(const Sheet& sheet);
    ~SheetWindow() override;

    const SheetControls& controls() const { return controls_; }
    // The hint window, or nullptr before the book was first clicked.
    HintWindow* hintWindow() const { return hint_.get(); }

    void check();       // Command2
    void startOver();   // Command3
    void showHint();    // Image2

private:
    void clearResults();

    const Sheet& sheet_;
    QStringList keys_;
    SheetControls controls_;
    std::unique_ptr<HintWindow> hint_;
};

}  // namespace trainer
