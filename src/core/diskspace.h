#ifndef DISKSPACE_H
#define DISKSPACE_H

#include <QString>

// What a folder's disk has free, in bytes (-1: the system cannot tell), and
// the unit it hands space out in.
struct DiskSpace
{
    qint64 bytesAvailable = -1;
    qint64 blockSize = 4096;
    static DiskSpace of(const QString &folder);
};

#endif // DISKSPACE_H
