#ifndef LINEWAIT_H
#define LINEWAIT_H

#include "job.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

class LineSession;

// A line that another program works on, waited for: its lock tried again
// every second until it is free (or refused for another reason), the time
// given is up, or the wait is cancelled. A nightly task that finds a
// window left open then waits for it instead of failing at once.
class LineWait : public Job
{
    Q_OBJECT

public:
    LineWait(LineSession &session, int seconds, QObject *parent = nullptr);

    void start() override;
    // "The line is in use by another program: waited 10 of 600 seconds",
    // new every few seconds.
    QString progressText() const override;

    // Every few seconds the text says something new.
    static const int sayEverySeconds = 5;

public slots:
    void cancel() override;

private:
    void tryAgain();

    LineSession &session;
    int seconds;
    QElapsedTimer waited;
    QTimer retry;
};

#endif // LINEWAIT_H
