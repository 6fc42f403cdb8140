#ifndef LINESESSION_H
#define LINESESSION_H

#include "binaryupload.h"
#include "diskspace.h"
#include "hmiproject.h"
#include "linefolders.h"
#include "linelock.h"
#include "packagechecks.h"
#include "packagesignature.h"
#include "programrun.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class PackageExtraction;

// One start's work on a line, whatever front end shows it (the window, the
// command line): the line's lock from start-up to the end, the extraction
// of its packages and what it found, the projects, the project handed to
// an upload, and the folders that the end removes.
class LineSession
{
    Q_DECLARE_TR_FUNCTIONS(LineSession)

public:
    LineSession() = default;
    ~LineSession();

    void setLine(const LineFolders &line) { folders = line; }
    const LineFolders &line() const { return folders; }

    // Takes the HMI folder's lock, once, or again while another program
    // holds it; lock() says whether another program holds the line.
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

    // The extraction of the packages that lie in the HMI folder, set up as
    // every start makes it (the trusted keys read once, here); extracted()
    // keeps what it found once it has finished.
    std::unique_ptr<PackageExtraction> extraction();
    void extracted(const PackageExtraction &extraction);
    const PackageChecks &packages() const { return extractedPackages; }
    // The keys this computer trusts, as the extraction read them.
    const PackageSignature::Trust &trust() const { return trustedKeys; }
    bool signaturesRequired() const { return trustedKeys.required; }

    // The direct sub-folders of a folder, in name order ignoring case;
    // links, hidden and system folders are passed over.
    static QStringList subFolders(const QDir &dir);
    static bool containsManifest(const QDir &dir);
    // The HMI folder's projects: its folders that hold a manifest.
    QStringList projects() const;
    // Reads a project's manifest.xml: Read, Incomplete (a manifest that
    // could not be parsed whole), or Unopened, with the system's reason.
    enum ManifestState { Read, Incomplete, Unopened };
    ManifestState readManifest(const QString &name, HmiProject *manifest, QString *error = nullptr) const;
    // The folder of the binary the manifest names.
    QString binaryDirOf(const QString &name, const HmiProject &manifest) const;
    // The project as the upload takes it, with its binary as the manifest
    // names it.
    BinaryUpload::Project project(const QString &name, const QString &binaryDir, const QString &binaryFile) const;
    // What the window's Close removes: the project folders, and the
    // staging folders an extraction could not remove (hidden, so never
    // listed).
    QStringList foldersToRemove() const;
    // What the command line removes at its end: only the project folders
    // the packages of this start placed, and those staging folders. A
    // folder placed by hand, or left from before, stays.
    QStringList foldersThisStartMade() const;
    // The end's first step. Where the line's folder went away (a share that
    // vanished), nothing is removed: a folder in its place is not this
    // start's. The lock is then abandoned, and the text returned says so;
    // it is empty while the line is there.
    QString abandonIfLineIsGone();

private:
    LineFolders folders;
    std::unique_ptr<LineLock> lineLock;
    RunLimits runLimits;
    std::function<DiskSpace(const QString &)> measureDisk = DiskSpace::of;
    PackageChecks extractedPackages;
    PackageSignature::Trust trustedKeys;
};

#endif // LINESESSION_H
