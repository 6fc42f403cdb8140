/*
 * Watches the whole application for message boxes, notes what each one showed and answers the
 * modal ones so that a test can run on unattended. An event filter adds a record at each show and
 * marks it at the hide; a timer collects changing progress texts and clicks a button. The lists
 * shown, shownBoxes and shownSince run in parallel: one index means the same showing in all three,
 * so they must grow together.
 */
#include "messageboxrecorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QTimer>

MessageBoxRecorder::MessageBoxRecorder(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
    QTimer *timer = new QTimer(this);
    // Connected first, so that on each tick the progress is read before the box may be closed.
    connect(timer, &QTimer::timeout, this, &MessageBoxRecorder::recordProgress);
    connect(timer, &QTimer::timeout, this, &MessageBoxRecorder::closeModalBox);
    timer->start(20);
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    qApp->removeEventFilter(this);
}

// A box with no button, or with Cancel alone, reports on work under way and asks nothing.
bool ShownBox::isWaitingBox() const
{
    return buttons == QMessageBox::NoButton || buttons == QMessageBox::Cancel;
}

QList<ShownBox> MessageBoxRecorder::messages() const
{
    QList<ShownBox> found;
    for (const ShownBox &box : shown) {
        if (!box.isWaitingBox())
            found.append(box);
    }
    return found;
}

QList<ShownBox> MessageBoxRecorder::waitingBoxes() const
{
    QList<ShownBox> found;
    for (const ShownBox &box : shown) {
        if (box.isWaitingBox())
            found.append(box);
    }
    return found;
}

QMessageBox *MessageBoxRecorder::visibleWaitingBox() const
{
    for (int i = shownBoxes.size() - 1; i >= 0; --i) {
        QMessageBox *box = shownBoxes.at(i);
        if (box && box->isVisible() && shown.at(i).isWaitingBox())
            return box;
    }
    return nullptr;
}

// Returns false on every path, so the boxes still get their events.
bool MessageBoxRecorder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
        return false;
    QMessageBox *box = qobject_cast<QMessageBox *>(watched);
    if (!box)
        return false;

    if (event->type() == QEvent::Hide) {
        // The last progress the box showed before it went.
        recordProgress();
        // Searched from the end, because a box shown twice has two records and the hide belongs to
        // the later one.
        for (int i = shownBoxes.size() - 1; i >= 0; --i) {
            if (shownBoxes.at(i) == box) {
                shown[i].hiddenAgain = true;
                if (onHidden)
                    onHidden(shown.at(i));
                break;
            }
        }
        return false;
    }

    ShownBox record;
    record.title = box->windowTitle();
    record.text = box->text();
    record.details = box->detailedText();
    if (!box->informativeText().isEmpty())
        record.progress.append(box->informativeText());
    record.icon = box->icon();
    record.buttons = box->standardButtons();
    for (const QAbstractButton *button : box->findChildren<QAbstractButton *>()) {
        if (!button->text().isEmpty())
            record.buttonTexts.append(button->text());
    }
    record.modal = box->windowModality() != Qt::NonModal;
    shown.append(record);
    shownBoxes.append(box);
    shownSince.append(QElapsedTimer());
    shownSince.last().start();
    // Called after the lists have grown, so the handler already finds this box among the recorded
    // ones.
    if (onShown)
        onShown(record);
    return false;
}

void MessageBoxRecorder::recordProgress()
{
    for (int i = 0; i < shownBoxes.size(); ++i) {
        const QMessageBox *box = shownBoxes.at(i);
        if (!box || shown.at(i).hiddenAgain)
            continue;
        const QString text = box->informativeText();
        // Only a change is added: ticks that read "1 of 3", "1 of 3", "2 of 3" leave two entries.
        if (!text.isEmpty() && (shown.at(i).progress.isEmpty() || shown.at(i).progress.constLast() != text))
            shown[i].progress.append(text);
    }
}

void MessageBoxRecorder::closeModalBox()
{
    QMessageBox *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // Waiting boxes are left open; a click on Cancel would break off the work they report on.
    if (!box || box->buttons().isEmpty() || box->standardButtons() == QMessageBox::Cancel)
        return;
    const int index = shownBoxes.lastIndexOf(box);
    if (index >= 0) {
        // Too young to be answered; a later tick tries again.
        if (shownSince.at(index).elapsed() < answerAfter)
            return;
        shown[index].frame = box->frameGeometry();
    }
    // Ok is preferred, and a box without it gets its first button clicked.
    QAbstractButton *button = box->button(QMessageBox::Ok);
    if (!button)
        button = box->buttons().constFirst();
    button->click();
}
