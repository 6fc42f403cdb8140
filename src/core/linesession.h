#ifndef LINESESSION_H
#define LINESESSION_H

#include "binaryupload.h"
#include "diskspace.h"
#include "extractionreport.h"
#include "folderremoval.h"
#include "hmiproject.h"
#include "jobrunner.h"
#include "linefolders.h"
#include "linelock.h"
#include "packagechecks.h"
#include "packageextraction.h"
#include "packagesignature.h"
#include "programrun.h"
#include "runlimits.h"
#include "signer.h"
#include "uploadrecord.h"
#include "uploadresult.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// One start's whole work on a line, whatever front end shows it (the
// window, the command line): the line opened and its lock held from
// start-up to the end, the extraction of its packages and what it found,
// the projects, a project's details, the upload, and the folders that the
// end removes. Long work runs in the front end's wait (a JobRunner); the
// front ends show what the session found and says, and do none of its
// work themselves.
class LineSession
{
    Q_DECLARE_TR_FUNCTIONS(LineSession)

public:
    LineSession() = default;
    ~LineSession();

    // The line by the name it was started with, and the HMI folder given
    // for it, which stays its folder whatever name comes after (the window
    // is given both); or the line's folders at once (the command line).
    void setLineName(const QString &name);
    void setHmiFolder(const QString &path);
    void setLine(const LineFolders &line) { folders = line; }
    const LineFolders &line() const { return folders; }

    // Opens the line: its folders noted as they are now, then its lock
    // taken; the lock says whether another program holds the line.
    LineLock &open();
    // Takes the HMI folder's lock, once, or again while another program
    // holds it (LineWait); lock() is the lock as last taken.
    LineLock &takeLock();
    LineLock *lock() const { return lineLock.get(); }
    // The lock let go of at the end; abandoned where the line's folder is
    // gone (nothing is removed where another folder may lie now).
    void releaseLock() { lineLock.reset(); }
    void abandonLock();

    // How long outside programs may run, and how the disk's free space is
    // measured; tests set their own.
    void setLimits(const RunLimits &limits) { runLimits = limits; }
    const RunLimits &limits() const { return runLimits; }
    void setDiskSpace(const std::function<DiskSpace(const QString &)> &measure) { measureDisk = measure; }

    // The keys this computer trusts, read once: by the extraction, or
    // before it where a front end says first whether they are required.
    const PackageSignature::Trust &readTrust();
    const PackageSignature::Trust &trust() const { return trustedKeys; }
    bool signaturesRequired() const { return trustedKeys.required; }

    // Extracts the packages that lie in the HMI folder, as one job run in
    // the front end's wait. Placing puts the projects in place; a check
    // extracts into staging only and leaves the line as it was. What it
    // found stays: which packages made each project folder and who signed
    // them, what became of each package, and the report for the user.
    enum Placing { Place, CheckOnly };
    void extract(const JobRunner &runJob, Placing placing = Place);
    const PackageChecks &packages() const { return extractedPackages; }
    const QList<PackageExtraction::Outcome> &outcomes() const { return packageOutcomes; }
    const ExtractionReport &extractionReport() const { return report; }
    // Whether a package that was not taken would have made the project:
    // its listing names the folder, or, not listed (damaged), it bears
    // its name.
    bool isAmongRefused(const QString &project) const;

    // The direct sub-folders of a folder, in name order ignoring case;
    // links, hidden and system folders are passed over.
    static QStringList subFolders(const QDir &dir);
    static bool containsManifest(const QDir &dir);
    // The HMI folder's projects: its folders that hold a manifest, listed
    // through the folder the start holds, whatever now lies at its name.
    QStringList projects() const;
    // The project of that name, as the file system compares names; empty
    // where the line has none.
    QString findProject(const QString &name) const;
    // Whether a folder of that name in the HMI folder is a link.
    bool isLinkedFolder(const QString &name) const;

