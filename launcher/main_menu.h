// The launcher's main menu `Form1`: six journal buttons and the guide button run
// their command lines, the roster button swaps the menu for the roster window, the
// door ends the program.
#pragma once

#include "forms/window.h"

#include <memory>

namespace launcher {

class RosterWindow;

class MainMenu : public forms::Window {
    Q_OBJECT
public:
    MainMenu();
    ~MainMenu() override;

    // The roster window, created at the first click on the roster button; null before.
    RosterWindow* rosterWindow() const { return roster_.get(); }

private:
    void openRoster();

    std::unique_ptr<RosterWindow> roster_;
};

}  // namespace launcher
