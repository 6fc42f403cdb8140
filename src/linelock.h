#ifndef LINELOCK_H
#define LINELOCK_H

#include <QScopedPointer>
#include <QString>

QT_BEGIN_NAMESPACE
class QLockFile;
QT_END_NAMESPACE

// One program at a time on a line: the second one's Close would otherwise
// remove the projects the first one is showing.
//
// The lock is the file "upload.lock" in the HMI folder itself. Every user
// who can work on the line must be able to write there (the packages are
// extracted into it), so every such user sees the lock, whoever took it,
// and it lies where the folders it guards lie. A lock left behind by a
// program that crashed or was killed is found stale by QLockFile (its
// process is gone) and taken over. Where there is no HMI folder there is
// nothing to guard, and no lock is taken.
class LineLock
{
public:
    explicit LineLock(const QString &hmiPath);
    ~LineLock();

    // Another program holds the line.
    bool isHeldElsewhere() const { return heldElsewhere; }

private:
    QScopedPointer<QLockFile> lock;
    bool heldElsewhere = false;
};

#endif // LINELOCK_H
