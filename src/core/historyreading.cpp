/*
 * Reads the log in the job's thread, sharing progress and cancellation through two atomics.
 */
#include "historyreading.h"

#include <QFileInfo>

HistoryReading::HistoryReading(const QString &logPath, QObject *parent)
    : ThreadJob<UploadHistory>([this, logPath] { return UploadHistory::read(logPath, &read, &cancelRequested); },
                               parent)
    , size(QFileInfo(logPath).size())
{
}

QString HistoryReading::progressText() const
{
    if (size <= 0)
        return tr("Reading the upload log...");
    // Capped because the log may have grown since its size was taken.
    return tr("Reading the upload log: %1 %").arg(qMin<qint64>(100, read * 100 / size));
}
