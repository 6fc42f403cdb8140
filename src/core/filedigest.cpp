/*
 * Reads a file once from start to end in pieces of up to 1 MiB and gives its size and SHA-256.
 * Both ways in differ only in how they read and name an error, and share one loop. Size and hash
 * are set only after a complete read; a failed or cancelled one keeps size -1 and an empty hash.
 */
#include "filedigest.h"

#include "filehold.h"
#include "sha256.h"

#include <QFile>

#include <functional>

namespace {

// The digest of what read gives piece by piece (-1 on an error).
FileDigest digestOf(const std::function<qint64(char *, qint64)> &read, const std::function<QString()> &error,
                    std::atomic<qint64> *done, const std::atomic<bool> *cancel)
{
    FileDigest digest;
    Sha256 hash;
    QByteArray buffer(1024 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        if (cancel && *cancel) {
            digest.cancelled = true;
            return digest;
        }
        const qint64 got = read(buffer.data(), buffer.size());
        if (got < 0) {
            digest.error = error();
            return digest;
        }
        // An empty file ends here at once: its size is 0, its hash that of no data, and done is
        // left untouched.
        if (got == 0)
            break;
        hash.addData(buffer.constData(), got);
        total += got;
        if (done)
            *done = total;
    }
    const QByteArray sha256 = hash.result();
    if (sha256.isEmpty()) {
        digest.error = QStringLiteral("the system's SHA-256 could not be used");
        return digest;
    }
    digest.size = total;
    digest.sha256 = QString::fromLatin1(sha256.toHex());
    return digest;
}

} // namespace

FileDigest FileDigest::of(const QString &path, std::atomic<qint64> *done, const std::atomic<bool> *cancel)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        FileDigest digest;
        digest.error = file.errorString();
        return digest;
    }
    return digestOf([&file](char *data, qint64 size) { return file.read(data, size); },
                    [&file] { return file.errorString(); }, done, cancel);
}

FileDigest FileDigest::of(FileHold &file, std::atomic<qint64> *done, const std::atomic<bool> *cancel)
{
    // The hold has a single read position, which an earlier reading may have left at the end.
    if (!file.rewind()) {
        FileDigest digest;
        digest.error = QStringLiteral("the file could not be read from its start");
        return digest;
    }
    // qt_error_string() tells the system's last error, so it has to be called directly after the
    // failed read, as the loop does.
    return digestOf([&file](char *data, qint64 size) { return file.read(data, size); },
                    [] { return qt_error_string(); }, done, cancel);
}
