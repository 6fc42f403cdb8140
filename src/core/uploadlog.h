#ifndef UPLOADLOG_H
#define UPLOADLOG_H

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class FileHold;

class ProgramRun;

// One upload as the log keeps it: which binary went to the panel, from
// which packages, when, by whom, and how it ended.
struct UploadRecord
{
    QDateTime time;      // when Upload was pressed, local time
    QString user;
    QString computer;
    QString line;
    QString project;
    QStringList packages; // the .hmi files whose extraction made the project's folder
    QString binary;      // relative to the HMI folder
    qint64 size = -1;    // -1: not read
    QString sha256;      // lower-case hex; empty: not read
    QString result;      // "started", "uploaded", "failed", "cancelled", "not started: ...", how it was cut off
    QString exitCode;    // empty where the script did not end by itself
    double seconds = 0;  // from the press on Upload to the end; -1: not ended yet
    QString version;
    // Who signed the project's package: the key file's name and the
    // signature's trusted comment; empty where signatures are off.
    QString signedBy;
    // Who asked for the upload where another program handed it on (the
    // command line's --operator); empty from the window.
    QString operatorName;

    // The record with the time, user, computer and version of now.
    static UploadRecord now();
    // The result and exit code of the upload script's run.
    void setEnding(const ProgramRun &run);
};

// What a file holds, read once: its size and SHA-256.
struct FileDigest
{
    qint64 size = -1;
    QString sha256; // lower-case hex
    QString error;  // why the file could not be read
    bool cancelled = false;

    // Reads the file; done counts the bytes read so far, and a set cancel
    // stops the reading.
    static FileDigest of(const QString &path, std::atomic<qint64> *done = nullptr,
                         const std::atomic<bool> *cancel = nullptr);
    // The same of a file held open, read from its start.
    static FileDigest of(FileHold &file, std::atomic<qint64> *done = nullptr,
                         const std::atomic<bool> *cancel = nullptr);
};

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
