#include "leftoverremoval.h"

#include "folderremoval.h"
#include "trace.h"

LeftoverRemoval::LeftoverRemoval(const QStringList &folders, QObject *parent)
    : ThreadJob<bool>(
        [folders] {
            const Trace::Span span("leftovers removed", folders);
            for (const QString &folder : folders)
                FolderRemoval::remove(folder);
            return true;
        },
        parent)
{
}
