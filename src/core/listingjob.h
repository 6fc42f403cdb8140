#ifndef LISTINGJOB_H
#define LISTINGJOB_H

#include "job.h"
#include "listfile.h"
#include "packagelisting.h"
#include "programrun.h"

#include <QString>
#include <QStringList>

#include <memory>

// What packages would put into the HMI folder, read from 7-Zip's technical
// listing: one package in a run of its own, or several in one run, named
// in a list file (a process for each would be half the work where there
// are many small packages). The run's output is read as it comes.
class ListingJob : public Job
{
    Q_OBJECT

public:
    // One package, by the path 7-Zip reads it through.
    ListingJob(const QString &archiver, const QString &path, qint64 blockSize, const RunLimits &limits,
               QObject *parent = nullptr);
    // Several in one run; where their names cannot be written into a list
    // file, canStart() says so and nothing is started.
    ListingJob(const QString &archiver, const QStringList &paths, qint64 blockSize, const RunLimits &limits,
               QObject *parent = nullptr);
    ~ListingJob() override;

    bool canStart() const { return bool(job); }
    void start() override;
    // The run, and where several were listed, whether its output can be
    // taken (it ended well, each package has one section, whole, and 7-Zip
    // reported no error or warning).
    ProgramRun run() const { return job ? job->result() : ProgramRun(); }
    bool isCertain() const;
    // The listing of the package at that place (0 for one package).
    PackageListing listing(int index = 0) const;

public slots:
    void cancel() override;

private:
    void ended();

    std::unique_ptr<ProgramJob> job;
    PackageListing single;
    std::unique_ptr<CombinedListing> combined;
    ListFile listFile;
};

#endif // LISTINGJOB_H
