/*
 * Holds the upload log against the records the system's log tells of. Their Chains go into a set,
 * reading the file takes out each one it finds, and what is left over becomes notInFile.
 */
#include "logverification.h"

#include <QSet>

bool LogVerification::isWhole() const
{
    // An Unchained log passes here, as it has no chain to break; only a record missing from it can
    // then fail it.
    return state != UploadHistory::Unreadable && chain.state != LogChain::Finding::Changed && notInFile.isEmpty();
}

LogVerification LogVerification::check(const QString &logPath, const SystemLog::Reading &systemLog)
{
    LogVerification verification;
    verification.systemLog = systemLog;
    QSet<QByteArray> told;
    for (const SystemLog::Told &record : systemLog.records)
        told.insert(record.chain);
    const UploadHistory history = UploadHistory::checkChain(logPath, &told);
    verification.state = history.state();
    verification.error = history.errorString();
    verification.chain = history.chainSummary().finding;
    // A log that is not there holds none of them.
    if (history.state() == UploadHistory::Unreadable)
        return verification;
    for (const SystemLog::Told &record : systemLog.records) {
        // Once, where the system's log holds a record twice.
        if (told.remove(record.chain))
            verification.notInFile.append(record);
    }
    return verification;
}
