#ifndef EXTRACTIONPACKAGES_H
#define EXTRACTIONPACKAGES_H

#include "extractionpackage.h"
#include "packagefinding.h"
#include "packageoutcome.h"
#include "packagesignature.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class PackageChecks;
struct DiskSpace;

// The packages of one start in name order, as the extraction takes them
// through its stages, and what they tell together.
class ExtractionPackages
{
public:
    using List = std::vector<std::unique_ptr<ExtractionPackage>>;
    using Stage = ExtractionPackage::Stage;

    // names: the file names in the HMI folder, in name order.
    ExtractionPackages(const QString &hmiPath, const QStringList &names);
    ~ExtractionPackages();

    int size() const { return int(packages.size()); }
    ExtractionPackage &operator[](int index) const { return *packages[index]; }
    const List &list() const { return packages; }

    // Each opened and held (ExtractionPackage::open).
    void open();
    // Each one's name and hold, for its signature; the checks' results,
    // in the same order: who signed each, and those refused.
    QList<QPair<QString, FileHold *>> holds() const;
    void signaturesChecked(const QList<PackageSignature::Check> &results, PackageChecks &checks);
    // Those at that stage, by index, in name order.
    QList<int> inStage(Stage stage) const;
    // The checks in name order, as far as the packages have been listed,
    // each against the space the accepted packages before it leave free.
    void decide(PackageChecks &checks, DiskSpace &disk);
    // Every run and job ended as a cancel does; those that had not started
    // their extraction are not extracted.
    void cancel();
    bool areOver() const;

    // Each that could not be extracted, with why and how its run ended, and
    // the details of each such run; those not extracted because the work
    // was cancelled.
    QList<PackageFinding> failures() const;
    QString details() const;
    QStringList cancelled() const;
    QList<PackageOutcome> outcomes() const;
    // "3 of 12 packages done; <first>, listing Press.hmi, extracting 40
    // packages".
    QString progressText(const QStringList &first) const;

private:
    QString hmiPath;
    List packages;
    int decided = 0;
};

#endif // EXTRACTIONPACKAGES_H
