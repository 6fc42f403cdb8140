#include "stagingfolder.h"

#include "folderhold.h"
#include "packagestaging.h"

#include <QDir>

StagingFolder::StagingFolder() = default;

StagingFolder::~StagingFolder() = default;

bool StagingFolder::make(const QString &hmiPath, QString *error)
{
    if (hold)
        return true;
    const QString folder = PackageStaging::make(hmiPath, error);
    if (folder.isEmpty())
        return false;
    std::unique_ptr<FolderHold> opened(new FolderHold);
    if (!opened->open(folder) || !opened->isPrivate()) {
        *error = PackageStaging::tr("the staging folder was changed by someone else as it was made");
        return false;
    }
    made = folder;
    hold = std::move(opened);
    root = hold->path();
    return true;
}

void StagingFolder::removeIfEmpty(const QStringList &inside)
{
    if (!hold)
        return;
    for (const QString &name : inside)
        QDir(root).rmdir(name);
    hold.reset();
    QDir().rmdir(made);
}
