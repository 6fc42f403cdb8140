#include "packageextraction.h"

#include "filehold.h"
#include "folderhold.h"
#include "folderremoval.h"
#include "packagestaging.h"
#include "packagesignature.h"
#include "threadjob.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <QtConcurrent>

#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

namespace {

// 7-Zip reads "*" and "?" in the package names it is given as wildcards
// (Linux file names may hold them): a package named "*.hmi" would stand
// for every package, the refused ones too. Each name means that one file.
QString noWildcards()
{
    return QStringLiteral("-spd");
}

// 7-Zip's "*" in "-o": the package's name without its last extension, or
// with "~" after it where it has none (a held package's descriptor).
QString archiveFolderName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name + QLatin1Char('~');
}

// Every package is held open from its check to its extraction's end: a
// line of many packages needs more descriptors than Linux gives a
// program at first, and may have as many as the system allows it.
void allowManyHolds()
{
#ifndef Q_OS_WIN
    struct rlimit limit;
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
#endif
}

} // namespace

struct PackageExtraction::Package
{
    // NotExtracted: never extracted because the work was cancelled.
    // Settling: extracted into its staging folder, being compared with its
    // listing and put in place.
    enum Stage { Waiting, Listing, Listed, Refused, Accepted, Extracting, Settling, Done, NotExtracted };

    QString name;
    QString path;
    Stage stage = Waiting;
    PackageListing listing;
    ProgramRun listingRun;
    std::unique_ptr<ProgramJob> job;
    // The package as it was when it was listed; on Windows held so from
    // then to its extraction's end.
    std::unique_ptr<FileHold> hold;
    FileHold::Identity identity;
    QString staging;
    std::unique_ptr<ThreadJob<PackageStaging::Result>> settling;
    // Folders from before this start moved aside for it.
    std::unique_ptr<ThreadJob<QString>> clearing;
    // Who signed it, where signatures are checked.
    QString signedBy;
    // The batch it is extracted in, or -1; extracted alone after its batch
    // failed, or because another package would share its batch folder.
    int batch = -1;
    bool alone = false;
    // Why it was refused; why it could not be extracted, and how its run
    // ended.
    QString refusal;
    QString failure;
    QString failureDetails;
};

// Small packages extracted in one 7-Zip run.
struct PackageExtraction::Batch
{
    QList<int> members;
    QString listFile;
    std::unique_ptr<ProgramJob> job;
};

