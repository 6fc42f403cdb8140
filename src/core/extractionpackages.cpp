/*
 * Keeps the packages of one start in a list whose order is fixed at construction, so that an index
 * means the same package throughout, and moves them as a group. Packages are opened, their holds
 * handed out for the signature check and its results taken in while they still wait; decide() then
 * goes on as listings come in. The stage of each package is the state all methods share, and
 * operator[] hands out the package itself, so it can change from outside too. The findings and
 * texts are worked out anew from the packages at each call.
 */
#include "extractionpackages.h"

#include "packagechecks.h"
#include "packageextraction.h"
#include "runplan.h"
#include "trace.h"

#include <QDir>

ExtractionPackages::ExtractionPackages(const QString &hmiPath, const QStringList &names)
    : hmiPath(hmiPath)
{
    // Packages that would share a batch folder go alone, each into a
    // folder of its own.
    const QSet<QString> sharing = RunPlan::sharingAFolder(names);
    const QDir dir(hmiPath);
    for (const QString &name : names) {
        std::unique_ptr<ExtractionPackage> package(new ExtractionPackage);
        package->name = name;
        package->path = dir.filePath(name);
        package->alone = sharing.contains(name);
        packages.push_back(std::move(package));
    }
}

ExtractionPackages::~ExtractionPackages() = default;

void ExtractionPackages::open()
{
    const Trace::Span span("packages held");
    // An open FileHold keeps two descriptors on Linux, the file's and its folder's, so 600
    // packages take 1200. The limit has to be raised before the first one is opened.
    ExtractionPackage::allowManyHolds();
    for (const auto &package : packages)
        package->open(hmiPath);
}

// The packages still own the holds. signaturesChecked() destroys the hold of a refused package, so
// a pointer from this list must not be used after that.
QList<QPair<QString, FileHold *>> ExtractionPackages::holds() const
{
    QList<QPair<QString, FileHold *>> held;
    for (const auto &package : packages)
        held.append({package->name, package->hold.get()});
    return held;
}

void ExtractionPackages::signaturesChecked(const QList<PackageSignature::Check> &results, PackageChecks &checks)
{
    for (int i = 0; i < size() && i < results.size(); ++i) {
        ExtractionPackage &package = *packages[i];
        package.signer = results.at(i).signer;
        // A refusal counts only while the package is still waiting: one that a cancel has made
        // NotExtracted meanwhile keeps that stage. Resetting the hold closes the package file at
        // once.
        if (!results.at(i).refusal.isEmpty() && package.stage == ExtractionPackage::Waiting) {
            checks.refuseExtracted(package.name, results.at(i).refusal);
            package.refusal = results.at(i).refusal;
            package.stage = ExtractionPackage::Refused;
            package.hold.reset();
        }
    }
}

QList<int> ExtractionPackages::inStage(Stage stage) const
{
    QList<int> found;
    for (int i = 0; i < size(); ++i) {
        if (packages[i]->stage == stage)
            found.append(i);
    }
    return found;
}

void ExtractionPackages::decide(PackageChecks &checks, DiskSpace &disk)
{
    // Stops at the first package that is neither listed nor refused, even where later ones are
    // ready, because each takes its part of the disk space in name order. With stages Listed,
    // Listing, Listed the first call admits package 0 and leaves decided at 1; once package 1 is
    // listed, the next call admits 1 and 2.
    while (decided < size()
           && (packages[decided]->stage == ExtractionPackage::Listed
               || packages[decided]->stage == ExtractionPackage::Refused)) {
        ExtractionPackage &package = *packages[decided];
        ++decided;
        // Refused before its listing: its signature did not hold.
        if (package.stage != ExtractionPackage::Refused)
            package.admit(checks, disk, hmiPath);
    }
}

void ExtractionPackages::cancel()
{
    // Each run ends at once and reports its end.
    for (const auto &package : packages) {
        if (package->listingJob)
            package->listingJob->cancel();
        if (package->extractionJob)
            package->extractionJob->cancel();
    }
    // Packages in Listing, Extracting or Settling keep their stage here, so areOver() stays false
    // until each of them has been moved on.
    for (const auto &package : packages) {
        if (package->stage == ExtractionPackage::Waiting || package->stage == ExtractionPackage::Listed
            || package->stage == ExtractionPackage::Accepted)
            package->stage = ExtractionPackage::NotExtracted;
    }
}

bool ExtractionPackages::areOver() const
{
    for (const auto &package : packages) {
        if (!package->isOver())
            return false;
    }
    return true;
}

QList<PackageFinding> ExtractionPackages::failures() const
{
    QList<PackageFinding> found;
    for (const auto &package : packages) {
        if (!package->failure.isEmpty())
            found.append({package->name, PackageFinding::Failed, package->failure, package->failureDetails});
    }
    return found;
}

QString ExtractionPackages::details() const
{
    // A package that failed without details is named by failures() but left out here.
    QStringList found;
    for (const auto &package : packages) {
        if (!package->failureDetails.isEmpty())
            found.append(package->name + QLatin1Char('\n') + package->failureDetails);
    }
    return found.join(QLatin1Char('\n'));
}

QStringList ExtractionPackages::cancelled() const
{
    QStringList found;
    for (const auto &package : packages) {
        if (package->stage == ExtractionPackage::NotExtracted)
            found.append(package->name);
    }
    return found;
}

QList<PackageOutcome> ExtractionPackages::outcomes() const
{
    QList<PackageOutcome> found;
    for (const auto &package : packages)
        found.append(package->outcome());
    return found;
}

QString ExtractionPackages::progressText(const QStringList &first) const
{
    int done = 0;
    int batched = 0;
    QStringList working = first;
    for (const auto &package : packages) {
        if (package->isOver())
            ++done;
        else if (package->stage == ExtractionPackage::Extracting && package->batch >= 0)
            ++batched;
        else if (!package->workText().isEmpty())
            working.append(package->workText());
    }
    if (batched > 0)
        working.append(PackageExtraction::tr("extracting %n packages", nullptr, batched));
    // tr() puts in the total for %n and arg() the count for %1 before any name is appended, so a
    // "%1" in a package name stays as it is. Of five packages with two over, two in a batch and
    // one being listed, this gives "2 of 5 packages done; listing Press.hmi, extracting 2
    // packages".
    QString text = PackageExtraction::tr("%1 of %n packages done", nullptr, size()).arg(done);
    if (!working.isEmpty())
        text += QStringLiteral("; ") + working.join(QStringLiteral(", "));
    return text;
}
