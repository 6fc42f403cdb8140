#ifndef UPLOADLOG_H
#define UPLOADLOG_H

#include "uploadrecord.h"

#include <QString>
#include <QStringList>

// The upload log "upload-log.csv" in a line's folder: CSV as RFC 4180 has
// it (commas, double quotes where a field needs them, CRLF line ends), in
// UTF-8 with a byte order mark, one record a line under a header line.
// Nothing ever removes it. A record is appended in one write and flushed
// to the disk, whole or not at all (a disk that fills part-way leaves no
// piece of it); where an earlier write was cut short, the new record
// starts on a line of its own. A link in the log's place is never
// followed: the record is then not written.
//
// Each record ends with two columns: "System log", empty where the record
// was told to the system's own log (SystemLog) and else why it was not,
// and "Chain", which links it to the record before (LogChain).
class UploadLog
{
public:
    static QString headerLine();
    // The header of logs written before the column "Signed by".
    static QString olderHeaderLine();
    // The header of this version or of an older one.
    static bool isHeaderLine(const QByteArray &line);
    // The record's fields up to "Operator": their texts, and as the log
    // writes them.
    static QStringList fields(const UploadRecord &record);
    static QString recordLine(const UploadRecord &record);
    // A record's time and seconds as the log writes them.
    static QString timeText(const QDateTime &time);
    static QString secondsText(double seconds);

    // Appends the record to the log at path; on failure, why.
    static bool append(const QString &path, const UploadRecord &record, QString *error);
};

#endif // UPLOADLOG_H
