#include "lineclaim.h"

#include "folderhold.h"
#include "processtree.h"

#ifdef Q_OS_WIN

QString LineClaim::take(const FolderHold &)
{
    return QString();
}

#else

#include <QDir>
#include <QElapsedTimer>
#include <QList>
#include <QStringList>
#include <QThread>

#include <csignal>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The processes, other than this one, with a descriptor open on the
// folder (as far as this account may look into them).
QList<pid_t> holdersOf(const FileHold::Identity &folder)
{
    QList<pid_t> holders;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        if (!number || pid == ::getpid())
            continue;
        const QDir descriptors(proc.filePath(entry) + QStringLiteral("/fd"));
        for (const QString &descriptor : descriptors.entryList(QDir::AllEntries | QDir::System)) {
            struct stat info;
            if (::stat(QFile::encodeName(descriptors.filePath(descriptor)).constData(), &info) == 0
                && quint64(info.st_dev) == folder.device && quint64(info.st_ino) == folder.index) {
                holders.append(pid);
                break;
            }
        }
    }
    return holders;
}

// Each holder with the process group it works in: the group an earlier
// start's program led, which its own children share.
void end(const QList<pid_t> &holders)
{
    for (pid_t holder : holders) {
        const pid_t group = ::getpgid(holder);
        if (group > 0 && group != ::getpgrp())
            ::kill(-group, SIGKILL);
        ::kill(holder, SIGKILL);
    }
}

bool lockAlone(int descriptor)
{
    return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

} // namespace

QString LineClaim::take(const FolderHold &hmi)
{
    const int descriptor = hmi.descriptor();
    if (!lockAlone(descriptor)) {
        QList<pid_t> holders = holdersOf(hmi.identity());
        end(holders);
        QElapsedTimer waited;
        waited.start();
        while (!lockAlone(descriptor) && waited.elapsed() < endWait)
            QThread::msleep(20);
        if (!lockAlone(descriptor)) {
            holders = holdersOf(hmi.identity());
            QStringList named;
            for (pid_t holder : qAsConst(holders))
                named.append(QString::number(holder));
            return tr("A program that an earlier start of this program on the line left running still works "
                      "there (%1), and it cannot be ended from here. Start the program again once it has ended.")
                .arg(named.isEmpty() ? tr("a process of another user")
                                     : tr("process %1").arg(named.join(QStringLiteral(", "))));
        }
    }
    // Shared from now on, with every program this start runs.
    ::flock(descriptor, LOCK_SH);
    ProcessTree::shareWithChildren(descriptor);
    return QString();
}

#endif
