/*
 * Lays out each tar entry as a 512-byte ustar header and its content, padded to whole blocks. The
 * public adders all go through addEntry, which appends to the archive; finish returns a copy with
 * the end marker.
 */
#include "tarwriter.h"

#include <cstring>

namespace {

void putField(QByteArray &header, int offset, int size, const QByteArray &value)
{
    // A longer value is cut to the field; a shorter one leaves the header's zeros after it.
    std::memcpy(header.data() + offset, value.constData(), size_t(qMin(size, value.size())));
}

QByteArray octal(qint64 value, int width)
{
    // One digit short of the field, whose last byte stays NUL: 0644 in width 8 gives 0000644.
    return QByteArray::number(value, 8).rightJustified(width - 1, '0');
}

} // namespace

void TarWriter::addFile(const QByteArray &name, const QByteArray &content, int mode)
{
    addEntry(name, '0', content, QByteArray(), mode);
}

void TarWriter::addFolder(const QByteArray &name)
{
    addEntry(name, '5', QByteArray(), QByteArray());
}

void TarWriter::addSymLink(const QByteArray &name, const QByteArray &target)
{
    addEntry(name, '2', QByteArray(), target);
}

void TarWriter::addHardLink(const QByteArray &name, const QByteArray &target, int mode)
{
    addEntry(name, '1', QByteArray(), target, mode);
}

void TarWriter::addEntry(const QByteArray &name, char type, const QByteArray &content,
                         const QByteArray &linkTarget, int mode)
{
    QByteArray header(512, '\0');
    putField(header, 0, 100, name);
    putField(header, 100, 8, octal(mode >= 0 ? mode : type == '5' ? 0755 : 0644, 8));
    putField(header, 108, 8, octal(0, 8));
    putField(header, 116, 8, octal(0, 8));
    putField(header, 124, 12, octal(content.size(), 12));
    putField(header, 136, 12, octal(1700000000, 12));
    // The checksum counts its own field as eight spaces, so they must be in place before the sum.
    putField(header, 148, 8, QByteArray(8, ' '));
    header[156] = type;
    putField(header, 157, 100, linkTarget);
    putField(header, 257, 6, QByteArray("ustar\0", 6));
    putField(header, 263, 2, "00");
    unsigned sum = 0;
    for (char c : qAsConst(header))
        sum += static_cast<unsigned char>(c);
    putField(header, 148, 8, octal(sum, 7) + QByteArray("\0 ", 2));

    data += header;
    data += content;
    // 600 bytes of content get 424 zeros; empty content or a multiple of 512 gets none.
    if (content.size() % 512)
        data += QByteArray(512 - content.size() % 512, '\0');
}

QByteArray TarWriter::finish() const
{
    return data + QByteArray(1024, '\0');
}
