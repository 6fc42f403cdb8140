#ifndef INPUTGUARD_H
#define INPUTGUARD_H

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// Keeps input meant for the box before from answering the box that follows
// it. A technician who holds Escape, or presses it twice, to cancel work
// would otherwise dismiss the warning that the Cancel brings before it was
// read. While the guard lives, the box takes no key and no click for the
// first settleTime after it shows, and never a key the keyboard repeats.
class InputGuard : public QObject
{
    Q_OBJECT

public:
    static const int settleTime = 500;

    explicit InputGuard(QWidget *box);
    ~InputGuard() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> guarded;
    QElapsedTimer sinceShown;
};

#endif // INPUTGUARD_H
