#include "waitbox.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>

namespace {

const char progressNoteName[] = "progressNote";

// A reader speaks a notification as it shows.
QAccessibleInterface *accessibleNote(const QString &className, QObject *object)
{
    Q_UNUSED(className);
    if (object && object->isWidgetType() && object->objectName() == QLatin1String(progressNoteName))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

WaitBox::WaitBox(const QString &text, const QString &progress, Cancelling cancelling)
{
    setWindowTitle(tr("Select HMI"));
    setText(text);
    setInformativeText(progress);
    // The title stays the design's; a screen reader says what the box
    // waits for, and how it goes as its description.
    setAccessibleName(text);
    setAccessibleDescription(progress);
    announced = progress;
    announcement.setSingleShot(true);
    connect(&announcement, &QTimer::timeout, this, &WaitBox::announceProgress);
    sinceAnnounced.start();
    setStandardButtons(cancelling == Cancellable ? QMessageBox::Cancel : QMessageBox::NoButton);
    // A click on Cancel, the Escape key and closing the box all end in
    // finished(); so does finish(), which is no cancel.
    connect(this, &QDialog::finished, this, &WaitBox::closedByUser);
    // The part that takes the focus (Cancel) says the progress from the
    // start, and whatever part takes it later says the latest.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now != this && isAncestorOf(now))
            now->setAccessibleDescription(announced);
    });
    for (QAbstractButton *button : buttons())
        button->setAccessibleDescription(progress);
    createProgressNote();
    show();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WaitBox::showProgress(const QString &progress)
{
    if (informativeText() == progress)
        return;
    setInformativeText(progress);
    // A changed description is what a reader speaks, of the focused object
    // alone: at most every few seconds, the latest progress.
    if (!announcement.isActive())
        announcement.start(qMax(0, announcementPause - int(sinceAnnounced.elapsed())));
}

// The box's focused part gets it: its Cancel, where it has one, else the
// box itself. A reader passes over a change that another object of the
// box says, however the box is named.
void WaitBox::announceProgress()
{
    announced = informativeText();
    QWidget *focused = focusWidget();
    if (!focused || (focused != this && !isAncestorOf(focused)))
        focused = this;
    focused->setAccessibleDescription(announced);
    progressNote->hide();
    progressNote->setAccessibleName(announced);
    progressNote->show();
    sinceAnnounced.restart();
}

// Some readers do not speak a changed description of the focused object
// (Orca 43 over the toolkit's AT-SPI bridge, which sends the object where
// the new text belongs), but every reader speaks a notification that
// shows: the box has one, without a size, shown anew with each step told.
void WaitBox::createProgressNote()
{
    static const bool noted = (QAccessible::installFactory(accessibleNote), true);
    Q_UNUSED(noted);
    progressNote = new QWidget(this);
    progressNote->setObjectName(QLatin1String(progressNoteName));
    progressNote->setGeometry(0, 0, 0, 0);
    progressNote->hide();
}

void WaitBox::finish()
{
    working = false;
    accept();
}

void WaitBox::closedByUser()
{
    if (!working || cancelledByUser)
        return;
    cancelledByUser = true;
    emit cancelled();
}