PackageExtraction::PackageExtraction(const QString &archiver, const QString &hmiPath, const QStringList &names,
                                     QObject *parent)
    : Job(parent)
    , archiver(archiver)
    , hmiPath(hmiPath)
    , parallelRuns(defaultParallelRuns())
{
    // A batch's "-o<staging>/*" names each package's folder after the
    // package without its extension: Press.hmi and Press.HMI (Linux holds
    // both) would share one, in one batch or in two side by side. Such
    // packages go alone, each into a folder of its own.
    const auto batchFolder = [](const QString &name) { return name.left(name.size() - 4).toLower(); };
    QHash<QString, int> batchFolders;
    for (const QString &name : names)
        ++batchFolders[batchFolder(name)];
    const QDir dir(hmiPath);
    for (const QString &name : names) {
        std::unique_ptr<Package> package(new Package);
        package->name = name;
        package->path = dir.filePath(name);
        package->alone = batchFolders.value(batchFolder(name)) > 1;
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
    cleanup.reset(new ThreadJob<bool>([leftovers] {
        for (const QString &folder : leftovers)
            FolderRemoval::remove(folder);
        return true;
    }));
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

// Where this computer trusts signing keys, each package is read once for
// its signature, on other threads, before anything of it is listed;
// those without a good one are not extracted.
void PackageExtraction::checkSignatures()
{
    QList<QPair<QString, FileHold *>> held;
    for (const auto &package : packages)
        held.append({package->name, package->hold.get()});
    const QString hmi = hmiPath;
    const PackageSignature::Trust trusted = trust;
    // Each package read through its hold, as 7-Zip reads it after.
    signing.reset(new ThreadJob<QList<PackageSignature::Check>>([held, hmi, trusted] {
        const std::function<PackageSignature::Check(const QPair<QString, FileHold *> &)> check =
            [&](const QPair<QString, FileHold *> &package) {
                return PackageSignature::check(hmi, package.first, trusted, package.second);
            };
        return QtConcurrent::blockingMapped<QList<PackageSignature::Check>>(held, check);
    }));
    connect(signing.get(), &Job::finished, this, [this] {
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
    });
    signing->start();
}

// Each package is opened once, before its signature is read or it is
// listed, and held to its extraction's end: the signature's check, the
// listing and the extraction read the file opened, through the hold
// (FileHold::heldPath), whatever another user renames or puts in its
// place meanwhile. Windows also holds it against change; on Linux, where
// it may be written to in place, its identity is compared once it is
// extracted.
void PackageExtraction::holdPackages()
{
    allowManyHolds();
    for (const auto &package : packages) {
        package->hold.reset(new FileHold);
        if (!package->hold->open(hmiPath, package->name)) {
            // One that cannot be opened is listed by its name, for its
            // own reason.
            package->hold.reset();
            continue;
        }
        package->identity = package->hold->identity();
        package->path = package->hold->heldPath();
    }
}

// Says finished() once, when the last run has ended and nothing is left;
// the staging folder goes with it, where it is empty (else Close or the
// next start remove what is left in it).
void PackageExtraction::finishIfDone()
{
    if (isFinished() || !isDone())
        return;
    if (stagingHold) {
        for (int i = 0; i < int(batches.size()); ++i)
            QDir(stagingRoot).rmdir(QStringLiteral("b") + QString::number(i));
        stagingHold.reset();
        QDir().rmdir(stagingFolder);
    }
    finish();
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

void PackageExtraction::cancel()
{
    if (cancelled)
        return;
    cancelled = true;
    if (combinedJob)
        combinedJob->cancel();
    // Each run ends at once and reports its end (runEnded, batchEnded).
    for (const auto &package : packages) {
        if (package->job)
            package->job->cancel();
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

QString PackageExtraction::details() const
{
    QStringList found;
    for (const auto &package : packages) {
        if (!package->failureDetails.isEmpty())
            found.append(package->name + QLatin1Char('\n') + package->failureDetails);
    }
    return found.join(QLatin1Char('\n'));
}

namespace {

// The packages named for 7-Zip in a list file, in UTF-8, one a line, so that
// any number and any name fit: a file of its own, closed before 7-Zip
// reads it (a temporary file that Qt keeps open is refused to 7-Zip on
// Windows). Empty where none could be written.
QString writeListFile(const QStringList &paths)
{
    const QByteArray list = paths.join(QLatin1Char('\n')).toUtf8() + '\n';
    for (int attempt = 0; attempt < 100; ++attempt) {
        QFile file(QDir::temp().filePath(QStringLiteral("upload-packages-%1-%2.txt")
                                              .arg(QCoreApplication::applicationPid())
                                              .arg(QRandomGenerator::global()->generate())));
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            continue;
        const bool written = file.write(list) == list.size() && file.flush();
        file.close();
        if (written)
            return file.fileName();
        file.remove();
    }
    return QString();
}

} // namespace

// One run lists every package: a process for each would be half the work
// where there are many small packages. The packages are named in a list
// file, in UTF-8, so that any number and any name fit.
void PackageExtraction::startCombinedListing()
{
    QStringList paths;
    combinedMembers.clear();
    for (int i = 0; i < int(packages.size()); ++i) {
        const Package &package = *packages[i];
        if (package.stage != Package::Waiting)
            continue;
        // A name that would break the list file's lines is listed alone.
        if (package.path.contains(QLatin1Char('\n')) || package.path.contains(QLatin1Char('\r'))) {
            startRuns();
            return;
        }
        paths.append(QDir::toNativeSeparators(package.path));
        combinedMembers.append(i);
    }
    listFile = writeListFile(paths);
    if (listFile.isEmpty()) {
        startRuns();
        return;
    }
    combinedListing.reset(new CombinedListing(paths, disk.blockSize));
    combinedJob.reset(new ProgramJob(archiver,
                                     {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-sccUTF-8"),
                                      QStringLiteral("-scsUTF-8"), QStringLiteral("-an"), noWildcards(),
                                      QStringLiteral("-ai@") + QDir::toNativeSeparators(listFile)},
                                     runLimits, [this](const QByteArray &output) { combinedListing->addOutput(output); }));
    connect(combinedJob.get(), &ProgramJob::finished, this, &PackageExtraction::combinedListingEnded);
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
    const ProgramRun run = combinedJob->result();
    combinedJob.release()->deleteLater();
    QFile::remove(listFile);
    listFile.clear();
    --running;
    combinedListing->finish();
    if (!cancelled && run.succeeded() && combinedListing->isCertain()) {
        // All are decided at once: what goes in which batch does not hang
        // on the order in which runs end.
        batching = true;
        for (int i = 0; i < combinedMembers.size(); ++i) {
            Package &package = *packages[combinedMembers.at(i)];
            package.listing = combinedListing->listing(i);
            package.listingRun = run;
            package.stage = Package::Listed;
        }
        decide();
    }
    combinedListing.reset();
    startRuns();
    finishIfDone();
}

// Fills the free places: an extraction that may start, the earliest
// first, else the next listing.
void PackageExtraction::startRuns()
{
    while (!cancelled && running < parallelRuns) {
        int next = -1;
        for (int i = 0; i < int(packages.size()) && next < 0; ++i) {
            if (packages[i]->stage == Package::Accepted && canExtract(i))
                next = i;
        }
        if (next >= 0) {
            const QList<int> batch = batchFrom(next);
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

// A package waits for every package before it that lands in one of its
// project folders, so that where they overlap the later one's files win.
bool PackageExtraction::canExtract(int index) const
{
    const QStringList folders = packages[index]->listing.topLevelFolderKeys();
    for (int i = 0; i < index; ++i) {
        const Package &earlier = *packages[i];
        if (earlier.stage != Package::Accepted && earlier.stage != Package::Extracting
            && earlier.stage != Package::Settling)
            continue;
        for (const QString &folder : earlier.listing.topLevelFolderKeys()) {
            if (folders.contains(folder))
                return false;
        }
    }
    return true;
}

// Small packages are extracted several in one 7-Zip run, each into a
// folder of its own ("-o<staging>/*"): a process for each costs more than
// their extraction. Where the one listing run listed them all and many are
// ready, they are shared out over the free places, so that the cores stay
// busy; a large package, one that replaces
// a folder from before, one whose name a list file or 7-Zip's "*" cannot
// carry, and one extracted alone after its batch failed go alone.
QList<int> PackageExtraction::batchFrom(int first) const
{
    if (!isBatchable(first))
        return {first};
    QList<int> ready;
    for (int i = first; i < int(packages.size()); ++i) {
        if (packages[i]->stage == Package::Accepted && canExtract(i) && isBatchable(i))
            ready.append(i);
    }
    // Only where there are many: a few go side by side, each alone.
    const int places = qMax(1, parallelRuns - running);
    if (ready.size() < qMax(minimumBatched, 2 * places))
        return {first};
    const int size = qMin(maxBatchSize, (int(ready.size()) + places - 1) / places);
    QList<int> batch;
    QSet<QString> folders;
    QSet<QString> names;
    for (int i : qAsConst(ready)) {
        const Package &package = *packages[i];
        const QString name = landingKey(package.name.left(package.name.size() - 4)).toLower();
        bool overlaps = names.contains(name);
        for (const QString &folder : package.listing.topLevelFolderKeys())
            overlaps = overlaps || folders.contains(folder);
        if (overlaps)
            continue;
        names.insert(name);
        for (const QString &folder : package.listing.topLevelFolderKeys())
            folders.insert(folder);
        batch.append(i);
        if (batch.size() == size)
            break;
    }
    return batch;
}

bool PackageExtraction::isBatchable(int index) const
{
    const Package &package = *packages[index];
    if (!batching || package.alone || package.listing.unpackedSize() > batchedSize
        || !package.name.endsWith(QLatin1String(".hmi"), Qt::CaseInsensitive)
        || package.path.contains(QRegularExpression(QStringLiteral("[*?\\n\\r]"))))
        return false;
    for (const QString &folder : package.listing.topLevelFolders()) {
        const QFileInfo there(QDir(hmiPath).filePath(folder));
        if (placedFolders.contains(landingKey(folder)) || there.exists() || there.isSymLink())
            return false;
    }
    return true;
}

void PackageExtraction::startBatch(const QList<int> &members)
{
    QString error;
    makeStaging(&error);
    QStringList paths;
    for (int index : members)
        paths.append(QDir::toNativeSeparators(packages[index]->path));
    const QString list = stagingRoot.isEmpty() ? QString() : writeListFile(paths);
    if (list.isEmpty()) {
        // Each goes alone instead.
        for (int index : members)
            packages[index]->alone = true;
        return;
    }
    std::unique_ptr<Batch> batch(new Batch);
    batch->members = members;
    batch->listFile = list;
    // Each batch in a folder of its own: a package named "3.hmi" is not
    // given the folder of the package extracted alone beside it as "3".
    const QString folder = stagingRoot + QStringLiteral("/b") + QString::number(batches.size());
    for (int index : members) {
        Package &package = *packages[index];
        package.stage = Package::Extracting;
        package.batch = int(batches.size());
        package.staging = folder + QLatin1Char('/') + archiveFolderName(package.path);
    }
    batch->job.reset(new ProgramJob(archiver,
                                    {QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-an"), noWildcards(),
                                     QStringLiteral("-ai@") + QDir::toNativeSeparators(list),
                                     QStringLiteral("-o") + QDir::toNativeSeparators(folder + QStringLiteral("/*")),
                                     QStringLiteral("-bsp1")},
                                    runLimits));
    const int number = int(batches.size());
    connect(batch->job.get(), &ProgramJob::finished, this, [this, number] { batchEnded(number); });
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
    const ProgramRun run = batch.job->result();
    batch.job.release()->deleteLater();
    QFile::remove(batch.listFile);
    --running;
    QStringList failedStaging;
    for (int index : qAsConst(batch.members)) {
        Package &package = *packages[index];
        package.batch = -1;
        if (run.succeeded()) {
            startSettling(index, isAsListed(package)
                                     ? QString()
                                     : tr("it changed while it was extracted (the package file was replaced)"));
        } else if (cancelled || run.ending() == ProgramRun::Cancelled) {
            package.failure = archiverFailure(run);
            package.failureDetails = run.report();
            checks.extractedInPart(package.name, package.listing, package.failure);
            startSettling(index, package.failure, false);
        } else {
            failedStaging.append(package.staging);
            package.alone = true;
            package.stage = Package::Accepted;
        }
    }
    if (!failedStaging.isEmpty()) {
        cleanups.push_back(std::unique_ptr<Job>(new ThreadJob<bool>([failedStaging] {
            for (const QString &folder : failedStaging)
                FolderRemoval::remove(folder);
            return true;
        })));
        Job *cleanup = cleanups.back().get();
        connect(cleanup, &Job::finished, this, &PackageExtraction::finishIfDone);
        cleanup->start();
    }
    startRuns();
    finishIfDone();
}

// This start's staging folder, made with the first extraction, held and
// reached through the hold from then on: 7-Zip writes into the folder
// made, and only the program's account may write there.
bool PackageExtraction::makeStaging(QString *error)
{
    if (stagingHold)
        return true;
    const QString made = PackageStaging::make(hmiPath, error);
    if (made.isEmpty())
        return false;
    std::unique_ptr<FolderHold> hold(new FolderHold);
    if (!hold->open(made) || !hold->isPrivate()) {
        *error = PackageStaging::tr("the staging folder was changed by someone else as it was made");
        return false;
    }
    stagingFolder = made;
    stagingHold = std::move(hold);
    stagingRoot = stagingHold->path();
    return true;
}

void PackageExtraction::startListing(int index)
{
    Package &package = *packages[index];
    package.listing = PackageListing(disk.blockSize);
    package.stage = Package::Listing;
    // In UTF-8 on every system: 7-Zip on Windows otherwise writes names in
    // the console's code page, and names with accents would not match.
    package.job.reset(new ProgramJob(archiver,
                                     {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-ba"),
                                      QStringLiteral("-sccUTF-8"), package.path, noWildcards()},
                                     runLimits, [&package](const QByteArray &output) { package.listing.addOutput(output); }));
    connect(package.job.get(), &ProgramJob::finished, this, [this, index] { runEnded(index); });
    ++running;
    ++started;
    package.job->start();
}

void PackageExtraction::startExtraction(int index)
{
    Package &package = *packages[index];
    // One staging folder for the start, with a folder in it for each
    // package that 7-Zip makes (on its own thread of work, not the
    // window's): the HMI folder itself changes only as projects land.
    QString error;
    if (!makeStaging(&error)) {
        package.failure = error;
        package.stage = Package::Done;
        package.hold.reset();
        return;
    }
    package.staging = stagingRoot + QLatin1Char('/') + QString::number(index);
    package.stage = Package::Extracting;
    ++running;
    // A project folder left from before this start is replaced, not merged
    // into: it goes before 7-Zip writes, so that its space is free for the
    // package as the checks counted it. Moved aside into the staging
    // folder first, it never looks like a project again, whatever happens;
    // on another thread, as a move Windows refuses for a moment is tried
    // again. Beside the package's own folder in staging, not in it: what
    // may stay of it is never taken for something 7-Zip wrote.
    QStringList before;
    for (const QString &folder : package.listing.topLevelFolders()) {
        const QFileInfo info(QDir(hmiPath).filePath(folder));
        if (placing && !placedFolders.contains(landingKey(folder)) && (info.exists() || info.isSymLink()))
            before.append(folder);
    }
    if (before.isEmpty()) {
        startArchiver(index);
        return;
    }
    const QString aside = stagingRoot + QStringLiteral("/.replaced-") + QString::number(index);
    const QString hmi = hmiPath;
    package.clearing.reset(new ThreadJob<QString>([before, aside, hmi] {
        QString error;
        for (const QString &folder : before) {
            if (!QDir().mkpath(aside)
                || !PackageStaging::moveIntoPlace(QDir(hmi).filePath(folder), aside + QLatin1Char('/') + folder, &error))
                return PackageStaging::tr("the folder there from before could not be moved aside: %1").arg(error);
        }
        FolderRemoval::remove(aside);
        return QString();
    }));
    connect(package.clearing.get(), &Job::finished, this, [this, index] { cleared(index); });
    package.clearing->start();
}

void PackageExtraction::cleared(int index)
{
    Package &package = *packages[index];
    const QString error = package.clearing->result();
    package.clearing.release()->deleteLater();
    if (error.isEmpty()) {
        startArchiver(index);
        return;
    }
    --running;
    package.failure = error;
    checks.extractedInPart(package.name, package.listing, package.failure);
    startSettling(index, package.failure, false);
    startRuns();
    finishIfDone();
}

// 7-Zip extracts the package into its staging folder.
void PackageExtraction::startArchiver(int index)
{
    Package &package = *packages[index];
    if (cancelled) {
        --running;
        package.failure = archiverFailure(ProgramRun::cancelledBeforeStart());
        checks.extractedInPart(package.name, package.listing, package.failure);
        startSettling(index, package.failure, false);
        return;
    }
    // 7-Zip prints its percentage as it goes, also into a pipe: the run
    // counts as alive while it moves.
    package.job.reset(new ProgramJob(archiver,
                                     {QStringLiteral("x"), QStringLiteral("-y"), package.path,
                                      QStringLiteral("-o") + QDir::toNativeSeparators(package.staging),
                                      QStringLiteral("-bsp1"), noWildcards()},
                                     runLimits));
    connect(package.job.get(), &ProgramJob::finished, this, [this, index] { runEnded(index); });
    ++started;
    package.job->start();
}

void PackageExtraction::runEnded(int index)
{
    Package &package = *packages[index];
    if (!package.job || !package.job->isFinished())
        return;
    const ProgramRun run = package.job->result();
    // The job is still inside its signal: it goes once that has returned.
    package.job.release()->deleteLater();
    --running;
    if (cancelled && package.stage == Package::Listing) {
        // A listing writes nothing: the package was simply not extracted.
        package.stage = Package::NotExtracted;
    } else if (package.stage == Package::Listing) {
        package.listing.finish();
        package.listingRun = run;
        package.stage = Package::Listed;
        decide();
    } else if (run.succeeded()) {
        startSettling(index, isAsListed(package) ? QString() : tr("it changed while it was extracted (the package file was replaced)"));
    } else if (run.ending() == ProgramRun::NotStarted) {
        // 7-Zip never ran: the package is as it was, and reported with
        // its own reason among those not extracted.
        package.failureDetails = run.report();
        startSettling(index, archiverFailure(run));
    } else {
        package.failure = archiverFailure(run);
        package.failureDetails = run.report();
        // Whatever it wrote stays in its staging folder, which goes; the
        // projects it was to make are not whole.
        checks.extractedInPart(package.name, package.listing, package.failure);
        startSettling(index, package.failure, false);
    }
    startRuns();
    finishIfDone();
}

// The package file is still the one that was listed: the file held has
// not been written to, and it is still the file at its name.
bool PackageExtraction::isAsListed(const Package &package) const
{
    FileHold now;
    return package.identity.size >= 0 && (!package.hold || package.hold->identity() == package.identity)
           && now.open(hmiPath, package.name) && now.identity() == package.identity;
}

// On another thread, as it reads what 7-Zip made: the package compared
// with its listing and put in place (or, refused or failed, only its
// staging folder removed).
void PackageExtraction::startSettling(int index, const QString &refusal, bool refuse)
{
    Package &package = *packages[index];
    package.stage = Package::Settling;
    const QString staging = package.staging;
    const QString hmi = hmiPath;
    const PackageListing listing = package.listing;
    const QSet<QString> placedBefore = placedFolders;
    const QMap<QString, QString> knownBinaries = checks.knownBinaries();
    const bool place = placing;
    package.settling.reset(new ThreadJob<PackageStaging::Result>([=] {
        if (!refusal.isEmpty()) {
            FolderRemoval::remove(staging);
            PackageStaging::Result result;
            result.refusal = refusal;
            return result;
        }
        return PackageStaging::settle(staging, hmi, listing, placedBefore, knownBinaries, place);
    }));
    connect(package.settling.get(), &Job::finished, this, [this, index, refuse] { settled(index, refuse); });
    package.settling->start();
}

void PackageExtraction::settled(int index, bool refuse)
{
    Package &package = *packages[index];
    const PackageStaging::Result result = package.settling->result();
    package.settling.release()->deleteLater();
    package.hold.reset();
    package.stage = Package::Done;
    if (!result.refusal.isEmpty()) {
        if (refuse) {
            checks.refuseExtracted(package.name, result.refusal);
            package.refusal = result.refusal;
        }
    } else {
        checks.binariesExtracted(result.binaries, QDateTime::currentDateTime());
        checks.extracted(package.name, package.listing, package.signedBy);
        for (const QString &folder : package.listing.topLevelFolders()) {
            if (!placing)
                continue;
            // A folder put in place only in part is this start's all the
            // same: what lies there now came from the package.
            checks.placed(folder);
            if (result.notPlaced.contains(folder))
                checks.placedInPart(package.name, folder, result.notPlaced.value(folder));
            else
                placedFolders.insert(landingKey(folder));
        }
    }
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
        if (package.stage == Package::Refused)
            continue;
        if (package.listingRun.ending() == ProgramRun::NotStarted) {
            // Without an archiver there is nothing to extract with either;
            // nothing of the package was touched.
            package.refusal = archiverFailure(package.listingRun);
            checks.refuseExtracted(package.name, package.refusal);
            package.failureDetails = package.listingRun.report();
            package.stage = Package::Done;
            continue;
        }
        const QString unlisted = listingFailure(package.listingRun);
        // What it adds beyond the files it replaces: folders left from an
        // earlier start that did not end with Close give their blocks back.
        qint64 needed = package.listing.diskSize();
        if (disk.bytesAvailable >= 0 && needed != PackageListing::tooLarge)
            needed = qMax<qint64>(0, needed - package.listing.replacedDiskSize(hmiPath));
        package.refusal = checks.check(package.name, unlisted, package.listing, disk.bytesAvailable, needed,
                                       archiveFolderName(package.path));
        if (!package.refusal.isEmpty()) {
            if (!unlisted.isEmpty())
                package.failureDetails = package.listingRun.report();
            package.stage = Package::Refused;
            continue;
        }
        if (disk.bytesAvailable >= 0)
            disk.bytesAvailable -= needed;
        package.stage = Package::Accepted;
    }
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
        if (package->stage != Package::Refused && package->stage != Package::Done
            && package->stage != Package::NotExtracted)
            return false;
    }
    return true;
}

// "3 of 12 packages done; extracting Conveyor.hmi: 45 %, listing Press.hmi"
QString PackageExtraction::progressText() const
{
    int done = 0;
    int batched = 0;
    QStringList working;
    for (const auto &package : packages) {
        if (package->stage == Package::Refused || package->stage == Package::Done
            || package->stage == Package::NotExtracted) {
            ++done;
        } else if (package->stage == Package::Listing) {
            working.append(tr("listing %1").arg(package->name));
        } else if (package->stage == Package::Settling) {
            working.append(tr("checking %1").arg(package->name));
        } else if (package->stage == Package::Extracting && package->batch >= 0) {
            ++batched;
        } else if (package->stage == Package::Extracting && package->job) {
            const int percent = package->job->percent();
            working.append(percent < 0 ? tr("extracting %1").arg(package->name)
                                       : tr("extracting %1: %2 %").arg(package->name).arg(percent));
        }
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
