#ifndef RUNPLAN_H
#define RUNPLAN_H

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct ExtractionPackage;

// Which of a start's accepted packages may be extracted now, and which go
// together in one 7-Zip run, with the result on disk of extracting one
// package after another in name order.
class RunPlan
{
public:
    using Packages = std::vector<std::unique_ptr<ExtractionPackage>>;

    // Packages up to this size unpacked go several in one 7-Zip run, at
    // most this many.
    static const qint64 batchedSize = 1024 * 1024;
    static const int maxBatchSize = 64;
    // Batches are made where at least this many packages are ready.
    static const int minimumBatched = 16;
    // At most this many batches run at once, however many cores there
    // are: past it, more 7-Zip runs writing small files side by side
    // only wait on each other in the file system (the bench's rows of
    // runs at once for 500 small packages on 15 cores: fastest at 6,
    // a third slower at 15).
    static const int maxBatchRuns = 6;

    // placed: the project folders this start placed, by landingKey. The
    // plan is of the packages as they stand now: one is made for each
    // choice.
    RunPlan(const Packages &packages, const QString &hmiPath, const QSet<QString> &placed);

    // A package waits for every package before it that lands in one of its
    // project folders, so that where they overlap the later one's files
    // win.
    bool mayStart(int index) const;
    // The packages to extract in one run with the one at first, given the
    // places free for runs: first alone where it or too few others cannot
    // share a run.
    QList<int> batchFrom(int first, int places) const;
    // The earliest accepted package that may start now, or -1.
    int first() const;
    // The packages of the next run, from first: with batching (the packages
    // were listed together), a batch shared out over the places free for
    // runs and for batches; empty where it would go in a batch and none
    // may start while the most batches run.
    QList<int> runFrom(int first, int places, int batchPlaces, bool batching) const;
    // Packages whose batch folder ("-o<folder>/*": the name without its
    // extension) another package of the start would share, in any case.
    static QSet<QString> sharingAFolder(const QStringList &names);

private:
    bool isBatchable(int index) const;

    const Packages &packages;
    QString hmiPath;
    QSet<QString> placed;
    // Each package's project folders by landingKey, and whether it may
    // start: worked out once for the plan, not for each question (a start
    // of 500 packages asks about each of them for each run it starts).
    std::vector<QStringList> folderKeys;
    std::vector<bool> free;
};

#endif // RUNPLAN_H
