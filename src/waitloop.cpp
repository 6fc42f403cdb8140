#include "waitloop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

WaitLoop::WaitLoop(std::function<bool()> done, QObject *parent)
    : QObject(parent)
    , isDone(std::move(done))
{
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
        events.exec(QEventLoop::ExcludeUserInputEvents);
        loop = nullptr;
        if (showProgress)
            showProgress();
    }
    // The input held back goes to the window while the waiting box, which
    // is modal, still blocks it: it is dropped there.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WaitLoop::check()
{
    if (loop && isDone())
        loop->quit();
}
