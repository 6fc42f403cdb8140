#include "packageextraction.h"

#include "archivernames.h"
#include "extractionjob.h"
#include "extractionpackage.h"
#include "leftoverremoval.h"
#include "listingjob.h"
#include "packagestaging.h"
#include "runplan.h"
#include "settlingjob.h"
#include "signaturejob.h"

#include <QDateTime>
#include <QDir>
#include <QThread>

// Small packages extracted in one 7-Zip run.
struct PackageExtraction::Batch
{
    QList<int> members;
    std::unique_ptr<ExtractionJob> job;
};

PackageExtraction::PackageExtraction(const QString &archiver, const QString &hmiPath, const QStringList &names,
                                     QObject *parent)
    : Job(parent)
    , archiver(archiver)
    , hmiPath(hmiPath)
    , parallelRuns(defaultParallelRuns())
{
    // Packages that would share a batch folder go alone, each into a
    // folder of its own.
    const QSet<QString> sharing = RunPlan::sharingAFolder(names);
    const QDir dir(hmiPath);
    for (const QString &name : names) {
        std::unique_ptr<Package> package(new Package);
        package->name = name;
        package->path = dir.filePath(name);
        package->alone = sharing.contains(name);
        packages.push_back(std::move(package));
    }
}

PackageExtraction::~PackageExtraction() = default;

// Past 16 runs at once neither Linux nor Wine extracted faster (the bench's
// rows of runs at once on 15 cores); more would only hold more memory and
// more processes.
const int PackageExtraction::maxParallelRuns = 16;

int PackageExtraction::defaultParallelRuns()
{
    return qBound(1, QThread::idealThreadCount(), maxParallelRuns);
}

void PackageExtraction::start()
{
    // Cancelled before it started: nothing is started at all.
    if (cancelled) {
        finishIfDone();
        return;
    }
    // What a start that was killed left in staging goes first, on another
    // thread: it may be a whole package. A check leaves it.
    const QStringList leftovers = placing ? PackageStaging::leftovers(hmiPath) : QStringList();
    if (leftovers.isEmpty()) {
        begin();
        return;
    }
    cleanup.reset(new LeftoverRemoval(leftovers));
    connect(cleanup.get(), &Job::finished, this, [this] {
        cleanup.release()->deleteLater();
        begin();
    });
    cleanup->start();
}

void PackageExtraction::begin()
{
    if (cancelled) {
        finishIfDone();
        return;
    }
    // Measured once: the checks count the space each accepted package
    // will take against what was free before any was extracted.
    disk = measureDisk(hmiPath);
    holdPackages();
    if (trust.required) {
        checkSignatures();
        return;
    }
    startListings();
}

void PackageExtraction::holdPackages()
{
    ExtractionPackage::allowManyHolds();
    for (const auto &package : packages)
        package->open(hmiPath);
}

// Where this computer trusts signing keys, each package is read once for
// its signature before anything of it is listed; those without a good one
// are not extracted.
void PackageExtraction::checkSignatures()
{
    QList<QPair<QString, FileHold *>> held;
    for (const auto &package : packages)
        held.append({package->name, package->hold.get()});
    signing.reset(new SignatureJob(hmiPath, held, trust));
    connect(signing.get(), &Job::finished, this, &PackageExtraction::signaturesChecked);
    signing->start();
}

void PackageExtraction::signaturesChecked()
{
    const QList<PackageSignature::Check> results = signing->result();
    signing.release()->deleteLater();
    for (int i = 0; i < int(packages.size()) && i < results.size(); ++i) {
        Package &package = *packages[i];
        package.signedBy = results.at(i).signedBy;
        if (!results.at(i).refusal.isEmpty() && package.stage == Package::Waiting) {
            checks.refuseExtracted(package.name, results.at(i).refusal);
            package.refusal = results.at(i).refusal;
            package.stage = Package::Refused;
            package.hold.reset();
        }
    }
    startListings();
}

void PackageExtraction::startListings()
{
    if (cancelled) {
        finishIfDone();
        return;
    }
    int waiting = 0;
    for (const auto &package : packages)
        waiting += package->stage == Package::Waiting;
    if (waiting > 1)
        startCombinedListing();
    else
        startRuns();
    finishIfDone();
}

// Says finished() once, when the last run has ended and nothing is left;
// the staging folder goes with it, where it is empty (else Close or the
// next start remove what is left in it).
void PackageExtraction::finishIfDone()
{
    if (isFinished() || !isDone())
        return;
    QStringList batchFolders;
    for (int i = 0; i < int(batches.size()); ++i)
        batchFolders.append(QStringLiteral("b") + QString::number(i));
    staging.removeIfEmpty(batchFolders);
    finish();
}

