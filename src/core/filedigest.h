#ifndef FILEDIGEST_H
#define FILEDIGEST_H

#include <QString>

#include <atomic>

class FileHold;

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

#endif // FILEDIGEST_H
