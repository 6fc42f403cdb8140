#ifndef ACCESSIBLEEVENTS_H
#define ACCESSIBLEEVENTS_H

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>

QT_BEGIN_NAMESPACE
class QObject;
class QWidget;
QT_END_NAMESPACE

// One event the program sent to a screen reader, as the reader got it: the
// object it came from (a widget, or a cell of a view), its name and
// description then, and which widget had the focus as it came.
struct AccessibleEvent
{
    QAccessible::Event type;
    QPointer<QObject> object;
    int child;
    QString name;
    QString description;
    bool focused;
    QPointer<QWidget> focusWidget;
};

// Records every accessibility event of the process while it lives, in
// place of the platform's bridge (AT-SPI, UI Automation), which the
// headless platform has not. One at a time.
class AccessibleEvents
{
public:
    AccessibleEvents();
    ~AccessibleEvents();

    QList<AccessibleEvent> events(QAccessible::Event type) const;
    void clear();

private:
    static void record(QAccessibleEvent *event);

    QAccessible::UpdateHandler previous;
    bool wasActive;
};

#endif // ACCESSIBLEEVENTS_H
