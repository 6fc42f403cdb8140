/*
 * Turns the arguments into one run without the window and the exit code it ends with. isWanted()
 * looks at the raw argv and tells a command line from a start of the window, while run() parses
 * the arguments and goes through help, version, log check and unattended work, in that order. The
 * methods that read options return an empty string when all is well and otherwise the reason,
 * which wrongUse() prints. Every exit code run() returns passes through written(), so output that
 * was lost shows in it.
 */
#include "commandline.h"

#include "console.h"
#include "consolewait.h"
#include "packagesignature.h"
#include "rundocument.h"
#include "translations.h"
#include "unattendedrun.h"
#include "uploadversion.h"
#include "verifylog.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <iterator>

#ifndef Q_OS_WIN
#include <csignal>
#endif

namespace {

// The toolkit's own options, which the window's application takes ("-style
// fusion"): those that take a value, then those that stand alone.
const char *const toolkitOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                               "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                               "display", "geometry", "style", "stylesheet", "title", "icon",
                                               "name", "visual", "ncols", "im", "inputstyle"};
// These take no value, so the argument after one of them is examined on its own.
const char *const toolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "cmap", "testability",
                                    "qmljsdebugger"};

// The name comes without its dashes and without "=value"; it must match a table entry whole and in
// the same case.
bool isOneOf(const QByteArray &name, const char *const *names, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (name == names[i])
            return true;
    }
    return false;
}

} // namespace

// True at the first option that is not the toolkit's own. "upload -style fusion Line1" gives false
// and leaves the arguments to the window; "upload --line Line1 --list" gives true at "--line".
bool CommandLine::isWanted(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        // After "--" everything is a plain argument, so no option can follow that would ask for
        // the command line.
        if (argument == "--")
            return false;
#ifdef Q_OS_WIN
        // Windows' own way of asking a program for its usage.
        if (argument == "/?")
            return true;
#endif
        // A plain word, such as the LINE the window is started with, decides nothing.
        if (!argument.startsWith('-'))
            continue;
        // The toolkit's options are recognised with one dash or two: "-style" and "--style" both
        // give "style".
        const QByteArray option = argument.mid(argument.startsWith("--") ? 2 : 1);
        const int equals = option.indexOf('=');
        const QByteArray name = equals < 0 ? option : option.left(equals);
        if (isOneOf(name, toolkitOptionsWithValue, std::size(toolkitOptionsWithValue))) {
            // "-style fusion" has its value in the next argument, which is skipped so that a value
            // beginning with a dash is not taken for an option; "-style=fusion" carries its own.
            i += option.contains('=') ? 0 : 1;
            continue;
        }
        // An unknown or misspelled option counts too: run() then reports it as wrong use, where
        // the window would say nothing of it here.
        if (!isOneOf(name, toolkitFlags, std::size(toolkitFlags)))
            return true;
    }
    return false;
}

// The options' text is placed between the synopsis and the exit codes. The codes are written out
// as plain numbers, so a change to the ExitCode values has to be made here as well.
QString CommandLine::usage(const QString &options)
{
    return tr("Usage: upload --line LINE --list [--json] [--wait SECONDS]\n"
              "       upload --line LINE --check [--json] [--wait SECONDS]\n"
              "       upload --line LINE --project NAME --upload [--operator NAME] [--json] [--wait SECONDS]\n"
              "       upload --line LINE --verify-log [--system-log FILE] [--json]\n"
              "       upload [LINE]                (the window)\n"
              "\n"
              "Extracts the line's packages as the window does, lists its projects or uploads\n"
              "one through connect.bat, records the upload in the line's log, and removes the\n"
              "folders its packages made. --check extracts into staging only and changes\n"
              "nothing on the line. --verify-log checks that no record of the line's log was\n"
              "changed.\n\n")
           + options
           + tr("\nExit codes:\n"
                "  0  done: uploaded, listed, or every package checked would be taken\n"
                "  1  the line is in use by another program\n"
                "  2  wrong use: an unknown option or one given twice, no such line, no such\n"
                "     project\n"
                "  3  the project is refused (not extracted whole, its binary missing or outside\n"
                "     its folder, its package refused), or --check found a package refused; the\n"
                "     reason is printed\n"
                "  4  connect.bat failed\n"
                "  5  connect.bat was cut off by a limit\n"
                "  6  cancelled (Ctrl+C, or the console closed)\n"
                "  7  --verify-log: the upload log was changed (a record breaks its chain, or the\n"
                "     system log holds records it does not), or it cannot be read\n"
                "  8  what was to be printed could not be written to standard output (the work\n"
                "     itself ended as it would have: see the line's log)\n");
}

