#ifndef DISPLAYSCALING_H
#define DISPLAYSCALING_H

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

// Windows display scaling (125 %, 150 %, 200 %): every size the window is
// built from is in device-independent pixels, and the toolkit turns them
// into device pixels together with the fonts. Without this the fonts grow
// with the display but the row heights, spacings and icon sizes do not.
// Call before the application object is created.
void enableDisplayScaling();

// The window is fixed in size; where it is larger than its screen's
// available area (200 % on a small screen), it is moved so that its
// bottom-right corner, with Upload and Close, stays on the screen. Call
// once the window has been shown.
void keepButtonsOnScreen(QWidget *window);

#endif // DISPLAYSCALING_H
