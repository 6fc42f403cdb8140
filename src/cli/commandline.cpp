#include "commandline.h"

#include "console.h"
#include "consolewait.h"
#include "translations.h"
#include "unattendedrun.h"
#include "uploadversion.h"
#include "verifylog.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QJsonDocument>
#include <QJsonObject>
#include <iterator>

namespace {

// The toolkit's own options, which the window's application takes ("-style
// fusion"): those that take a value, then those that stand alone.
const char *const toolkitOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                               "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                               "display", "geometry", "style", "stylesheet", "title", "icon",
                                               "name", "visual", "ncols", "im", "inputstyle"};
const char *const toolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "cmap", "testability",
                                    "qmljsdebugger"};

bool isOneOf(const QByteArray &name, const char *const *names, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (name == names[i])
            return true;
    }
    return false;
}

} // namespace

bool CommandLine::isWanted(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--")
            return false;
#ifdef Q_OS_WIN
        // Windows' own way of asking a program for its usage.
        if (argument == "/?")
            return true;
#endif
        if (!argument.startsWith('-'))
            continue;
        const QByteArray option = argument.mid(argument.startsWith("--") ? 2 : 1);
        const int equals = option.indexOf('=');
        const QByteArray name = equals < 0 ? option : option.left(equals);
        if (isOneOf(name, toolkitOptionsWithValue, std::size(toolkitOptionsWithValue))) {
            i += option.contains('=') ? 0 : 1;
            continue;
        }
        if (!isOneOf(name, toolkitFlags, std::size(toolkitFlags)))
            return true;
    }
    return false;
}

QString CommandLine::usage(const QString &options)
{
    return tr("Usage: upload --line LINE --list [--json]\n"
              "       upload --line LINE --project NAME --upload [--operator NAME] [--json]\n"
              "       upload --line LINE --verify-log [--system-log FILE] [--json]\n"
              "       upload [LINE]                (the window)\n"
              "\n"
              "Extracts the line's packages as the window does, lists its projects or uploads\n"
              "one through connect.bat, records the upload in the line's log, and removes what\n"
              "it extracted. --verify-log checks that no record of the line's log was changed.\n\n")
           + options
           + tr("\nExit codes:\n"
                "  0  done: uploaded, or listed\n"
                "  1  the line is in use by another program\n"
                "  2  wrong use: an unknown option, no such line, no such project\n"
                "  3  the project is refused (not extracted whole, its binary missing or outside\n"
                "     its folder, its package refused); the reason is printed\n"
                "  4  connect.bat failed\n"
                "  5  connect.bat was cut off by a limit\n"
                "  6  cancelled (Ctrl+C, or the console closed)\n"
                "  7  --verify-log: the upload log was changed (a record breaks its chain, or the\n"
                "     system log holds records it does not), or it cannot be read\n");
}

void CommandLine::addOptions(QCommandLineParser &parser)
{
    parser.addOptions(
        {{{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")}, tr("Shows this help.")},
         {QStringLiteral("version"), tr("Shows the program's version.")},
         {QStringLiteral("line"), tr("The line: a folder beside the program."), tr("LINE")},
         {QStringLiteral("list"), tr("Lists the line's projects.")},
         {QStringLiteral("project"), tr("The project to upload."), tr("NAME")},
         {QStringLiteral("upload"), tr("Uploads the project through connect.bat.")},
         {QStringLiteral("operator"), tr("Who asked for the upload, recorded in the log's column Operator."),
          tr("NAME")},
         {QStringLiteral("verify-log"), tr("Checks the chain of the line's upload log, and compares it with the "
                                           "system log.")},
         {QStringLiteral("system-log"), tr("A file of the system log's lines to compare the upload log with (may be "
                                           "given more than once)."),
          tr("FILE")},
         {QStringLiteral("json"), tr("Writes one JSON document to standard output, in the log's own words.")}});
    parser.addPositionalArgument(QStringLiteral("LINE"), tr("The line, where --line is not given."));
}

// One line that says what is wrong, and where JSON was asked for, the
// same as JSON.
int CommandLine::wrongUse(const QString &why, bool json)
{
    Console::err(QStringLiteral("upload: ") + why);
    Console::err(tr("Try 'upload --help' for more information."));
    if (json) {
        const QJsonObject document{{QStringLiteral("result"), QStringLiteral("wrong use")},
                                   {QStringLiteral("reason"), why},
                                   {QStringLiteral("exit"), WrongUse}};
        Console::outBytes(QJsonDocument(document).toJson(QJsonDocument::Indented));
    }
    return WrongUse;
}

// What the options ask for; where they ask for nothing that can be done,
// why.
QString CommandLine::readRequest(const QCommandLineParser &parser, UnattendedRun::Request *request)
{
    request->line = parser.value(QStringLiteral("line"));
    const QStringList positional = parser.positionalArguments();
    if (request->line.isEmpty() && positional.size() == 1)
        request->line = positional.first();
    else if (!positional.isEmpty())
        return tr("Unexpected argument: %1").arg(positional.join(QLatin1Char(' ')));
    request->upload = parser.isSet(QStringLiteral("upload"));
    if (parser.isSet(QStringLiteral("list")) == request->upload)
        return tr("Give either --list or --upload.");
    if (request->line.isEmpty())
        return tr("Give the line with --line LINE.");
    request->project = parser.value(QStringLiteral("project"));
    if (request->upload && request->project.isEmpty())
        return tr("Give the project to upload with --project NAME.");
    request->operatorName = parser.value(QStringLiteral("operator"));
    request->json = parser.isSet(QStringLiteral("json"));
    return QString();
}

// The log alone: nothing is extracted, and the line is not locked.
int CommandLine::verifyLog(const QCommandLineParser &parser, bool json)
{
    QString line = parser.value(QStringLiteral("line"));
    const QStringList positional = parser.positionalArguments();
    if (line.isEmpty() && positional.size() == 1)
        line = positional.first();
    else if (!positional.isEmpty())
        return wrongUse(tr("Unexpected argument: %1").arg(positional.join(QLatin1Char(' '))), json);
    if (line.isEmpty())
        return wrongUse(tr("Give the line with --line LINE."), json);
    if (parser.isSet(QStringLiteral("list")) || parser.isSet(QStringLiteral("upload")))
        return wrongUse(tr("Give --verify-log alone, without --list or --upload."), json);
    return VerifyLog::run(line, parser.values(QStringLiteral("system-log")), json);
}

int CommandLine::run(const QStringList &arguments)
{
    QStringList given = arguments;
#ifdef Q_OS_WIN
    given.replaceInStrings(QRegularExpression(QStringLiteral("^/\\?$")), QStringLiteral("-?"));
#endif
    // The JSON speaks the log's own words, which other programs read.
    const bool json = given.contains(QStringLiteral("--json"));
    if (!json)
        Translations::install();
    QCommandLineParser parser;
    addOptions(parser);
    if (!parser.parse(given))
        return wrongUse(parser.errorText(), json);
    if (parser.isSet(QStringLiteral("help"))) {
        Console::out(usage(parser.helpText().section(QLatin1Char('\n'), 2)));
        return Done;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        Console::out(QStringLiteral("upload " UPLOAD_VERSION));
        return Done;
    }
    if (parser.isSet(QStringLiteral("verify-log")))
        return verifyLog(parser, json);
    UnattendedRun::Request request;
    const QString wrong = readRequest(parser, &request);
    if (!wrong.isEmpty())
        return wrongUse(wrong, json);

    ConsoleWait::install();
    UnattendedRun work(request);
    return work.run();
}
