#ifndef WAITLOOP_H
#define WAITLOOP_H

#include <QObject>

#include <functional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// Waits for long work (outside programs, removing folders) while the
// window stays alive: paint, timer and window-system events are handled
// as usual, so the boxes repaint and Windows never marks the program as not
// responding, but user input is held back. What the user did meanwhile is
// delivered once the work is done, while the waiting box still blocks the
// window, so no click lands in the middle of a step, nor after it. Where
// the waiting box takes input (its Cancel button), input reaches that box
// alone and everything else's is dropped as it comes.
class WaitLoop : public QObject
{
    Q_OBJECT

public:
    // How often progress is shown, at most.
    static const int progressInterval = 100;

    explicit WaitLoop(std::function<bool()> done, QObject *parent = nullptr);

    // Called every progressInterval while the loop waits.
    void setProgress(std::function<void()> progress) { showProgress = std::move(progress); }

    // User input reaches this widget and its children only, at once.
    void setInputTarget(QWidget *widget) { inputTarget = widget; }

    // Returns once done() is true.
    void exec();

public slots:
    // Looks at done() again: connect the work's finished signals here.
    void check();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<bool()> isDone;
    std::function<void()> showProgress;
    class QEventLoop *loop = nullptr;
    QWidget *inputTarget = nullptr;
};

#endif // WAITLOOP_H
