#include "binaryupload.h"

#include "batcharguments.h"
#include "digestjob.h"
#include "packagelisting.h"
#include "visibletext.h"

#include <QDir>
#include <QFileInfo>

BinaryUpload::BinaryUpload(const LineFolders &line)
    : folders(line)
    , record(UploadRecord::now())
{
    sincePress.start();
    record.line = line.name();
}

QString BinaryUpload::waitingText()
{
    return tr("Wait while we process the upload...");
}

BinaryUpload::Outcome BinaryUpload::run(const Project &project, const JobRunner &runJob)
{
    record.project = project.name;
    record.packages = project.packages;
    // The trusted comment is the signer's text: its control characters
    // (an escape sequence for a terminal, a backspace) go into the log
    // visibly, as names do.
    record.signedBy = visibleText(project.signer.text());
    // Those extracted in part made the folder too.
    for (const PackageChecks::PartExtraction &part : project.extractedInPart) {
        if (!record.packages.contains(part.package))
            record.packages.append(part.package);
    }
    record.binary = binaryAsRecorded(project);

    // A line on a share that went away: nothing is sent, and no record
    // goes into whatever folder now lies where the line was.
    if (!folders.isStillThere()) {
        result = UploadResult(UploadResult::LineGone);
        return outcome(Outcome::Refused,
                       tr("The line's folder %1 is no longer there. The process was stopped, and it was not "
                          "recorded.")
                           .arg(QDir::toNativeSeparators(folders.folder())),
                       QString());
    }
    Transfer transfer;
    const Refusal refusal = check(project, &transfer);
    if (!refusal.isEmpty())
        return refused(refusal);
    return send(project, transfer, runJob);
}

BinaryUpload::Inspection BinaryUpload::inspect(const Project &project, const JobRunner &runJob) const
{
    Inspection inspection;
    inspection.binary = binaryAsRecorded(project);
    Transfer transfer;
    Refusal refusal = check(project, &transfer);
    if (refusal.isEmpty()) {
        DigestJob digest(*transfer.binary);
        runJob(digest);
        inspection.size = digest.result().size;
        inspection.sha256 = digest.result().sha256;
        refusal = notAsExtracted(project, transfer.relativePath, digest.result());
    }
    inspection.refusal = refusal.result;
    inspection.refusalText = refusal.text;
    return inspection;
}

QString BinaryUpload::binaryAsRecorded(const Project &project) const
{
    const QString binaryPath = QDir(project.binaryDir).absoluteFilePath(project.binaryFile);
    return QDir::toNativeSeparators(QDir(folders.hmiFolder()).relativeFilePath(binaryPath));
}

// What must hold before anything is read or started: the project whole,
// its binary a file inside its own folder, its names safe for the script.
BinaryUpload::Refusal BinaryUpload::check(const Project &project, Transfer *transfer) const
{
    if (!project.extractedInPart.isEmpty())
        return notExtractedWhole(project);
    // A folder copied in by hand would pass around every signature.
    if (project.signaturesRequired && project.signer.isEmpty()) {
        return {UploadResult(UploadResult::NotSigned),
                tr("The project %1 does not come from a signed package of this start; this computer sends only "
                   "such projects to the panel. The process was stopped.")
                    .arg(project.name)};
    }

    // Only an existing file is a binary; an empty name would name the folder.
    // Everything is read through the HMI folder the start holds; the
    // texts name the paths as the user knows them.
    const QString binaryPath = QDir(project.binaryDir).absoluteFilePath(project.binaryFile);
    const QString heldBinary = folders.throughHold(binaryPath);
    if (!QFileInfo(heldBinary).isFile()) {
        return {UploadResult(UploadResult::BinaryNotFound),
                tr("The file %1 was not found. The process was stopped.").arg(project.binaryFile)};
    }

    // The manifest comes with the package and may name any file of the
    // computer ("/etc/hostname", "../../.."), also through a link: only a
    // file inside the project's own folder goes to the panel.
    const QString resolved = QFileInfo(heldBinary).canonicalFilePath();
    const QString projectFolder = folders.projectFolder(project.name);
    if (!liesInside(resolved, QFileInfo(folders.throughHold(projectFolder)).canonicalFilePath())) {
        return {UploadResult(UploadResult::BinaryOutsideFolder),
                tr("The file %1 lies outside the project's folder %2; only a binary inside it "
                   "is sent to the panel. The process was stopped.")
                    .arg(QDir::toNativeSeparators(resolved.isEmpty() ? binaryPath : resolved),
                         QDir::toNativeSeparators(projectFolder))};
    }

    const QString program = QDir::toNativeSeparators(LineFolders::uploadScript());
    const QStringList arguments{QDir::toNativeSeparators(project.binaryDir), project.binaryFile};
    // On Windows the script is started through the command interpreter,
    // which a manifest's names could otherwise use to run commands.
    const QString unsafe = unsafeBatchArgument(program, arguments);
    if (!unsafe.isNull()) {
        return {UploadResult(UploadResult::UnsafeName),
                tr("The binary's folder or file name holds characters that cannot be "
                   "passed to the upload script safely:\n%1")
                    .arg(unsafe)};
    }
    transfer->program = program;
    transfer->arguments = arguments;
    return hold(project, binaryPath, transfer);
}

