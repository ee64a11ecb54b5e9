// The program itself: the application object of one deliverable, and ending it.
#pragma once

#include <QApplication>
#include <functional>

namespace forms {

namespace detail {
// Starts reading the font configuration before the application object is built.
struct FontConfigurationReader {
    FontConfigurationReader();
};
}  // namespace detail

// The base that reads the font configuration is listed first, so that the reading
// overlaps the building of the application object.
class Application : private detail::FontConfigurationReader, public QApplication {
public:
    // `name` is the deliverable's name: it titles the message and input boxes that
    // are given no title. The window icon comes from the embedded ":/icon".
    Application(int& argc, char** argv, const QString& name);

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
