#include "leftoverremoval.h"

#include "folderremoval.h"

LeftoverRemoval::LeftoverRemoval(const QStringList &folders, QObject *parent)
    : ThreadJob<bool>(
        [folders] {
            for (const QString &folder : folders)
                FolderRemoval::remove(folder);
            return true;
        },
        parent)
{
}
