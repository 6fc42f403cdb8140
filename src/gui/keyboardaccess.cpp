#include "keyboardaccess.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusFrame>
#include <QMessageBox>
#include <QTextEdit>
#include <QWidget>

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
