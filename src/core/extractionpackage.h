#ifndef EXTRACTIONPACKAGE_H
#define EXTRACTIONPACKAGE_H

#include "extractionjob.h"
#include "filehold.h"
#include "listingjob.h"
#include "packagelisting.h"
#include "packageoutcome.h"
#include "programrun.h"
#include "settlingjob.h"

#include <QSet>
#include <QString>

#include <memory>

class PackageChecks;
struct DiskSpace;

// One package of a start as the extraction takes it through its stages:
// where it stands, what its listing said, the job of the stage it is in,
// and how it ended.
struct ExtractionPackage
{
    // NotExtracted: never extracted because the work was cancelled.
    // Settling: extracted into its staging folder, being compared with its
    // listing and put in place.
    enum Stage { Waiting, Listing, Listed, Refused, Accepted, Extracting, Settling, Done, NotExtracted };

    // Opens the package once, before its signature is read or it is
    // listed, to be held to its extraction's end: the signature's check,
    // the listing and the extraction read the file opened, through the
    // hold (FileHold::heldPath), whatever another user renames or puts in
    // its place meanwhile. Windows also holds it against change; on Linux,
    // where it may be written to in place, its identity is compared once
    // it is extracted. One that cannot be opened is listed by its name,
    // for its own reason.
    void open(const QString &hmiPath);
    // Nothing more happens to it.
    bool isOver() const { return stage == Refused || stage == Done || stage == NotExtracted; }
    // Every package is held open from its check to its extraction's end: a
    // line of many packages needs more descriptors than Linux gives a
    // program at first, and may have as many as the system allows it.
    static void allowManyHolds();

    // Its listing checked (PackageChecks), against the space on the disk
    // that the accepted packages before it leave free, which it then takes
    // its part of: accepted or refused.
    void admit(PackageChecks &checks, DiskSpace &disk, const QString &hmiPath);
    // How it goes on once its extraction has ended: settled, its staging
    // folder compared and placed where refusal is empty, else only
    // removed, and the package refused for that reason where refuse (not
    // where it failed, which failure already tells).
    struct Next
    {
        QString refusal;
        bool refuse = true;
    };
    Next extracted(const ExtractionJob &job, const QString &hmiPath, PackageChecks &checks);
    // Its batch's run ended: false where the batch failed, which tells not
    // which package failed, and it goes again alone, for its own reason.
    bool extractedInBatch(const ProgramRun &run, bool cancelled, const QString &hmiPath, PackageChecks &checks,
                          Next *next);
    // Its settling's result told to the checks: refused (where refuse, else
    // it failed before and only its staging folder went), or extracted and
    // its folders placed, those placed whole added to placedFolders (by
    // landingKey).
    void settled(const PackageStaging::Result &result, bool refuse, bool placing, PackageChecks &checks,
                 QSet<QString> &placedFolders);
    // The folders from before this start that its project folders replace
    // (not merged into: placed, by landingKey, are this start's).
    QStringList foldersFromBefore(const QString &hmiPath, const QSet<QString> &placed) const;
    PackageOutcome outcome() const;
    // What it is doing, for the waiting box ("listing Press.hmi"), or
    // nothing where it waits, is over or is in a batch.
    QString workText() const;

    QString name;
    // The path 7-Zip reads it by: through its hold, once held.
    QString path;
    Stage stage = Waiting;
    PackageListing listing;
    ProgramRun listingRun;
    std::unique_ptr<ListingJob> listingJob;
    std::unique_ptr<ExtractionJob> extractionJob;
    std::unique_ptr<SettlingJob> settling;
    std::unique_ptr<FileHold> hold;
    FileHold::Identity identity;
    QString staging;
    // Who signed it, where signatures are checked.
    Signer signer;
    // The batch it is extracted in, or -1; extracted alone after its batch
    // failed, or because another package would share its batch folder.
    int batch = -1;
    bool alone = false;
    // Why it was refused; why it could not be extracted, and how its run
    // ended.
    QString refusal;
    QString failure;
    QString failureDetails;

private:
    // The package file is still the one that was listed: the file held has
    // not been written to, and it is still the file at its name.
    bool isAsListed(const QString &hmiPath) const;
    // Once extracted whole: why it is refused where the package file is no
    // longer the one listed, else nothing.
    QString changedSinceListed(const QString &hmiPath) const;
    // Its extraction did not end well (a failure, a cancel): its folders
    // may hold part of it.
    Next extractedInPart(const QString &reason, const QString &details, PackageChecks &checks);
};

#endif // EXTRACTIONPACKAGE_H
