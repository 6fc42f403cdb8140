#include "linelock.h"

#include <QDir>
#include <QLockFile>

LineLock::LineLock(const QString &hmiPath)
{
    if (!QDir(hmiPath).exists())
        return;
    lock.reset(new QLockFile(QDir(hmiPath).filePath(QStringLiteral("upload.lock"))));
    // Only a lock that another program holds refuses the line; a folder
    // where no lock can be written is worked on as before.
    heldElsewhere = !lock->tryLock(0) && lock->error() == QLockFile::LockFailedError;
}

LineLock::~LineLock() = default;