// The binary is opened from the project's folder down, following no link,
// and held so until the script has ended: what the digest reads and what
// the checks saw is the file the script gets. A file with other names on
// the disk (hard links) may be any file of the computer.
BinaryUpload::Refusal BinaryUpload::hold(const Project &project, const QString &binaryPath, Transfer *transfer) const
{
    const QString shownFolder = folders.projectFolder(project.name);
    const QString projectFolder = folders.throughHold(shownFolder);
    const QString heldBinary = folders.throughHold(binaryPath);
    QString relative = LineFolders::insideFolder(projectFolder, heldBinary);
    // Named by another spelling of the folder (an absolute name through a
    // link above the line): the way from the folder as the system has it.
    if (relative.isEmpty()) {
        relative = LineFolders::insideFolder(QFileInfo(projectFolder).canonicalFilePath(),
                                             QFileInfo(QFileInfo(heldBinary).absolutePath()).canonicalFilePath()
                                                 + QLatin1Char('/') + QFileInfo(heldBinary).fileName());
    }
    const QString shown = QDir::toNativeSeparators(binaryPath);
    transfer->binary.reset(new FileHold);
    FileHold &binary = *transfer->binary;
    if (relative.isEmpty() || !binary.open(projectFolder, relative)) {
        if (binary.problem() == FileHold::Link) {
            return {UploadResult(UploadResult::BinaryIsLink),
                    tr("The file %1 is a link, or lies behind one; only a plain file inside the project's folder "
                       "is sent to the panel. The process was stopped.")
                        .arg(shown)};
        }
        return {UploadResult(UploadResult::BinaryNotOpened, binary.errorString()),
                tr("The file %1 could not be opened: %2. The process was stopped.").arg(shown, binary.errorString())};
    }
    if (binary.linkCount() != 1) {
        return {UploadResult(UploadResult::HardLinks),
                tr("The file %1 has more than one name on the disk (a hard link), so it may be any file of the "
                   "computer; only a file with one name is sent to the panel. The process was stopped.")
                    .arg(shown)};
    }
    if (!liesInside(binary.finalPath(), QFileInfo(projectFolder).canonicalFilePath())) {
        return {UploadResult(UploadResult::BinaryOutsideFolder),
                tr("The file %1 lies outside the project's folder %2; only a binary inside it "
                   "is sent to the panel. The process was stopped.")
                    .arg(QDir::toNativeSeparators(binary.finalPath()), QDir::toNativeSeparators(shownFolder))};
    }
    transfer->relativePath = relative;
#ifndef Q_OS_WIN
    // The script reads the binary through the folder held with it, under
    // the binary's own name: a project folder that another user renames
    // and replaces meanwhile changes nothing of what it reads. (Windows
    // renames no folder held on the way.)
    transfer->arguments = QStringList{binary.heldFolderPath(), QFileInfo(relative).fileName()};
#endif
    return {};
}

