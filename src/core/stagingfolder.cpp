/*
 * Makes the staging folder once and opens a hold on it, through which the batch folders are then
 * reached; make has to succeed before batchFolder gives a usable path.
 */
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
    // Set only once both checks have passed, so that a failed make can be tried again.
    made = folder;
    hold = std::move(opened);
    root = hold->path();
    return true;
}

QString StagingFolder::batchFolder(int number) const
{
    return root + QStringLiteral("/b") + QString::number(number);
}

void StagingFolder::removeIfEmpty(int batches)
{
    if (!hold)
        return;
    for (int number = 0; number < batches; ++number)
        QDir().rmdir(batchFolder(number));
    // Let go first, as the folder is removed by the path it was made under, not through the hold.
    hold.reset();
    QDir().rmdir(made);
}
