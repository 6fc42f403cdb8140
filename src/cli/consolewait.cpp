#include "consolewait.h"

#include "console.h"
#include "job.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

QAtomicInt cancelSeen;
ConsoleWait *waiting = nullptr;

#ifdef Q_OS_WIN
HANDLE doneEvent = nullptr;

// Runs on a thread of the system's: the cancel is handed to the program's
// own thread. Closing the console (or logging off) ends the program once
// this returns, so it waits until the extracted folders are removed, within
// the few seconds Windows gives.
BOOL WINAPI consoleControl(DWORD event)
{
    cancelSeen.storeRelaxed(1);
    QMetaObject::invokeMethod(waiting, "takeCancel", Qt::QueuedConnection);
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
        WaitForSingleObject(doneEvent, 4500);
    return TRUE;
}
#else
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    // Nothing but a write is safe in a signal handler.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}
#endif

} // namespace

ConsoleWait *ConsoleWait::instance()
{
    static ConsoleWait *wait = new ConsoleWait;
    return wait;
}

void ConsoleWait::takeCancel()
{
    cancelSeen.storeRelaxed(1);
    emit cancelRequested();
}

void ConsoleWait::install()
{
    ConsoleWait *wait = instance();
    waiting = wait;
#ifdef Q_OS_WIN
    doneEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(consoleControl, TRUE);
    Q_UNUSED(wait);
#else
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, wait);
    connect(notifier, &QSocketNotifier::activated, wait, [wait] {
        char byte;
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[0], &byte, 1);
        wait->takeCancel();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
    // A reader that stops reading (a closed pipe) must not end the program
    // before it has removed what it extracted.
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

bool ConsoleWait::cancelled()
{
    return cancelSeen.loadRelaxed() != 0;
}

void ConsoleWait::workDone()
{
#ifdef Q_OS_WIN
    if (doneEvent)
        SetEvent(doneEvent);
#endif
}

void ConsoleWait::run(Job &job, Cancel cancel)
{
    QEventLoop loop;
    connect(&job, &Job::finished, &loop, &QEventLoop::quit);
    if (cancel == Cancellable)
        connect(instance(), &ConsoleWait::cancelRequested, &job, &Job::cancel);
    QString said;
    QTimer progress;
    connect(&progress, &QTimer::timeout, &job, [&] {
        const QString text = job.progressText();
        if (!text.isEmpty() && text != said)
            Console::err(text);
        said = text;
    });
    progress.start(1000);
    job.start();
    if (cancel == Cancellable && cancelled())
        job.cancel();
    if (!job.isFinished())
        loop.exec();
}
