/*
 * Builds the two kinds of job that finish a staging folder, one settling it and one only removing
 * it, each as a function handed to ThreadJob that returns a PackageStaging::Result.
 */
#include "settlingjob.h"

#include "folderremoval.h"
#include "trace.h"

// Everything is captured by value, so the work doesn't depend on the caller's arguments outliving
// the constructor.
SettlingJob::SettlingJob(const QString &staging, const PackageListing &listing, const Place &place,
                         QObject *parent)
    : ThreadJob<PackageStaging::Result>(
        [staging, listing, place] {
            const Trace::Span span("settling", staging);
            return PackageStaging::settle(staging, place.hmiPath, listing, place.placedBefore, place.knownBinaries,
                                          place.placing);
        },
        parent)
{
}

SettlingJob::SettlingJob(const QString &staging, const QString &refusal, QObject *parent)
    : ThreadJob<PackageStaging::Result>(
        [staging, refusal] {
            const Trace::Span span("staging removed", staging);
            FolderRemoval::remove(staging);
            PackageStaging::Result result;
            // The reason given comes back unchanged as the result's refusal.
            result.refusal = refusal;
            return result;
        },
        parent)
{
}
