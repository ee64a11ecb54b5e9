// The program itself: the application object of one deliverable, and ending it.
#pragma once

#include <QApplication>
#include <functional>

namespace forms {

namespace detail {
// Starts the font set-up before the application object is built.
struct FontSetupStarter {
    FontSetupStarter();
};
}  // namespace detail

// The base that starts the font set-up is listed first, so that the set-up overlaps
// the building of the application object.
class Application : private detail::FontSetupStarter, public QApplication {
public:
    // `name` is the deliverable's name: it titles the message and input boxes that
    // are given no title. The window icon comes from the embedded ":/icon".
    // `startPictures` are the pictures the first window shows, largest first: they are
    // decoded on workers (see pictures.h) while that window is built.
    Application(int& argc, char** argv, const QString& name, const QStringList& startPictures = {});

    // Runs the event loop; when it ends, the process ends at once with its code.
    int run();
};

// Before the first window shows: waits for the start-up workers (fonts, pictures) and
// gives the application its icon, decoded meanwhile, so that every window has it.
void finishStartup();

// Ends the program at once: every window goes, nothing is asked or saved.
void endProgram();

// For tests: endProgram() calls this instead of ending the test program.
void setEndHandler(std::function<void()> handler);

}  // namespace forms
