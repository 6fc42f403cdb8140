/*
 * Asks the session for the lock at once and then every second, until no other program holds it or
 * the time is up; the outcome stays in the session's lock.
 */
#include "linewait.h"

#include "linesession.h"

LineWait::LineWait(LineSession &session, int seconds, QObject *parent)
    : Job(parent)
    , session(session)
    , seconds(seconds)
{
    retry.setInterval(1000);
    connect(&retry, &QTimer::timeout, this, &LineWait::tryAgain);
}

void LineWait::start()
{
    waited.start();
    tryAgain();
    if (!isFinished())
        retry.start();
}

void LineWait::tryAgain()
{
    if (session.takeLock().state() != LineLock::HeldElsewhere || waited.elapsed() >= qint64(seconds) * 1000) {
        retry.stop();
        finish();
    }
}

QString LineWait::progressText() const
{
    // Rounded down to whole steps: 13400 ms gives 13, then 13 / 5 * 5 = 10.
    const qint64 shown = waited.elapsed() / 1000 / sayEverySeconds * sayEverySeconds;
    return tr("The line is in use by another program: waited %1 of %n seconds", nullptr, seconds).arg(shown);
}

void LineWait::cancel()
{
    retry.stop();
    finish();
}
