#ifndef PACKAGECHECKS_H
#define PACKAGECHECKS_H

#include "packagefinding.h"
#include "packagestaging.h"
#include "signer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class PackageListing;
class ProgramRun;

// The checks made on the packages of one start-up, one after the other in
// the order they are extracted: what is refused and why, and which project
// folders are made of more than one extracted package.
class PackageChecks
{
    Q_DECLARE_TR_FUNCTIONS(PackageChecks)

public:
    // Disk space that extracting never takes: what the line's disk keeps
    // free for the program itself and everything else on it.
    static const qint64 freeSpaceMargin = qint64(100) * 1000 * 1000;

    // The reason not to extract the package, or an empty text to extract
    // it. listingFailure says why the listing could not be finished (see
    // listingFailure()), empty when it was; freeBytes is the space free on
    // the HMI folder's disk now, or -1 when the system cannot tell, and
    // neededBytes what extracting the package takes of it (-1: its whole
    // disk size). A listing that ended well is used also when it is empty.
    // streamName: the name 7-Zip gives a stream of the package that has
    // none of its own (a .gz without one), after the path it reads the
    // package by; such a file is named as the package is.
    QString check(const QString &package, const QString &listingFailure, const PackageListing &listing,
                  qint64 freeBytes, qint64 neededBytes = -1, const QString &streamName = QString());
    // The package was extracted: its folders count for mergedFolders(),
    // and are signed by whoever signed it (empty: signatures are off).
    void extracted(const QString &package, const PackageListing &listing, const Signer &signer = Signer());
    // Who signed the packages that made the folder at this start, as the
    // last of them says: empty where none was signed.
    Signer signedByOf(const QString &folder) const { return projectFolders.value(landingKeyOf(folder)).signer; }
    // The package's extraction did not end well (a failure, a cancel): its
    // folders may hold part of it, for the reason given.
    void extractedInPart(const QString &package, const PackageListing &listing, const QString &reason);

    // The package was refused once it was extracted (it changed, or its
    // links lead out), and none of it placed.
    void refuseExtracted(const QString &package, const QString &reason);
    // A folder of the package could not be put in place whole.
    void placedInPart(const QString &package, const QString &folder, const QString &reason);
    // A project folder that a package of this start put in place, whole or
    // in part; placedFolders() names each once, in name order.
    void placed(const QString &folder) { placedNames.insert(landingKeyOf(folder), folder); }
    QStringList placedFolders() const { return placedNames.values(); }
    bool wasPlaced(const QString &folder) const { return placedNames.contains(landingKeyOf(folder)); }

    // The binary of a project folder as the packages of this start held
    // it: its way from the folder, and its digest then. The later package
    // wins where several made the folder.
    struct ExtractedBinary
    {
        QString relativePath;
        FileDigest digest;
        QDateTime extractedAt;
    };
    void binariesExtracted(const QList<PackageStaging::Binary> &binaries, const QDateTime &when);
    // Whether packages of this start made the folder, and its binary then
    // (no digest where they held none).
    bool madeThisStart(const QString &folder) const { return !packagesOf(folder).isEmpty(); }
    ExtractedBinary binaryOf(const QString &folder) const;
    // Folder keys to the binary an earlier package's manifest named there.
    QMap<QString, QString> knownBinaries() const;

    // Each package refused, with why, in the order they were refused.
    QList<PackageFinding> refusals() const { return refused; }
    // "folder: package, package, ..." for each project folder that more
    // than one extracted package holds, in name order of the folders.
    QStringList mergedFolders() const;
    // The extracted packages that hold a project folder, in the order they
    // were extracted.
    QStringList packagesOf(const QString &folder) const;
    // The packages extracted into a project folder only in part, each with
    // the reason, in the order their runs ended.
    struct PartExtraction
    {
        QString package;
        QString reason;
    };
    QList<PartExtraction> extractedInPartInto(const QString &folder) const;

private:
    static QString landingKeyOf(const QString &folder);

    // A project folder as this start's packages made it: its name as the
    // last of them wrote it, the packages extracted into it, who signed the
    // last signed one, its binary (where a package named or held one), and
    // the packages that left only part of themselves in it.
    struct ProjectFolder
    {
        QString name;
        QStringList packages;
        Signer signer;
        bool binaryKnown = false;
        ExtractedBinary binary;
        QList<PartExtraction> parts;
    };

    QList<PackageFinding> refused;
    // Both by landingKey.
    QMap<QString, ProjectFolder> projectFolders;
    QMap<QString, QString> placedNames;
};

// The reason of a package with a name longer than a file system takes,
// which the listing or 7-Zip finds.
QString overlongNameReason();

// Why a listing run cannot be used, or an empty text: 7-Zip ends a listing
// it could not finish with an error code of 2 or more (1 is a warning), or
// it crashed or was cut off.
QString listingFailure(const ProgramRun &run);

// Why a run of the archiver failed, in a few plain words for the user:
// "needs a password", "damaged or incomplete", "no space left on the disk",
// how it was cut off, or 7-Zip's own last line.
QString archiverFailure(const ProgramRun &run);

#endif // PACKAGECHECKS_H
