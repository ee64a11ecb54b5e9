/*
 * Names the application after the sheet, shows the sheet window modeless, then runs the event loop
 * to its end.
 */
#include "trainer/app.h"

#include "trainer/sheet_window.h"

#include "forms/application.h"

namespace trainer {

int run(int argc, char** argv, const Sheet& sheet)
{
    forms::Application app(argc, argv, QString::fromUtf8(sheet.name));
    SheetWindow window(sheet);
    window.showModeless();
    return app.run();
}

}  // namespace trainer
