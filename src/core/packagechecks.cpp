/*
 * Decides whether a package may be extracted and keeps what came of it for each project folder. A
 * package goes through check() first, and the outcome is then recorded as extracted, extracted in
 * part or refused after all. The folder records share one map keyed by landingKey, so spellings of
 * a name that give the same key meet in one entry. The free functions at the end turn a 7-Zip run
 * into the reason that check() and the recording methods take.
 */
#include "packagechecks.h"

#include "archiverwords.h"
#include "packagelisting.h"
#include "programrun.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace {

// Names quoted in a refusal: a few of them, and how many more there are.
QString someNames(const QStringList &names, int count)
{
    QString text = names.join(QStringLiteral(", "));
    // The count may exceed the names given: three names and a count of 10 end in "and 7 more".
    if (count > names.size())
        text += QStringLiteral(" and %1 more").arg(count - names.size());
    return text;
}

QString dataSize(qint64 bytes)
{
    return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

} // namespace

QString PackageChecks::check(const QString &package, const QString &listingFailure, const PackageListing &listing,
                             qint64 freeBytes, qint64 neededBytes, const QString &streamName)
{
    // Replaced before the tests below, where a negative need would skip the disk space test.
    if (neededBytes < 0)
        neededBytes = listing.diskSize();
    // The first test that matches gives the only reason. Whether the listing can be relied on
    // comes first, since the later tests draw on what it holds.
    QString reason;
    // A listing that 7-Zip could not finish is no listing: the package is
    // damaged or cut short, and extracting it would go unchecked.
    if (!listingFailure.isEmpty()) {
        reason = listingFailure;
    } else if (listing.hasOverlongLine() || listing.hasOverlongName()) {
        reason = overlongNameReason();
    } else if (listing.nameNotUtf8Count() > 0) {
        reason = tr("it holds names that are not UTF-8 (%1)")
                     .arg(someNames(listing.namesNotUtf8(), listing.nameNotUtf8Count()));
    } else if (listing.antiItemCount() > 0) {
        reason = tr("holds entries that delete files");
    } else if (listing.topLevelFileCount() > 0) {
        // A file without a name 7-Zip names after the package.
        QStringList names = listing.topLevelFiles();
        // This changes only the copy shown to the user. For a package "Line3.tar.gz" the nameless
        // file is shown as "Line3.tar", as only the last suffix goes.
        for (QString &name : names) {
            if (name.isEmpty() || name == streamName)
                name = QFileInfo(package).completeBaseName();
        }
        reason = tr("it would put files directly into the HMI folder (%1)")
                     .arg(someNames(names, listing.topLevelFileCount()));
    } else if (listing.nameTwiceCount() > 0) {
        reason = tr("it holds %1 twice").arg(someNames(listing.namesTwice(), listing.nameTwiceCount()));
    } else if (listing.linkLeadingOutCount() > 0) {
        reason = tr("it holds links that lead out of its folders (%1)")
                     .arg(someNames(listing.linksLeadingOut(), listing.linkLeadingOutCount()));
    } else if (listing.diskSize() == PackageListing::tooLarge) {
        // Whatever the disk: a declared size like this is no package's.
        reason = tr("it declares a size larger than any disk holds");
    } else if (freeBytes >= 0 && neededBytes > 0 && neededBytes > freeBytes - freeSpaceMargin) {
        // With 1000 MB needed and 1050 MB free, the margin leaves 950 MB and the package is
        // refused; at 1100 MB free it just fits. The margin is taken from the free space, so a
        // huge declared size cannot overflow a sum.
        reason = tr("it needs %1 on the disk unpacked, and %2 are free (%3 are kept free)")
                     .arg(dataSize(neededBytes), dataSize(qMax<qint64>(0, freeBytes)), dataSize(freeSpaceMargin));
    }
    // Each call that finds a reason adds an entry, so checking a refused package again lists it
    // again.
    if (!reason.isEmpty())
        refused.append({package, PackageFinding::Refused, reason, QString()});
    return reason;
}

void PackageChecks::extracted(const QString &package, const PackageListing &listing, const Signer &signer)
{
    for (const QString &folder : listing.topLevelFolders()) {
        ProjectFolder &made = projectFolders[landingKey(folder)];
        made.name = folder;
        made.packages.append(package);
        if (!signer.isEmpty())
            made.signer = signer;
    }
}

QString PackageChecks::landingKeyOf(const QString &folder)
{
    return landingKey(folder);
}

// The package goes into parts and not into packages. A folder known only from such runs therefore
// has an entry, but does not count as made at this start or as merged.
void PackageChecks::extractedInPart(const QString &package, const PackageListing &listing, const QString &reason)
{
    for (const QString &folder : listing.topLevelFolders())
        projectFolders[landingKey(folder)].parts.append({package, reason});
}

void PackageChecks::refuseExtracted(const QString &package, const QString &reason)
{
    refused.append({package, PackageFinding::Refused, reason, QString()});
}

void PackageChecks::placedInPart(const QString &package, const QString &folder, const QString &reason)
{
    projectFolders[landingKey(folder)].parts.append({package, reason});
}

