#ifndef LOGVERIFICATION_H
#define LOGVERIFICATION_H

#include "logchain.h"
#include "systemlog.h"
#include "uploadhistory.h"

#include <QList>
#include <QString>

// The line's upload log checked for plant IT: whether its chain holds, and
// which records the system's own log holds that the file does not (a tail
// cut off, a record deleted, a log written anew with a chain of its own).
class LogVerification
{
public:
    UploadHistory::State state = UploadHistory::Read;
    QString error; // why the log could not be read
    LogChain::Finding chain;
    SystemLog::Reading systemLog;
    // The system log's records of the line whose Chain the file does not
    // hold, in the system log's order.
    QList<SystemLog::Told> notInFile;

    // The log is as its records were written, as far as can be told.
    bool isWhole() const;

    static LogVerification check(const QString &logPath, const SystemLog::Reading &systemLog);
};

#endif // LOGVERIFICATION_H
