// The program itself: the application object of one deliverable, and ending it.
#pragma once

#include <QApplication>
#include <functional>

namespace forms {

class Application : public QApplication {
public:
    // `name` is the deliverable's name: it titles the message and input boxes that
    // are given no title. The toolkit's own texts are Russian.
    Application(int& argc, char** argv, const QString& name);

    // Runs the event loop; when it ends, the process ends at once with its code.
    int run();
};

// Loads the toolkit's Russian catalogue (the text boxes' standard menu and the like);
// false where it is not installed, and then the program goes on in the toolkit's default.
bool loadToolkitTranslation();

// Ends the program at once: every window goes, nothing is asked or saved.
void endProgram();

// For tests: endProgram() calls this instead of ending the test program.
void setEndHandler(std::function<void()> handler);

}  // namespace forms
