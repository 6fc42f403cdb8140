#include "accessibleevents.h"

#include <QApplication>
#include <QWidget>

namespace {

QList<AccessibleEvent> *recorded = nullptr;

} // namespace

AccessibleEvents::AccessibleEvents()
{
    Q_ASSERT(!recorded);
    recorded = new QList<AccessibleEvent>;
    previous = QAccessible::installUpdateHandler(&AccessibleEvents::record);
    wasActive = QAccessible::isActive();
    // As when a reader runs: widgets send their events only then.
    QAccessible::setActive(true);
}

AccessibleEvents::~AccessibleEvents()
{
    QAccessible::installUpdateHandler(previous);
    QAccessible::setActive(wasActive);
    delete recorded;
    recorded = nullptr;
}

QList<AccessibleEvent> AccessibleEvents::events(QAccessible::Event type) const
{
    QList<AccessibleEvent> found;
    for (const AccessibleEvent &event : qAsConst(*recorded)) {
        if (event.type == type)
            found.append(event);
    }
    return found;
}

void AccessibleEvents::clear()
{
    recorded->clear();
}

// What the reader would read of the event's object is taken as it comes:
// the object may change or go after.
void AccessibleEvents::record(QAccessibleEvent *event)
{
    QAccessibleInterface *source = event->accessibleInterface();
    AccessibleEvent seen{event->type(), event->object(), event->child(), QString(), QString(), false,
                         QApplication::focusWidget()};
    if (source) {
        seen.name = source->text(QAccessible::Name);
        seen.description = source->text(QAccessible::Description);
        seen.focused = source->state().focused;
    }
    recorded->append(seen);
}
