/*
 * Filters the whole application's events while the guard exists, and swallows keys and mouse
 * buttons that reach the box or its children too early or as repeats. One timer restarts whenever
 * the box shows; the other runs from construction and stamps key releases.
 */
#include "inputguard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

InputGuard::InputGuard(QWidget *box)
    : guarded(box)
{
    clock.start();
    qApp->installEventFilter(this);
}

InputGuard::~InputGuard()
{
    qApp->removeEventFilter(this);
}

bool InputGuard::eventFilter(QObject *watched, QEvent *event)
{
    // The box may be gone before the guard: the guarded pointer is then null and everything
    // passes.
    if (!guarded || !watched->isWidgetType())
        return false;
    QWidget *widget = static_cast<QWidget *>(watched);
    if (widget != guarded && !guarded->isAncestorOf(widget))
        return false;
    switch (event->type()) {
    case QEvent::Show:
        if (widget == guarded)
            sinceShown.start();
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride: {
        const QKeyEvent *key = static_cast<QKeyEvent *>(event);
        if (key->isAutoRepeat())
            return true;
        if (event->type() == QEvent::KeyRelease) {
            // Noted even if the release itself is swallowed below. A release at 1000 ms drops a
            // press of that key at 1020, while one at 1040 goes on to the settle check.
            released.insert(key->key(), clock.elapsed());
        } else if (released.contains(key->key()) && clock.elapsed() - released.value(key->key()) <= repeatGap) {
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        break;
    default:
        return false;
    }
    // Until the box has shown once, the timer is invalid and input is swallowed too.
    return !sinceShown.isValid() || sinceShown.elapsed() < settleTime;
}