bool PackageExtraction::isDone() const
{
    if (running > 0 || cleanup || signing)
        return false;
    for (const auto &job : cleanups) {
        if (!job->isFinished())
            return false;
    }
    for (const auto &package : packages) {
        if (!package->isOver())
            return false;
    }
    return true;
}

void PackageExtraction::cancel()
{
    if (cancelled)
        return;
    cancelled = true;
    if (combinedJob)
        combinedJob->cancel();
    // Each run ends at once and reports its end (listingEnded,
    // extractionEnded, batchEnded).
    for (const auto &package : packages) {
        if (package->listingJob)
            package->listingJob->cancel();
        if (package->extractionJob)
            package->extractionJob->cancel();
    }
    for (const auto &batch : batches) {
        if (batch->job)
            batch->job->cancel();
    }
    for (const auto &package : packages) {
        if (package->stage == Package::Waiting || package->stage == Package::Listed
            || package->stage == Package::Accepted)
            package->stage = Package::NotExtracted;
    }
    finishIfDone();
}

// One run lists every package where several wait; one whose name would
// break the list file's lines has every package listed alone.
void PackageExtraction::startCombinedListing()
{
    QStringList paths;
    combinedMembers.clear();
    for (int i = 0; i < int(packages.size()); ++i) {
        if (packages[i]->stage != Package::Waiting)
            continue;
        paths.append(packages[i]->path);
        combinedMembers.append(i);
    }
    combinedJob.reset(new ListingJob(archiver, paths, disk.blockSize, runLimits));
    if (!combinedJob->canStart()) {
        combinedJob.reset();
        startRuns();
        return;
    }
    connect(combinedJob.get(), &Job::finished, this, &PackageExtraction::combinedListingEnded);
    ++running;
    ++started;
    combinedJob->start();
}

// Where the one run ended well and its output is certain, each package is
// checked from its section; otherwise each is listed alone, as a package
// that 7-Zip cannot list (damaged, encrypted) needs for its own reason.
void PackageExtraction::combinedListingEnded()
{
    if (!combinedJob || !combinedJob->isFinished())
        return;
    --running;
    if (!cancelled && combinedJob->isCertain()) {
        // All are decided at once: what goes in which batch does not hang
        // on the order in which runs end.
        batching = true;
        for (int i = 0; i < combinedMembers.size(); ++i) {
            Package &package = *packages[combinedMembers.at(i)];
            package.listing = combinedJob->listing(i);
            package.listingRun = combinedJob->run();
            package.stage = Package::Listed;
        }
        decide();
    }
    combinedJob.release()->deleteLater();
    startRuns();
    finishIfDone();
}

// Fills the free places: an extraction that may start, the earliest
// first, else the next listing.
void PackageExtraction::startRuns()
{
    while (!cancelled && running < parallelRuns) {
        const RunPlan plan(packages, hmiPath, placedFolders);
        int next = -1;
        for (int i = 0; i < int(packages.size()) && next < 0; ++i) {
            if (packages[i]->stage == Package::Accepted && plan.mayStart(i))
                next = i;
        }
        if (next >= 0) {
            // Batches only where the one listing run listed them all.
            const QList<int> batch = batching ? plan.batchFrom(next, qMax(1, parallelRuns - running))
                                              : QList<int>{next};
            if (batch.size() > 1)
                startBatch(batch);
            else
                startExtraction(next);
            continue;
        }
        for (int i = 0; i < int(packages.size()) && next < 0; ++i) {
            if (packages[i]->stage == Package::Waiting)
                next = i;
        }
        if (next < 0)
            return;
        startListing(next);
    }
}

void PackageExtraction::startListing(int index)
{
    Package &package = *packages[index];
    package.stage = Package::Listing;
    package.listingJob.reset(new ListingJob(archiver, package.path, disk.blockSize, runLimits));
    connect(package.listingJob.get(), &Job::finished, this, [this, index] { listingEnded(index); });
    ++running;
    ++started;
    package.listingJob->start();
}

void PackageExtraction::listingEnded(int index)
{
    Package &package = *packages[index];
    if (!package.listingJob || !package.listingJob->isFinished())
        return;
    --running;
    if (cancelled) {
        // A listing writes nothing: the package was simply not extracted.
        package.stage = Package::NotExtracted;
    } else {
        package.listing = package.listingJob->listing();
        package.listingRun = package.listingJob->run();
        package.stage = Package::Listed;
        decide();
    }
    // The job is still inside its signal: it goes once that has returned.
    package.listingJob.release()->deleteLater();
    startRuns();
    finishIfDone();
}

