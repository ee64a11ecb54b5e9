// Running a command line with a hidden window, without waiting for it.
//
// On Windows the line goes to the command processor as given. Elsewhere the only
// form the programs use, "cmd /X /C start TARGET", is carried out directly: TARGET
// (resolved against the current directory, "\" read as the folder separator) is
// started as a program of its own when it is one, and otherwise opened with the
// desktop's program for its type. No shell ever sees the line.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace forms {

void runCommand(const QString& commandLine);

// The TARGET of "cmd /X /C start TARGET" (switches matched without regard to case), or nothing.
std::optional<QString> startTarget(const QString& commandLine);

// TARGET as a path: "\" becomes "/", and a relative target is taken from `currentDir`.
QString resolveTarget(const QString& target, const QString& currentDir);

// Whether `start` starts the file at `path` or opens it with the desktop's program for
// its type. A program is what says so in its first bytes (a native executable, or a
// script starting with "#!") and may be executed; the mode bits alone decide nothing,
// since every file on a FAT or NTFS stick has them all ("Прочитать.txt" too).
enum class Opening { Start, Open };
Opening openingFor(const QString& path);

// For tests: every command line goes to the runner instead of being carried out.
using CommandRunner = std::function<void(const QString& commandLine)>;
void setCommandRunner(CommandRunner runner);  // an empty runner restores the real one

}  // namespace forms
