#ifndef WAITLOOP_H
#define WAITLOOP_H

#include <QObject>

#include <functional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

class WaitBox;

// Waits for long work (outside programs, extraction, the binary's digest,
// removing folders) while the window stays alive: paint, timer and
// window-system events are handled as usual, so the boxes repaint and
// Windows never marks the program as not responding, but user input is
// held back. What the user did meanwhile is delivered once the work is
// done, while the waiting box still blocks the window, so no click lands
// in the middle of a step, nor after it.
//
// The one place where the work meets its waiting box: the box shows the
// progress, and where it has a Cancel button, user input reaches that box
// alone (everything else's is dropped as it comes) and Cancel calls what
// the work is cancelled with. The work itself knows no box.
class WaitLoop : public QObject
{
    Q_OBJECT

public:
    // How often progress is shown, at most.
    static const int progressInterval = 100;

    explicit WaitLoop(std::function<bool()> done, QObject *parent = nullptr);

    // Called every progressInterval while the loop waits.
    void setProgress(std::function<void()> progress) { showProgress = std::move(progress); }

    // The waiting box, and what its Cancel does (nothing where it has none).
    void setBox(WaitBox *box, std::function<void()> cancel = std::function<void()>());

    // Looks at done() again whenever the sender emits the signal: the
    // work's finished signal.
    template <typename Sender, typename Signal>
    void checkOn(const Sender *sender, Signal signal)
    {
        connect(sender, signal, this, &WaitLoop::check);
    }

    // Returns once done() is true.
    void exec();

public slots:
    // Looks at done() again.
    void check();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool()> isDone;
    std::function<void()> showProgress;
    class QEventLoop *loop = nullptr;
    // Where user input goes while the loop waits: a box with Cancel.
    QWidget *inputTarget = nullptr;
};

#endif // WAITLOOP_H
