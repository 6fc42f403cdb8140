#include "binaryupload.h"

#include "batcharguments.h"
#include "digestjob.h"
#include "packagelisting.h"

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
    // Those extracted in part made the folder too.
    for (const PackageChecks::PartExtraction &part : project.extractedInPart) {
        if (!record.packages.contains(part.package))
            record.packages.append(part.package);
    }
    const QString binaryPath = QDir(project.binaryDir).absoluteFilePath(project.binaryFile);
    record.binary = QDir::toNativeSeparators(QDir(folders.hmiFolder()).relativeFilePath(binaryPath));

    Transfer transfer;
    const Refusal refusal = check(project, &transfer);
    if (!refusal.isEmpty())
        return refused(refusal);
    return send(transfer, runJob);
}

// What must hold before anything is read or started: the project whole,
// its binary a file inside its own folder, its names safe for the script.
BinaryUpload::Refusal BinaryUpload::check(const Project &project, Transfer *transfer) const
{
    if (!project.extractedInPart.isEmpty())
        return notExtractedWhole(project);

    // Only an existing file is a binary; an empty name would name the folder.
    const QString binaryPath = QDir(project.binaryDir).absoluteFilePath(project.binaryFile);
    if (!QFileInfo(binaryPath).isFile()) {
        return {QStringLiteral("the binary was not found"),
                tr("The file %1 was not found. The process was stopped.").arg(project.binaryFile)};
    }

    // The manifest comes with the package and may name any file of the
    // computer ("/etc/hostname", "../../.."), also through a link: only a
    // file inside the project's own folder goes to the panel.
    const QString resolved = QFileInfo(binaryPath).canonicalFilePath();
    const QString projectFolder = folders.projectFolder(project.name);
    if (!liesInside(resolved, QFileInfo(projectFolder).canonicalFilePath())) {
        return {QStringLiteral("the binary lies outside its project's folder"),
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
        return {QStringLiteral("a name the upload script cannot take safely"),
                tr("The binary's folder or file name holds characters that cannot be "
                   "passed to the upload script safely:\n%1")
                    .arg(unsafe)};
    }
    *transfer = {binaryPath, program, arguments};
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
    return {QStringLiteral("%1 not extracted whole").arg(packages.join(QStringLiteral(", "))),
            tr("The project %1 cannot be uploaded:\n\n%2\n\nThe process was stopped.")
                .arg(project.name, reasons.join(QLatin1Char('\n')))};
}

// The jobs: the binary read whole for the log, then the script, each in
// the front end's wait; the record of how it went.
BinaryUpload::Outcome BinaryUpload::send(const Transfer &transfer, const JobRunner &runJob)
{
    DigestJob digest(transfer.binaryPath);
    runJob(digest);
    record.size = digest.result().size;
    record.sha256 = digest.result().sha256;
    Outcome outcome;
    if (digest.isCancelled()) {
        record.result = QStringLiteral("cancelled");
        outcome.kind = Outcome::Cancelled;
        outcome.text = withRecord(tr("The upload was cancelled before connect.bat started; nothing "
                                     "was sent to the panel."),
                                  recordUpload());
        return outcome;
    }

    // The attempt is in the log before anything is sent: an upload cut
    // short by the program's end (killed, crashed, the power gone) leaves
    // this record without its result, and the panel may hold part of the
    // binary.
    QString startNotRecorded;
    if (QFileInfo(transfer.program).isFile()) {
        record.result = QStringLiteral("started");
        startNotRecorded = recordUpload(Started);
    }

    // What the script says it does goes to the waiting box. It gets what
    // the log records of the binary, to check the copy it delivers: only
    // values of the program's own making, digits and hex letters, which a
    // batch file cannot take for commands.
    ProgramJob script(transfer.program, transfer.arguments, runLimits);
    script.setEnvironmentValue(QStringLiteral("UPLOAD_SHA256"), record.sha256);
    script.setEnvironmentValue(QStringLiteral("UPLOAD_SIZE"), record.size < 0 ? QString() : QString::number(record.size));
    script.setQuietText(tr("connect.bat started."));
    runJob(script);
    const ProgramRun run = script.result();

    record.setEnding(run);
    QString notRecorded = recordUpload();
    if (notRecorded.isEmpty())
        notRecorded = startNotRecorded;
    if (run.ending() == ProgramRun::Cancelled) {
        // Never a success: the script was stopped wherever it was.
        outcome.kind = Outcome::Cancelled;
        outcome.text = withRecord(tr("The upload was cancelled. The panel may now hold part of the "
                                     "binary: upload the project again before the panel is used."),
                                  notRecorded);
        outcome.details = run.report();
    } else if (run.succeeded()) {
        outcome.kind = Outcome::Uploaded;
        outcome.text = withRecord(tr("HMI uploaded successfully."), notRecorded);
    } else {
        outcome.kind = Outcome::Failed;
        outcome.text = withRecord(tr("An error ocurred during the process."), notRecorded);
        outcome.details = run.report();
    }
    return outcome;
}

QString BinaryUpload::refuse(const Project &project, const QString &reason)
{
    record.project = project.name;
    record.packages = project.packages;
    record.result = QStringLiteral("not started: ") + reason;
    return recordUpload();
}

// The script was never started: the record says why, and so does the box.
BinaryUpload::Outcome BinaryUpload::refused(const Refusal &refusal)
{
    record.result = QStringLiteral("not started: ") + refusal.result;
    Outcome outcome;
    outcome.kind = Outcome::Failed;
    outcome.text = withRecord(refusal.text, recordUpload());
    return outcome;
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
    QString error;
    if (UploadLog::append(path, record, &error))
        return QString();
    return (moment == Started ? tr("The start of this upload was not recorded in %1: %2")
                              : tr("This upload was not recorded in %1: %2"))
        .arg(QDir::toNativeSeparators(path), error);
}

QString BinaryUpload::withRecord(const QString &text, const QString &notRecorded)
{
    return notRecorded.isEmpty() ? text : text + QStringLiteral("\n\n") + notRecorded;
}
