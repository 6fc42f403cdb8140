#ifndef KEYBOARDACCESS_H
#define KEYBOARDACCESS_H

#include <QList>
#include <QString>

QT_BEGIN_NAMESPACE
class QAbstractItemView;
class QMessageBox;
class QWidget;
QT_END_NAMESPACE

// What a technician with a screen reader or without a mouse needs of a
// control: a name (and where the name is not enough, a description) that
// the reader speaks, and a way through the window with Tab alone.
namespace KeyboardAccess {

void name(QWidget *widget, const QString &name, const QString &description = QString());
// Tab goes on to the next control instead of the next cell; the arrow
// keys move inside the view.
void tabLeaves(QAbstractItemView *view);
// Tab visits the controls in this order.
void chain(const QList<QWidget *> &controls);
// A box's details (behind "Show Details...") are reached with Tab and read
// with the arrow keys, once shown; the toolkit leaves them to the mouse.
void detailsReachable(QMessageBox *box);
// A frame in the palette's text colour around whichever of the window's
// controls has the focus: the styles' own focus marks are faint, and show
// nothing on an empty table or a text view.
void showFocus(QWidget *window);

} // namespace KeyboardAccess

#endif // KEYBOARDACCESS_H
