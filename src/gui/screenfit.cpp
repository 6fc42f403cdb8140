#include "screenfit.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVector>
#include <QWidget>
#include <QWindow>

ScreenFit::ScreenFit(QWidget *window, const QList<Part> &parts)
    : QObject(window)
    , window(window)
    , parts(parts)
{
    again.setSingleShot(true);
    connect(&again, &QTimer::timeout, this, &ScreenFit::fit);
    window->installEventFilter(this);
}

void ScreenFit::fit()
{
    const QScopedValueRollback<bool> busy(fitting, true);
    QVector<int> heights;
    for (const Part &part : qAsConst(parts)) {
        heights.append(part.fullHeight());
        part.setHeight(heights.last());
    }
    if (window->layout())
        window->layout()->activate();
    watchScreen();
    if (!screen)
        return;
    // The frame is known once the window is on the screen: before, the
    // window is fitted again as it is shown.
    const int frameHeight = window->frameGeometry().height() - window->geometry().height();
    const int freeHeight = screen->availableGeometry().height();
    // A part's height and the window's do not always go pixel for pixel
    // (rows share the tallest part's height, text wraps): what is left
    // over is given back again.
    for (int round = 0; round < 3 && window->layout(); ++round) {
        int excess = window->height() + frameHeight - freeHeight;
        bool gave = false;
        for (int i = 0; i < parts.size() && excess > 0; ++i) {
            const int given = qMin(excess, heights.at(i) - parts.at(i).floorHeight());
            if (given <= 0)
                continue;
            heights[i] -= given;
            parts.at(i).setHeight(heights.at(i));
            excess -= given;
            gave = true;
        }
        if (!gave)
            break;
        window->layout()->activate();
    }
    place();
}

// Only where the window does not lie on the free area does it move, and
// then only as far as it must; a window larger than the free area keeps
// its title bar on it.
void ScreenFit::place()
{
    if (!window->isVisible())
        return;
    const QRect free = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    QPoint corner = frame.topLeft();
    if (frame.right() > free.right())
        corner.setX(free.right() - frame.width() + 1);
    if (frame.bottom() > free.bottom())
        corner.setY(free.bottom() - frame.height() + 1);
    corner.setX(qMax(corner.x(), free.left()));
    corner.setY(qMax(corner.y(), free.top()));
    if (corner != frame.topLeft())
        window->move(corner);
}

void ScreenFit::watchScreen()
{
    QScreen *now = window->screen();
    if (now == screen)
        return;
    if (screen)
        disconnect(screen, nullptr, this, nullptr);
    screen = now;
    if (screen)
        connect(screen, &QScreen::availableGeometryChanged, this, &ScreenFit::fit);
}

bool ScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window) {
        switch (event->type()) {
        case QEvent::Show:
            // Once the window system has put it on the screen, with its frame.
            again.start(0);
            break;
        case QEvent::Resize:
            // Its layout changed (a longer path, a project's text).
            if (!fitting)
                again.start(0);
            break;
        case QEvent::ScreenChangeInternal:
            fit();
            break;
        default:
            break;
        }
    }
    return false;
}
