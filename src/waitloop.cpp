/*
 * Runs an event loop of its own until a condition holds, testing it at every timer tick and
 * whenever a connected signal calls check. exec decides once, before it waits, whether user input
 * is excluded altogether or filtered down to the box, so setBox has to be called before exec.
 */
#include "waitloop.h"

#include "waitbox.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

WaitLoop::WaitLoop(std::function<bool()> done, QObject *parent)
    : QObject(parent)
    , isDone(std::move(done))
{
}

void WaitLoop::setBox(WaitBox *box, std::function<void()> cancel)
{
    // Without a Cancel button inputTarget stays null, and exec then holds back all user input.
    if (!box->isCancellable())
        return;
    inputTarget = box;
    if (!cancel)
        return;
    // A click that came while the box was being shown, before the work
    // was handed over, counts as well.
    if (box->isCancelled())
        cancel();
    connect(box, &WaitBox::cancelled, this, std::move(cancel));
}

void WaitLoop::exec()
{
    if (!isDone()) {
        QEventLoop events;
        loop = &events;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [this] {
            if (showProgress)
                showProgress();
            check();
        });
        ticker.start(progressInterval);
        if (showProgress)
            showProgress();
        if (inputTarget) {
            qApp->installEventFilter(this);
            events.exec(QEventLoop::AllEvents);
            qApp->removeEventFilter(this);
        } else {
            events.exec(QEventLoop::ExcludeUserInputEvents);
        }
        loop = nullptr;
        if (showProgress)
            showProgress();
    }
    // The input held back goes to the window while the waiting box, which
    // is modal, still blocks it: it is dropped there.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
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
    // Returning true drops the event. Input reaches the native window before the widgets in it, so
    // the box's own window must be let through as well, or Cancel would never see a click.
    if (QWindow *window = qobject_cast<QWindow *>(watched))
        return window != inputTarget->windowHandle();
    return false;
}

void WaitLoop::check()
{
    // loop is null outside the wait, so a finished signal that comes before or after it does
    // nothing.
    if (loop && isDone())
        loop->quit();
}
