#include "waitbox.h"

#include <QCoreApplication>

WaitBox::WaitBox(const QString &text, const QString &progress, Cancelling cancelling)
{
    setWindowTitle(tr("Select HMI"));
    setText(text);
    setInformativeText(progress);
    // The title stays the design's; a screen reader says what the box
    // waits for, and how it goes as its description.
    setAccessibleName(text);
    setAccessibleDescription(progress);
    announcement.setSingleShot(true);
    connect(&announcement, &QTimer::timeout, this, &WaitBox::announceProgress);
    sinceAnnounced.start();
    setStandardButtons(cancelling == Cancellable ? QMessageBox::Cancel : QMessageBox::NoButton);
    // A click on Cancel, the Escape key and closing the box all end in
    // finished(); so does finish(), which is no cancel.
    connect(this, &QDialog::finished, this, &WaitBox::closedByUser);
    show();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WaitBox::showProgress(const QString &progress)
{
    if (informativeText() == progress)
        return;
    setInformativeText(progress);
    // A changed description is what a reader speaks of the focused box: at
    // most every few seconds, the latest progress.
    if (!announcement.isActive())
        announcement.start(qMax(0, announcementPause - int(sinceAnnounced.elapsed())));
}

void WaitBox::announceProgress()
{
    setAccessibleDescription(informativeText());
    sinceAnnounced.restart();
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
