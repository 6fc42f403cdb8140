#ifndef WAITLOOP_H
#define WAITLOOP_H

#include <QObject>

QT_BEGIN_NAMESPACE
class QEventLoop;
class QWidget;
QT_END_NAMESPACE

class Job;
class WaitBox;

// Runs long work (a Job: outside programs, the extraction, the binary's
// digest, removing folders) to its end while the window stays alive:
// paint, timer and window-system events are handled as usual, so the
// boxes repaint and Windows never marks the program as not responding,
// but user input is held back. What the user did meanwhile is delivered
// once the work is done, while the waiting box still blocks the window,
// so no click lands in the middle of a step, nor after it.
//
// The one place where the work meets its waiting box: the box shows the
// job's progress, and where it has a Cancel button, user input reaches
// that box alone (everything else's is dropped as it comes) and Cancel
// cancels the job. The job itself knows no box.
class WaitLoop : public QObject
{
    Q_OBJECT

public:
    // How often progress is shown, at most.
    static const int progressInterval = 100;

    // Starts the job and returns once it has finished, behind the box
    // where one is given. A Cancel clicked on the box before (while it
    // was being shown, or during earlier work behind it) cancels the job
    // before it starts.
    static void run(Job &job, WaitBox *box = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WaitLoop(Job &job, WaitBox *box);
    void exec();
    void showProgress();
    void check();

    Job &job;
    WaitBox *box;
    QEventLoop *loop = nullptr;
    // Where user input goes while the loop waits: a box with Cancel.
    QWidget *inputTarget = nullptr;
};

#endif // WAITLOOP_H
