#ifndef WAITLOOP_H
#define WAITLOOP_H

#include <QObject>

#include <functional>

// Waits for long work (outside programs, removing folders) while the
// window stays alive: paint, timer and window-system events are handled
// as usual, so the boxes repaint and Windows never marks the program as not
// responding, but user input is held back. What the user did meanwhile is
// delivered once the work is done, while the waiting box still blocks the
// window, so no click lands in the middle of a step, nor after it.
class WaitLoop : public QObject
{
    Q_OBJECT

public:
    // How often progress is shown, at most.
    static const int progressInterval = 100;

    explicit WaitLoop(std::function<bool()> done, QObject *parent = nullptr);

    // Called every progressInterval while the loop waits.
    void setProgress(std::function<void()> progress) { showProgress = std::move(progress); }

    // Returns once done() is true.
    void exec();

public slots:
    // Looks at done() again: connect the work's finished signals here.
    void check();

private:
    std::function<bool()> isDone;
    std::function<void()> showProgress;
    class QEventLoop *loop = nullptr;
};

#endif // WAITLOOP_H
