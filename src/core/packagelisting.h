#ifndef PACKAGELISTING_H
#define PACKAGELISTING_H

#include "landingkey.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

// What a package would put into the HMI folder, read from the archiver's
// technical listing in UTF-8 ("7z l -slt -ba -sccUTF-8 <package> -spd") as it
// is printed: entries of "Key = value" lines, separated by blank lines.
// Paths are taken as the archiver on this system extracts them: without a
// drive, a leading separator, "." or "..", split at "/" and, on Windows, at
// "\" as well.
class PackageListing
{
public:
    // Longer than any path a file system takes: a line this long is no
    // listing of a package that can be extracted.
    static const int maxLineLength = 64 * 1024;

    // blockSize: the unit in which the HMI folder's disk hands out space.
    explicit PackageListing(qint64 blockSize = 4096);

    // Takes each line as it arrives, in time linear in the output.
    void addOutput(const QByteArray &output);
    void finish();

    // Whether the listing named any entry at all.
    bool isEmpty() const { return entries == 0; }
    // A line past maxLineLength came, and the rest was not read.
    bool hasOverlongLine() const { return overlong; }
    // Entries that delete files when extracted (7-Zip's anti-items).
    int antiItemCount() const { return antiItems; }
    // Entries that would land directly in the HMI folder as files: up to a
    // few of their names, and how many there are.
    QStringList topLevelFiles() const { return someTopLevelFiles; }
    int topLevelFileCount() const { return topLevelFilesSeen; }
    // The folders it would make directly in the HMI folder, and the same
    // as the HMI folder's file system compares names (case ignored on
    // Windows).
    QStringList topLevelFolders() const { return folders.values(); }
    QStringList topLevelFolderKeys() const;
    // Symbolic links whose target is absolute or leads out of the
    // package's own folders: up to a few as "link -> target", and how many.
    QStringList linksLeadingOut() const { return someLinksOut; }
    int linkLeadingOutCount() const { return linksOutSeen; }
    // Sizes as declared, summed without wrapping: a size that cannot be
    // read or does not fit, and a sum past the largest number, count as
    // tooLarge, more than any disk holds.
    static const qint64 tooLarge;
    qint64 unpackedSize() const { return size; }
    // What the files and folders take on the disk: each file rounded up to
    // whole blocks, at least one, and a block for each folder.
    qint64 diskSize() const;
    // What those of its files and folders that are already in the folder
    // take there (left from an earlier start): extracting over them gives
    // their blocks back.
    qint64 replacedDiskSize(const QString &folder) const;

    // What extracting it may make, to compare with what it made: each
    // file's path (components joined by "/") with its declared size, the
    // folders, and the entries that are links (with the target where the
    // listing gives it; a 7z package gives it in the entry's data only,
    // and marks the link in its attributes). Paths compare by landingKey.
    QList<QPair<QString, qint64>> listedFiles() const { return files; }
    QSet<QString> listedFolders() const;
    QSet<QString> listedLinks() const;
    // Whether a link at that path (its components) with that target would
    // point out of the package's own folders once extracted.
    bool leadsOut(const QStringList &components, const QString &target) const;

private:
    void addLine(const QByteArray &line);
    void endEntry();
    void checkLink(const QStringList &components, const QString &target);
    qint64 blocksOf(qint64 bytes) const;

    qint64 blockSize;
    QByteArray pending;
    bool overlong = false;
    QString path;
    bool folder = false;
    bool anti = false;
    qint64 entrySize = 0;
    QString linkTarget;
    bool linkByAttributes = false;
    int entries = 0;
    int antiItems = 0;
    qint64 size = 0;
    qint64 fileBlocksSize = 0;
    QStringList someTopLevelFiles;
    int topLevelFilesSeen = 0;
    QSet<QString> folders;
    QSet<QString> folderPaths;
    // Each file's path from the HMI folder, with its declared size.
    QList<QPair<QString, qint64>> files;
    QList<QPair<QStringList, QString>> links;
    QSet<QString> linkPaths;
    QStringList someLinksOut;
    int linksOutSeen = 0;
};

// The listings of several packages made by one run of the archiver
// ("7z l -slt -sccUTF-8 -scsUTF-8 -an -spd -ai@<list>", the packages named in a
// list file): a section a package, which starts with "Listing archive:"
// and its path, then the archive's own properties up to a line of dashes,
// then its entries as PackageListing reads them. The run's output is only
// taken where it can be read with certainty: each package has exactly one
// section, whole, and the archiver reported no error or warning.
class CombinedListing
{
public:
    // paths: the packages as named in the list file.
    CombinedListing(const QStringList &paths, qint64 blockSize);

    void addOutput(const QByteArray &output);
    void finish();

    bool isCertain() const;
    // The listing of the package at that place in paths.
    PackageListing listing(int index) const { return listings.at(index); }

private:
    void addLine(const QByteArray &line);

    QStringList keys;
    QList<PackageListing> listings;
    QList<int> sections;
    QList<bool> reachedEntries;
    QByteArray pending;
    bool skippingLine = false;
    int current = -1;
    bool uncertain = false;
};

#endif // PACKAGELISTING_H
