/*
 * Takes one request from the name of a line to an exit code: the line is found and locked, its
 * packages are extracted, the listing, check or upload is done, and the extracted folders are
 * removed. The steps share the session, which holds the line, and the JSON document, which they
 * fill as they go. The removal has to come before end(), because end() writes the folders that
 * stayed and then lets a closing console end the program. An ending before the extraction calls
 * end() itself and skips the removal.
 */
#include "unattendedrun.h"

#include "console.h"
#include "consolewait.h"
#include "exitcode.h"
#include "extractionreport.h"
#include "folderhold.h"
#include "linewait.h"
#include "packagesignature.h"

#include <QDir>
#include <QJsonDocument>

namespace {

// Handed to the session as the way to run its jobs in extraction, inspection and upload. It takes
// the default, Cancellable, so Ctrl+C reaches the job; cleanUp() passes a runner of its own
// instead.
void runJob(Job &job)
{
    ConsoleWait::run(job);
}

QJsonValue sizeValue(qint64 size)
{
    return RunDocument::sizeValue(size);
}

QJsonValue textValue(const QString &text)
{
    return RunDocument::textValue(text);
}

} // namespace

UnattendedRun::UnattendedRun(const Request &request)
    : request(request)
{
    // Set before anything can fail, so that a run that ends early still names what was asked for.
    // After an upload or its refusal, uploadOutcome() replaces both with the values of the record.
    document.set(QStringLiteral("project"), textValue(request.project));
    document.set(QStringLiteral("operator"), textValue(request.operatorName));
}

// Every path out of here passes through end() exactly once, which keeps the output to a single
// JSON document.
int UnattendedRun::run()
{
    const LineFolders line(request.line);
    if (!line.isLine()) {
        const QString why = tr("There is no line %1 beside the program (a folder that holds an Hmi folder).")
                                .arg(request.line);
        Console::err(QStringLiteral("upload: ") + why);
        // No line was found to take a name from, so the document gets the name as it was asked
        // for.
        document.set(QStringLiteral("line"), request.line);
        return end(ExitCode::WrongUse, QStringLiteral("no such line"), why);
    }
    session.setLine(line);
    document.set(QStringLiteral("line"), line.name());

    const int refused = openLine();
    // openLine() has already called end() for any code but Done, so its code is returned as it is;
    // a second end() would write a second document. Nothing is extracted yet, so there is nothing
    // to remove.
    if (refused != ExitCode::Done)
        return refused;
    const int exitCode = work();
    // Runs after a refused, failed or cancelled work() too, which is why work() returns its code
    // instead of calling end().
    cleanUp();
    return end(exitCode);
}

// The line's lock, waited for where --wait asks; the exit code of a line
// that cannot be worked on, else Done.
int UnattendedRun::openLine()
{
    const QString hmi = QDir::toNativeSeparators(session.line().hmiFolder());
    // A pointer rather than a reference, because it is set to another result after a wait.
    const LineLock *lock = &session.open();
    // Only a line held by another program is waited for; any other state is dealt with at once
    // below. With waitSeconds at 0 a held line ends the run straight away with exit code 1.
    if (request.waitSeconds > 0 && lock->state() == LineLock::HeldElsewhere) {
        // One second has a text of its own, so that it reads "1 second" even where no translation
        // supplies plural forms for %n.
        Console::err((request.waitSeconds == 1
                          ? tr("The line %1 is in use by another program: waiting for it up to 1 second.")
                          : tr("The line %1 is in use by another program: waiting for it up to %n seconds.", nullptr,
                               request.waitSeconds))
                         .arg(hmi));
        LineWait wait(session, request.waitSeconds);
        ConsoleWait::run(wait);
        // Asked first, since the wait also returns after a cancel. The lock is released before
        // end(), so a cancelled run doesn't keep the line while it writes its ending.
        if (ConsoleWait::cancelled()) {
            say(tr("Cancelled: nothing was uploaded."));
            session.releaseLock();
            return end(ExitCode::Cancelled, QStringLiteral("cancelled"));
        }
        // The state read before the wait is out of date by now, so the tests below need the lock's
        // new one.
        lock = &session.takeLock();
    }
    if (lock->state() == LineLock::Refused) {
        say(tr("The line %1 cannot be opened.\n\n%2").arg(hmi, lock->explanation()));
        return end(ExitCode::Refused, QStringLiteral("line refused"), lock->explanation());
    }
    // isHeldElsewhere() can cover more states than HeldElsewhere itself, so the text is chosen by
    // the exact state: for the others the lock's explanation is shown. Both end with exit code 1.
    if (lock->isHeldElsewhere()) {
        const QString why = lock->state() == LineLock::HeldElsewhere
                                ? tr("The line %1 is in use by another program.").arg(hmi)
                                : tr("The line %1 cannot be opened.\n\n%2").arg(hmi, lock->explanation());
        say(why);
        return end(ExitCode::LineInUse, QStringLiteral("line in use"), why);
    }
    return ExitCode::Done;
}

