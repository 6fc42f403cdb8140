/*
 * Reads an archiver's text listing piece by piece and decides from the totals whether a package is
 * accepted. Chunks of output are cut into lines, lines fill the current entry, and a closed entry
 * is added to the counts, so finish() must run before the listing is judged. The checks keep state
 * across packages: accepted ones record their top-level folders, from which folders shared by
 * several packages are reported.
 */
#include "packageinspection.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// How many names of top-level files a refusal quotes.
const int quotedNames = 3;

// The components of an entry's path as the archiver extracts it: a drive,
// empty components, "." and ".." are dropped.
QStringList landingComponents(const QString &path)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    // "C:\Conveyor\..\a.txt" gives Conveyor and a.txt: the ".." is dropped, not resolved against
    // the folder before it.
    QStringList components;
    const QStringList parts = path.split(separators, Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (part == QLatin1String(".") || part == QLatin1String("..")
            || (i == 0 && part.size() == 2 && part.at(1) == QLatin1Char(':')))
            continue;
        components.append(part);
    }
    return components;
}

// Folder names as the HMI folder's file system compares them.
QString folderKey(const QString &name)
{
#ifdef Q_OS_WIN
    // Windows file names ignore case: Conveyor and conveyor are one folder.
    return name.toLower();
#else
    return name;
#endif
}

QString dataSize(qint64 bytes)
{
    // The C locale keeps the text the same on every machine; SI units count in thousands, so
    // 1500000 becomes "1.5 MB".
    return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

} // namespace

void PackageListing::addOutput(const QByteArray &output)
{
    // A chunk may end inside a line: "Size = 1" followed by "2\n" must be read as 12, so the
    // unfinished tail waits here for the next call.
    pending += output;
    int start = 0;
    for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n', start)) {
        addLine(pending.mid(start, end - start));
        start = end + 1;
    }
    pending.remove(0, start);
}

void PackageListing::finish()
{
    // The last line may lack a newline and the last entry a blank line after it; both are closed
    // here.
    if (!pending.isEmpty())
        addLine(pending);
    pending.clear();
    endEntry();
}

void PackageListing::addLine(const QByteArray &rawLine)
{
    const QByteArray line = rawLine.endsWith('\r') ? rawLine.left(rawLine.size() - 1) : rawLine;
    if (line.isEmpty()) {
        endEntry();
        return;
    }
    const int equals = line.indexOf(" = ");
    // For "Path = a", equals is 4 and the value starts at 7. Only the first " = " splits, so a
    // file name may contain one itself.
    const QByteArray key = equals < 0 ? line.trimmed() : line.left(equals);
    const QByteArray value = equals < 0 ? QByteArray() : line.mid(equals + 3);
    if (key == "Path") {
        endEntry();
        path = QString::fromUtf8(value);
    } else if (key == "Folder") {
        folder = value == "+";
    } else if (key == "Attributes") {
        // A folder already marked by its Folder line stays one even if the attributes do not say
        // so.
        folder = folder || value.startsWith('D');
    } else if (key == "Size") {
        entrySize = value.toLongLong();
    }
}

void PackageListing::endEntry()
{
    // A null path means no entry is open, so repeated blank lines count nothing.
    if (path.isNull())
        return;
    const QStringList components = landingComponents(path);
    if (!components.isEmpty()) {
        ++entries;
        // A lone component that is no folder would land directly in the HMI folder; anything else
        // counts under its first component.
        if (components.size() == 1 && !folder) {
            ++topLevelFilesSeen;
            if (someTopLevelFiles.size() < quotedNames)
                someTopLevelFiles.append(components.first());
        } else {
            folders.insert(components.first());
        }
        if (!folder)
            size += entrySize;
    }
    path = QString();
    folder = false;
    entrySize = 0;
}

QString PackageChecks::check(const QString &package, const PackageListing &listing, qint64 freeBytes)
{
    // An empty result means accepted; a listing without entries passes without recording any
    // folder.
    if (listing.isEmpty())
        return QString();
    QString reason;
    if (listing.topLevelFileCount() > 0) {
        QString names = listing.topLevelFiles().join(QStringLiteral(", "));
        if (listing.topLevelFileCount() > listing.topLevelFiles().size())
            names += QStringLiteral(" and %1 more").arg(listing.topLevelFileCount() - listing.topLevelFiles().size());
        // A negative freeBytes means the free space is unknown and skips this test. The margin is
        // taken off the free side, and a size that just fits is accepted.
        reason = QStringLiteral("it would put files directly into the HMI folder (%1)").arg(names);
    } else if (freeBytes >= 0 && listing.unpackedSize() > freeBytes - freeSpaceMargin) {
        reason = QStringLiteral("it needs %1 unpacked, and %2 are free (%3 are kept free)")
                     .arg(dataSize(listing.unpackedSize()), dataSize(qMax<qint64>(0, freeBytes)),
                          dataSize(freeSpaceMargin));
    }
    if (!reason.isEmpty()) {
        refused.append(package + QStringLiteral(": ") + reason);
        return reason;
    }
    // Only accepted packages get here, so a refused one never appears in a merge report.
    for (const QString &folder : listing.topLevelFolders()) {
        const QString key = folderKey(folder);
        folderNames.insert(key, folder);
        folderPackages[key].append(package);
    }
    return QString();
}

QStringList PackageChecks::mergedFolders() const
{
    QStringList merged;
    for (auto it = folderPackages.cbegin(); it != folderPackages.cend(); ++it) {
        if (it.value().size() > 1)
            merged.append(folderNames.value(it.key()) + QStringLiteral(": ") + it.value().join(QStringLiteral(", ")));
    }
    return merged;
}
