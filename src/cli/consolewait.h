#ifndef CONSOLEWAIT_H
#define CONSOLEWAIT_H

#include <QObject>

class Job;

// The command line's wait: a job run to its end while its progress goes to
// standard error, a line at most every second and only when it says
// something new. Ctrl+C, Ctrl+Break, the console closed, or on Linux
// SIGINT, SIGTERM and SIGHUP, cancel the job that runs, as the waiting
// box's Cancel does; the work that follows asks cancelled() and starts
// nothing more.
class ConsoleWait : public QObject
{
    Q_OBJECT

public:
    // Listens for the console's cancel from here on; once in a program.
    static void install();
    // A cancel came.
    static bool cancelled();
    // The program's work is done (what was extracted removed): a console
    // being closed may end it now.
    static void workDone();

    enum Cancel { Cancellable, NotCancellable };
    // Runs the job to its end. A job that cannot stop half-way (Close's
    // removal) runs on through a cancel.
    static void run(Job &job, Cancel cancel = Cancellable);

signals:
    void cancelRequested();

private slots:
    void takeCancel();

private:
    ConsoleWait() = default;
    static ConsoleWait *instance();
};

#endif // CONSOLEWAIT_H