// A package with its own manifest names the binary anew; one without only
// replaces, or leaves, the file an earlier manifest named.
void PackageChecks::binariesExtracted(const QList<PackageStaging::Binary> &binaries, const QDateTime &when)
{
    // Say the known binary is "a" and a package's manifest names "b" without holding it: the entry
    // becomes "b" with an empty digest. A later package without a manifest that holds "b" then
    // fills in the digest and the time. A manifest that names the same file again without holding
    // it keeps the earlier digest.
    for (const PackageStaging::Binary &binary : binaries) {
        ProjectFolder &folder = projectFolders[landingKey(binary.folder)];
        folder.binaryKnown = true;
        ExtractedBinary &known = folder.binary;
        // An empty known path never counts as the same file, so the first manifest always sets the
        // entry.
        const bool sameFile = !known.relativePath.isEmpty()
                              && landingKey(known.relativePath) == landingKey(binary.relativePath);
        if (binary.manifest && !sameFile)
            known = ExtractedBinary{binary.relativePath, FileDigest(), when};
        if (binary.digest.size >= 0 && !binary.relativePath.isEmpty())
            known = ExtractedBinary{binary.relativePath, binary.digest, when};
    }
}

QMap<QString, QString> PackageChecks::knownBinaries() const
{
    QMap<QString, QString> known;
    for (auto it = projectFolders.cbegin(); it != projectFolders.cend(); ++it) {
        // Folders that no binary was reported for are left out. One that is reported may still
        // have an empty path.
        if (it.value().binaryKnown)
            known.insert(it.key(), it.value().binary.relativePath);
    }
    return known;
}

PackageChecks::ExtractedBinary PackageChecks::binaryOf(const QString &folder) const
{
    // value() gives an empty entry for an unknown folder, where operator[] would add one to the
    // map.
    return projectFolders.value(landingKey(folder)).binary;
}

QList<PackageChecks::PartExtraction> PackageChecks::extractedInPartInto(const QString &folder) const
{
    return projectFolders.value(landingKey(folder)).parts;
}

QStringList PackageChecks::mergedFolders() const
{
    QStringList merged;
    // The map runs in key order, which gives the order of the result.
    for (const ProjectFolder &folder : projectFolders) {
        if (folder.packages.size() > 1)
            merged.append(folder.name + QStringLiteral(": ") + folder.packages.join(QStringLiteral(", ")));
    }
    return merged;
}

QStringList PackageChecks::packagesOf(const QString &folder) const
{
    return projectFolders.value(landingKey(folder)).packages;
}

QString overlongNameReason()
{
    return QCoreApplication::translate("PackageChecks", "it holds a name longer than any file system takes");
}

QString listingFailure(const ProgramRun &run)
{
    // The ending is tested first, because the exit code counts only for a run that exited by
    // itself.
    if (run.ending() == ProgramRun::Exited && run.exitCode() < 2)
        return QString();
    return archiverFailure(run);
}

// An exited run gets a text even with exit code 0, so the caller must first know that it failed,
// as listingFailure() does.
QString archiverFailure(const ProgramRun &run)
{
    switch (run.ending()) {
    case ProgramRun::NotStarted:
        return QCoreApplication::translate("PackageChecks", "7-Zip could not be started (%1)").arg(run.errorString());
    case ProgramRun::Crashed:
        return QCoreApplication::translate("PackageChecks", "7-Zip crashed");
    case ProgramRun::CutOff:
        return run.endingText();
    case ProgramRun::Cancelled:
        return QCoreApplication::translate("PackageChecks", "ended part-way by the cancel");
    case ProgramRun::Exited:
        break;
    }
    // The output is searched from the most telling cause to the least. "Data Error in encrypted
    // file. Wrong password?" matches both the password and the damage test, and must be reported
    // as the former.
    const QStringList lines = run.outputLines();
    const QString output = lines.join(QLatin1Char('\n'));
    // 7-Zip has no input to read a password from: it asks, and gives up.
    if (output.contains(QLatin1String("password"), Qt::CaseInsensitive))
        return QCoreApplication::translate("PackageChecks", "needs a password");
    if (output.contains(QLatin1String("No space left"), Qt::CaseInsensitive)
        || output.contains(QLatin1String("not enough space"), Qt::CaseInsensitive))
        return QCoreApplication::translate("PackageChecks", "no space left on the disk");
    for (const char *damage : {"Unexpected end", "Data Error", "CRC Failed", "Headers Error", "Cannot open the file as",
                               "is not archive", "Is not archive", "truncated", "Unconfirmed start"}) {
        if (output.contains(QLatin1String(damage), Qt::CaseInsensitive))
            return QCoreApplication::translate("PackageChecks", "damaged or incomplete");
    }
    // What it would not write, in its own words.
    const QString unwritten = ArchiverWords::unwritten(run);
    if (!unwritten.isEmpty())
        return unwritten;
    // 7-Zip's fatal error, which a listing with -ba gives without a word.
    if (run.exitCode() == 2)
        return QCoreApplication::translate("PackageChecks", "damaged or incomplete");
    // The last line that is not blank is quoted; output without one leaves just the exit code to
    // report.
    for (int i = lines.size() - 1; i >= 0; --i) {
        if (!lines.at(i).trimmed().isEmpty())
            return QCoreApplication::translate("PackageChecks", "7-Zip said: %1").arg(lines.at(i).trimmed());
    }
    return QCoreApplication::translate("PackageChecks", "7-Zip ended with exit code %1").arg(run.exitCode());
}
