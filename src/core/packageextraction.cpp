#include "packageextraction.h"

#include "archivernames.h"
#include "extractionjob.h"
#include "extractionpackages.h"
#include "leftoverremoval.h"
#include "listingjob.h"
#include "packagestaging.h"
#include "listingruns.h"
#include "runplan.h"
#include "settlingjob.h"
#include "signaturejob.h"
#include "trace.h"

#include <QDateTime>
#include <QDir>
#include <QThread>

#include <tuple>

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
    , packages(hmiPath, names)
{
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
    traceBegin = Trace::now();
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
    packages.open();
    if (trust.required) {
        checkSignatures();
        return;
    }
    startListings();
}

// Where this computer trusts signing keys, each package is read once for
// its signature before anything of it is listed; those without a good one
// are not extracted.
void PackageExtraction::checkSignatures()
{
    signing.reset(new SignatureJob(hmiPath, packages.holds(), trust));
    connect(signing.get(), &Job::finished, this, &PackageExtraction::signaturesChecked);
    signing->start();
}

void PackageExtraction::signaturesChecked()
{
    const QList<PackageSignature::Check> results = signing->result();
    signing.release()->deleteLater();
    packages.signaturesChecked(results, checks);
    startListings();
}

void PackageExtraction::startListings()
{
    if (cancelled) {
        finishIfDone();
        return;
    }
    if (packages.inStage(Package::Waiting).size() > 1)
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
    staging.removeIfEmpty(int(batches.size()));
    if (Trace::isOn())
        Trace::step("extraction", traceBegin, QString::number(packages.size()));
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
    return packages.areOver();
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
    for (const auto &batch : batches) {
        if (batch->job)
            batch->job->cancel();
    }
    packages.cancel();
    finishIfDone();
}

// Where several wait, they are listed several in a run, a few runs side
// by side. A package whose name would break the list file's lines has
// every package listed alone.
void PackageExtraction::startCombinedListing()
{
    combinedMembers = packages.inStage(Package::Waiting);
    QStringList paths;
    for (int index : qAsConst(combinedMembers))
        paths.append(packages[index].path);
    combinedJob.reset(new ListingRuns(archiver, paths, ListingRuns::runsFor(int(paths.size()), parallelRuns),
                                      disk.blockSize, runLimits));
    if (!combinedJob->canStart()) {
        combinedJob.reset();
        startRuns();
        return;
    }
    connect(combinedJob.get(), &Job::finished, this, [this] {
        // The job is still inside its signal: it goes once that has returned.
        ListingRuns *job = combinedJob.release();
        job->deleteLater();
        listed(combinedMembers, job->isCertain(), true,
               [job](int i) { return std::make_pair(job->listing(i), job->run(i)); });
    });
    ++running;
    ++started;
    combinedJob->start();
}

// Where the runs ended well and their output is certain, each package is
// checked from its section; otherwise each is listed alone, as a package
// that 7-Zip cannot list (damaged, encrypted) needs for its own reason. A
// listing of its own is always taken: the checks judge how it ended.
void PackageExtraction::listed(const QList<int> &members, bool certain, bool combined,
                               const std::function<std::pair<PackageListing, ProgramRun>(int)> &section)
{
    --running;
    const bool taken = !cancelled && certain;
    for (int i = 0; i < members.size(); ++i) {
        Package &package = packages[members.at(i)];
        if (taken) {
            std::tie(package.listing, package.listingRun) = section(i);
            package.stage = Package::Listed;
        } else if (cancelled && package.stage == Package::Listing) {
            // A listing writes nothing: the package was simply not extracted.
            package.stage = Package::NotExtracted;
        }
    }
    // All listed together are decided at once: what goes in which batch
    // does not hang on the order in which runs end.
    batching = batching || (taken && combined);
    if (taken)
        packages.decide(checks, disk);
    startRuns();
    finishIfDone();
}

