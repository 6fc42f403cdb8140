#ifndef UPLOADHISTORY_H
#define UPLOADHISTORY_H

#include "logchain.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <atomic>

class FileHold;

// The line's upload log read back for people: one entry for each upload,
// as far as the file tells it. The file is only read (shared, never
// locked, never changed), in pieces, so that a log of any length takes
// little memory beyond its entries; repeated names share their text.
//
// An upload's record as it started is paired with the record of its
// result (the same time, user, computer, project and digest) and shown as
// one; a started record without its result is an upload that never ended.
// A record cut short, or a line that is no record of this log, is kept as
// what it is, and never hides the records after it.
//
// The log's chain is checked on the way (LogChain): each entry says
// whether its records chain, come before the chain began, or cannot be
// trusted since the chain breaks at them or before them.
class UploadHistory
{
    Q_DECLARE_TR_FUNCTIONS(UploadHistory)

public:
    struct Entry
    {
        enum Kind {
            Whole,      // a record as the program writes it
            NeverEnded, // started, and no result followed
            CutShort,   // a record that ends before its last field
            NoRecord    // a line that is no record of this log
        };
        Kind kind = Whole;
        qint64 line = 0; // in the file, from 1
        QString time;    // as written: local time with its offset
        QDateTime when;  // the same, for order; invalid where it is no time
        QString user;
        QString computer;
        QString project;
        QString packages;
        QString result;
        QString exitCode;
        QString sha256;
        QString signedBy; // empty in records of older versions
        // Where its records stand in the chain, from the best to the worst.
        enum Chain {
            Chained,      // it chains, as every record written since the chain began
            BeforeChain,  // written before the log was chained
            AfterChange,  // after the record where the chain breaks
            ChangedHere   // the chain breaks at it: it, or what came before it, was changed
        };
        Chain chain = Chained;
    };

    // What the chain says of the log and of its uploads.
    struct ChainSummary
    {
        LogChain::Finding finding;
        int chained = 0;     // the uploads that chain
        int beforeChain = 0; // those from before the chain
        int afterChange = 0; // those after the one at which it breaks
    };

    enum State {
        Read,       // the file was read; it may hold no record
        Missing,    // there is no log
        Unreadable  // the log cannot be read; errorString() says why
    };

    // At most this many entries are kept, the newest; the older ones are
    // counted (olderLeftOut()).
    static const int maximumEntries = 200000;
    // Longer than any record the program writes: a longer line is kept
    // cut, as no record.
    static const int maximumLineLength = 64 * 1024;

    UploadHistory() = default;
    explicit UploadHistory(const QString &path);
    // The same, where done counts the bytes read so far and a set cancel
    // stops the reading (on another thread: see HistoryReading).
    static UploadHistory read(const QString &path, std::atomic<qint64> *done, const std::atomic<bool> *cancel);
    // The chain alone, without keeping the entries (for a log of any
    // length); each Chain the file holds is taken out of told.
    static UploadHistory checkChain(const QString &path, QSet<QByteArray> *told);

    State state() const { return readState; }
    // The file's size when it was opened.
    qint64 size() const { return fileSize; }
    QString errorString() const { return error; }
    QString path() const { return logPath; }
    // In the order of the file, oldest first.
    QList<Entry> entries() const { return kept; }
    QList<Entry> takeEntries() { return std::move(kept); }
    int olderLeftOut() const { return leftOut; }
    ChainSummary chainSummary() const { return summary; }

private:
    void read(std::atomic<qint64> *done, const std::atomic<bool> *cancel);
    bool open(FileHold &file);
    void readFrom(FileHold &file, std::atomic<qint64> *done, const std::atomic<bool> *cancel);
    void markChain();
    void addLine(const char *data, int size, qint64 number, bool lineEnded);
    void addCutLine(const QByteArray &start, qint64 number);
    void keep(Entry entry);
    void pairStarted();
    void countUploads();
    QString shared(const QByteArray &bytes);

    QString logPath;
    State readState = Read;
    QString error;
    qint64 fileSize = -1;
    QList<Entry> kept;
    int leftOut = 0;
    QHash<QByteArray, QString> texts;
    // A field looked up in texts, a view of its line.
    QByteArray field;
    bool keepEntries = true;
    QSet<QByteArray> *told = nullptr;
    ChainSummary summary;
};

#endif // UPLOADHISTORY_H
