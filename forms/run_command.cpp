/*
 * Decides how a command line is run. A runner installed with setCommandRunner takes every line;
 * otherwise carryOut hands the line to cmd on Windows. Elsewhere carryOut takes the start target,
 * resolves it to a path and either starts it or opens it. startTarget, resolveTarget and
 * openingFor are the steps of that path, and each can be called on its own.
 */
#include "forms/run_command.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace forms {

namespace {

CommandRunner& runner()
{
    static CommandRunner r;
    return r;
}

void carryOut(const QString& commandLine)
{
#ifdef Q_OS_WIN
    QProcess process;
    process.setProgram(QStringLiteral("cmd"));
    // Everything after the first blank goes to cmd verbatim, so "cmd /X /C start a.txt" gives "/X
    // /C start a.txt"; a line with no blank is passed whole.
    process.setNativeArguments(commandLine.mid(commandLine.indexOf(QLatin1Char(' ')) + 1));
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        args->flags |= 0x08000000;  // CREATE_NO_WINDOW: the console stays hidden
    });
    process.startDetached();
#else
    const std::optional<QString> target = startTarget(commandLine);
    if (!target)
        return;  // nothing else is ever run; a line of another form is not carried out
    const QString path = resolveTarget(*target, QDir::currentPath());
    const QFileInfo info(path);
    if (openingFor(path) == Opening::Start)
        QProcess::startDetached(info.absoluteFilePath(), {}, QDir::currentPath());
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
#endif
}

}  // namespace

std::optional<QString> startTarget(const QString& commandLine)
{
    // The lazy capture followed by \s*$ drops the blanks after the target, so "cmd /x /c start
    // docs\a.txt " captures "docs\a.txt".
    static const QRegularExpression form(QStringLiteral("^\\s*cmd\\s+/X\\s+/C\\s+start\\s+(\\S.*?)\\s*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(commandLine);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

QString resolveTarget(const QString& target, const QString& currentDir)
{
    QString path = target;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    // For "docs\a.txt" and "/media/stick" this gives "/media/stick/docs/a.txt"; cleanPath also
    // folds "." and ".." parts.
    return QDir::cleanPath(currentDir + QLatin1Char('/') + path);
}

Opening openingFor(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable())
        return Opening::Open;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Opening::Open;
    const QByteArray head = file.read(4);
    // The literal is split so that the hex escape ends after 7F. A file shorter than the magic
    // bytes matches neither test and is opened, not started.
    const bool program = head.startsWith("\x7F" "ELF") || head.startsWith("#!");
    return program ? Opening::Start : Opening::Open;
}

void setCommandRunner(CommandRunner r)
{
    runner() = std::move(r);
}

void runCommand(const QString& commandLine)
{
    if (runner()) {
        runner()(commandLine);
        return;
    }
    carryOut(commandLine);
}

}  // namespace forms
