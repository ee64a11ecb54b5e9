#include "forms/application.h"

#include <QFile>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <cstdlib>

namespace forms {

namespace {

std::function<void()>& endHandler()
{
    static std::function<void()> handler;
    return handler;
}

}  // namespace

Application::Application(int& argc, char** argv, const QString& name)
    : QApplication(argc, argv)
{
    setApplicationName(name);
    // One look on every desktop, so that the forms look as designed.
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    setPalette(style()->standardPalette());
    if (QFile::exists(QStringLiteral(":/icon")))
        setWindowIcon(QIcon(QStringLiteral(":/icon")));
}

void endProgram()
{
    if (endHandler()) {
        endHandler()();
        return;
    }
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

void setEndHandler(std::function<void()> handler)
{
    endHandler() = std::move(handler);
}

}  // namespace forms
