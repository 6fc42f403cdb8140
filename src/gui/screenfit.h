#ifndef SCREENFIT_H
#define SCREENFIT_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

QT_BEGIN_NAMESPACE
class QScreen;
class QWidget;
QT_END_NAMESPACE

// A window whose layout fixes its size, kept within the free area of its
// screen (the screen less the taskbar). Where the free area holds the
// window, the window keeps the size its layout gives it, larger text
// making it larger. Where it does not, the window takes the free area:
// its parts give back height in turn, the first first, each down to its
// floor, while the rest of the window keeps its size. Wherever it lies,
// it is moved onto the free area, its title bar first.
//
// It fits the window again when the window is shown, when its screen or
// that screen's free area changes, and when fit() is called (the window's
// text size changed).
class ScreenFit : public QObject
{
    Q_OBJECT

public:
    // A part that gives back height: its full height and its floor, both
    // read each time (they follow the text size), and how it takes one.
    struct Part
    {
        std::function<int()> fullHeight;
        std::function<int()> floorHeight;
        std::function<void(int)> setHeight;
    };

    ScreenFit(QWidget *window, const QList<Part> &parts);

    void fit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchScreen();
    void place();

    QWidget *window;
    QList<Part> parts;
    QPointer<QScreen> screen;
    // A fit to come once the window's own changes are done.
    QTimer again;
    bool fitting = false;
};

#endif // SCREENFIT_H
