#include "extractionpackage.h"

#include "archivernames.h"
#include "diskspace.h"
#include "packagechecks.h"

#include <QCoreApplication>
#include <QDateTime>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

void ExtractionPackage::open(const QString &hmiPath)
{
    hold.reset(new FileHold);
    if (!hold->open(hmiPath, name)) {
        hold.reset();
        return;
    }
    identity = hold->identity();
    path = hold->heldPath();
}

bool ExtractionPackage::isAsListed(const QString &hmiPath) const
{
    FileHold now;
    return identity.size >= 0 && (!hold || hold->identity() == identity) && now.open(hmiPath, name)
           && now.identity() == identity;
}

void ExtractionPackage::allowManyHolds()
{
#ifndef Q_OS_WIN
    struct rlimit limit;
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
#endif
}

void ExtractionPackage::admit(PackageChecks &checks, DiskSpace &disk, const QString &hmiPath)
{
    if (listingRun.ending() == ProgramRun::NotStarted) {
        // Without an archiver there is nothing to extract with either;
        // nothing of the package was touched.
        refusal = archiverFailure(listingRun);
        checks.refuseExtracted(name, refusal);
        failureDetails = listingRun.report();
        stage = Done;
        return;
    }
    const QString unlisted = listingFailure(listingRun);
    // What it adds beyond the files it replaces: folders left from an
    // earlier start that did not end with Close give their blocks back.
    qint64 needed = listing.diskSize();
    if (disk.bytesAvailable >= 0 && needed != PackageListing::tooLarge)
        needed = qMax<qint64>(0, needed - listing.replacedDiskSize(hmiPath));
    refusal = checks.check(name, unlisted, listing, disk.bytesAvailable, needed, ArchiverNames::folderOf(path));
    if (!refusal.isEmpty()) {
        if (!unlisted.isEmpty())
            failureDetails = listingRun.report();
        stage = Refused;
        return;
    }
    if (disk.bytesAvailable >= 0)
        disk.bytesAvailable -= needed;
    stage = Accepted;
}

void ExtractionPackage::settled(const PackageStaging::Result &result, bool refuse, bool placing,
                                PackageChecks &checks, QSet<QString> &placedFolders)
{
    hold.reset();
    stage = Done;
    if (!result.refusal.isEmpty()) {
        if (refuse) {
            checks.refuseExtracted(name, result.refusal);
            refusal = result.refusal;
        }
        return;
    }
    checks.binariesExtracted(result.binaries, QDateTime::currentDateTime());
    checks.extracted(name, listing, signedBy);
    for (const QString &folder : listing.topLevelFolders()) {
        if (!placing)
            continue;
        // A folder put in place only in part is this start's all the
        // same: what lies there now came from the package.
        checks.placed(folder);
        if (result.notPlaced.contains(folder))
            checks.placedInPart(name, folder, result.notPlaced.value(folder));
        else
            placedFolders.insert(landingKey(folder));
    }
}

QString ExtractionPackage::workText() const
{
    if (stage == Listing)
        return QCoreApplication::translate("PackageExtraction", "listing %1").arg(name);
    if (stage == Settling)
        return QCoreApplication::translate("PackageExtraction", "checking %1").arg(name);
    if (stage != Extracting || batch >= 0 || !extractionJob || !extractionJob->archiverStarted())
        return QString();
    const int percent = extractionJob->percent();
    return percent < 0 ? QCoreApplication::translate("PackageExtraction", "extracting %1").arg(name)
                       : QCoreApplication::translate("PackageExtraction", "extracting %1: %2 %").arg(name).arg(percent);
}
