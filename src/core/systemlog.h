#ifndef SYSTEMLOG_H
#define SYSTEMLOG_H

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

struct UploadRecord;

// The system's own log, beside the upload log: each record is told there
// too, with the same fields and its Chain. An ordinary user cannot rewrite
// it, and plant IT forwards it to its collectors, so it still holds what
// the file lost. On Windows the Application event log, through the event
// source "upload" that the installer registers with the program's message
// table, one event id for each kind of result; elsewhere syslog (facility
// user), one line of fields in double quotes:
//
//   upload[4711]: record event="2" line="Line4" time="2026-12-14T09:41:07+01:00" ... chain="3f9a..."
//
// Telling never waits: where the system's log does not take the record at
// once, the reason is returned, for the record in the file to say so.
class SystemLog
{
    Q_DECLARE_TR_FUNCTIONS(SystemLog)

public:
    // The event id of each kind of result, for a site's forwarding rules.
    enum EventId {
        Started = 1,
        Uploaded = 2,
        Failed = 3,     // the script failed, or the binary changed meanwhile
        Cancelled = 4,
        NotStarted = 5, // refused by the checks, or the script not started
        CutOff = 6,     // by a limit
        Crashed = 7,
        OtherResult = 8
    };
    static EventId eventId(const QString &result);

    // Tells the record with its Chain; empty where it was told, else why not.
    static QString tell(const UploadRecord &record, const QByteArray &chain);

    // The record's fields in the log's order, then its Chain: the event's
    // strings, and the values of the syslog line.
    static QStringList fields(const UploadRecord &record, const QByteArray &chain);
    // The syslog line's text after the program's name.
    static QByteArray syslogMessage(const UploadRecord &record, const QByteArray &chain);

    // A record the system's log holds, as read back.
    struct Told
    {
        QString time;
        QString computer;
        QString line;
        QString project;
        QString result;
        QByteArray chain;
    };
    // What the system's log holds of a line of this computer.
    struct Reading
    {
        bool read = false;
        QString source; // the file, or "the Application event log"
        QString error;  // why it could not be read
        QList<Told> records;
    };
    // A file of syslog lines that plant IT names (as syslog or journalctl
    // writes them), and the Event Log where the system has one.
    static Reading readFile(const QString &path, const QString &line, const QString &computer);
    static Reading readEventLog(const QString &line, const QString &computer);
    static bool hasEventLog();

    // For the tests: where syslog's socket lies (/dev/log).
    static void setSocketPath(const QString &path);
};

#endif // SYSTEMLOG_H
