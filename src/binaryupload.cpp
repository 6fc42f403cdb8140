#include "binaryupload.h"

#include "batcharguments.h"
#include "packagelisting.h"
#include "waitbox.h"
#include "waitloop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent>

#include <atomic>

BinaryUpload::BinaryUpload(const QString &line)
    : folders(line)
    , record(UploadRecord::now())
{
    sincePress.start();
    record.line = line;
}

BinaryUpload::Outcome BinaryUpload::run(const Project &project)
{
    record.project = project.name;
    record.packages = project.packages;
    const QString binaryPath = QDir(project.binaryDir).absoluteFilePath(project.binaryFile);
    record.binary = QDir::toNativeSeparators(QDir(folders.hmiFolder()).relativeFilePath(binaryPath));

    // A package whose extraction failed or was cancelled may have left any
    // file of the project short or empty, the binary too.
    if (!project.extractedInPart.isEmpty()) {
        QStringList packages;
        QStringList reasons;
        for (const PackageChecks::PartExtraction &part : project.extractedInPart) {
            if (!record.packages.contains(part.package))
                record.packages.append(part.package);
            packages.append(part.package);
            reasons.append(tr("%1: it was not extracted whole: %2").arg(part.package, part.reason));
        }
        return refused(QStringLiteral("%1 not extracted whole").arg(packages.join(QStringLiteral(", "))),
                       tr("The project %1 cannot be uploaded:\n\n%2\n\nThe process was stopped.")
                           .arg(project.name, reasons.join(QLatin1Char('\n'))));
    }

    // Only an existing file is a binary; an empty name would name the folder.
    if (!QFileInfo(binaryPath).isFile()) {
        return refused(QStringLiteral("the binary was not found"),
                       tr("The file %1 was not found. The process was stopped.")
                           .arg(project.binaryFile));
    }

    // The manifest comes with the package and may name any file of the
    // computer ("/etc/hostname", "../../.."), also through a link: only a
    // file inside the project's own folder goes to the panel.
    const QString resolved = QFileInfo(binaryPath).canonicalFilePath();
    if (!liesInside(resolved, QFileInfo(folders.projectFolder(project.name)).canonicalFilePath())) {
        return refused(QStringLiteral("the binary lies outside its project's folder"),
                       tr("The file %1 lies outside the project's folder %2; only a binary inside it "
                          "is sent to the panel. The process was stopped.")
                           .arg(QDir::toNativeSeparators(resolved.isEmpty() ? binaryPath : resolved),
                                QDir::toNativeSeparators(folders.projectFolder(project.name))));
    }

    const QString program
        = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/connect.bat"));
    QStringList arguments;
    arguments << QDir::toNativeSeparators(project.binaryDir) << project.binaryFile;

    // On Windows the script is started through the command interpreter,
    // which a manifest's names could otherwise use to run commands.
    const QString unsafe = unsafeBatchArgument(program, arguments);
    if (!unsafe.isNull()) {
        return refused(QStringLiteral("a name the upload script cannot take safely"),
                       tr("The binary's folder or file name holds characters that cannot be "
                          "passed to the upload script safely:\n%1")
                           .arg(unsafe));
    }

    WaitBox waitBox(tr("Wait while we process the upload..."), QString(), WaitBox::Cancellable);

    // The log says what was handed to the script: the file is read whole
    // before the script starts, on another thread.
    const FileDigest digest = digestBinary(binaryPath, waitBox);
    record.size = digest.size;
    record.sha256 = digest.sha256;
    if (waitBox.isCancelled()) {
        waitBox.finish();
        record.result = QStringLiteral("cancelled");
        Outcome outcome;
        outcome.kind = Outcome::Cancelled;
        outcome.text = withRecord(tr("The upload was cancelled before connect.bat started; nothing "
                                     "was sent to the panel."),
                                  recordUpload());
        return outcome;
    }
    waitBox.showProgress(tr("connect.bat started."));

    // The attempt is in the log before anything is sent: an upload cut
    // short by the program's end (killed, crashed, the power gone) leaves
    // this record without its result, and the panel may hold part of the
    // binary.
    QString startNotRecorded;
    if (QFileInfo(program).isFile()) {
        record.result = QStringLiteral("started");
        startNotRecorded = recordUpload(Started);
    }

    // What the script says it does goes to the waiting box. It gets what
    // the log records of the binary, to check the copy it delivers: only
    // values of the program's own making, digits and hex letters, which a
    // batch file cannot take for commands.
    ProgramJob script(program, arguments, runLimits);
    script.setEnvironmentValue(QStringLiteral("UPLOAD_SHA256"), digest.sha256);
    script.setEnvironmentValue(QStringLiteral("UPLOAD_SIZE"),
                               digest.size < 0 ? QString() : QString::number(digest.size));
    WaitLoop wait([&script] { return script.isFinished(); });
    wait.setBox(&waitBox, [&script] { script.cancel(); });
    wait.setProgress([&] {
        const QString line = script.lastLine();
        if (!line.isEmpty())
            waitBox.showProgress(line);
    });
    wait.checkOn(&script, &ProgramJob::finished);
    script.start();
    wait.exec();
    const ProgramRun run = script.result();

    waitBox.finish();

    record.setEnding(run);
    QString notRecorded = recordUpload();
    if (notRecorded.isEmpty())
        notRecorded = startNotRecorded;

    Outcome outcome;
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
BinaryUpload::Outcome BinaryUpload::refused(const QString &result, const QString &text)
{
    record.result = QStringLiteral("not started: ") + result;
    Outcome outcome;
    outcome.kind = Outcome::Failed;
    outcome.text = withRecord(text, recordUpload());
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

// Reads the binary whole on another thread while the window stays alive;
// a binary that takes a while says so in the waiting box, whose Cancel
// stops the reading.
FileDigest BinaryUpload::digestBinary(const QString &path, WaitBox &waitBox)
{
    std::atomic<qint64> read(0);
    std::atomic<bool> cancel(false);
    const qint64 size = QFileInfo(path).size();
    QFutureWatcher<FileDigest> reading;
    WaitLoop wait([&reading] { return reading.isFinished(); });
    wait.setBox(&waitBox, [&cancel] { cancel = true; });
    QElapsedTimer sinceStart;
    sinceStart.start();
    wait.setProgress([&] {
        if (sinceStart.elapsed() >= 200 && size > 0) {
            waitBox.showProgress(tr("Taking the SHA-256 of the binary for the upload log: %1 %")
                                     .arg(qMin<qint64>(100, read * 100 / size)));
        }
    });
    wait.checkOn(&reading, &QFutureWatcher<FileDigest>::finished);
    reading.setFuture(QtConcurrent::run([&] { return FileDigest::of(path, &read, &cancel); }));
    wait.exec();
    return reading.result();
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
