// Quorlane: the launcher of the teaching aid; it opens with its main menu maximised.
#include "forms/application.h"
#include "launcher/main_menu.h"

int main(int argc, char** argv)
{
    forms::Application app(argc, argv, QStringLiteral("Quorlane"));
    // The program ends only by the menu's door or its close box, never because the
    // menu is hidden behind the roster window or a message box has just closed.
    app.setQuitOnLastWindowClosed(false);
    launcher::MainMenu menu;
    menu.showModeless();
    return app.run();
}