// The checks in name order, as far as the packages have been listed, each
// against the space the accepted packages before it leave free.
void PackageExtraction::decide()
{
    while (decided < int(packages.size())
           && (packages[decided]->stage == Package::Listed || packages[decided]->stage == Package::Refused)) {
        Package &package = *packages[decided];
        ++decided;
        // Refused before its listing: its signature did not hold.
        if (package.stage != Package::Refused)
            package.admit(checks, disk, hmiPath);
    }
}


// One staging folder for the start, with a folder in it for each package
// that 7-Zip makes (on its own thread of work, not the window's): the HMI
// folder itself changes only as projects land.
void PackageExtraction::startExtraction(int index)
{
    Package &package = *packages[index];
    QString error;
    if (!staging.make(hmiPath, &error)) {
        package.failure = error;
        package.stage = Package::Done;
        package.hold.reset();
        return;
    }
    package.staging = staging.path() + QLatin1Char('/') + QString::number(index);
    package.stage = Package::Extracting;
    package.extractionJob.reset(new ExtractionJob(archiver, package.path, package.staging, runLimits));
    // A project folder left from before this start is replaced, not merged
    // into: it goes before 7-Zip writes, into the staging folder.
    QStringList before;
    for (const QString &folder : package.listing.topLevelFolders()) {
        const QFileInfo info(QDir(hmiPath).filePath(folder));
        if (placing && !placedFolders.contains(landingKey(folder)) && (info.exists() || info.isSymLink()))
            before.append(folder);
    }
    if (!before.isEmpty())
        package.extractionJob->setReplaced(hmiPath, before,
                                           staging.path() + QStringLiteral("/.replaced-") + QString::number(index));
    connect(package.extractionJob.get(), &Job::finished, this, [this, index] { extractionEnded(index); });
    ++running;
    package.extractionJob->start();
}

void PackageExtraction::extractionEnded(int index)
{
    Package &package = *packages[index];
    if (!package.extractionJob || !package.extractionJob->isFinished())
        return;
    const ExtractionJob &job = *package.extractionJob;
    const ProgramRun run = job.run();
    --running;
    started += job.archiverStarted();
    if (!job.clearingError().isEmpty()) {
        extractedInPart(index, job.clearingError());
    } else if (!job.archiverStarted()) {
        extractedInPart(index, archiverFailure(run));
    } else if (run.succeeded()) {
        startSettling(index, package.isAsListed(hmiPath)
                                 ? QString()
                                 : tr("it changed while it was extracted (the package file was replaced)"));
    } else if (run.ending() == ProgramRun::NotStarted) {
        // 7-Zip never ran: the package is as it was, and reported with
        // its own reason among those not extracted.
        package.failureDetails = run.report();
        startSettling(index, archiverFailure(run));
    } else {
        // Whatever it wrote stays in its staging folder, which goes; the
        // projects it was to make are not whole.
        extractedInPart(index, archiverFailure(run), run.report());
    }
    package.extractionJob.release()->deleteLater();
    startRuns();
    finishIfDone();
}

void PackageExtraction::extractedInPart(int index, const QString &failure, const QString &details)
{
    Package &package = *packages[index];
    package.failure = failure;
    if (!details.isEmpty())
        package.failureDetails = details;
    checks.extractedInPart(package.name, package.listing, package.failure);
    startSettling(index, package.failure, false);
}

void PackageExtraction::startBatch(const QList<int> &members)
{
    QString error;
    staging.make(hmiPath, &error);
    QStringList paths;
    for (int index : members)
        paths.append(packages[index]->path);
    // Each batch in a folder of its own: a package named "3.hmi" is not
    // given the folder of the package extracted alone beside it as "3".
    const QString folder = staging.path() + QStringLiteral("/b") + QString::number(batches.size());
    std::unique_ptr<Batch> batch(new Batch);
    if (staging.isMade())
        batch->job.reset(new ExtractionJob(archiver, paths, folder, runLimits));
    if (!batch->job || !batch->job->canStart()) {
        // Each goes alone instead.
        for (int index : members)
            packages[index]->alone = true;
        return;
    }
    batch->members = members;
    for (int index : members) {
        Package &package = *packages[index];
        package.stage = Package::Extracting;
        package.batch = int(batches.size());
        package.staging = folder + QLatin1Char('/') + ArchiverNames::folderOf(package.path);
    }
    const int number = int(batches.size());
    connect(batch->job.get(), &Job::finished, this, [this, number] { batchEnded(number); });
    batches.push_back(std::move(batch));
    ++running;
    ++started;
    batches.back()->job->start();
}

