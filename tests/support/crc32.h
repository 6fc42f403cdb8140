#ifndef CRC32_H
#define CRC32_H

#include <QByteArray>

// The CRC-32 that zip files and PNG chunks carry.
quint32 crc32(const QByteArray &data);

#endif // CRC32_H
