/*
 * Asks QStorageInfo about the folder's volume; without a positive block size the default of 4096
 * stays.
 */
#include "diskspace.h"

#include <QStorageInfo>

DiskSpace DiskSpace::of(const QString &folder)
{
    const QStorageInfo storage(folder);
    DiskSpace space;
    space.bytesAvailable = storage.isValid() ? storage.bytesAvailable() : -1;
    if (storage.isValid() && storage.blockSize() > 0)
        space.blockSize = storage.blockSize();
    return space;
}
