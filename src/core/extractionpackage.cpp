/*
 * Carries one package through its stages and turns each way it can end into a reason for the user
 * and an entry in the checks. open() notes the file's identity, admit() judges the listing and
 * sets disk space apart, extracted() or extractedInBatch() judges 7-Zip's run, and settled()
 * records what staging made of it. outcome() then reads the result from stage, refusal and
 * failure, so each path has to leave these three consistent.
 */
#include "extractionpackage.h"

#include "archivernames.h"
#include "diskspace.h"
#include "packagechecks.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

void ExtractionPackage::open(const QString &hmiPath)
{
    hold.reset(new FileHold);
    // A package that cannot be held keeps the identity and path it had; isAsListed() says no to an
    // identity with a negative size.
    if (!hold->open(hmiPath, name)) {
        hold.reset();
        return;
    }
    identity = hold->identity();
    path = hold->heldPath();
}

bool ExtractionPackage::isAsListed(const QString &hmiPath) const
{
    // The name is opened afresh because the hold alone would not show that another file has taken
    // the package's name. Both must match the identity noted by open(); without a hold, the fresh
    // opening decides alone.
    FileHold now;
    return identity.size >= 0 && (!hold || hold->identity() == identity) && now.open(hmiPath, name)
           && now.identity() == identity;
}

QStringList ExtractionPackage::foldersFromBefore(const QString &hmiPath, const QSet<QString> &placed) const
{
    QStringList before;
    for (const QString &folder : listing.topLevelFolders()) {
        // exists() follows links, so a link whose target is gone counts as missing; isSymLink()
        // finds it, as it still occupies the name.
        const QFileInfo info(QDir(hmiPath).filePath(folder));
        if (!placed.contains(landingKey(folder)) && (info.exists() || info.isSymLink()))
            before.append(folder);
    }
    return before;
}

QString ExtractionPackage::changedSinceListed(const QString &hmiPath) const
{
    if (isAsListed(hmiPath))
        return QString();
    return QCoreApplication::translate("PackageExtraction",
                                       "it changed while it was extracted (the package file was replaced)");
}

ExtractionPackage::Next ExtractionPackage::extracted(const ExtractionJob &job, const QString &hmiPath,
                                                        PackageChecks &checks)
{
    const ProgramRun run = job.run();
    // Asked before archiverStarted(), which is false here too: otherwise a folder that could not
    // be moved would be reported as a cancellation.
    if (!job.clearingError().isEmpty())
        return extractedInPart(job.clearingError(), QString(), checks);
    if (!job.archiverStarted())
        return extractedInPart(archiverFailure(run), QString(), checks);
    if (run.succeeded())
        return {changedSinceListed(hmiPath)};
    if (run.ending() == ProgramRun::NotStarted) {
        // 7-Zip never ran: the package is as it was, and reported with its
        // own reason among those not extracted.
        failureDetails = run.report();
        return {archiverFailure(run)};
    }
    // Whatever it wrote stays in its staging folder, which goes; the
    // projects it was to make are not whole.
    return extractedInPart(archiverFailure(run), run.report(), checks);
}

bool ExtractionPackage::extractedInBatch(const ProgramRun &run, bool cancelled, const QString &hmiPath,
                                         PackageChecks &checks, Next *next)
{
    // The package leaves the batch whatever the result, and workText() may name it again once it
    // is extracted alone.
    batch = -1;
    if (run.succeeded()) {
        *next = {changedSinceListed(hmiPath)};
        return true;
    }
    if (cancelled || run.ending() == ProgramRun::Cancelled) {
        *next = extractedInPart(archiverFailure(run), run.report(), checks);
        return true;
    }
    // The one result of a shared run does not say which package spoiled it, so this one goes back
    // to Accepted to be extracted alone. False tells the caller that next was not filled in.
    alone = true;
    stage = Accepted;
    return false;
}

ExtractionPackage::Next ExtractionPackage::extractedInPart(const QString &reason, const QString &details,
                                                              PackageChecks &checks)
{
    failure = reason;
    // Empty details leave those noted earlier in place.
    if (!details.isEmpty())
        failureDetails = details;
    checks.extractedInPart(name, listing, failure);
    return {failure, false};
}

PackageOutcome ExtractionPackage::outcome() const
{
    PackageOutcome outcome;
    outcome.package = name;
    outcome.reason = !refusal.isEmpty() ? refusal : failure;
    // A package that was never extracted and has no reason of its own is reported as cancelled
    // before its start.
    if (outcome.reason.isEmpty() && stage == NotExtracted)
        outcome.reason = archiverFailure(ProgramRun::cancelledBeforeStart());
    // Done alone is not enough, as admit() and settled() also set it for packages they refuse.
    outcome.taken = outcome.reason.isEmpty() && stage == Done;
    outcome.signer = signer;
    outcome.folders = listing.topLevelFolders();
    return outcome;
}

void ExtractionPackage::allowManyHolds()
{
#ifndef Q_OS_WIN
    struct rlimit limit;
    // Each hold keeps a file open, so many packages can reach the soft limit on open files. A
    // process may raise that to the hard limit without privileges; if a call fails, the old limit
    // stays.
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
    // A package of 500 bytes that replaces 200 needs 300, and one that replaces 700 needs 0, not
    // -200. tooLarge is a marker and not a size, so nothing is subtracted from it.
    if (disk.bytesAvailable >= 0 && needed != PackageListing::tooLarge)
        needed = qMax<qint64>(0, needed - listing.replacedDiskSize(hmiPath));
    refusal = checks.check(name, unlisted, listing, disk.bytesAvailable, needed, ArchiverNames::folderOf(path));
    if (!refusal.isEmpty()) {
        // Only a failed listing has a program report to show; the other refusals are explained by
        // their text.
        if (!unlisted.isEmpty())
            failureDetails = listingRun.report();
        stage = Refused;
        return;
    }
    // Set apart at once, so that the next package admitted against the same disk sees what is
    // left: 1000 free less 300 needed leaves 700.
    if (disk.bytesAvailable >= 0)
        disk.bytesAvailable -= needed;
    stage = Accepted;
}

void ExtractionPackage::settled(const PackageStaging::Result &result, bool refuse, bool placing,
                                PackageChecks &checks, QSet<QString> &placedFolders)
{
    // Released before the result is looked at, so that a refused package does not keep its file
    // open either.
    hold.reset();
    stage = Done;
    if (!result.refusal.isEmpty()) {
        // Without refuse the reason is not passed on, and outcome() gives the failure noted
        // before, if there is one.
        if (refuse) {
            checks.refuseExtracted(name, result.refusal);
            refusal = result.refusal;
        }
        return;
    }
    checks.binariesExtracted(result.binaries, QDateTime::currentDateTime());
    checks.extracted(name, listing, signer);
    for (const QString &folder : listing.topLevelFolders()) {
        if (!placing)
            continue;
        // A folder put in place only in part is this start's all the
        // same: what lies there now came from the package.
        checks.placed(folder);
        // A folder placed in part stays out of placedFolders, so foldersFromBefore(), given that
        // set, still lists it as one to move aside.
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
    // A package in a batch shows no text of its own, as the run's percentage covers the whole
    // batch.
    if (stage != Extracting || batch >= 0 || !extractionJob || !extractionJob->archiverStarted())
        return QString();
    const int percent = extractionJob->percent();
    return percent < 0 ? QCoreApplication::translate("PackageExtraction", "extracting %1").arg(name)
                       : QCoreApplication::translate("PackageExtraction", "extracting %1: %2 %").arg(name).arg(percent);
}
