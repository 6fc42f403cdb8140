#ifndef PACKAGEEXTRACTION_H
#define PACKAGEEXTRACTION_H

#include "diskspace.h"
#include "extractionpackages.h"
#include "job.h"
#include "packagechecks.h"
#include "packagefinding.h"
#include "packagelisting.h"
#include "packageoutcome.h"
#include "packagesignature.h"
#include "programrun.h"
#include "stagingfolder.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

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
//
// The stages are jobs of their own: the clean-up of what a killed start
// left (LeftoverRemoval), the signatures (SignatureJob), the listing
// (ListingJob), the extraction of one package or a batch into staging
// (ExtractionJob) and the settling into place (SettlingJob). This decides
// what runs when, and how many at once.
class ExtractionJob;
class ListingJob;
class ListingRuns;
class SignatureJob;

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
    QList<PackageFinding> failures() const { return packages.failures(); }
    QString details() const { return packages.details(); }
    QList<PackageFinding> refusals() const { return checks.refusals(); }
    // The packages not extracted because the work was cancelled; those
    // ended part-way are among the failures.
    QStringList cancelledPackages() const { return packages.cancelled(); }
    QStringList mergedFolders() const { return checks.mergedFolders(); }
    // The user cancelled the work.
    bool isCancelled() const { return cancelled; }
    // How many runs of the archiver were started.
    int runsStarted() const { return started; }
    // The checks, which know which packages made each project folder.
    const PackageChecks &packageChecks() const { return checks; }

    // What became of each package, in name order.
    using Outcome = PackageOutcome;
    QList<Outcome> outcomes() const { return packages.outcomes(); }

public slots:
    // No run starts any more, and the runs going on are ended.
    void cancel() override;

private:
    using Package = ExtractionPackage;
    struct Batch;

    void begin();
    void checkSignatures();
    void signaturesChecked();
    void startListings();
    void startCombinedListing();
    void listed(const QList<int> &members, bool certain, bool combined,
                const std::function<std::pair<PackageListing, ProgramRun>(int)> &section);
    void startRuns();
    void startBatch(const QList<int> &members);
    void batchEnded(int number);
    void startListing(int index);
    void startExtraction(int index);
    void extractionEnded(int index);
    void startSettling(int index, const QString &refusal, bool refuse = true);
    void settled(int index, bool refuse);
    void removeLater(const QStringList &folders);
    bool isDone() const;
    void finishIfDone();

    QString archiver;
    QString hmiPath;
    RunLimits runLimits;
    int parallelRuns;
    std::function<DiskSpace(const QString &)> measureDisk = DiskSpace::of;
    bool placing = true;
    ExtractionPackages packages;
    PackageChecks checks;
    // The disk, with what the accepted packages will take counted off its
    // free space.
    DiskSpace disk;
    int running = 0;
    // Of them, batches.
    int batchRuns = 0;
    int started = 0;
    bool cancelled = false;
    // The packages listed several in a run, until the last of those runs
    // has ended: the runs, and the packages each lists, by index.
    std::unique_ptr<ListingRuns> combinedJob;
    QList<int> combinedMembers;
    std::vector<std::unique_ptr<Batch>> batches;
    // The packages were listed all in the runs of the combined listing.
    bool batching = false;
    std::vector<std::unique_ptr<Job>> cleanups;
    PackageSignature::Trust trust;
    std::unique_ptr<SignatureJob> signing;
    // This start's staging folder, made with the first extraction.
    StagingFolder staging;
    // Staging folders a killed start left, being removed.
    std::unique_ptr<Job> cleanup;
    // The project folders the packages of this start placed, by landingKey.
    QSet<QString> placedFolders;
    qint64 traceBegin = 0;
};

#endif // PACKAGEEXTRACTION_H
