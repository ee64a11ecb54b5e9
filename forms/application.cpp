#include "forms/application.h"

#include <QLibraryInfo>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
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

// The programs keep nothing in memory that must be saved at the end, so the process
// ends without taking its windows, fonts and connections apart one by one, which
// takes tens of milliseconds; the system reclaims it all. Only what was printed must
// still go out.
[[noreturn]] void endProcess(int code)
{
    std::fflush(nullptr);
    std::_Exit(code);
}

// For the smoke test over the built programs: once the start-up window is up (on the
// first pass of the event loop), print its caption and end at once, as the program's
// own end does. Nothing else of the program looks at this.
void printCaptionAndEndWhenAsked(QObject* context)
{
    if (!qEnvironmentVariableIsSet("QORBOOK_PRINT_CAPTION"))
        return;
    QTimer::singleShot(0, context, [] {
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

}  // namespace

Application::Application(int& argc, char** argv, const QString& name)
    : QApplication(argc, argv)
{
    setApplicationName(name);
    // One look on every desktop, so that the forms look as designed.
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    setPalette(style()->standardPalette());
    loadToolkitTranslation();
    printCaptionAndEndWhenAsked(this);
}

bool loadToolkitTranslation()
{
    static QTranslator translator;
    if (!translator.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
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
