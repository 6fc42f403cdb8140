/*
 * Asks the operating system about a process by its id, or ends it. The 0 that processIdIn gives
 * for a missing file or text that is no number is turned away by the other two functions.
 */
#include "processcheck.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#endif

bool isProcessRunning(qint64 pid)
{
    if (pid <= 0)
        return false;
#ifdef Q_OS_WIN
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return false;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    CloseHandle(process);
    return running;
#else
    // Signal 0 only tests for existence; an error other than ESRCH, such as EPERM, means the
    // process is there.
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return false;
    // A zombie is dead; it only waits for its parent.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        // The program's name may hold ')' itself, so the last one counts: "12 (a) b) Z 1" gives Z.
        const int end = line.lastIndexOf(')');
        if (end >= 0 && line.mid(end + 2, 1) == "Z")
            return false;
    }
    return true;
#endif
}

qint64 processIdIn(const QString &file)
{
    QFile ids(file);
    return ids.open(QIODevice::ReadOnly) ? ids.readLine().trimmed().toLongLong() : 0;
}

void killProcess(qint64 pid)
{
    // To kill, 0 means the caller's own process group and -1 every process it may signal.
    if (pid <= 0)
        return;
#ifdef Q_OS_WIN
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(pid));
    if (process) {
        TerminateProcess(process, 1);
        CloseHandle(process);
    }
#else
    ::kill(pid_t(pid), SIGKILL);
#endif
}
