/*
 * Takes a file's digest on a worker thread, which shares two atomics with this object: the bytes
 * read, shown as a percentage, and the cancel flag.
 */
#include "digestjob.h"

#include "filehold.h"

#include <QFileInfo>

DigestJob::DigestJob(const QString &path, QObject *parent)
    : ThreadJob<FileDigest>([this, path] { return FileDigest::of(path, &read, &cancelRequested); }, parent)
    , size(QFileInfo(path).size())
{
}

// The hold is captured by reference, so it must outlive the run.
DigestJob::DigestJob(FileHold &file, QObject *parent)
    : ThreadJob<FileDigest>([this, &file] { return FileDigest::of(file, &read, &cancelRequested); }, parent)
    , size(file.identity().size)
{
}

void DigestJob::start()
{
    sinceStart.start();
    ThreadJob<FileDigest>::start();
}

void DigestJob::cancel()
{
    cancelRequested = true;
}

QString DigestJob::progressText() const
{
    // The size test also keeps the division below from a zero divisor.
    if (!sinceStart.isValid() || sinceStart.elapsed() < 200 || size <= 0)
        return QString();
    return tr("Taking the SHA-256 of the binary for the upload log: %1 %").arg(qMin<qint64>(100, read * 100 / size));
}
