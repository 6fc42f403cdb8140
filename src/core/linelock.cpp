#include "linelock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#endif

namespace {

// Whether a process of this machine runs, whoever's it is.
bool processRuns(qint64 pid)
{
#ifdef Q_OS_WIN
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
#else
    // Another user's process answers, but refuses the signal.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#endif
}

std::function<void()> takeOverPause;

} // namespace

void LineLock::setTakeOverPause(const std::function<void()> &pause)
{
    takeOverPause = pause;
}

LineLock::LineLock(const QString &hmiPath)
{
    if (!QDir(hmiPath).exists())
        return;
    const QString path = QDir(hmiPath).filePath(QStringLiteral("upload.lock"));
    lock.reset(new QLockFile(path));
    if (lock->tryLock(0))
        return;
    // A folder where no lock can be written is worked on as before; only
    // something in the lock's place refuses the line.
    const QFileInfo info(path);
    if (lock->error() != QLockFile::LockFailedError && (!info.exists() || info.isFile()) && !info.isSymLink())
        return;
    takeOverLeftBehind(path);
}

LineLock::~LineLock() = default;

LineLock *LineLock::refused(const QString &why)
{
    LineLock *lock = new LineLock;
    lock->lockState = Refused;
    lock->why = why;
    return lock;
}

// QLockFile finds a lock stale when its process is gone, but takes it over
// only when it may write its file: not another user's. Such a file, and
// anything else in the lock's place, is removed here when no program of
// this machine holds it.
void LineLock::takeOverLeftBehind(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink()) {
        lockState = LeftBehind;
        why = tr("%1 is in the place of this program's lock file, and it is not a file that "
                 "this program writes. Remove it, then start the program again.")
                  .arg(QDir::toNativeSeparators(path));
        return;
    }
    qint64 pid = 0;
    QString host;
    QString application;
    const bool named = lock->getLockInfo(&pid, &host, &application);
    const bool thisMachine = host.isEmpty() || host == QSysInfo::machineHostName();
    // A lock of another machine's program, or one that names none, may be
    // held: whether its program runs cannot be told from here.
    if (!named || !thisMachine || processRuns(pid)) {
        lockState = HeldElsewhere;
        return;
    }
    // Removed only under the lock that guards removing it, which Qt's own
    // take-over of a stale lock holds as well, and only while it still
    // names the program judged ended: a program that took the line since
    // it was read wrote a lock of its own, which stays. While the guard is
    // held nobody else removes the lock, and nobody can write a new one
    // over it.
    // Where the guard cannot be written, neither can the lock be removed,
    // which the removal below then tells.
    QLockFile removal(path + QStringLiteral(".rmlock"));
    if (!removal.tryLock(0) && removal.error() == QLockFile::LockFailedError) {
        // Another program is taking the line over at this very moment.
        lockState = HeldElsewhere;
        return;
    }
    if (takeOverPause)
        takeOverPause();
    qint64 pidNow = 0;
    QString hostNow;
    if (!lock->getLockInfo(&pidNow, &hostNow, &application) || pidNow != pid || hostNow != host) {
        if (!lock->tryLock(0))
            lockState = HeldElsewhere;
        return;
    }
    QFile file(path);
    if (file.remove() && lock->tryLock(0))
        return;
    lockState = LeftBehind;
    why = tr("The lock file %1 was left by a program that has ended (process %2 on %3), and it "
             "could not be taken over: %4. Remove that file, then start the program again.")
              .arg(QDir::toNativeSeparators(path))
              .arg(pid)
              .arg(host, file.error() != QFile::NoError ? file.errorString()
                                                        : tr("it came back"));
}

void LineLock::abandon()
{
#ifdef Q_OS_WIN
    // Windows removes no lock file another program holds open, and a lock
    // kept open would keep the folder it lies in from being removed.
    lock.reset();
#else
    // Kept open to the program's end: its unlock would remove the file at
    // the lock's path, in whatever folder lies there now, another
    // program's lock among them.
    (void)lock.take();
#endif
    lockState = Held;
}
