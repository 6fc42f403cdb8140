/*
 * Turns names into text a person can read, and tells whether bytes are well-formed UTF-8. Decoding
 * and checking step through the bytes with the same sequence test, so they agree on what is
 * malformed. Making characters visible is a separate pass over decoded text; decoding does not do
 * it, so control characters come through it unchanged.
 */
#include "visibletext.h"

namespace {

// The bidirectional controls: marks, embeddings, overrides and isolates.
bool turnsDirection(ushort code)
{
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E)
           || (code >= 0x2066 && code <= 0x2069);
}

// How many bytes the UTF-8 sequence at i takes, or 0 where none starts
// there: a lead byte, as many continuation bytes as it says, and neither an
// overlong form, nor a surrogate, nor a code past U+10FFFF.
int sequenceAt(const QByteArray &bytes, int i)
{
    // Past the end this reads as 0, which is no continuation byte, so a sequence cut short returns
    // 0.
    const auto byte = [&](int at) { return at < bytes.size() ? uchar(bytes.at(at)) : 0; };
    const uchar lead = byte(i);
    int length = 0;
    uchar low = 0x80;
    uchar high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Only the second byte's range depends on the lead: E0 A0 80 is U+0800, the first code
        // that needs three bytes, and ED 9F BF is U+D7FF, the last before the surrogates.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (int k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    }
    return length;
}

} // namespace

QString visibleText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        // Surrogate halves match no case below and are copied in order, so pairs stay whole.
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

QString textOfBytes(const QByteArray &bytes)
{
    QString text;
    int start = 0;
    for (int i = 0; i < bytes.size();) {
        const int length = sequenceAt(bytes, i);
        if (length > 0) {
            i += length;
            continue;
        }
        // Flushes the valid run before the bad byte: 61 FF 62 adds "a" and "\xFF" here, and "b" at
        // the return.
        text += QString::fromUtf8(bytes.constData() + start, i - start) + QStringLiteral("\\x")
                + QString::number(uchar(bytes.at(i)), 16).toUpper().rightJustified(2, QLatin1Char('0'));
        start = ++i;
    }
    return text + QString::fromUtf8(bytes.constData() + start, bytes.size() - start);
}

bool isUtf8(const QByteArray &bytes)
{
    // Empty input counts as UTF-8.
    for (int i = 0; i < bytes.size();) {
        const int length = sequenceAt(bytes, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}
