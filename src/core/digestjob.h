#ifndef DIGESTJOB_H
#define DIGESTJOB_H

#include "filedigest.h"
#include "threadjob.h"

#include <QElapsedTimer>

#include <atomic>

class FileHold;

// The binary read whole for its SHA-256 on another thread; a binary that
// takes a while says how far the reading is, and Cancel stops it.
class DigestJob : public ThreadJob<FileDigest>
{
    Q_DECLARE_TR_FUNCTIONS(DigestJob)

public:
    explicit DigestJob(const QString &path, QObject *parent = nullptr);
    // The file as it is held open, read from its start.
    explicit DigestJob(FileHold &file, QObject *parent = nullptr);

    void start() override;
    void cancel() override;
    bool isCancelled() const { return cancelRequested; }
    // Nothing for the first 200 ms, then the share read so far.
    QString progressText() const override;

private:
    qint64 size;
    std::atomic<qint64> read{0};
    std::atomic<bool> cancelRequested{false};
    QElapsedTimer sinceStart;
};

#endif // DIGESTJOB_H
