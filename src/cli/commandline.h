#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include "exitcode.h"
#include "unattendedrun.h"

#include <QCoreApplication>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QCommandLineParser;
QT_END_NAMESPACE

// The command line for plant IT and manufacturing execution systems:
// "upload --line LINE --list", "upload --line LINE --check", "upload
// --line LINE --project NAME --upload" and "upload --line LINE
// --verify-log", each with --json, over the same core as the window. It
// reads its options, says how it is used, and ends with one of the exit
// codes of ExitCode, which --help lists.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // Whether the arguments ask for the command line rather than the
    // window: an option that is not the toolkit's own, before any "--"
    // ("upload -- -Line" opens the window on the line "-Line").
    static bool isWanted(int argc, char **argv);

    // Runs it with the application's arguments; the exit code.
    static int run(const QStringList &arguments);

private:
    static void addOptions(QCommandLineParser &parser);
    static QString usage(const QString &options);
    static int wrongUse(const QString &why, bool json);
    static QString repeatedOption(const QCommandLineParser &parser);
    static QString readRequest(const QCommandLineParser &parser, UnattendedRun::Request *request);
    static QString readMode(const QCommandLineParser &parser, UnattendedRun::Request *request);
    static QString readWait(const QCommandLineParser &parser, UnattendedRun::Request *request);
    static int written(int exitCode);
    static int verifyLog(const QCommandLineParser &parser, bool json);
};

#endif // COMMANDLINE_H
