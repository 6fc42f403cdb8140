/*
 * Splits the paths into consecutive shares, gives each share to a ListingJob, and finishes when
 * the last of them has. The start of each share is kept in firsts, parallel to jobs, so that a
 * package's place among all the paths leads back to its run and its place there. If one share
 * cannot be listed, all are dropped.
 */
#include "listingruns.h"

#include <algorithm>

const int ListingRuns::maxRuns = 4;
const int ListingRuns::perRun = 8;

int ListingRuns::runsFor(int packages, int parallelRuns)
{
    // With 20 packages and 6 runs at once: 6 is cut to 4, and (20 + 7) / 8 = 3 caps it at 3.
    return qBound(1, qMin(parallelRuns, maxRuns), (packages + perRun - 1) / perRun);
}

ListingRuns::ListingRuns(const QString &archiver, const QStringList &paths, int runs, qint64 blockSize,
                         const RunLimits &limits, QObject *parent)
    : Job(parent)
{
    const int count = int(paths.size());
    runs = qBound(1, runs, qMax(1, count));
    for (int run = 0; run < runs; ++run) {
        // Shares differ by one at most and leave no gap: 10 paths in 3 runs start at 0, 3 and 6,
        // with 3, 3 and 4 paths.
        const int first = run * count / runs;
        std::unique_ptr<ListingJob> job(
            new ListingJob(archiver, paths.mid(first, (run + 1) * count / runs - first), blockSize, limits));
        if (!job->canStart()) {
            jobs.clear();
            firsts.clear();
            return;
        }
        connect(job.get(), &Job::finished, this, &ListingRuns::ended);
        jobs.push_back(std::move(job));
        firsts.append(first);
    }
}

ListingRuns::~ListingRuns() = default;

void ListingRuns::start()
{
    if (jobs.empty()) {
        finish();
        return;
    }
    // A run that ends at once must not end the whole before the others
    // have started: they are started from a copy.
    QList<ListingJob *> started;
    for (const auto &job : jobs)
        started.append(job.get());
    for (ListingJob *job : qAsConst(started))
        job->start();
}

void ListingRuns::cancel()
{
    for (const auto &job : jobs)
        job->cancel();
}

bool ListingRuns::isCertain() const
{
    return !jobs.empty()
        && std::all_of(jobs.cbegin(), jobs.cend(), [](const std::unique_ptr<ListingJob> &job) {
               return job->isFinished() && job->isCertain();
           });
}

int ListingRuns::runOf(int index) const
{
    // The last run that starts at or before index: with firsts 0, 3, 6, index 5 gives run 1, where
    // listing() asks for place 2.
    return int(std::upper_bound(firsts.cbegin(), firsts.cend(), index) - firsts.cbegin()) - 1;
}

PackageListing ListingRuns::listing(int index) const
{
    const int run = runOf(index);
    return jobs.at(size_t(run))->listing(index - firsts.at(run));
}

ProgramRun ListingRuns::run(int index) const
{
    return jobs.at(size_t(runOf(index)))->run();
}

void ListingRuns::ended()
{
    for (const auto &job : jobs) {
        if (!job->isFinished())
            return;
    }
    finish();
}
