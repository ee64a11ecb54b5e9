#include "forms/application.h"

#include "forms/font.h"
#include "forms/pictures.h"

#include <QFile>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace forms {

namespace {

std::function<void()>& endHandler()
{
    static std::function<void()> handler;
    return handler;
}

bool& iconPending()
{
    static bool pending = false;
    return pending;
}

// The programs keep nothing in memory that must be saved at the end, so the process
// ends without taking its windows, fonts and connections apart one by one, which
// takes tens of milliseconds; the system reclaims it all. Only what was printed must
// still go out.
[[noreturn]] void endProcess(int code)
{
    std::fflush(nullptr);
    std::_Exit(code);
}

}  // namespace

detail::FontSetupStarter::FontSetupStarter()
{
    startLookingUpFaces();
}

Application::Application(int& argc, char** argv, const QString& name, const QStringList& startPictures)
    : QApplication(argc, argv)
{
    startFillingFontDatabase();
    preloadPictures(startPictures);
    setApplicationName(name);
    // One look on every desktop, so that the forms look as designed.
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    setPalette(style()->standardPalette());
    if (QFile::exists(QStringLiteral(":/icon"))) {
        preloadPictures({QStringLiteral(":/icon")});
        iconPending() = true;
    }

    // For the smoke test over the built programs: once the start-up window is up (on
    // the first pass of the event loop), print its caption and end at once, as the
    // program's own end does. Nothing else of the program looks at this.
    if (qEnvironmentVariableIsSet("QORBOOK_PRINT_CAPTION")) {
        QTimer::singleShot(0, this, [] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && !window->windowTitle().isEmpty()) {
                    std::fputs(window->windowTitle().toUtf8().constData(), stdout);
                    std::fputs("\n", stdout);
                    break;
                }
            }
            endProcess(0);
        });
    }
}

void finishStartup()
{
    finishPreloading();
    finishFontSetup();
    if (iconPending()) {
        iconPending() = false;
        QApplication::setWindowIcon(QIcon(picture(QStringLiteral(":/icon"))));
    }
}

int Application::run()
{
    endProcess(exec());
}

void endProgram()
{
    if (endHandler()) {
        endHandler()();
        return;
    }
    endProcess(0);
}

void setEndHandler(std::function<void()> handler)
{
    endHandler() = std::move(handler);
}

}  // namespace forms
