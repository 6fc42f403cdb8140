#include "processtree.h"

#include <QMutex>
#include <QVector>

#ifndef Q_OS_WIN
#include <QFileInfo>

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>
#endif

namespace {

QMutex leftoversGuard;

} // namespace

#ifdef Q_OS_WIN

namespace {

// Jobs whose programs left processes running: closed at the end, which
// ends them.
QVector<HANDLE> &keptJobs()
{
    static QVector<HANDLE> jobs;
    return jobs;
}

} // namespace

ProcessTree::ProcessTree()
{
    job = CreateJobObjectW(nullptr, nullptr);
    // Windows ends the job's processes when its last handle closes: at the
    // latest when the program ends, also when it is killed.
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (job)
        SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    // Suspended, so that it starts nothing before it is in the job.
    setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments *arguments) { arguments->flags |= CREATE_SUSPENDED; });
}

// A job whose processes still run is kept to the program's end: a
// transfer tool the script left goes on while the program runs.
ProcessTree::~ProcessTree()
{
    if (!job)
        return;
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting = {};
    if (QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &accounting, sizeof accounting, nullptr)
        && accounting.ActiveProcesses > 0) {
        QMutexLocker locker(&leftoversGuard);
        keptJobs().append(job);
        return;
    }
    CloseHandle(job);
}

void ProcessTree::adopt()
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const PROCESS_INFORMATION *info = pid();
    QT_WARNING_POP
    if (!info)
        return;
    AssignProcessToJobObject(job, info->hProcess);
    ResumeThread(info->hThread);
}

void ProcessTree::endAll()
{
    TerminateJobObject(job, 1);
    // Also a program that never got into the job.
    kill();
    waitForFinished(-1);
}

void ProcessTree::endLeftovers()
{
    QMutexLocker locker(&leftoversGuard);
    for (HANDLE kept : qAsConst(keptJobs())) {
        TerminateJobObject(kept, 1);
        CloseHandle(kept);
    }
    keptJobs().clear();
}

void ProcessTree::shareWithChildren(int) {}

void ProcessTree::setupChildProcess() {}

#else

namespace {

// The process groups of the programs started here, and the descriptor
// they share with the program.
QVector<qint64> &startedGroups()
{
    static QVector<qint64> groups;
    return groups;
}
int shared = -1;

} // namespace

ProcessTree::ProcessTree()
    : parent(::getpid())
{
}

ProcessTree::~ProcessTree() = default;

void ProcessTree::adopt()
{
    group = processId();
    // Also from this side, in case the child has not got that far yet.
    ::setpgid(pid_t(group), pid_t(group));
    QMutexLocker locker(&leftoversGuard);
    startedGroups().append(group);
}

void ProcessTree::endAll()
{
    // Only a group the program really leads: before adopt() there is none,
    // and group 0 would be this program's own.
    if (group > 0)
        ::kill(-pid_t(group), SIGKILL);
    kill();
    waitForFinished(-1);
}

// A group whose leader is gone is still the program's while any process
// is left in it: Linux gives no process that group's number meanwhile.
// Where a process of that number runs again, the group is another's.
void ProcessTree::endLeftovers()
{
    QMutexLocker locker(&leftoversGuard);
    for (qint64 group : qAsConst(startedGroups())) {
        if (!QFileInfo::exists(QStringLiteral("/proc/%1").arg(group)))
            ::kill(-pid_t(group), SIGKILL);
    }
    startedGroups().clear();
}

void ProcessTree::shareWithChildren(int descriptor)
{
    shared = descriptor;
}

// In the child, before the program is run: only calls that are safe
// between fork and exec.
void ProcessTree::setupChildProcess()
{
    ::setpgid(0, 0);
    // Killed with the program, however it ends; a program that died before
    // this was set is not waited for.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != pid_t(parent))
        ::_exit(127);
    if (shared >= 0)
        ::fcntl(shared, F_SETFD, 0);
}

#endif
