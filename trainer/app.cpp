#include "trainer/app.h"

#include "trainer/sheet_window.h"

#include "forms/application.h"

#include <QTimer>
#include <cstdio>

namespace trainer {

int run(int argc, char** argv, const Sheet& sheet)
{
    forms::Application app(argc, argv, QString::fromUtf8(sheet.name));
    SheetWindow window(sheet);
    window.showModeless();

    // Test hook for the smoke test over the built programs: report the caption once
    // the sheet is up, then end.
    if (qEnvironmentVariableIsSet("QORBOOK_PRINT_CAPTION")) {
        QTimer::singleShot(0, &window, [&window] {
            std::fputs(window.windowTitle().toUtf8().constData(), stdout);
            std::fputs("\n", stdout);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    return app.exec();
}

}  // namespace trainer