// A batch that ended well is settled package by package; one that was
// cancelled ended each of its packages part-way; one that failed tells
// not which package failed, so each is extracted again alone, for its
// own reason.
void PackageExtraction::batchEnded(int number)
{
    Batch &batch = *batches[number];
    if (!batch.job || !batch.job->isFinished())
        return;
    const ProgramRun run = batch.job->run();
    batch.job.release()->deleteLater();
    --running;
    QStringList failedStaging;
    for (int index : qAsConst(batch.members)) {
        Package &package = *packages[index];
        package.batch = -1;
        if (run.succeeded()) {
            startSettling(index, package.isAsListed(hmiPath)
                                     ? QString()
                                     : tr("it changed while it was extracted (the package file was replaced)"));
        } else if (cancelled || run.ending() == ProgramRun::Cancelled) {
            extractedInPart(index, archiverFailure(run), run.report());
        } else {
            failedStaging.append(package.staging);
            package.alone = true;
            package.stage = Package::Accepted;
        }
    }
    if (!failedStaging.isEmpty())
        removeLater(failedStaging);
    startRuns();
    finishIfDone();
}

void PackageExtraction::removeLater(const QStringList &folders)
{
    cleanups.push_back(std::unique_ptr<Job>(new LeftoverRemoval(folders)));
    Job *removal = cleanups.back().get();
    connect(removal, &Job::finished, this, &PackageExtraction::finishIfDone);
    removal->start();
}

void PackageExtraction::startSettling(int index, const QString &refusal, bool refuse)
{
    Package &package = *packages[index];
    package.stage = Package::Settling;
    if (refusal.isEmpty())
        package.settling.reset(new SettlingJob(package.staging, package.listing,
                                               {hmiPath, placedFolders, checks.knownBinaries(), placing}));
    else
        package.settling.reset(new SettlingJob(package.staging, refusal));
    connect(package.settling.get(), &Job::finished, this, [this, index, refuse] { settled(index, refuse); });
    package.settling->start();
}

void PackageExtraction::settled(int index, bool refuse)
{
    Package &package = *packages[index];
    const PackageStaging::Result result = package.settling->result();
    package.settling.release()->deleteLater();
    package.settled(result, refuse, placing, checks, placedFolders);
    startRuns();
    finishIfDone();
}

QStringList PackageExtraction::failures() const
{
    QStringList found;
    for (const auto &package : packages) {
        if (!package->failure.isEmpty())
            found.append(package->name + QStringLiteral(": ") + package->failure);
    }
    return found;
}

QString PackageExtraction::details() const
{
    QStringList found;
    for (const auto &package : packages) {
        if (!package->failureDetails.isEmpty())
            found.append(package->name + QLatin1Char('\n') + package->failureDetails);
    }
    return found.join(QLatin1Char('\n'));
}

QList<PackageExtraction::Outcome> PackageExtraction::outcomes() const
{
    QList<Outcome> found;
    for (const auto &package : packages) {
        Outcome outcome;
        outcome.package = package->name;
        outcome.reason = !package->refusal.isEmpty() ? package->refusal : package->failure;
        if (outcome.reason.isEmpty() && package->stage == Package::NotExtracted)
            outcome.reason = archiverFailure(ProgramRun::cancelledBeforeStart());
        outcome.taken = outcome.reason.isEmpty() && package->stage == Package::Done;
        outcome.signedBy = package->signedBy;
        outcome.folders = package->listing.topLevelFolders();
        found.append(outcome);
    }
    return found;
}

QStringList PackageExtraction::cancelledPackages() const
{
    QStringList found;
    for (const auto &package : packages) {
        if (package->stage == Package::NotExtracted)
            found.append(package->name);
    }
    return found;
}

// "3 of 12 packages done; extracting Conveyor.hmi: 45 %, listing Press.hmi"
QString PackageExtraction::progressText() const
{
    int done = 0;
    int batched = 0;
    QStringList working;
    for (const auto &package : packages) {
        if (package->isOver())
            ++done;
        else if (package->stage == Package::Extracting && package->batch >= 0)
            ++batched;
        else if (!package->workText().isEmpty())
            working.append(package->workText());
    }
    if (batched > 0)
        working.append(tr("extracting %n packages", nullptr, batched));
    QString text = tr("%1 of %n packages done", nullptr, int(packages.size())).arg(done);
    if (combinedJob)
        working.prepend(tr("listing %n packages", nullptr, int(combinedMembers.size())));
    if (signing)
        working.prepend(tr("checking the signatures of %n packages", nullptr, int(packages.size())));
    if (!working.isEmpty())
        text += QStringLiteral("; ") + working.join(QStringLiteral(", "));
    return text;
}
