#include "textsize.h"

#include <QFont>
#include <QFontInfo>

namespace TextSize {

qreal factor(const QFont &font)
{
    // The size asked for: the one that came out is rounded to whole
    // pixels. A font set in pixels has only the latter.
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    return points > standardPoints ? points / standardPoints : 1.0;
}

int scaled(int designPixels, const QFont &font)
{
    return qRound(designPixels * factor(font));
}

} // namespace TextSize
