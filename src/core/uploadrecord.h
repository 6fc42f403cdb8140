#ifndef UPLOADRECORD_H
#define UPLOADRECORD_H

#include <QDateTime>
#include <QString>
#include <QStringList>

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

#endif // UPLOADRECORD_H
