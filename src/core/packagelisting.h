#ifndef PACKAGELISTING_H
#define PACKAGELISTING_H

#include "landingkey.h"

#include <QByteArray>
#include <QList>
#include <QMap>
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

    // The longest name of a file or folder that the file systems of either
    // system take (NTFS in UTF-16 units, ext4 and most others in bytes).
    static const int longestName = 255;
    // The longest path of an entry it takes, counted in the same unit.
    // Linux takes no path of more than 4,096 bytes, and 7-Zip writes each
    // entry under its staging folder (through the program's descriptor,
    // /proc/<pid>/fd/<n>/<package>/), which this leaves room for. Windows
    // takes longer ones, but Wine hands them to Linux, and Close removes
    // none of them there: one bound for both.
    static const int longestPath = 3840;

    // Whether the listing named any entry at all (one without a name, as a
    // single compressed stream has, counts).
    bool isEmpty() const { return entries == 0; }
    // A line past maxLineLength came, and the rest was not read.
    bool hasOverlongLine() const { return overlong; }
    // A name on an entry's path is longer than longestName, or the path
    // longer than longestPath.
    bool hasOverlongName() const { return overlongName; }
    // Entries whose path is not UTF-8 (on Linux 7-Zip lists and writes a
    // name as the bytes it is in the package): up to a few, as textOfBytes
    // shows them, and how many. No name of the program's holds them.
    QStringList namesNotUtf8() const { return someNotUtf8; }
    int nameNotUtf8Count() const { return notUtf8Seen; }
    // Paths that land twice: a file or link listed twice, or where a
    // folder is (a folder listed twice is one folder). Up to a few, and
    // how many.
    QStringList namesTwice() const { return someTwice; }
    int nameTwiceCount() const { return twiceSeen; }
    // Entries that delete files when extracted (7-Zip's anti-items).
    int antiItemCount() const { return antiItems; }
    // Entries that would land directly in the HMI folder as files: up to a
    // few of their names, and how many there are. An entry without a name
    // (a single compressed stream) lands there too, named after the
    // package: its name here is empty.
    QStringList topLevelFiles() const { return someTopLevelFiles; }
    int topLevelFileCount() const { return topLevelFilesSeen; }
    // The folders it would make directly in the HMI folder, and the same
    // as the HMI folder's file system compares names (case ignored on
    // Windows).
    QStringList topLevelFolders() const { return folders.values(); }
    QStringList topLevelFolderKeys() const;
    // Links whose target is absolute or leads out of the package's own
    // folders: up to a few as "link -> target", and how many. A symbolic
    // link's target is named from its folder, a hard link's from the
    // package's top.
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
    // A hard link is listed with no size of its own: it counts with its
    // target's, as what is placed holds it as a copy of its own.
    QList<QPair<QString, qint64>> listedFiles() const { return files; }
    QSet<QString> listedFolders() const;
    QSet<QString> listedLinks() const;
    // The hard links inside its folders: each one's path to its target's.
    QMap<QString, QString> listedHardLinks() const { return hardLinkTargets; }
    // Whether a link at that path (its components) with that target would
    // point out of the package's own folders once extracted.
    bool leadsOut(const QStringList &components, const QString &target) const;

private:
    void addLine(const QByteArray &line);
    void endEntry();
    void addEntry(const QStringList &components);
    void checkLink(const QStringList &components, const QString &target);
    void checkHardLinks();
    void checkFoldersTwice();
    void addTwice(const QString &name);
    qint64 blocksOf(qint64 bytes) const;

    qint64 blockSize;
    QByteArray pending;
    bool overlong = false;
    QString path;
    bool folder = false;
    bool anti = false;
    qint64 entrySize = 0;
    QString linkTarget;
    QString hardLinkTarget;
    bool linkByAttributes = false;
    // A "Key = value" line of the entry came (an entry may have no path).
    bool keyed = false;
    bool overlongName = false;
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
    QStringList someNotUtf8;
    int notUtf8Seen = 0;
    // The files' and links' paths by landingKey, for names twice.
    QSet<QString> fileKeys;
    QStringList someTwice;
    int twiceSeen = 0;
    // Hard links as listed: their index in files, and the target named.
    QList<QPair<int, QString>> hardLinks;
    QMap<QString, QString> hardLinkTargets;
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
