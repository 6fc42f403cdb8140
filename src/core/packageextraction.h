#ifndef PACKAGEEXTRACTION_H
#define PACKAGEEXTRACTION_H

#include "diskspace.h"
#include "job.h"
#include "threadjob.h"
#include "packagechecks.h"
#include "packagefinding.h"
#include "packagelisting.h"
#include "packagesignature.h"
#include "programrun.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Lists and extracts the packages of a line with 7-Zip, as many runs at a
// time as the machine has cores, the packages first listed all in one run
// (each alone where that run cannot be read with certainty), with the result on disk of extracting one
// package after another in name order: packages whose entries land in the
// same project folder are extracted one after another in that order, so
// where they overlap the later one's files are kept. Each package is
// checked (PackageChecks) before it is extracted; what is refused is never
// started, and the space the packages before it will take counts against
// the disk's free space. Each is extracted into a staging folder of its own
// and put in place only once what 7-Zip made matches its listing
// (PackageStaging): a package lands whole or not at all.
class FolderHold;

class PackageExtraction : public Job
{
    Q_OBJECT

public:
    // packages: the file names in the HMI folder, in name order.
    PackageExtraction(const QString &archiver, const QString &hmiPath, const QStringList &packages,
                      QObject *parent = nullptr);
    ~PackageExtraction() override;

    void setLimits(const RunLimits &limits) { runLimits = limits; }
    // How many runs at a time unless set: the machine's cores, at most
    // maxParallelRuns.
    static int defaultParallelRuns();
    static const int maxParallelRuns;
    void setParallelRuns(int runs) { parallelRuns = qMax(1, runs); }
    // The keys this computer trusts packages to be signed with; none, and
    // nothing is checked.
    void setTrust(const PackageSignature::Trust &keys) { trust = keys; }
    // Where the HMI folder's free space comes from.
    void setDiskSpace(const std::function<DiskSpace(const QString &)> &measure) { measureDisk = measure; }
    // Placing (the default): the projects are put in place. Without, a
    // check: each package is extracted into staging, compared with its
    // listing and its binaries digested, and nothing of the line is
    // touched: no folder there from before is moved aside, no staging
    // folder a killed start left is removed, nothing is placed.
    void setPlacing(bool place) { placing = place; }

    // Starts the work; finished() says when everything has ended.
    void start() override;
    // How the work goes, for the waiting box: "3 of 12 packages done;
    // extracting Conveyor.hmi: 45 %, listing Press.hmi".
    QString progressText() const override;

    // For the warning: each package that could not be extracted, with why
    // and how its run ended, in name order, and the details of every such
    // run; what the checks refused; project folders made of several
    // extracted packages.
    QList<PackageFinding> failures() const;
    QString details() const;
    QList<PackageFinding> refusals() const { return checks.refusals(); }
    // The packages not extracted because the work was cancelled; those
    // ended part-way are among the failures.
    QStringList cancelledPackages() const;
    QStringList mergedFolders() const { return checks.mergedFolders(); }
    // The user cancelled the work.
    bool isCancelled() const { return cancelled; }
    // How many runs of the archiver were started.
    int runsStarted() const { return started; }
    // The checks, which know which packages made each project folder.
    const PackageChecks &packageChecks() const { return checks; }

    // What became of one package, in name order: taken (extracted whole,
    // or in a check, it would be), or why not; who signed it; the project
    // folders its listing named.
    struct Outcome
    {
        QString package;
        bool taken = false;
        QString reason;
        Signer signer;
        QStringList folders;
    };
    QList<Outcome> outcomes() const;

public slots:
    // No run starts any more, and the runs going on are ended.
    void cancel() override;

private:
    struct Package;
    struct Batch;

    // Packages up to this size unpacked go several in one 7-Zip run, at
    // most this many.
    static const qint64 batchedSize = 1024 * 1024;
    static const int maxBatchSize = 64;
    // Batches are made where at least this many packages are ready.
    static const int minimumBatched = 16;

    void begin();
    void holdPackages();
    void checkSignatures();
    void startListings();
    void startCombinedListing();
    void combinedListingEnded();
    void startRuns();
    void decide();
    bool canExtract(int index) const;
    QList<int> batchFrom(int first) const;
    bool isBatchable(int index) const;
    void startBatch(const QList<int> &members);
    void batchEnded(int number);
    bool makeStaging(QString *error);
    void startListing(int index);
    void startExtraction(int index);
    void cleared(int index);
    void startArchiver(int index);
    void runEnded(int index);
    bool isAsListed(const Package &package) const;
    void startSettling(int index, const QString &refusal, bool refuse = true);
    void settled(int index, bool refuse);
    bool isDone() const;
    void finishIfDone();

    QString archiver;
    QString hmiPath;
    RunLimits runLimits;
    int parallelRuns;
    std::function<DiskSpace(const QString &)> measureDisk = DiskSpace::of;
    bool placing = true;
    std::vector<std::unique_ptr<Package>> packages;
    PackageChecks checks;
    // Packages decided so far, in name order, and the disk with what the
    // accepted ones will take counted off its free space.
    int decided = 0;
    DiskSpace disk;
    int running = 0;
    int started = 0;
    bool cancelled = false;
    // All packages listed in one run, until it has ended.
    std::unique_ptr<ProgramJob> combinedJob;
    std::unique_ptr<CombinedListing> combinedListing;
    QString listFile;
    std::vector<std::unique_ptr<Batch>> batches;
    // The packages were listed all in one run.
    bool batching = false;
    std::vector<std::unique_ptr<Job>> cleanups;
    PackageSignature::Trust trust;
    std::unique_ptr<ThreadJob<QList<PackageSignature::Check>>> signing;
    // The packages the one listing run lists, by index.
    QList<int> combinedMembers;
    // This start's staging folder, made with the first extraction: its
    // path through the hold, and as made.
    QString stagingRoot;
    QString stagingFolder;
    std::unique_ptr<FolderHold> stagingHold;
    // Staging folders a killed start left, being removed.
    std::unique_ptr<Job> cleanup;
    // The project folders the packages of this start placed, by landingKey.
    QSet<QString> placedFolders;
};

#endif // PACKAGEEXTRACTION_H
