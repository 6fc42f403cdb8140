#ifndef MESSAGEBOXRECORDER_H
#define MESSAGEBOXRECORDER_H

#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

struct ShownBox
{
    QString title;
    QString text;
    QString details; // the text behind "Show Details..."
    // Each informative text the box showed, in order: a waiting box's
    // progress line as it changed (looked at every 20 ms).
    QStringList progress;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // The text of every button the box shows, "Show Details..." too.
    QStringList buttonTexts;
    bool modal = false;
    bool hiddenAgain = false;
    // Where it stood on the screen, frame included, when it was answered.
    QRect frame;
    // A box that asks to wait: no button, or Cancel alone.
    bool isWaitingBox() const;
};

// Records every message box the application shows and closes the modal
// ones that have buttons by clicking their first button, so that a test
// can run code that shows boxes and assert afterwards what the user saw.
// Waiting boxes (no button, or Cancel alone) are recorded, never closed.
class MessageBoxRecorder : public QObject
{
    Q_OBJECT

public:
    explicit MessageBoxRecorder(QObject *parent = nullptr);
    ~MessageBoxRecorder() override;

    QList<ShownBox> boxes() const { return shown; }
    // Only the messages the user had to answer.
    QList<ShownBox> messages() const;
    // Only the waiting boxes.
    QList<ShownBox> waitingBoxes() const;
    // The waiting box on the screen now, if any.
    QMessageBox *visibleWaitingBox() const;
    void clear()
    {
        shown.clear();
        shownBoxes.clear();
        shownSince.clear();
    }

    // How long a box that asks for an answer stays before it gets one.
    int answerAfter = 0;

    // Called as each box is shown, and as it is hidden again.
    std::function<void(const ShownBox &)> onShown;
    std::function<void(const ShownBox &)> onHidden;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void closeModalBox();
    void recordProgress();

private:
    QList<ShownBox> shown;
    QList<QPointer<QMessageBox>> shownBoxes;
    QList<QElapsedTimer> shownSince;
};

#endif // MESSAGEBOXRECORDER_H
