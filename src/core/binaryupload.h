#ifndef BINARYUPLOAD_H
#define BINARYUPLOAD_H

#include "filehold.h"
#include "jobrunner.h"
#include "linefolders.h"
#include "packagechecks.h"
#include "programrun.h"
#include "signer.h"
#include "uploadlog.h"
#include "uploadresult.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Job;

// The upload of one project's binary to the panel, from the press on
// Upload to what the user is told, in three steps: the checks (which
// either refuse the upload with a reason or say what is to be sent), the
// jobs (the binary's SHA-256 for the log, then connect.bat), run in the
// front end's wait, and the record in the line's upload log. The clock and
// the record's time start when it is made, at the press.
class BinaryUpload
{
    Q_DECLARE_TR_FUNCTIONS(BinaryUpload)

public:
    // The project as its manifest was read.
    struct Project
    {
        QString name;        // the project folder's name
        QString binaryDir;   // the binary's folder, as composed from the manifest
        QString binaryFile;  // the binary's file name, as the manifest gives it
        QStringList packages; // the packages that made the project's folder
        // The packages whose extraction into it did not end well, and why.
        QList<PackageChecks::PartExtraction> extractedInPart;
        // Whether packages of this start made the folder, and the binary
        // as they held it: what is sent must still be that binary.
        bool madeThisStart = false;
        PackageChecks::ExtractedBinary extracted;
        // This computer requires signed packages, and who signed the
        // project's (empty: none of this start made it).
        bool signaturesRequired = false;
        Signer signer;
    };

    // What the user is told: a success, a failure or a warning, with the
    // text and what "Show Details..." shows; the result as recorded, and
    // where the record could not be written, the line that says so (the
    // text ends with it).
    struct Outcome
    {
        enum Kind {
            Uploaded,
            Failed,    // the script failed, crashed, or the binary changed meanwhile
            Cancelled,
            Refused,   // never started: the checks refused it
            CutOff     // the script was cut off by a limit
        };
        Kind kind = Failed;
        UploadResult result;
        QString text;
        QString details;
        QString notRecorded;
    };

    explicit BinaryUpload(const LineFolders &line);

    // What the waiting box says while the jobs run.
    static QString waitingText();

    // How long connect.bat may run.
    void setLimits(const RunLimits &limits) { runLimits = limits; }

    // Where the script's output goes as it prints it, beside the front
    // end's wait (a console shows it).
    void setScriptOutput(const ProgramRun::Output &output) { scriptOutput = output; }

    // Uploads the project's binary and records how it went.
    Outcome run(const Project &project, const JobRunner &runJob);

    // What Upload would find before it starts the script, without a
    // record: why it would refuse the project (empty where it would send
    // it) and what its box would say, and the binary's size and SHA-256
    // where it was read.
    struct Inspection
    {
        // The binary as the log names it, from the HMI folder.
        QString binary;
        UploadResult refusal;
        QString refusalText;
        qint64 size = -1;
        QString sha256;
    };
    Inspection inspect(const Project &project, const JobRunner &runJob) const;

    // Records an upload that may not start for a reason found before the
    // checks (its manifest could not be read, its folder is a link).
    Outcome refuse(const Project &project, const UploadResult &reason);

    // Who asked for the upload, where another program hands it on (an MES
    // user); recorded beside the account that ran it.
    void setOperator(const QString &name) { record.operatorName = name; }
    // The record as last written (or, for an upload not recorded, as it
    // would have been).
    const UploadRecord &lastRecord() const { return record; }

private:
    // What the checks let through: the binary, held open from the checks
    // to the script's end, its way from the project's folder, and the
    // script's command.
    struct Transfer
    {
        std::unique_ptr<FileHold> binary;
        QString relativePath;
        QString program;
        QStringList arguments;
    };
    // Why the upload may not start, and what its box says.
    struct Refusal
    {
        UploadResult result;
        QString text;
        bool isEmpty() const { return result.isEmpty(); }
    };

    Refusal check(const Project &project, Transfer *transfer) const;
    static Refusal notExtractedWhole(const Project &project);
    Refusal hold(const Project &project, const QString &binaryPath, Transfer *transfer) const;
    QString binaryAsRecorded(const Project &project) const;
    static Refusal notAsExtracted(const Project &project, const QString &relativePath, const FileDigest &digest);
    Outcome send(const Project &project, const Transfer &transfer, const JobRunner &runJob);
    static bool changedDuring(const Transfer &transfer, const FileHold::Identity &before);
    Outcome ended(const ProgramRun &run, bool swapped, const QString &notRecorded) const;
    Outcome refused(const Refusal &refusal);
    void setResult(const UploadResult &result);
    static bool liesInside(const QString &path, const QString &folder);
    // The record of the upload as it starts (without its seconds), or of
    // how it ended.
    enum Moment { Started, Ended };
    QString recordUpload(Moment moment = Ended);
    Outcome outcome(Outcome::Kind kind, const QString &text, const QString &notRecorded,
                    const QString &details = QString()) const;

    LineFolders folders;
    RunLimits runLimits;
    ProgramRun::Output scriptOutput;
    UploadRecord record;
    UploadResult result;
    // From the press on Upload: the record's seconds.
    QElapsedTimer sincePress;
};

#endif // BINARYUPLOAD_H
