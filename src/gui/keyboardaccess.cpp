#include "keyboardaccess.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFocusFrame>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QTextEdit>
#include <QWidget>

namespace {

// A view reports its current cell to a screen reader as focused, whatever
// has the focus: the selected project would stay "focused" beside Upload.
// The current cell is there only while the view has the focus in its
// window; it comes back on the selected row, so that the arrow keys go on
// from there. With nothing selected there is none, where the view would
// make its first cell current: a reader would call a project focused that
// is not chosen.
//
// The view tells a reader of its current cell as it gets the focus, and
// then of itself: a reader settles on what it heard last, the view, and
// does not say the cell. The cell is told again after the view.
class CurrentWithFocus : public QObject
{
public:
    explicit CurrentWithFocus(QAbstractItemView *view)
        : QObject(view)
        , view(view)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QItemSelectionModel *selection = view->selectionModel();
        if (watched != view || !selection)
            return false;
        if (event->type() == QEvent::FocusOut) {
            // Only where the focus goes on to another control: a box or a
            // menu over the window leaves the focus where it is.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        } else if (event->type() == QEvent::FocusIn) {
            const QModelIndexList selected = selection->selectedIndexes();
            if (selected.isEmpty())
                view->setCurrentIndex(QModelIndex());
            else if (!selection->currentIndex().isValid())
                selection->setCurrentIndex(selected.first(), QItemSelectionModel::NoUpdate);
            QMetaObject::invokeMethod(this, &CurrentWithFocus::tellCurrent, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void tellCurrent()
    {
        const QModelIndex current = view->currentIndex();
        if (!QAccessible::isActive() || !view->hasFocus() || !current.isValid())
            return;
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(view);
        QAccessibleTableInterface *cells = table ? table->tableInterface() : nullptr;
        QAccessibleInterface *cell = cells ? cells->cellAt(current.row(), current.column()) : nullptr;
        if (!cell)
            return;
        QAccessibleEvent focus(view, QAccessible::Focus);
        focus.setChild(table->indexOfChild(cell));
        QAccessible::updateAccessibility(&focus);
    }

    QAbstractItemView *view;
};

} // namespace

namespace KeyboardAccess {

void name(QWidget *widget, const QString &name, const QString &description)
{
    widget->setAccessibleName(name);
    if (!description.isEmpty())
        widget->setAccessibleDescription(description);
}

void tabLeaves(QAbstractItemView *view)
{
    view->setTabKeyNavigation(false);
    view->setFocusPolicy(Qt::StrongFocus);
    view->installEventFilter(new CurrentWithFocus(view));
}

void chain(const QList<QWidget *> &controls)
{
    for (int i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls.at(i - 1), controls.at(i));
}

void detailsReachable(QMessageBox *box)
{
    if (box->detailedText().isEmpty())
        return;
    for (QTextEdit *details : box->findChildren<QTextEdit *>()) {
        details->setFocusPolicy(Qt::StrongFocus);
        details->setTabChangesFocus(true);
        details->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        name(details, QCoreApplication::translate("KeyboardAccess", "Details"));
    }
}

void showFocus(QWidget *window)
{
    // The style paints it (CE_FocusFrame) with the palette's window text,
    // so that a high-contrast theme's colours hold for it too.
    QFocusFrame *frame = new QFocusFrame(window);
    QObject::connect(qApp, &QApplication::focusChanged, frame, [window, frame](QWidget *, QWidget *now) {
        if (now && now != window && window->isAncestorOf(now) && now->focusPolicy() != Qt::NoFocus)
            frame->setWidget(now);
        else if (!now || now->window() == window)
            frame->setWidget(nullptr);
    });
}

} // namespace KeyboardAccess