// Extraction comes first in every mode, because the listing, the check and the upload all read
// what it left in the session.
int UnattendedRun::work()
{
    extract();
    // An extraction cut short must not be listed, checked or uploaded, so the cancel is asked for
    // before the mode is looked at.
    if (ConsoleWait::cancelled()) {
        say(tr("Cancelled: nothing was uploaded."));
        document.set(QStringLiteral("result"), QStringLiteral("cancelled"));
        return ExitCode::Cancelled;
    }
    switch (request.mode) {
    case Upload:
        return upload();
    case Check:
        return check();
    case List:
        break;
    }
    return list();
}

void UnattendedRun::extract()
{
    const QString trust = PackageSignature::statusText(session.readTrust());
    if (!trust.isEmpty())
        say(trust);
    // A check extracts into staging only: the line stays as it is.
    session.extract(runJob, request.mode == Check ? LineSession::CheckOnly : LineSession::Place);
    // A refused package doesn't end the run here. It is kept for the "refusedPackages" of the
    // document, and a listing still ends with 0; a check turns it into 3, and so does an upload
    // whose project is among those refused.
    for (const PackageExtraction::Outcome &outcome : session.outcomes()) {
        if (!outcome.taken)
            refusedPackages.append(QJsonObject{{QStringLiteral("package"), outcome.package},
                                               {QStringLiteral("reason"), outcome.reason}});
    }
    const ExtractionReport &report = session.extractionReport();
    // A check leaves the report out, as checked() prints a line for each package with its reason.
    if (!report.isEmpty() && request.mode != Check)
        say(report.text());
}

int UnattendedRun::list()
{
    QJsonArray projects;
    for (const QString &name : session.projects()) {
        const QJsonObject project = listed(name);
        // Asked after listed(), because a cancel during the inspection can leave its result
        // incomplete. That project is dropped, and "projects" stays an empty list, since it is set
        // only after the loop; plain lines already printed remain.
        if (ConsoleWait::cancelled()) {
            document.set(QStringLiteral("result"), QStringLiteral("cancelled"));
            return ExitCode::Cancelled;
        }
        projects.append(project);
    }
    document.set(QStringLiteral("projects"), projects);
    document.set(QStringLiteral("result"), QStringLiteral("listed"));
    return ExitCode::Done;
}

// A project as the list shows it: what Upload would send, or why not; and
// whether this run's packages made it (else it was placed by hand, or left
// from before, and stays).
QJsonObject UnattendedRun::listed(const QString &name)
{
    const QString description = session.details(name).manifest.firstLine();
    // The inspection runs as a job, so a long one shows progress and can be cancelled.
    const BinaryUpload::Inspection inspection = session.inspect(name, runJob);
    const QString &binary = inspection.binary;
    const QStringList packages = session.packages().packagesOf(name);
    const bool extracted = session.packages().wasPlaced(name);
    const QJsonObject shown{{QStringLiteral("name"), name},
                            {QStringLiteral("packages"), QJsonArray::fromStringList(packages)},
                            {QStringLiteral("extracted"), extracted},
                            {QStringLiteral("description"), description},
                            {QStringLiteral("binary"), textValue(binary)},
                            {QStringLiteral("size"), sizeValue(inspection.size)},
                            {QStringLiteral("sha256"), textValue(inspection.sha256)},
                            {QStringLiteral("signedBy"), textValue(session.packages().signedByOf(name).text())},
                            {QStringLiteral("refused"), textValue(inspection.refusal.logReason())}};
    // Plain lines are for runs without --json only: with it, standard output carries nothing but
    // the document.
    if (!request.json) {
        QString line = name + QStringLiteral("  ")
                       + (extracted ? packages.join(QStringLiteral(", "))
                                    : tr("(not from a package of this run: placed by hand, and left as it is)"));
        if (!description.isEmpty())
            line += QStringLiteral("  ") + description;
        Console::out(line);
        // A size below 0 means that none is known, and then the digest is left out with it. A
        // binary of 2048 bytes shows as its path, "2048" and the SHA-256, two spaces apart.
        if (!binary.isEmpty())
            Console::out(QStringLiteral("    ") + binary
                         + (inspection.size < 0 ? QString()
                                                : QStringLiteral("  %1  %2").arg(inspection.size).arg(inspection.sha256)));
        // The reader of the plain list gets the longer text where there is one, while the JSON
        // above has the reason as the log words it. A refused project is still listed and doesn't
        // change the exit code.
        if (!inspection.refusal.isEmpty())
            Console::out(QStringLiteral("    ")
                         + tr("Refused at Upload: %1")
                               .arg(inspection.refusalText.isEmpty() ? inspection.refusal.shownReason()
                                                                     : inspection.refusalText));
    }
    return shown;
}

