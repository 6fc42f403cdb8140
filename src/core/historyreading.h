#ifndef HISTORYREADING_H
#define HISTORYREADING_H

#include "threadjob.h"
#include "uploadhistory.h"

#include <QCoreApplication>

#include <atomic>

// The line's upload log read on another thread, so that the window and
// the history's dialog stay alive however long the log is; it says how
// far it is, and Cancel (the dialog closed) stops it.
class HistoryReading : public ThreadJob<UploadHistory>
{
    Q_DECLARE_TR_FUNCTIONS(HistoryReading)

public:
    explicit HistoryReading(const QString &logPath, QObject *parent = nullptr);

    void cancel() override { cancelRequested = true; }
    QString progressText() const override;

private:
    qint64 size;
    std::atomic<qint64> read{0};
    std::atomic<bool> cancelRequested{false};
};

#endif // HISTORYREADING_H
