#ifndef LINELOCK_H
#define LINELOCK_H

#include <QCoreApplication>
#include <QScopedPointer>
#include <QString>

#include <functional>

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
// program that crashed or was killed (its process is gone) is taken over,
// also when another user's program left it: its file is removed, as the
// folder allows. Where there is no HMI folder there is nothing to guard,
// and no lock is taken.
class LineLock
{
    Q_DECLARE_TR_FUNCTIONS(LineLock)

public:
    enum State {
        Held,       // this program holds the line, or there is nothing to hold
        HeldElsewhere, // another program that runs holds it
        LeftBehind, // a lock that no program holds is in the way and stays
        Refused     // the HMI folder cannot be worked in (a link in its place)
    };

    explicit LineLock(const QString &hmiPath);
    // No lock taken, for the reason given.
    static LineLock *refused(const QString &why);
    ~LineLock();

    State state() const { return lockState; }
    bool isHeldElsewhere() const { return lockState != Held; }
    // For the user, when the line is not held here: why.
    QString explanation() const { return why; }

    // The folder the lock lay in is gone: the lock is let go of without
    // removing anything at its path, where another folder may lie now.
    void abandon();

    // Called while the take-over of a left-behind lock holds the guard of
    // its removal, before the lock is read again: the moment at which a
    // program that starts on the line writes a lock of its own. Tests
    // write one there.
    static void setTakeOverPause(const std::function<void()> &pause);

private:
    LineLock() = default;
    void takeOverLeftBehind(const QString &path);

    QScopedPointer<QLockFile> lock;
    State lockState = Held;
    QString why;
};

#endif // LINELOCK_H
