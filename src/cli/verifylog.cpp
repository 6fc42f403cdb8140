/*
 * Judges a line's upload log by its own chain and by the system's log, then tells the finding and
 * returns the exit code. run() settles the line, gathers the system log into one reading and lets
 * LogVerification::check compare the two. The resulting verification goes either to say() for text
 * or to document() for JSON, so both forms rest on the same finding and the exit code does not
 * depend on the form. Nothing is kept between calls; each step gets what it needs as arguments.
 */
#include "verifylog.h"

#include "console.h"
#include "exitcode.h"
#include "linefolders.h"
#include "logverification.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>

namespace {

// The system's log of a line of this computer: the files plant IT named,
// else the Event Log where the system has one.
SystemLog::Reading systemLogOf(const QString &line, const QStringList &files)
{
    const QString computer = QSysInfo::machineHostName();
    // Named files replace the Event Log, they do not add to it. With neither, the reading keeps an
    // empty source, which saySystemLog() and document() take as "not compared".
    if (files.isEmpty())
        return SystemLog::hasEventLog() ? SystemLog::readEventLog(line, computer) : SystemLog::Reading();
    SystemLog::Reading all;
    // Starts true because the loop only ever clears it: one file that cannot be read makes the
    // whole reading unread, while the records of the others stay in it.
    all.read = true;
    for (const QString &file : files) {
        // Named before it is read, so a file that fails is listed too: two files give "a.log,
        // b.log".
        all.source += (all.source.isEmpty() ? QString() : QStringLiteral(", ")) + QDir::toNativeSeparators(file);
        const SystemLog::Reading reading = SystemLog::readFile(file, line, computer);
        all.records += reading.records;
        if (!reading.read) {
            all.read = false;
            all.error = QDir::toNativeSeparators(file) + QStringLiteral(": ") + reading.error;
        }
    }
    return all;
}

// An empty text becomes JSON null, so that a reader of the document can tell "nothing known" from
// a value.
QJsonValue textValue(const QString &text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

// The verdict in the log's words: "changed" where the chain breaks or the
// system's log holds what the file does not.
QString resultOf(const LogVerification &verification)
{
    // Comes first, so that a log that could not be read is not reported as changed.
    if (verification.state == UploadHistory::Unreadable)
        return QStringLiteral("unreadable");
    // Must precede the two tests below: a missing or unchained log that is not whole is "changed".
    // "no log" and "unchained" are therefore reached only with the exit code Done.
    if (!verification.isWhole())
        return QStringLiteral("changed");
    if (verification.state == UploadHistory::Missing)
        return QStringLiteral("no log");
    if (verification.chain.state == LogChain::Finding::Unchained)
        return QStringLiteral("unchained");
    return QStringLiteral("whole");
}

} // namespace

int VerifyLog::run(const QString &name, const QStringList &systemLogFiles, bool json)
{
    const LineFolders line(name);
    if (!line.isLine()) {
        // Looked up in the context of UnattendedRun, where Qt finds the translation of this text;
        // tr() here would search under VerifyLog instead.
        Console::err(QStringLiteral("upload: ")
                     + QCoreApplication::translate("UnattendedRun",
                                                   "There is no line %1 beside the program (a folder that holds an Hmi "
                                                   "folder).")
                           .arg(name));
        // A caller that asked for JSON gets a document for this failure too, with the name as it
        // was given and only these three fields.
        if (json) {
            const QJsonObject document{{QStringLiteral("line"), name},
                                       {QStringLiteral("result"), QStringLiteral("no such line")},
                                       {QStringLiteral("exit"), ExitCode::WrongUse}};
            Console::outBytes(QJsonDocument(document).toJson(QJsonDocument::Indented));
        }
        return ExitCode::WrongUse;
    }
    const QString logPath = line.uploadLog();
    // The system log is read before check() starts, as its argument. A record added to both logs
    // in between is then at most surplus in the upload log, which notInFile does not count.
    const LogVerification verification = LogVerification::check(logPath, systemLogOf(line.name(), systemLogFiles));
    const int exitCode = verification.isWhole() ? ExitCode::Done : ExitCode::LogChanged;
    if (json)
        Console::outBytes(document(verification, line.name(), logPath, exitCode));
    else
        say(verification, logPath, systemLogFiles);
    return exitCode;
}

void VerifyLog::say(const LogVerification &verification, const QString &logPath, const QStringList &systemLogFiles)
{
    // Both parts are told whatever the first one finds: the returns in sayChain() end only that
    // part, so a missing log is still compared with the system's.
    sayChain(verification, logPath);
    saySystemLog(verification, systemLogFiles);
}

void VerifyLog::sayChain(const LogVerification &verification, const QString &logPath)
{
    const QString path = QDir::toNativeSeparators(logPath);
    const LogChain::Finding &chain = verification.chain;
    if (verification.state == UploadHistory::Unreadable) {
        Console::out(tr("The upload log %1 cannot be read: %2").arg(path, verification.error));
        return;
    }
    if (verification.state == UploadHistory::Missing) {
        Console::out(tr("There is no upload log %1.").arg(path));
        return;
    }
    switch (chain.state) {
    case LogChain::Finding::Whole:
        // Whole also covers a log without records, where firstChained is zero and there is no time
        // to name. The count fills %Ln inside tr(), before arg() puts in the texts.
        Console::out(chain.firstChained ? tr("The upload log %1 is whole: every record chains since %2 (records: %Ln).", nullptr,
                                             int(chain.records))
                                              .arg(path, chain.firstChainedTime)
                                        : tr("The upload log %1 holds no record.").arg(path));
        return;
    case LogChain::Finding::Unchained:
        Console::out(tr("The upload log %1 was written before its records were chained: it cannot be checked.").arg(path));
        return;
    case LogChain::Finding::Changed:
        break;
    }
    const QString record = chain.changedTime.isEmpty()
                               ? tr("line %1").arg(chain.changedLine)
                               : tr("line %1, the record of %2 (%3)").arg(chain.changedLine).arg(chain.changedTime,
                                                                                                  chain.changedProject);
    Console::out(tr("The upload log %1 was changed at %2. Records after it, which cannot be trusted: %Ln.", nullptr,
                    int(chain.recordsAfter))
                     .arg(path, record));
}

void VerifyLog::saySystemLog(const LogVerification &verification, const QStringList &systemLogFiles)
{
    const SystemLog::Reading &systemLog = verification.systemLog;
    if (systemLog.source.isEmpty() && systemLogFiles.isEmpty()) {
        Console::out(tr("The system log was not compared: name a file of its lines with --system-log FILE."));
        return;
    }
    // Ends here, so the text never calls a partly read system log free of further records; the
    // JSON document gives "read" as false and still lists what was found.
    if (!systemLog.read) {
        Console::out(tr("The system log (%1) could not be read: %2").arg(systemLog.source, systemLog.error));
        return;
    }
    // The comparison goes one way: records that only the upload log holds are not mentioned.
    if (verification.notInFile.isEmpty()) {
        Console::out(tr("The system log (%1) holds no record of this line that the upload log does not (records of the "
                        "line there: %Ln).",
                        nullptr, systemLog.records.size())
                         .arg(systemLog.source));
        return;
    }
    Console::out(tr("The system log (%1) holds records of this line that the upload log does not (%Ln):", nullptr,
                    verification.notInFile.size())
                     .arg(systemLog.source));
    for (const SystemLog::Told &told : verification.notInFile)
        Console::out(QStringLiteral("  %1  %2  %3  %4").arg(told.time, told.project, told.result,
                                                           QString::fromLatin1(told.chain)));
}

QByteArray VerifyLog::document(const LogVerification &verification, const QString &line, const QString &logPath,
                               int exitCode)
{
    const LogChain::Finding &chain = verification.chain;
    // The counts are cast to double, which holds whole numbers exactly up to 2^53.
    QJsonObject document{{QStringLiteral("line"), line},
                         {QStringLiteral("log"), QDir::toNativeSeparators(logPath)},
                         {QStringLiteral("result"), resultOf(verification)},
                         {QStringLiteral("reason"), textValue(verification.error)},
                         {QStringLiteral("records"), double(chain.records)},
                         {QStringLiteral("chainedSince"), textValue(chain.firstChainedTime)},
                         {QStringLiteral("recordsAfter"), double(chain.recordsAfter)},
                         {QStringLiteral("exit"), exitCode}};
    // Present in every document, but null unless the chain itself breaks. "result" can thus be
    // "changed" beside a null here, when the difference lies in the system log alone.
    document.insert(QStringLiteral("changed"),
                    chain.state == LogChain::Finding::Changed
                        ? QJsonValue(QJsonObject{{QStringLiteral("line"), double(chain.changedLine)},
                                                 {QStringLiteral("time"), textValue(chain.changedTime)},
                                                 {QStringLiteral("project"), textValue(chain.changedProject)}})
                        : QJsonValue());
    const SystemLog::Reading &systemLog = verification.systemLog;
    // Null means that no system log was compared; one that was tried and failed gives an object
    // with "read" false and its reason.
    if (systemLog.source.isEmpty()) {
        document.insert(QStringLiteral("systemLog"), QJsonValue());
    } else {
        QJsonArray notInFile;
        for (const SystemLog::Told &told : verification.notInFile)
            notInFile.append(QJsonObject{{QStringLiteral("time"), told.time},
                                         {QStringLiteral("project"), told.project},
                                         {QStringLiteral("result"), told.result},
                                         {QStringLiteral("chain"), QString::fromLatin1(told.chain)}});
        document.insert(QStringLiteral("systemLog"),
                        QJsonObject{{QStringLiteral("source"), systemLog.source},
                                    {QStringLiteral("read"), systemLog.read},
                                    {QStringLiteral("reason"), textValue(systemLog.error)},
                                    {QStringLiteral("records"), systemLog.records.size()},
                                    {QStringLiteral("notInFile"), notInFile}});
    }
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}
