#ifndef INPUTGUARD_H
#define INPUTGUARD_H

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// Keeps input meant for the box before from answering the box that follows
// it. A technician who holds Escape, or presses it twice, to cancel work
// would otherwise dismiss the warning that the Cancel brings before it was
// read. While the guard lives, the box takes no key and no click for the
// first settleTime after it shows, and never a key the keyboard repeats:
// one flagged as repeated, or pressed again within repeatGap of its
// release (X sends a held key as releases and presses, and Qt does not
// tell every one of them as a repeat).
class InputGuard : public QObject
{
    Q_OBJECT

public:
    static const int settleTime = 500;
    static const int repeatGap = 30;

    explicit InputGuard(QWidget *box);
    ~InputGuard() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> guarded;
    QElapsedTimer sinceShown;
    QElapsedTimer clock;
    // When each key was last released, by the clock.
    QHash<int, qint64> released;
};

#endif // INPUTGUARD_H
