#ifndef WAITBOX_H
#define WAITBOX_H

#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

// Asks the user to wait through long work: a box titled "Select HMI" with
// the text, and an informative line that tells how the work goes. It is
// shown at once and painted before the work starts. Work that may be
// stopped gets a Cancel button (the Escape key and closing the box do the
// same); the box then says cancelled() once, while the work is going on.
// A screen reader hears the progress as the description of the box's
// focused part (Cancel, or the box without one), which the reader speaks.
class WaitBox : public QMessageBox
{
    Q_OBJECT

public:
    enum Cancelling { NotCancellable, Cancellable };

    explicit WaitBox(const QString &text, const QString &progress = QString(),
                     Cancelling cancelling = NotCancellable);

    void showProgress(const QString &progress);
    // How often at most a screen reader is told how the work goes.
    static const int announcementPause = 3000;
    // The work is over: the box goes, and is no longer cancelled.
    void finish();
    bool isCancelled() const { return cancelledByUser; }
    bool isCancellable() const { return standardButtons() != QMessageBox::NoButton; }

signals:
    void cancelled();

private slots:
    void closedByUser();
    void announceProgress();

private:
    void createProgressNote();

    // The progress a reader was told last.
    QString announced;
    QWidget *progressNote = nullptr;
    QElapsedTimer sinceAnnounced;
    QTimer announcement;
    bool working = true;
    bool cancelledByUser = false;
};

#endif // WAITBOX_H