// A project its packages made at this start sends only the binary they
// held: the same file, with the digest it had when it was extracted.
BinaryUpload::Refusal BinaryUpload::notAsExtracted(const Project &project, const QString &relativePath,
                                                   const FileDigest &digest)
{
    if (!project.madeThisStart)
        return {};
    const PackageChecks::ExtractedBinary &extracted = project.extracted;
    const QString shown = QDir::toNativeSeparators(project.name + QLatin1Char('/') + relativePath);
    if (extracted.digest.sha256.isEmpty() || landingKey(extracted.relativePath) != landingKey(relativePath)) {
        return {UploadResult(UploadResult::NotAsHeld),
                tr("The file %1 is not a binary that the project's packages held; only the binary as its package "
                   "held it is sent to the panel. The process was stopped.")
                    .arg(shown)};
    }
    if (digest.sha256 != extracted.digest.sha256) {
        return {UploadResult(UploadResult::ChangedSinceExtracted),
                tr("The file %1 has changed since it was extracted at %2; only the binary as its package held it "
                   "is sent to the panel. The process was stopped.")
                    .arg(shown, extracted.extractedAt.time().toString(QStringLiteral("HH:mm")))};
    }
    return {};
}

// A package whose extraction failed or was cancelled may have left any
// file of the project short or empty, the binary too.
BinaryUpload::Refusal BinaryUpload::notExtractedWhole(const Project &project)
{
    QStringList packages;
    QStringList reasons;
    for (const PackageChecks::PartExtraction &part : project.extractedInPart) {
        packages.append(part.package);
        reasons.append(tr("%1: it was not extracted whole: %2").arg(part.package, part.reason));
    }
    return {UploadResult(UploadResult::NotExtractedWhole, packages.join(QStringLiteral(", "))),
            tr("The project %1 cannot be uploaded:\n\n%2\n\nThe process was stopped.")
                .arg(project.name, reasons.join(QLatin1Char('\n')))};
}

// The jobs: the binary read whole for the log, then the script, each in
// the front end's wait; the record of how it went.
BinaryUpload::Outcome BinaryUpload::send(const Project &project, const Transfer &transfer, const JobRunner &runJob)
{
    const FileHold::Identity before = transfer.binary->identity();
    DigestJob digest(*transfer.binary);
    runJob(digest);
    record.size = digest.result().size;
    record.sha256 = digest.result().sha256;
    if (digest.isCancelled()) {
        setResult(UploadResult(UploadResult::Cancelled));
        return outcome(Outcome::Cancelled,
                       tr("The upload was cancelled before connect.bat started; nothing was sent to the panel."),
                       recordUpload());
    }
    const Refusal changed = notAsExtracted(project, transfer.relativePath, digest.result());
    if (!changed.isEmpty())
        return refused(changed);

    // The attempt is in the log before anything is sent: an upload cut
    // short by the program's end (killed, crashed, the power gone) leaves
    // this record without its result, and the panel may hold part of the
    // binary. No record, no upload: where it cannot be written (a named
    // pipe or a link in the log's place, a full or read-only disk), the
    // script is not started.
    if (QFileInfo(transfer.program).isFile()) {
        setResult(UploadResult(UploadResult::Started));
        const QString startNotRecorded = recordUpload(Started);
        if (!startNotRecorded.isEmpty()) {
            setResult(UploadResult(UploadResult::StartNotRecorded));
            Outcome notStarted = outcome(
                Outcome::Refused, tr("The upload was not started: no upload goes to the panel without its record."),
                QString());
            notStarted.text.prepend(startNotRecorded + QStringLiteral("\n\n"));
            notStarted.notRecorded = startNotRecorded;
            return notStarted;
        }
    }

    // What the script says it does goes to the waiting box. It gets what
    // the log records of the binary, to check the copy it delivers: only
    // values of the program's own making, digits and hex letters, which a
    // batch file cannot take for commands.
    ProgramJob script(transfer.program, transfer.arguments, runLimits, scriptOutput);
    script.setEnvironmentValue(QStringLiteral("UPLOAD_SHA256"), record.sha256);
    script.setEnvironmentValue(QStringLiteral("UPLOAD_SIZE"), record.size < 0 ? QString() : QString::number(record.size));
    // The line's folder, which every technician may write to (the program's
    // own folder is the administrators'): the shipped script delivers there.
    // A path, not a value of the program's making: a script takes it in
    // quotes only.
    script.setEnvironmentValue(QStringLiteral("UPLOAD_LINE_FOLDER"), QDir::toNativeSeparators(folders.folder()));
    script.setQuietText(tr("connect.bat started."));
    runJob(script);
    const ProgramRun run = script.result();

    record.setEnding(run);
    result = UploadResult::ofScript(run);
    const bool swapped = changedDuring(transfer, before);
    if (swapped)
        setResult(UploadResult(UploadResult::ChangedDuring));
    return ended(run, swapped, recordUpload());
}

