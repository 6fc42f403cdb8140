#include "processtree.h"

#ifndef Q_OS_WIN
#include <csignal>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN

ProcessTree::ProcessTree()
{
    job = CreateJobObjectW(nullptr, nullptr);
    // Suspended, so that it starts nothing before it is in the job.
    setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments *arguments) { arguments->flags |= CREATE_SUSPENDED; });
}

ProcessTree::~ProcessTree()
{
    if (job)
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

void ProcessTree::setupChildProcess() {}

#else

ProcessTree::ProcessTree() = default;

ProcessTree::~ProcessTree() = default;

void ProcessTree::adopt()
{
    group = processId();
    // Also from this side, in case the child has not got that far yet.
    ::setpgid(pid_t(group), pid_t(group));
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

void ProcessTree::setupChildProcess()
{
    ::setpgid(0, 0);
}

#endif
