#ifndef LOGCHAIN_H
#define LOGCHAIN_H

#include "sha256.h"

#include <QByteArray>
#include <QSet>
#include <QString>

class QFile;

// The chain of the upload log. Each record the program writes ends with
// its Chain: the SHA-256, in lower-case hex, of the Chain before it and of
// the bytes the file holds from the end of that record's line to the comma
// before this Chain, which are this record as written (and whatever a
// write cut short left before it). The first Chain of a log follows from
// the SHA-256 of the file's first line, the header, and so covers the
// records of older versions too. A changed, removed, added or moved byte
// breaks the chain at the next record, and a record added after the last
// one stands outside it. A file written anew with a chain of its own is
// whole again: the system's log (SystemLog) then tells what it lost.
//
// The check reads the file as it comes, piece by piece, and numbers its
// lines as the history does (from 1, at each line feed).
class LogChain
{
public:
    // The fields of a chained record, Chain the last.
    static const int fieldCount = 17;
    // Longer than any record the program writes: such a line is never
    // chained (the history keeps it cut).
    static const int maximumLineLength = 64 * 1024;
    // A Chain: the SHA-256 in lower-case hex.
    static const int linkSize = 64;

    // What the check found.
    struct Finding
    {
        enum State {
            Whole,     // every record chains (a log without a record too)
            Unchained, // no record chains: a log of older versions
            Changed    // the chain breaks at changedLine
        };
        State state = Whole;
        bool fromHeader = false; // the header is this version's: the chain runs from it
        qint64 records = 0;      // the lines after the header that are not blank
        qint64 firstChained = 0; // the first record whose Chain holds; 0: none
        QString firstChainedTime;
        qint64 lastChained = 0;  // the last one before the break, or the last one
        qint64 changedLine = 0;  // the first record that breaks the chain
        QString changedTime;     // its time and project as written, where it has them
        QString changedProject;
        qint64 recordsAfter = 0; // the records after it
    };

    LogChain();

    // Each Chain the file holds is taken out of told as it is read (also
    // after a break): what remains are the records the system's log holds
    // and the file does not.
    void setTold(QSet<QByteArray> *told) { toldLinks = told; }
    void add(const char *data, qint64 size);
    // After the file's last byte.
    Finding finish();

    // Where a record that is to follow what a log holds joins its chain:
    // after the Chain of the last chained record, or where there is none
    // the digest of the header, and the bytes from there on.
    struct Joint
    {
        QByteArray link;
        qint64 from = 0; // in the file with before behind it
    };
    // before: what goes into the file ahead of the record in the same
    // write (the header of a new log, the end of a line cut short).
    static bool joint(QFile &file, const QByteArray &before, Joint *joint, QString *error);
    // The Chain of the record whose bytes up to the comma before its Chain
    // are record.
    static bool linkAfter(QFile &file, const QByteArray &before, const Joint &joint, const QByteArray &record,
                          QByteArray *link, QString *error);
    // Where a line (without its line feed) holds a Chain, or -1.
    static int chainAt(const char *line, int size);

private:
    void addPart(const char *data, int size);
    void endLine(const char *data, int size, bool ended);
    void endFirstLine(const char *data, int size, bool ended);
    void follow(const char *line, int size, int chain);
    void breakAt(qint64 line, const QByteArray &bytes);

    Sha256 hash;
    // The Chain the next record follows, in hex.
    char link[linkSize] = {};
    // The chain runs: from a header of this version on, or since a record
    // whose Chain held.
    bool started = false;
    bool broken = false;
    qint64 number = 0;
    // The line read so far; one longer than any record is hashed and let go.
    QByteArray partial;
    bool longLine = false;
    QByteArray longStart;
    // The first record since the last Chain that does not chain itself.
    qint64 pendingLine = 0;
    QByteArray pendingBytes;
    qint64 sincePending = 0;
    Finding found;
    QSet<QByteArray> *toldLinks = nullptr;
};

#endif // LOGCHAIN_H
