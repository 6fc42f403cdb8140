#include "settlingjob.h"

#include "folderremoval.h"

SettlingJob::SettlingJob(const QString &staging, const PackageListing &listing, const Place &place,
                         QObject *parent)
    : ThreadJob<PackageStaging::Result>(
        [staging, listing, place] {
            return PackageStaging::settle(staging, place.hmiPath, listing, place.placedBefore, place.knownBinaries,
                                          place.placing);
        },
        parent)
{
}

SettlingJob::SettlingJob(const QString &staging, const QString &refusal, QObject *parent)
    : ThreadJob<PackageStaging::Result>(
        [staging, refusal] {
            FolderRemoval::remove(staging);
            PackageStaging::Result result;
            result.refusal = refusal;
            return result;
        },
        parent)
{
}
