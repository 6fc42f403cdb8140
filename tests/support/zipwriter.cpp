/*
 * Builds a zip archive in two buffers: addFile appends a local header and the packed bytes to
 * data, and the matching central entry to directory, which points back by offset. finish joins
 * both and adds the end record without changing either buffer. The entries keep sizes and offset
 * in Zip64 extra fields, with 0xffffffff in the ordinary fields to send a reader there.
 */
#include "zipwriter.h"

#include "crc32.h"

#include <QtEndian>

namespace {

// Zip numbers are little-endian whatever the machine's byte order.
void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void put64(QByteArray &out, quint64 value)
{
    char bytes[8];
    qToLittleEndian(value, bytes);
    out.append(bytes, 8);
}

// A raw deflate stream: qCompress gives a size and a zlib stream, whose
// two-byte header and four-byte checksum are dropped.
QByteArray deflated(const QByteArray &content)
{
    const QByteArray zlib = qCompress(content, 9);
    return zlib.mid(4 + 2, zlib.size() - 4 - 2 - 4);
}

} // namespace

void ZipWriter::addFile(const QByteArray &name, const QByteArray &content, quint64 declaredSize)
{
    const QByteArray packed = deflated(content);
    // Taken before anything is appended, so that it is where this entry's local header starts.
    const quint32 offset = quint32(data.size());
    const quint32 crc = crc32(content);

    put32(data, 0x04034b50);
    put16(data, 45);     // version needed: Zip64
    put16(data, 0);      // flags
    put16(data, 8);      // deflated
    put32(data, 0);      // time and date
    put32(data, crc);
    put32(data, 0xffffffffu); // sizes in the Zip64 field
    put32(data, 0xffffffffu);
    put16(data, quint16(name.size()));
    // Length of the extra field: two bytes of id, two of length and two 8-byte sizes, 4 + 16 = 20.
    put16(data, 20);
    data += name;
    put16(data, 0x0001);
    put16(data, 16);
    // Only this size is the caller's word; the checksum and the packed size come from the real
    // content.
    put64(data, declaredSize);
    put64(data, quint64(packed.size()));
    data += packed;

    put32(directory, 0x02014b50);
    put16(directory, 45);
    put16(directory, 45);
    put16(directory, 0);
    put16(directory, 8);
    put32(directory, 0);
    put32(directory, crc);
    put32(directory, 0xffffffffu);
    put32(directory, 0xffffffffu);
    put16(directory, quint16(name.size()));
    // The offset joins the two sizes here, so 4 + 24 = 28.
    put16(directory, 28);
    put16(directory, 0); // comment
    put16(directory, 0); // disk
    put16(directory, 0); // internal attributes
    put32(directory, 0); // external attributes
    put32(directory, 0xffffffffu); // offset in the Zip64 field
    directory += name;
    put16(directory, 0x0001);
    put16(directory, 24);
    put64(directory, declaredSize);
    put64(directory, quint64(packed.size()));
    put64(directory, offset);
    ++entries;
}

QByteArray ZipWriter::finish() const
{
    QByteArray out = data + directory;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(entries));
    put16(out, quint16(entries));
    put32(out, quint32(directory.size()));
    // The directory follows data directly, so data's size is the directory's offset.
    put32(out, quint32(data.size()));
    put16(out, 0);
    return out;
}