// Fills the free places: an extraction that may start, the earliest
// first, else the next listing.
void PackageExtraction::startRuns()
{
    while (!cancelled && running < parallelRuns) {
        const RunPlan plan(packages.list(), hmiPath, placedFolders);
        const int next = plan.first();
        if (next >= 0) {
            const QList<int> run
                = plan.runFrom(next, parallelRuns - running, RunPlan::maxBatchRuns - batchRuns, batching);
            if (run.isEmpty())
                return;
            if (run.size() > 1)
                startBatch(run);
            else
                startExtraction(next);
            continue;
        }
        const QList<int> waiting = packages.inStage(Package::Waiting);
        if (waiting.isEmpty())
            return;
        startListing(waiting.first());
    }
}

void PackageExtraction::startListing(int index)
{
    Package &package = packages[index];
    package.stage = Package::Listing;
    package.listingJob.reset(new ListingJob(archiver, package.path, disk.blockSize, runLimits));
    connect(package.listingJob.get(), &Job::finished, this, [this, index] {
        ListingJob *job = packages[index].listingJob.release();
        job->deleteLater();
        listed({index}, job->isCertain(), false, [job](int) { return std::make_pair(job->listing(), job->run()); });
    });
    ++running;
    ++started;
    package.listingJob->start();
}

// One staging folder for the start, with a folder in it for each package
// that 7-Zip makes (on its own thread of work, not the window's): the HMI
// folder itself changes only as projects land.
void PackageExtraction::startExtraction(int index)
{
    Package &package = packages[index];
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
    // A project folder left from before this start goes before 7-Zip
    // writes, into the staging folder.
    const QStringList before = placing ? package.foldersFromBefore(hmiPath, placedFolders) : QStringList();
    if (!before.isEmpty())
        package.extractionJob->setReplaced(hmiPath, before,
                                           staging.path() + QStringLiteral("/.replaced-") + QString::number(index));
    connect(package.extractionJob.get(), &Job::finished, this, [this, index] { extractionEnded(index); });
    ++running;
    package.extractionJob->start();
}

void PackageExtraction::extractionEnded(int index)
{
    Package &package = packages[index];
    if (!package.extractionJob || !package.extractionJob->isFinished())
        return;
    --running;
    started += package.extractionJob->archiverStarted();
    const Package::Next next = package.extracted(*package.extractionJob, hmiPath, checks);
    startSettling(index, next.refusal, next.refuse);
    package.extractionJob.release()->deleteLater();
    startRuns();
    finishIfDone();
}

void PackageExtraction::startBatch(const QList<int> &members)
{
    QString error;
    staging.make(hmiPath, &error);
    QStringList paths;
    for (int index : members)
        paths.append(packages[index].path);
    const QString folder = staging.batchFolder(int(batches.size()));
    std::unique_ptr<Batch> batch(new Batch);
    if (staging.isMade())
        batch->job.reset(new ExtractionJob(archiver, paths, folder, runLimits));
    if (!batch->job || !batch->job->canStart()) {
        // Each goes alone instead.
        for (int index : members)
            packages[index].alone = true;
        return;
    }
    batch->members = members;
    for (int index : members) {
        Package &package = packages[index];
        package.stage = Package::Extracting;
        package.batch = int(batches.size());
        package.staging = folder + QLatin1Char('/') + ArchiverNames::folderOf(package.path);
    }
    const int number = int(batches.size());
    connect(batch->job.get(), &Job::finished, this, [this, number] { batchEnded(number); });
    batches.push_back(std::move(batch));
    ++running;
    ++batchRuns;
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
    --batchRuns;
    QStringList failedStaging;
    for (int index : qAsConst(batch.members)) {
        Package::Next next;
        if (packages[index].extractedInBatch(run, cancelled, hmiPath, checks, &next))
            startSettling(index, next.refusal, next.refuse);
        else
            failedStaging.append(packages[index].staging);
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
    Package &package = packages[index];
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
    Package &package = packages[index];
    const PackageStaging::Result result = package.settling->result();
    package.settling.release()->deleteLater();
    package.settled(result, refuse, placing, checks, placedFolders);
    startRuns();
    finishIfDone();
}

// "3 of 12 packages done; extracting Conveyor.hmi: 45 %, listing Press.hmi"
QString PackageExtraction::progressText() const
{
    QStringList first;
    if (signing)
        first.append(tr("checking the signatures of %n packages", nullptr, packages.size()));
    if (combinedJob)
        first.append(tr("listing %n packages", nullptr, int(combinedMembers.size())));
    return packages.progressText(first);
}
