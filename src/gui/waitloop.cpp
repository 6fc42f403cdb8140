/*
 * Runs a job behind a nested event loop, so that the caller blocks while the window goes on
 * painting. The job's finished signal and a ticker both lead to check(), which ends the loop; the
 * ticker also carries progress from the job to the box. With a cancellable box an application-wide
 * filter lets input through to that box alone, otherwise the loop holds input back.
 */
#include "waitloop.h"

#include "job.h"
#include "waitbox.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void WaitLoop::run(Job &job, WaitBox *box)
{
    WaitLoop wait(job, box);
    wait.exec();
}

WaitLoop::WaitLoop(Job &job, WaitBox *box)
    : job(job)
    , box(box)
{
    connect(&job, &Job::finished, this, &WaitLoop::check);
    if (!box || !box->isCancellable())
        return;
    // Set only for a cancellable box; exec() chooses its way of waiting by it.
    inputTarget = box;
    // A click that came while the box was being shown, before the work
    // was handed over, counts as well.
    if (box->isCancelled())
        job.cancel();
    connect(box, &WaitBox::cancelled, &job, &Job::cancel);
}

void WaitLoop::exec()
{
    job.start();
    // A job that finished inside start() emitted its signal while there was no loop to quit, so
    // waiting now could hang.
    if (!job.isFinished()) {
        QEventLoop events;
        loop = &events;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [this] {
            showProgress();
            check();
        });
        ticker.start(progressInterval);
        showProgress();
        if (inputTarget) {
            qApp->installEventFilter(this);
            events.exec(QEventLoop::AllEvents);
            qApp->removeEventFilter(this);
        } else {
            events.exec(QEventLoop::ExcludeUserInputEvents);
        }
        // The loop lives on this block's stack; check() must not reach it afterwards.
        loop = nullptr;
        showProgress();
    }
    // The input held back goes to the window while the waiting box, which
    // is modal, still blocks it: it is dropped there.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WaitLoop::showProgress()
{
    const QString progress = job.progressText();
    if (box && !progress.isEmpty())
        box->showProgress(progress);
}

bool WaitLoop::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        break;
    default:
        return false;
    }
    if (QWidget *widget = qobject_cast<QWidget *>(watched))
        return widget != inputTarget && !inputTarget->isAncestorOf(widget);
    // Input arrives at the native window before Qt passes it to a widget, so other windows are
    // stopped here already.
    if (QWindow *window = qobject_cast<QWindow *>(watched))
        return window != inputTarget->windowHandle();
    return false;
}

void WaitLoop::check()
{
    if (loop && job.isFinished())
        loop->quit();
}