// What each package would give, from its extraction into staging: 0 where
// every package would be taken, 3 where any would be refused.
int UnattendedRun::check()
{
    QJsonArray packages;
    // With no packages at all this stays true, so the check ends with 0.
    bool allTaken = true;
    for (const PackageExtraction::Outcome &outcome : session.outcomes()) {
        packages.append(checked(outcome));
        // The loop goes on after a refusal, so every package is reported: of two packages with the
        // first refused, both are in "checked" and the exit code is 3.
        allTaken = allTaken && outcome.taken;
    }
    document.set(QStringLiteral("checked"), packages);
    if (!allTaken) {
        document.set(QStringLiteral("result"), QStringLiteral("refused packages"));
        return ExitCode::Refused;
    }
    document.set(QStringLiteral("result"), QStringLiteral("checked"));
    return ExitCode::Done;
}

// Prints the package's lines and builds its JSON entry in one pass, so both show the same values.
QJsonObject UnattendedRun::checked(const PackageExtraction::Outcome &outcome)
{
    const PackageChecks &checks = session.packages();
    QJsonArray projects;
    if (!request.json) {
        Console::out(outcome.taken ? tr("%1: would be extracted").arg(outcome.package)
                                   : tr("%1: refused: %2").arg(outcome.package, outcome.reason));
        if (!outcome.signer.isEmpty())
            Console::out(QStringLiteral("    ") + tr("Signed with %1").arg(outcome.signer.text()));
    }
    for (const QString &folder : outcome.folders) {
        // A refused package would place nothing, so its entry keeps the reason and an empty
        // "projects" list.
        if (!outcome.taken)
            break;
        const PackageChecks::ExtractedBinary binary = checks.binaryOf(folder);
        // Without a binary the path stays empty, so that the document gets null rather than the
        // bare folder with a separator after it.
        const QString path = binary.relativePath.isEmpty()
                                 ? QString()
                                 : QDir::toNativeSeparators(folder + QLatin1Char('/') + binary.relativePath);
        projects.append(QJsonObject{{QStringLiteral("name"), folder},
                                    {QStringLiteral("binary"), textValue(path)},
                                    {QStringLiteral("size"), sizeValue(binary.digest.size)},
                                    {QStringLiteral("sha256"), textValue(binary.digest.sha256)}});
        if (!request.json)
            Console::out(QStringLiteral("    ") + folder
                         + (path.isEmpty() ? QString() : QStringLiteral("  ") + path)
                         + (binary.digest.size < 0
                                ? QString()
                                : QStringLiteral("  %1  %2").arg(binary.digest.size).arg(binary.digest.sha256)));
    }
    return {{QStringLiteral("package"), outcome.package},
            {QStringLiteral("taken"), outcome.taken},
            {QStringLiteral("reason"), textValue(outcome.reason)},
            {QStringLiteral("signedBy"), textValue(outcome.signer.text())},
            {QStringLiteral("projects"), projects}};
}

// Finds the project, lets the session upload or refuse it, and turns the outcome into the document
// and exit code. From here on the name as the session found it is used, not the one that was
// typed.
int UnattendedRun::upload()
{
    const QString name = session.findProject(request.project);
    // A project folder turned into a link (by another user, before this
    // upload) is refused on the record, as the window refuses it.
    if (name.isEmpty() && !session.isLinkedFolder(request.project)) {
        // Its package may be among those refused (said above): then the
        // project is; any other name is a wrong one, whatever else the
        // line holds.
        const QString why = tr("There is no project %1 on the line.").arg(request.project);
        say(why);
        document.set(QStringLiteral("result"), QStringLiteral("no such project"));
        document.set(QStringLiteral("reason"), why);
        // Exit code 3 tells the caller that the project's package was refused, 2 that the name
        // itself is wrong.
        return session.isAmongRefused(request.project) ? ExitCode::Refused : ExitCode::WrongUse;
    }
    session.setOperator(request.operatorName);
    // The script's output goes to standard error in both modes, so it can't mix with the JSON
    // document on standard output.
    session.setScriptOutput([](const QByteArray &output) { Console::errBytes(output); });
    BinaryUpload::Outcome outcome;
    // An empty name gets this far only for a linked folder. The refusal goes through the session,
    // so that lastRecord() below has a record for it as it has for an upload.
    if (name.isEmpty()) {
        outcome = session.refuseUpload(request.project, UploadResult(UploadResult::ProjectFolderIsLink));
    } else {
        session.details(name);
        outcome = session.upload(name, runJob);
    }
    say(outcome.text);
    if (!outcome.details.isEmpty() && !request.json)
        Console::err(outcome.details);
    return uploadOutcome(outcome, session.lastRecord());
}

