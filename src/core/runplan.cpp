#include "runplan.h"

#include "extractionpackage.h"
#include "packagelisting.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

RunPlan::RunPlan(const Packages &packages, const QString &hmiPath, const QSet<QString> &placed)
    : packages(packages)
    , hmiPath(hmiPath)
    , placed(placed)
{
    // In order: the folders of the packages before that are still to be
    // extracted or are being extracted or settled.
    QSet<QString> taken;
    folderKeys.reserve(packages.size());
    free.reserve(packages.size());
    for (const auto &package : packages) {
        folderKeys.push_back(package->listing.topLevelFolderKeys());
        const QStringList &folders = folderKeys.back();
        free.push_back(std::none_of(folders.cbegin(), folders.cend(),
                                    [&taken](const QString &folder) { return taken.contains(folder); }));
        if (package->stage == ExtractionPackage::Accepted || package->stage == ExtractionPackage::Extracting
            || package->stage == ExtractionPackage::Settling) {
            for (const QString &folder : folders)
                taken.insert(folder);
        }
    }
}

bool RunPlan::mayStart(int index) const
{
    return free[size_t(index)];
}

int RunPlan::first() const
{
    for (int i = 0; i < int(packages.size()); ++i) {
        if (packages[size_t(i)]->stage == ExtractionPackage::Accepted && mayStart(i))
            return i;
    }
    return -1;
}

QList<int> RunPlan::runFrom(int first, int places, int batchPlaces, bool batching) const
{
    if (!batching)
        return {first};
    const int free = qMin(places, batchPlaces);
    if (free < 1)
        return batchFrom(first, 1).size() > 1 ? QList<int>() : QList<int>{first};
    return batchFrom(first, free);
}

// Small packages are extracted several in one 7-Zip run, each into a
// folder of its own: a process for each costs more than their extraction.
// Where many are ready, they are shared out over the free places, so that
// the cores stay busy.
QList<int> RunPlan::batchFrom(int first, int places) const
{
    if (!isBatchable(first))
        return {first};
    QList<int> ready;
    for (int i = first; i < int(packages.size()); ++i) {
        if (packages[i]->stage == ExtractionPackage::Accepted && mayStart(i) && isBatchable(i))
            ready.append(i);
    }
    // Only where there are many: a few go side by side, each alone.
    if (ready.size() < qMax(minimumBatched, 2 * places))
        return {first};
    const int size = qMin(maxBatchSize, (int(ready.size()) + places - 1) / places);
    QList<int> batch;
    QSet<QString> folders;
    QSet<QString> names;
    for (int i : qAsConst(ready)) {
        const ExtractionPackage &package = *packages[i];
        const QString name = landingKey(package.name.left(package.name.size() - 4)).toLower();
        bool overlaps = names.contains(name);
        for (const QString &folder : folderKeys[size_t(i)])
            overlaps = overlaps || folders.contains(folder);
        if (overlaps)
            continue;
        names.insert(name);
        for (const QString &folder : folderKeys[size_t(i)])
            folders.insert(folder);
        batch.append(i);
        if (batch.size() == size)
            break;
    }
    return batch;
}

// A large package, one that replaces a folder from before, one whose name
// a list file or 7-Zip's "*" cannot carry, and one extracted alone after
// its batch failed go alone.
bool RunPlan::isBatchable(int index) const
{
    static const QRegularExpression unsafeInAList(QStringLiteral("[*?\\n\\r]"));
    const ExtractionPackage &package = *packages[index];
    if (package.alone || package.listing.unpackedSize() > batchedSize
        || !package.name.endsWith(QLatin1String(".hmi"), Qt::CaseInsensitive)
        || package.path.contains(unsafeInAList))
        return false;
    for (const QString &folder : package.listing.topLevelFolders()) {
        const QFileInfo there(QDir(hmiPath).filePath(folder));
        if (placed.contains(landingKey(folder)) || there.exists() || there.isSymLink())
            return false;
    }
    return true;
}

// Press.hmi and Press.HMI (Linux holds both) would share one folder, in
// one batch or in two side by side.
QSet<QString> RunPlan::sharingAFolder(const QStringList &names)
{
    const auto batchFolder = [](const QString &name) { return name.left(name.size() - 4).toLower(); };
    QHash<QString, int> batchFolders;
    for (const QString &name : names)
        ++batchFolders[batchFolder(name)];
    QSet<QString> sharing;
    for (const QString &name : names) {
        if (batchFolders.value(batchFolder(name)) > 1)
            sharing.insert(name);
    }
    return sharing;
}
