#ifndef DISPLAYSCALING_H
#define DISPLAYSCALING_H

#include <QtGlobal>

// Windows display scaling (125 %, 150 %, 200 %): every size the window is
// built from is in device-independent pixels, and the toolkit turns them
// into device pixels together with the fonts. Without this the fonts grow
// with the display but the row heights, spacings and icon sizes do not.
// Call before the application object is created.
void enableDisplayScaling();

#endif // DISPLAYSCALING_H
