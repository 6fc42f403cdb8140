#include "visibletext.h"

namespace {

// The bidirectional controls: marks, embeddings, overrides and isolates.
bool turnsDirection(ushort code)
{
    // These codes all lie below 0x10000, so testing single units is enough.
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E)
           || (code >= 0x2066 && code <= 0x2069);
}

} // namespace

// A line feed (0x0A) becomes U+240A; 0x061C gives "61C", padded to "<U+061C>". Surrogate halves
// match no test and pass through in order, so pairs stay whole.
QString visibleText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (code < 0x20)
            shown += QChar(0x2400 + code);
        else if (code == 0x7f)
            shown += QChar(0x2421);
        else if (turnsDirection(code))
            shown += QStringLiteral("<U+") + QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0'))
                     + QLatin1Char('>');
        else
            shown += c;
    }
    return shown;
}