// The record as the log holds it, and the exit code for how it ended.
int UnattendedRun::uploadOutcome(const BinaryUpload::Outcome &outcome, const UploadRecord &record)
{
    document.set(QStringLiteral("time"), UploadLog::timeText(record.time));
    document.set(QStringLiteral("user"), record.user);
    document.set(QStringLiteral("computer"), record.computer);
    document.set(QStringLiteral("line"), record.line);
    document.set(QStringLiteral("project"), record.project);
    document.set(QStringLiteral("packages"), QJsonArray::fromStringList(record.packages));
    document.set(QStringLiteral("binary"), textValue(record.binary));
    document.set(QStringLiteral("size"), sizeValue(record.size));
    document.set(QStringLiteral("sha256"), textValue(record.sha256));
    document.set(QStringLiteral("result"), record.result);
    // The record holds the exit code as text: empty means there was none and becomes null, while
    // "0" becomes the number 0.
    document.set(QStringLiteral("exitCode"),
                 record.exitCode.isEmpty() ? QJsonValue() : QJsonValue(record.exitCode.toInt()));
    // Taken from the log's own text of the seconds, so that the document and the log show the same
    // rounding.
    document.set(QStringLiteral("seconds"), UploadLog::secondsText(record.seconds).toDouble());
    document.set(QStringLiteral("version"), record.version);
    document.set(QStringLiteral("signedBy"), textValue(record.signedBy));
    document.set(QStringLiteral("operator"), textValue(record.operatorName));
    switch (outcome.kind) {
    case BinaryUpload::Outcome::Uploaded:
        return ExitCode::Done;
    case BinaryUpload::Outcome::Refused:
        return ExitCode::Refused;
    case BinaryUpload::Outcome::CutOff:
        return ExitCode::CutOff;
    case BinaryUpload::Outcome::Cancelled:
        return ExitCode::Cancelled;
    // A failure leaves the switch for the return below it, with exit code 4.
    case BinaryUpload::Outcome::Failed:
        break;
    }
    return ExitCode::ScriptFailed;
}

// The folders this run's packages made removed, one at a time; a folder
// placed by hand stays, and a check removes nothing. Nothing where the
// line's folder went away.
void UnattendedRun::cleanUp()
{
    const LineSession::Ending ending
        = session.ending(request.mode == Check ? LineSession::NoFolder : LineSession::FoldersThisStartMade);
    // The run's exit code stays what work() returned, and "notRemoved" stays empty.
    if (!ending.lineGone.isEmpty()) {
        say(ending.lineGone);
        return;
    }
    // A removal stopped half-way helps nobody: it runs on through a cancel.
    const auto runOn = [](Job &job) { ConsoleWait::run(job, ConsoleWait::NotCancellable); };
    session.removeFolders(ending.folders, runOn,
                          [this](const QString &folder, const FolderRemoval &removal, int) {
                              // Only failures are recorded. They don't change the exit code
                              // either: an upload that succeeded still ends with 0, and the
                              // folder's full path in "notRemoved" tells the caller what is left.
                              if (removal.succeeded())
                                  return;
                              notRemoved.append(
                                  QDir::toNativeSeparators(QDir(session.line().hmiFolder()).filePath(folder)));
                              Console::err(tr("Can't delete temporary files"));
                              Console::err(FolderHold::shown(removal.report()));
                          });
}

// What the window would show in a box: a plain line on standard output,
// or with --json a part of the document.
void UnattendedRun::say(const QString &text) const
{
    // With --json the text moves to standard error, because a program parses standard output as
    // one document.
    if (request.json)
        Console::err(text);
    else
        Console::out(text);
}

// The run's end: with --json the document, in every ending with the same
// fields; the console may close the program from here on.
int UnattendedRun::end(int exitCode, const QString &result, const QString &reason)
{
    // run() passes the code alone after work(), and the empty texts then leave the result and
    // reason that work() has set.
    if (!result.isEmpty())
        document.set(QStringLiteral("result"), result);
    if (!reason.isEmpty())
        document.set(QStringLiteral("reason"), reason);
    if (request.json) {
        // Both lists are put in only now, because extract() and cleanUp() add to them during the
        // run.
        document.set(QStringLiteral("refusedPackages"), refusedPackages);
        document.set(QStringLiteral("notRemoved"), notRemoved);
        // Whether packages must be signed here, and by which keys: as the
        // extraction read them, or read now where it did not run.
        document.setTrust(session.readTrust());
        Console::outBytes(document.text(exitCode));
    }
    // Comes after the document is written: on Windows a closing console waits for this signal, and
    // an earlier one could let the program end before its output is out.
    ConsoleWait::workDone();
    return exitCode;
}
