#ifndef SETTLINGJOB_H
#define SETTLINGJOB_H

#include "packagelisting.h"
#include "packagestaging.h"
#include "threadjob.h"

#include <QMap>
#include <QSet>
#include <QString>

// A package extracted into its staging folder settled on another thread,
// as it reads what 7-Zip made: compared with its listing and put in place
// (PackageStaging::settle), or, refused or failed, only its staging
// folder removed.
class SettlingJob : public ThreadJob<PackageStaging::Result>
{
public:
    struct Place
    {
        QString hmiPath;
        // Project folders this start placed, by landingKey; folder keys to
        // the binary an earlier package's manifest named.
        QSet<QString> placedBefore;
        QMap<QString, QString> knownBinaries;
        // false: a check, which places nothing.
        bool placing = true;
    };

    SettlingJob(const QString &staging, const PackageListing &listing, const Place &place,
                QObject *parent = nullptr);
    // The staging folder only removed, for the reason given.
    SettlingJob(const QString &staging, const QString &refusal, QObject *parent = nullptr);
};

#endif // SETTLINGJOB_H
