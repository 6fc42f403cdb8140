#ifndef THREADJOB_H
#define THREADJOB_H

#include "job.h"

#include <QFutureWatcher>
#include <QtConcurrent>

#include <functional>

// Work that reads or removes files on another thread, so that the front
// end stays alive while it runs: a function run once with QtConcurrent,
// finished when it has returned. Cancelling is the work's own affair
// (a flag it looks at); without one the work runs to its end.
template <typename Result>
class ThreadJob : public Job
{
public:
    explicit ThreadJob(std::function<Result()> work, QObject *parent = nullptr)
        : Job(parent)
        , work(std::move(work))
    {
        connect(&watcher, &QFutureWatcherBase::finished, this, [this] {
            workResult = watcher.result();
            finish();
        });
    }
    ~ThreadJob() override { watcher.waitForFinished(); }

    void start() override { watcher.setFuture(QtConcurrent::run(work)); }
    void cancel() override {}
    Result result() const { return workResult; }
    // The result handed over, where the job need not keep it.
    Result takeResult() { return std::move(workResult); }

private:
    std::function<Result()> work;
    QFutureWatcher<Result> watcher;
    Result workResult;
};

#endif // THREADJOB_H
