#include "displayscaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void enableDisplayScaling()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // 125 % and 150 % scale by 1.25 and 1.5, not rounded to 1 or 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void keepButtonsOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    QPoint corner = frame.topLeft();
    // Only where the window does not fit does anything move, and then only
    // as far as the buttons need.
    if (frame.right() > available.right())
        corner.setX(available.right() - frame.width() + 1);
    if (frame.bottom() > available.bottom())
        corner.setY(available.bottom() - frame.height() + 1);
    if (corner != frame.topLeft())
        window->move(corner);
}
