#include "packagelisting.h"

#include "visibletext.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <limits>

namespace {

// How many names of top-level files and links a listing keeps.
const int quotedNames = 3;

// Windows' path rules, as 7-Zip extracts there: "\" separates as "/"
// does, a drive makes a link's target absolute, and a name's length counts
// in UTF-16 units (NTFS); names compare as landingKey has it. Elsewhere
// 7-Zip writes "a\b" as one file of that name, and a length counts in bytes
// of UTF-8. The one place where the two systems part.
#ifdef Q_OS_WIN
const bool backslashSeparates = true;
const bool drivesExist = true;
const bool lengthInUtf16 = true;
#else
const bool backslashSeparates = false;
const bool drivesExist = false;
const bool lengthInUtf16 = false;
#endif

QString withSlashes(const QString &path)
{
    return backslashSeparates ? QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')) : path;
}

// A name as 7-Zip on Windows writes it there (seen with 7-Zip 26): each
// character Windows forbids in a name (": * ? \" < > |", control
// characters) and each dot or blank at its end becomes "_", and a device
// name (CON, NUL, COM1, ...) gets a "_" in front; a drive "C:" is a folder
// "C_". Elsewhere a name is written as it is.
QString landingName(QString name)
{
#ifdef Q_OS_WIN
    for (QChar &c : name) {
        if (c.unicode() < 0x20 || QStringLiteral(":*?\"<>|").contains(c))
            c = QLatin1Char('_');
    }
    for (int i = name.size() - 1; i >= 0 && (name.at(i) == QLatin1Char('.') || name.at(i) == QLatin1Char(' ')); --i)
        name[i] = QLatin1Char('_');
    static const QRegularExpression device(QStringLiteral("^(con|prn|aux|nul|com[1-9]|lpt[1-9])(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (device.match(name).hasMatch())
        name.prepend(QLatin1Char('_'));
#endif
    return name;
}

// Longer than longest in the system's unit. A UTF-16 unit is at most
// three bytes of UTF-8.
bool isLongerThan(const QString &name, int longest)
{
    if (name.size() * (lengthInUtf16 ? 1 : 3) <= longest)
        return false;
    return (lengthInUtf16 ? name.size() : name.toUtf8().size()) > longest;
}

// The components of an entry's path as the archiver on this system
// extracts it: empty components, "." and ".." are dropped.
QStringList landingComponents(const QString &path)
{
    QStringList components;
    const QStringList parts = withSlashes(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            continue;
        components.append(landingName(part));
    }
    return components;
}

// Sizes come from outside and may be anything: sums stop at the largest
// number instead of wrapping round to small or negative ones.
qint64 saturatingAdd(qint64 a, qint64 b)
{
    return a > PackageListing::tooLarge - b ? PackageListing::tooLarge : a + b;
}

qint64 saturatingMultiply(qint64 count, qint64 unit)
{
    return count > PackageListing::tooLarge / unit ? PackageListing::tooLarge : count * unit;
}

// A package's path as the archiver prints it back, compared as the file
// system compares names.
QString pathKey(const QByteArray &path)
{
    return landingKey(QDir::cleanPath(QDir::fromNativeSeparators(QString::fromUtf8(path).trimmed())));
}

} // namespace

const qint64 PackageListing::tooLarge = std::numeric_limits<qint64>::max();

PackageListing::PackageListing(qint64 blockSize)
    : blockSize(qMax<qint64>(1, blockSize))
{
}

QStringList PackageListing::topLevelFolderKeys() const
{
    QStringList keys;
    for (const QString &folder : folders)
        keys.append(landingKey(folder));
    return keys;
}

void PackageListing::addOutput(const QByteArray &output)
{
    if (overlong)
        return;
    // Only the new piece is searched for line ends: what was searched
    // before holds none.
    const int searched = pending.size();
    pending += output;
    int start = 0;
    for (int end = pending.indexOf('\n', searched); end >= 0; end = pending.indexOf('\n', start)) {
        if (end - start > maxLineLength) {
            overlong = true;
            pending.clear();
            return;
        }
        addLine(pending.mid(start, end - start));
        start = end + 1;
    }
    pending.remove(0, start);
    if (pending.size() > maxLineLength) {
        overlong = true;
        pending.clear();
    }
}

void PackageListing::finish()
{
    if (!overlong && !pending.isEmpty())
        addLine(pending);
    pending.clear();
    endEntry();
    // A link is judged once every folder of the package is known.
    checkHardLinks();
    for (const auto &link : qAsConst(links))
        checkLink(link.first, link.second);
    checkFoldersTwice();
}

qint64 PackageListing::diskSize() const
{
    return saturatingAdd(fileBlocksSize, saturatingMultiply(folderPaths.size(), blockSize));
}

qint64 PackageListing::replacedDiskSize(const QString &folder) const
{
    const QDir dir(folder);
    // Only folders that are there already can hold anything to replace.
    bool anyThere = false;
    for (const QString &name : folders)
        anyThere = anyThere || QFileInfo(dir.filePath(name)).isDir();
    if (!anyThere)
        return 0;
    qint64 replaced = 0;
    for (const auto &file : files) {
        const QFileInfo info(dir.filePath(file.first));
        if (info.isFile() && !info.isSymLink())
            replaced = saturatingAdd(replaced, blocksOf(info.size()));
    }
    for (const QString &path : folderPaths) {
        if (QFileInfo(dir.filePath(path.mid(1))).isDir())
            replaced = saturatingAdd(replaced, blockSize);
    }
    return replaced;
}

// Whole blocks, at least one.
qint64 PackageListing::blocksOf(qint64 bytes) const
{
    const qint64 blocks = qMax<qint64>(1, bytes / blockSize + (bytes % blockSize != 0));
    return saturatingMultiply(blocks, blockSize);
}

QSet<QString> PackageListing::listedFolders() const
{
    QSet<QString> keys;
    for (const QString &path : folderPaths)
        keys.insert(landingKey(path.mid(1)));
    return keys;
}

QSet<QString> PackageListing::listedLinks() const
{
    return linkPaths;
}

// A link whose target is absolute, or whose way from the link's folder
// leaves the package's own folders, would point anywhere once extracted.
void PackageListing::checkLink(const QStringList &components, const QString &linkText)
{
    if (!leadsOut(components, linkText))
        return;
    ++linksOutSeen;
    if (someLinksOut.size() < quotedNames)
        someLinksOut.append(components.join(QLatin1Char('/')) + QStringLiteral(" -> ") + linkText);
}

// 7-Zip makes a hard link another name of the file its target names from
// the package's top. One that is absolute or leads out is a link out; one
// inside counts with its target's size, as it is placed as a copy.
void PackageListing::checkHardLinks()
{
    QHash<QString, qint64> sizes;
    for (const auto &file : qAsConst(files))
        sizes.insert(landingKey(file.first), file.second);
    for (const auto &link : qAsConst(hardLinks)) {
        QPair<QString, qint64> &file = files[link.first];
        // Named from the top: as if the link lay there.
        if (leadsOut({QString()}, link.second)) {
            ++linksOutSeen;
            if (someLinksOut.size() < quotedNames)
                someLinksOut.append(file.first + QStringLiteral(" -> ") + link.second);
            continue;
        }
        const QString target = landingComponents(link.second).join(QLatin1Char('/'));
        hardLinkTargets.insert(file.first, target);
        const qint64 targetSize = sizes.value(landingKey(target));
        file.second = targetSize;
        sizes.insert(landingKey(file.first), targetSize);
        size = saturatingAdd(size, targetSize);
        fileBlocksSize = saturatingAdd(fileBlocksSize, blocksOf(targetSize) - blockSize);
    }
}

// A file or a hard link where a folder is lands as one of the two. (A
// symbolic link where a folder is would have 7-Zip write through it,
// which it refuses in its own words.)
void PackageListing::checkFoldersTwice()
{
    const QSet<QString> folderKeys = listedFolders();
    for (const auto &file : qAsConst(files)) {
        const QString key = landingKey(file.first);
        if (folderKeys.contains(key) && !linkPaths.contains(key))
            addTwice(file.first);
    }
}

void PackageListing::addTwice(const QString &name)
{
    ++twiceSeen;
    if (someTwice.size() < quotedNames && !someTwice.contains(name))
        someTwice.append(name);
}

bool PackageListing::leadsOut(const QStringList &components, const QString &linkText) const
{
    const QString target = withSlashes(linkText);
    const bool absolute = target.startsWith(QLatin1Char('/'))
                          || (drivesExist && target.size() >= 2 && target.at(1) == QLatin1Char(':'));
    bool leadsOut = absolute;
    QStringList way = components.mid(0, components.size() - 1);
    const QStringList parts = target.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size() && !leadsOut; ++i) {
        if (parts.at(i) == QLatin1String(".."))
            leadsOut = way.isEmpty() || (way.removeLast(), false);
        else if (parts.at(i) != QLatin1String("."))
            way.append(parts.at(i));
    }
    if (!leadsOut)
        leadsOut = way.isEmpty() || !topLevelFolderKeys().contains(landingKey(way.first()));
    return leadsOut;
}

void PackageListing::addLine(const QByteArray &rawLine)
{
    const QByteArray line = rawLine.endsWith('\r') ? rawLine.left(rawLine.size() - 1) : rawLine;
    if (line.isEmpty()) {
        endEntry();
        return;
    }
    const int equals = line.indexOf(" = ");
    const QByteArray key = equals < 0 ? line.trimmed() : line.left(equals);
    const QByteArray value = equals < 0 ? QByteArray() : line.mid(equals + 3);
    if (key == "Path") {
        // Lines before it with no blank line between are no entry's.
        keyed = false;
        endEntry();
        path = QString::fromUtf8(value);
        if (path.contains(QChar::ReplacementCharacter) && !isUtf8(value)) {
            ++notUtf8Seen;
            if (someNotUtf8.size() < quotedNames)
                someNotUtf8.append(textOfBytes(value));
        }
    } else if (key == "Folder") {
        folder = value == "+";
    } else if (key == "Attributes") {
        // "D drwxr-xr-x", "HD" (a hidden folder), "A lrwxrwxrwx": Windows'
        // attribute letters, then the Unix mode after a blank, which marks
        // a link, whose target 7z keeps in the entry's data.
        const int blank = value.indexOf(' ');
        folder = folder || value.left(blank < 0 ? value.size() : blank).contains('D');
        linkByAttributes = blank >= 0 && value.mid(blank + 1).startsWith('l');
    } else if (key == "Size") {
        // Declared as an unsigned number that may not fit: then it counts
        // as more than any disk holds, as one that cannot be read does.
        bool read = true;
        const qulonglong declared = value.isEmpty() ? 0 : value.toULongLong(&read);
        entrySize = read && declared <= qulonglong(tooLarge) ? qint64(declared) : tooLarge;
    } else if (key == "Symbolic Link") {
        linkTarget = QString::fromUtf8(value);
    } else if (key == "Hard Link") {
        hardLinkTarget = QString::fromUtf8(value);
    } else if (key == "Anti") {
        anti = value == "+";
    }
    keyed = keyed || equals >= 0;
}

void PackageListing::endEntry()
{
    const QStringList components = landingComponents(path);
    if (path.isNull() && keyed && !anti) {
        // An entry without a name, ended by a blank line (or the output's
        // end) as entries are: a single compressed stream (.xz, .bz2, ...)
        // lists one, and 7-Zip writes it into the HMI folder.
        ++entries;
        ++topLevelFilesSeen;
        if (someTopLevelFiles.size() < quotedNames)
            someTopLevelFiles.append(QString());
        size = saturatingAdd(size, entrySize);
        fileBlocksSize = saturatingAdd(fileBlocksSize, blocksOf(entrySize));
    } else if (anti && !path.isNull()) {
        ++antiItems;
    } else if (!components.isEmpty()) {
        addEntry(components);
    }
    path = QString();
    folder = false;
    anti = false;
    entrySize = 0;
    linkTarget = QString();
    hardLinkTarget = QString();
    linkByAttributes = false;
    keyed = false;
}

void PackageListing::addEntry(const QStringList &components)
{
    ++entries;
    if (components.size() == 1 && !folder) {
        ++topLevelFilesSeen;
        if (someTopLevelFiles.size() < quotedNames)
            someTopLevelFiles.append(components.first());
    } else {
        folders.insert(components.first());
    }
    for (const QString &name : components)
        overlongName = overlongName || isLongerThan(name, longestName);
    // Every folder on the way takes a block, once.
    QString folderPath;
    const int folderDepth = folder ? components.size() : components.size() - 1;
    for (int i = 0; i < folderDepth; ++i) {
        folderPath += QLatin1Char('/') + components.at(i);
        folderPaths.insert(folderPath);
    }
    const QString joined = components.join(QLatin1Char('/'));
    overlongName = overlongName || isLongerThan(joined, longestPath);
    if (!folder) {
        size = saturatingAdd(size, entrySize);
        fileBlocksSize = saturatingAdd(fileBlocksSize, blocksOf(entrySize));
        if (!hardLinkTarget.isEmpty())
            hardLinks.append(qMakePair(int(files.size()), hardLinkTarget));
        files.append(qMakePair(joined, entrySize));
        const QString key = landingKey(joined);
        if (fileKeys.contains(key))
            addTwice(joined);
        fileKeys.insert(key);
    }
    if (!linkTarget.isEmpty())
        links.append(qMakePair(components, linkTarget));
    if (!linkTarget.isEmpty() || linkByAttributes)
        linkPaths.insert(landingKey(joined));
}

CombinedListing::CombinedListing(const QStringList &paths, qint64 blockSize)
{
    for (const QString &path : paths) {
        keys.append(pathKey(path.toUtf8()));
        listings.append(PackageListing(blockSize));
        sections.append(0);
        reachedEntries.append(false);
    }
}

void CombinedListing::addOutput(const QByteArray &output)
{
    int start = 0;
    while (start < output.size()) {
        const int end = output.indexOf('\n', start);
        const QByteArray piece = output.mid(start, end < 0 ? -1 : end - start);
        start = end < 0 ? output.size() : end + 1;
        if (!skippingLine)
            pending += piece;
        // A line past any name's length is told to the package it is in,
        // and not kept.
        if (!skippingLine && pending.size() > PackageListing::maxLineLength) {
            if (current >= 0 && reachedEntries.at(current))
                listings[current].addOutput(QByteArray(PackageListing::maxLineLength + 1, ' '));
            else
                uncertain = true;
            pending.clear();
            skippingLine = true;
        }
        if (end < 0)
            return;
        if (!skippingLine)
            addLine(pending);
        pending.clear();
        skippingLine = false;
    }
}

void CombinedListing::finish()
{
    if (!pending.isEmpty() && !skippingLine)
        addLine(pending);
    pending.clear();
    for (PackageListing &listing : listings)
        listing.finish();
}

bool CombinedListing::isCertain() const
{
    if (uncertain)
        return false;
    for (int i = 0; i < keys.size(); ++i) {
        if (sections.at(i) != 1 || !reachedEntries.at(i))
            return false;
    }
    return true;
}

void CombinedListing::addLine(const QByteArray &rawLine)
{
    const QByteArray line = rawLine.endsWith('\r') ? rawLine.left(rawLine.size() - 1) : rawLine;
    if (line.startsWith("Listing archive: ")) {
        current = keys.indexOf(pathKey(line.mid(17)));
        if (current < 0 || ++sections[current] > 1)
            uncertain = true;
        return;
    }
    // Outside a package's entries, only the archiver's own words come:
    // an error or a warning there makes the whole output doubtful.
    if (current < 0 || !reachedEntries.at(current)) {
        if (line.contains("ERROR") || line.contains("WARNING") || line.startsWith("Errors") || line.startsWith("Warnings"))
            uncertain = true;
        else if (current >= 0 && line == "----------")
            reachedEntries[current] = true;
        return;
    }
    // Entries are "Key = value" lines and blank lines between them; anything
    // else is the archiver's own word in the middle of them.
    if (!line.isEmpty() && !line.contains(" = "))
        uncertain = true;
    listings[current].addOutput(line + '\n');
}