// The other methods look options up by these same names as strings, so a renamed option must be
// renamed there too. An entry with a third text takes a value; the others are flags.
void CommandLine::addOptions(QCommandLineParser &parser)
{
    parser.addOptions(
        {{{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")}, tr("Shows this help.")},
         {QStringLiteral("version"), tr("Shows the program's version.")},
         {QStringLiteral("line"), tr("The line: a folder beside the program."), tr("LINE")},
         {QStringLiteral("list"), tr("Lists the line's projects.")},
         {QStringLiteral("check"), tr("Says what each package would give, changing nothing on the line.")},
         {QStringLiteral("project"), tr("The project to upload."), tr("NAME")},
         {QStringLiteral("upload"), tr("Uploads the project through connect.bat.")},
         {QStringLiteral("operator"), tr("Who asked for the upload, recorded in the log's column Operator."),
          tr("NAME")},
         {QStringLiteral("verify-log"), tr("Checks the chain of the line's upload log, and compares it with the "
                                           "system log.")},
         {QStringLiteral("system-log"), tr("A file of the system log's lines to compare the upload log with (may be "
                                           "given more than once)."),
          tr("FILE")},
         {QStringLiteral("json"), tr("Writes one JSON document to standard output, in the log's own words.")},
         {QStringLiteral("wait"), tr("Waits up to this long for a line that another program works on."),
          tr("SECONDS")}});
    // This only describes LINE for the help. The parser accepts any number of plain arguments, and
    // readRequest() and verifyLog() refuse more than one.
    parser.addPositionalArgument(QStringLiteral("LINE"), tr("The line, where --line is not given."));
}

// One line that says what is wrong, and where JSON was asked for, the
// same as JSON.
int CommandLine::wrongUse(const QString &why, bool json)
{
    Console::err(QStringLiteral("upload: ") + why);
    Console::err(tr("Try 'upload --help' for more information."));
    // A caller that asked for JSON gets a document even when nothing was run, with the same reason
    // and exit code.
    if (json) {
        RunDocument document;
        document.set(QStringLiteral("result"), QStringLiteral("wrong use"));
        document.set(QStringLiteral("reason"), why);
        document.setTrust(PackageSignature::trustedKeys());
        Console::outBytes(document.text(ExitCode::WrongUse));
    }
    return ExitCode::WrongUse;
}

// An option given twice is a mistake, not a choice: "--project A --project
// B" would otherwise upload B.
QString CommandLine::repeatedOption(const QCommandLineParser &parser)
{
    // optionNames() lists an option once for each time it was given, under the spelling used,
    // which is what makes repeats visible.
    QStringList seen;
    for (const QString &name : parser.optionNames()) {
        // -h, --help and -? are one option.
        const QString option = name == QLatin1String("h") || name == QLatin1String("?") ? QStringLiteral("help") : name;
        // The one option that may name several files.
        if (seen.contains(option) && option != QLatin1String("system-log"))
            return tr("The option --%1 is given more than once.").arg(option);
        seen.append(option);
    }
    return QString();
}

// One of --list, --upload and --check.
QString CommandLine::readMode(const QCommandLineParser &parser, UnattendedRun::Request *request)
{
    const bool list = parser.isSet(QStringLiteral("list"));
    const bool upload = parser.isSet(QStringLiteral("upload"));
    const bool check = parser.isSet(QStringLiteral("check"));
    // None gives 0 and "--list --upload" gives 2; both are refused.
    if (int(list) + int(upload) + int(check) != 1)
        return tr("Give one of --list, --check or --upload.");
    request->mode = upload ? UnattendedRun::Upload : check ? UnattendedRun::Check : UnattendedRun::List;
    return QString();
}

// Without --wait the request keeps the waiting time it was made with.
QString CommandLine::readWait(const QCommandLineParser &parser, UnattendedRun::Request *request)
{
    if (!parser.isSet(QStringLiteral("wait")))
        return QString();
    bool number = false;
    const int seconds = parser.value(QStringLiteral("wait")).toInt(&number);
    // Text such as "abc" or "1.5", an empty value and a number too large for an int all leave
    // number false. Zero is accepted.
    if (!number || seconds < 0)
        return tr("--wait takes a number of seconds: %1").arg(parser.value(QStringLiteral("wait")));
    request->waitSeconds = seconds;
    return QString();
}

// What could not be written to standard output makes no success of the
// run: the caller has not got what it asked for.
int CommandLine::written(int exitCode)
{
    if (!Console::outputLost())
        return exitCode;
    Console::err(QStringLiteral("upload: ") + tr("Standard output could not be written: %1").arg(Console::outputError()));
    // Only a success is replaced. A run that failed keeps its own code, so a failure of
    // connect.bat still ends with 4 and not 8.
    return exitCode == ExitCode::Done ? ExitCode::OutputLost : exitCode;
}

// What the options ask for; where they ask for nothing that can be done,
// why.
QString CommandLine::readRequest(const QCommandLineParser &parser, UnattendedRun::Request *request)
{
    // This comes first because value() below would quietly take the last of several values.
    const QString repeated = repeatedOption(parser);
    if (!repeated.isEmpty())
        return repeated;
    request->line = parser.value(QStringLiteral("line"));
    const QStringList positional = parser.positionalArguments();
    // A plain argument stands in for --line only when that is missing or empty: "--line A B" is
    // refused for B, and so are two plain arguments.
    if (request->line.isEmpty() && positional.size() == 1)
        request->line = positional.first();
    else if (!positional.isEmpty())
        return tr("Unexpected argument: %1").arg(positional.join(QLatin1Char(' ')));
    const QString mode = readMode(parser, request);
    if (!mode.isEmpty())
        return mode;
    if (request->line.isEmpty())
        return tr("Give the line with --line LINE.");
    request->project = parser.value(QStringLiteral("project"));
    // --list and --check need no project.
    if (request->mode == UnattendedRun::Upload && request->project.isEmpty())
        return tr("Give the project to upload with --project NAME.");
    request->operatorName = parser.value(QStringLiteral("operator"));
    request->json = parser.isSet(QStringLiteral("json"));
    return readWait(parser, request);
}

// The log alone: nothing is extracted, and the line is not locked.
int CommandLine::verifyLog(const QCommandLineParser &parser, bool json)
{
    // The line is found by the same rule as in readRequest(), which is not called here because it
    // insists on a mode.
    QString line = parser.value(QStringLiteral("line"));
    const QStringList positional = parser.positionalArguments();
    if (line.isEmpty() && positional.size() == 1)
        line = positional.first();
    else if (!positional.isEmpty())
        return wrongUse(tr("Unexpected argument: %1").arg(positional.join(QLatin1Char(' '))), json);
    if (line.isEmpty())
        return wrongUse(tr("Give the line with --line LINE."), json);
    if (parser.isSet(QStringLiteral("list")) || parser.isSet(QStringLiteral("check"))
        || parser.isSet(QStringLiteral("upload")))
        return wrongUse(tr("Give --verify-log alone, without --list, --check or --upload."), json);
    // values() hands over every --system-log file given, not just the last.
    return VerifyLog::run(line, parser.values(QStringLiteral("system-log")), json);
}

int CommandLine::run(const QStringList &arguments)
{
    QStringList given = arguments;
#ifndef Q_OS_WIN
    // A reader that went away makes a write fail, and the exit code says
    // so (written()); it does not end the program unseen.
    std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef Q_OS_WIN
    // Only an argument that is exactly "/?" is changed, into the parser's own "-?" for help; a
    // path that contains those characters stays as it is.
    given.replaceInStrings(QRegularExpression(QStringLiteral("^/\\?$")), QStringLiteral("-?"));
#endif
    // The JSON speaks the log's own words, which other programs read.
    const bool json = given.contains(QStringLiteral("--json"));
    // The translations must be in place before addOptions(), which translates the options'
    // descriptions as it adds them. The raw arguments are searched for --json because this comes
    // before parsing, and a failed parse has to be reported as JSON too.
    if (!json)
        Translations::install();
    QCommandLineParser parser;
    addOptions(parser);
    // parse() only reports a mistake, where process() would print it and end the program itself,
    // past wrongUse() and written().
    if (!parser.parse(given))
        return written(wrongUse(parser.errorText(), json));
    if (parser.isSet(QStringLiteral("help"))) {
        // The parser's help begins with its own usage line and an empty line; both are cut off, as
        // usage() writes its own synopsis. An application description set on the parser would
        // shift this count.
        Console::out(usage(parser.helpText().section(QLatin1Char('\n'), 2)));
        return written(ExitCode::Done);
    }
    if (parser.isSet(QStringLiteral("version"))) {
        Console::out(QStringLiteral("upload " UPLOAD_VERSION_TEXT));
        return written(ExitCode::Done);
    }
    // Handled before readRequest(), which would refuse it for lacking --list, --check or --upload.
    if (parser.isSet(QStringLiteral("verify-log"))) {
        const QString twice = repeatedOption(parser);
        return written(twice.isEmpty() ? verifyLog(parser, json) : wrongUse(twice, json));
    }
    UnattendedRun::Request request;
    const QString wrong = readRequest(parser, &request);
    if (!wrong.isEmpty())
        return written(wrongUse(wrong, json));

    // Reached only with a request that was accepted, and done before the work starts; help,
    // version, wrong use and the log check have returned by now.
    ConsoleWait::install();
    UnattendedRun work(request);
    return written(work.run());
}
