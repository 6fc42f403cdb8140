#ifndef TEXTSIZE_H
#define TEXTSIZE_H

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QFont;
QT_END_NAMESPACE

// The window's fixed sizes are pixels at the desktop's standard text size,
// 9 points, which Windows and X11 give by default. Where the technician
// made text larger (Windows' "Make text bigger", a larger application font
// on Linux) they grow in proportion, so that no text is cut; they never
// shrink below the design's.
namespace TextSize {

constexpr qreal standardPoints = 9.0;

qreal factor(const QFont &font);
int scaled(int designPixels, const QFont &font);

} // namespace TextSize

#endif // TEXTSIZE_H