// What the user is told once the script has ended.
BinaryUpload::Outcome BinaryUpload::ended(const ProgramRun &run, bool swapped, const QString &notRecorded) const
{
    if (run.ending() == ProgramRun::Cancelled) {
        // Never a success: the script was stopped wherever it was.
        return outcome(Outcome::Cancelled,
                       tr("The upload was cancelled. The panel may now hold part of the "
                          "binary: upload the project again before the panel is used."),
                       notRecorded, run.report());
    }
    if (swapped) {
        return outcome(Outcome::Failed,
                       tr("The binary changed while connect.bat was sending it: the panel may now "
                          "hold another file than the project's. Upload the project again before "
                          "the panel is used."),
                       notRecorded, run.report());
    }
    if (run.succeeded())
        return outcome(Outcome::Uploaded, tr("HMI uploaded successfully."), notRecorded);
    return outcome(run.ending() == ProgramRun::CutOff ? Outcome::CutOff : Outcome::Failed,
                   tr("An error ocurred during the process."), notRecorded, run.report());
}

// Whether the binary is still, at its name in the folder held with it
// (the one the script read it from), the file held when the digest was
// taken, unchanged. Windows holds it so that neither can happen; Linux
// can only tell afterwards.
bool BinaryUpload::changedDuring(const Transfer &transfer, const FileHold::Identity &before)
{
    FileHold now;
    return transfer.binary->identity() != before
           || !now.open(transfer.binary->heldFolderPath(), QFileInfo(transfer.relativePath).fileName())
           || now.identity() != before;
}

BinaryUpload::Outcome BinaryUpload::refuse(const Project &project, const UploadResult &reason)
{
    record.project = project.name;
    record.packages = project.packages;
    const QString text
        = reason.kind() == UploadResult::ProjectFolderIsLink
              ? tr("The project folder %1 is a link; only a folder of its own is sent to the panel. The process "
                   "was stopped.")
                    .arg(project.name)
              : tr("The manifest of %1 could not be read. The process was stopped.").arg(project.name);
    return refused({reason, text});
}

// The script was never started: the record says why, and so does the box.
BinaryUpload::Outcome BinaryUpload::refused(const Refusal &refusal)
{
    setResult(refusal.result);
    return outcome(Outcome::Refused, refusal.text, recordUpload());
}

void BinaryUpload::setResult(const UploadResult &ending)
{
    result = ending;
    record.result = ending.logText();
}

// Whether a path, with its links resolved, lies inside a folder, itself
// resolved. Paths compare as the file system compares names.
bool BinaryUpload::liesInside(const QString &path, const QString &folder)
{
    return !path.isEmpty() && !folder.isEmpty()
           && landingKey(path).startsWith(landingKey(folder.endsWith(QLatin1Char('/')) ? folder
                                                                                      : folder + QLatin1Char('/')));
}

// Appends the record to the line's upload log; where it cannot be
// written, one line for the result box that says so and why.
QString BinaryUpload::recordUpload(Moment moment)
{
    record.seconds = moment == Started ? -1 : sincePress.elapsed() / 1000.0;
    const QString path = folders.uploadLog();
    // Only into the line folder that was opened, never a new one in its
    // place.
    if (!folders.isStillThere()) {
        return (moment == Started ? tr("The start of this upload was not recorded: the line's folder %1 is no "
                                       "longer there.")
                                  : tr("This upload was not recorded: the line's folder %1 is no longer there."))
            .arg(QDir::toNativeSeparators(folders.folder()));
    }
    QString error;
    if (UploadLog::append(path, record, &error))
        return QString();
    return (moment == Started ? tr("The start of this upload was not recorded in %1: %2")
                              : tr("This upload was not recorded in %1: %2"))
        .arg(QDir::toNativeSeparators(path), error);
}

// What the user is told, the line that says the record could not be
// written after it.
BinaryUpload::Outcome BinaryUpload::outcome(Outcome::Kind kind, const QString &text, const QString &notRecorded,
                                            const QString &details) const
{
    Outcome told;
    told.kind = kind;
    told.result = result;
    told.text = notRecorded.isEmpty() ? text : text + QStringLiteral("\n\n") + notRecorded;
    told.details = details;
    told.notRecorded = notRecorded;
    return told;
}
