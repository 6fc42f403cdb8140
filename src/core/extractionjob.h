#ifndef EXTRACTIONJOB_H
#define EXTRACTIONJOB_H

#include "job.h"
#include "listfile.h"
#include "programrun.h"
#include "threadjob.h"

#include <QString>
#include <QStringList>

#include <memory>

// 7-Zip extracts one package into its staging folder, or a batch of small
// packages in one run, each into a folder of its own ("-o<folder>/*"): a
// process for each costs more than their extraction. 7-Zip prints its
// percentage as it goes, also into a pipe: the run counts as alive while
// it moves.
class ExtractionJob : public Job
{
    Q_OBJECT

public:
    // One package, by the path 7-Zip reads it through, into staging.
    ExtractionJob(const QString &archiver, const QString &path, const QString &staging, const RunLimits &limits,
                  QObject *parent = nullptr);
    // Several, named in a list file, each into folder/<its name without
    // extension>; canStart() is false where no list file could be written.
    ExtractionJob(const QString &archiver, const QStringList &paths, const QString &folder,
                  const RunLimits &limits, QObject *parent = nullptr);
    ~ExtractionJob() override;

    // Project folders of the HMI folder there from before this start, moved
    // aside into the folder aside (and removed there) before 7-Zip writes,
    // on another thread: their space is free for the package as the checks
    // counted it, and moved aside they never look like a project again.
    void setReplaced(const QString &hmiPath, const QStringList &folders, const QString &aside);

    bool canStart() const { return bool(job); }
    void start() override;
    // Why a folder from before could not be moved aside (7-Zip was then not
    // started); whether 7-Zip was started, and its run.
    QString clearingError() const { return clearing; }
    bool archiverStarted() const { return startedArchiver; }
    ProgramRun run() const;
    // 7-Zip's last percentage, or -1.
    int percent() const { return job ? job->percent() : -1; }

public slots:
    // Ends the run; one not started yet never starts.
    void cancel() override;

private:
    void startArchiver();

    std::unique_ptr<ProgramJob> job;
    ListFile listFile;
    QString hmiPath;
    QStringList replaced;
    QString aside;
    std::unique_ptr<ThreadJob<QString>> clearingJob;
    QString clearing;
    bool startedArchiver = false;
    bool cancelled = false;
};

#endif // EXTRACTIONJOB_H