    // A project's details as its manifest.xml gives them: Read, Incomplete
    // (a manifest that could not be parsed whole: what was read), or
    // Unopened, with the system's reason; where its pictures lie, its
    // binary's folder and file name as the manifest names them, and who
    // signed its package. The project whose manifest was read whole last
    // is the one an upload takes (uploadProject()); a manifest that could
    // not be opened leaves that as it was.
    enum ManifestState { Read, Incomplete, Unopened };
    struct Details
    {
        ManifestState state = Unopened;
        QString error;
        HmiProject manifest;
        QString imagesFolder;
        QString binaryDir;
        QString binaryFile;
        Signer signer;
    };
    Details details(const QString &name);
    QString uploadProject() const { return detailedProject; }

    // Who asked for an upload where another program hands it on, and
    // where connect.bat's output goes as it prints it (a console).
    void setOperator(const QString &name) { operatorName = name; }
    void setScriptOutput(const ProgramRun::Output &output) { scriptOutput = output; }
    // Uploads the project's binary, each job in the front end's wait, and
    // records how it went. A project other than uploadProject() is
    // refused on the record: its manifest could not be read.
    BinaryUpload::Outcome upload(const QString &name, const JobRunner &runJob);
    // Records an upload refused before its checks, for the reason given.
    BinaryUpload::Outcome refuseUpload(const QString &name, const UploadResult &reason);
    // What Upload would find, without a record.
    BinaryUpload::Inspection inspect(const QString &name, const JobRunner &runJob) const;
    // The record of the last upload, as written (or as it would have been).
    const UploadRecord &lastRecord() const { return record; }

    // The end: which folders it removes. The window's Close removes every
    // project folder; the command line only those this start's packages
    // placed; a check none. Nothing where another program holds the line,
    // nor where the line's folder went away (then with the text that says
    // so, and the lock abandoned).
    enum Removing { EveryFolder, FoldersThisStartMade, NoFolder };
    struct Ending
    {
        bool removes = false;
        QString lineGone;
        QStringList folders;
    };
    Ending ending(Removing removing);
    // Removes the folders one at a time, each as a job in the front end's
    // wait, tells removed() how each went and how many are left, then lets
    // go of the lock.
    using Removed = std::function<void(const QString &folder, const FolderRemoval &removal, int left)>;
    void removeFolders(const QStringList &names, const JobRunner &runJob, const Removed &removed);
    // What the window's Close removes: the project folders, and the
    // staging folders an extraction could not remove (hidden, so never
    // listed).
    QStringList foldersToRemove() const;
    // What the command line removes at its end: only the project folders
    // the packages of this start placed, and those staging folders. A
    // folder placed by hand, or left from before, stays.
    QStringList foldersThisStartMade() const;
    // Where the line's folder went away (a share that vanished), nothing is
    // removed: a folder in its place is not this start's. The lock is then
    // abandoned, and the text returned says so; it is empty while the line
    // is there.
    QString abandonIfLineIsGone();

private:
    QStringList stagingLeftovers() const;
    BinaryUpload::Project project(const QString &name) const;
    void prepare(BinaryUpload &upload) const;

    LineFolders folders;
    // The HMI folder given apart from the line's name.
    QString givenHmiFolder;
    std::unique_ptr<LineLock> lineLock;
    RunLimits runLimits;
    std::function<DiskSpace(const QString &)> measureDisk = DiskSpace::of;
    PackageSignature::Trust trustedKeys;
    bool trustRead = false;
    PackageChecks extractedPackages;
    QList<PackageExtraction::Outcome> packageOutcomes;
    ExtractionReport report;
    // The project whose manifest was read whole last (empty after one read
    // in part), and the binary its manifest named.
    QString detailedProject;
    QString binaryDir;
    QString binaryFile;
    QString operatorName;
    ProgramRun::Output scriptOutput;
    UploadRecord record;
};

#endif // LINESESSION_H
