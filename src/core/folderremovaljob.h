#ifndef FOLDERREMOVALJOB_H
#define FOLDERREMOVALJOB_H

#include "folderremoval.h"
#include "threadjob.h"
#include "trace.h"

// One folder removed on another thread, so that a large tree leaves the
// front end alive. Stopping a removal half-way helps nobody: Cancel does
// nothing.
class FolderRemovalJob : public ThreadJob<FolderRemoval>
{
public:
    explicit FolderRemovalJob(const QString &folder, QObject *parent = nullptr)
        : ThreadJob<FolderRemoval>(
            [folder] {
                const Trace::Span span("removal", folder);
                return FolderRemoval::remove(folder);
            },
            parent)
    {
    }
};

#endif // FOLDERREMOVALJOB_H
