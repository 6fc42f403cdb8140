#include "waitbox.h"

#include <QCoreApplication>

WaitBox::WaitBox(const QString &text, const QString &progress, Cancelling cancelling)
{
    setWindowTitle(tr("Select HMI"));
    setText(text);
    setInformativeText(progress);
    setStandardButtons(cancelling == Cancellable ? QMessageBox::Cancel : QMessageBox::NoButton);
    // A click on Cancel, the Escape key and closing the box all end in
    // finished(); so does finish(), which is no cancel.
    connect(this, &QDialog::finished, this, &WaitBox::closedByUser);
    show();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void WaitBox::showProgress(const QString &progress)
{
    if (informativeText() != progress)
        setInformativeText(progress);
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
