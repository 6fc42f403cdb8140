#ifndef LISTINGRUNS_H
#define LISTINGRUNS_H

#include "job.h"
#include "listingjob.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <vector>

// Several packages listed in a few runs of 7-Zip side by side, each run
// with a share of them in their order, and taken together once the last
// run has ended, as one run's listing would be: what the start decides
// from it does not hang on the order in which the runs end.
class ListingRuns : public Job
{
    Q_OBJECT

public:
    ListingRuns(const QString &archiver, const QStringList &paths, int runs, qint64 blockSize,
                const RunLimits &limits, QObject *parent = nullptr);
    ~ListingRuns() override;

    // How many runs list that many packages, given the runs at once: at
    // most maxRuns, each of at least perRun where there are enough (7-Zip
    // lists the packages of one run one after another, some 2 ms for each
    // of 300 files; each run more costs a process start on the window's
    // thread).
    static int runsFor(int packages, int parallelRuns);
    static const int maxRuns;
    static const int perRun;

    // False where a package's name cannot be written into a list file:
    // nothing is started then.
    bool canStart() const { return !jobs.empty(); }
    void start() override;
    // Every run ended well and its output can be taken.
    bool isCertain() const;
    // The listing of the package at that place among the paths, and the
    // run that listed it.
    PackageListing listing(int index) const;
    ProgramRun run(int index) const;

public slots:
    void cancel() override;

private:
    void ended();
    int runOf(int index) const;

    std::vector<std::unique_ptr<ListingJob>> jobs;
    // The place of each run's first package among the paths.
    QList<int> firsts;
};

#endif // LISTINGRUNS_H
