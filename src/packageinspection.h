#ifndef PACKAGEINSPECTION_H
#define PACKAGEINSPECTION_H

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// What a package would put into the HMI folder, read from the archiver's
// technical listing ("7z l -slt -ba <package>") as it is printed: entries
// of "Key = value" lines, separated by blank lines. Paths are taken as the
// archiver extracts them: without a drive, a leading separator, "." or "..".
class PackageListing
{
public:
    void addOutput(const QByteArray &output);
    void finish();

    // Whether the listing named any entry at all.
    bool isEmpty() const { return entries == 0; }
    // Entries that would land directly in the HMI folder as files: up to a
    // few of their names, and how many there are.
    QStringList topLevelFiles() const { return someTopLevelFiles; }
    int topLevelFileCount() const { return topLevelFilesSeen; }
    // The folders it would make directly in the HMI folder.
    QStringList topLevelFolders() const { return folders.values(); }
    qint64 unpackedSize() const { return size; }

private:
    void addLine(const QByteArray &line);
    void endEntry();

    QByteArray pending;
    QString path;
    bool folder = false;
    qint64 entrySize = 0;
    int entries = 0;
    qint64 size = 0;
    QStringList someTopLevelFiles;
    int topLevelFilesSeen = 0;
    QSet<QString> folders;
};

// The checks made on the packages of one start-up, one after the other in
// the order they are extracted: what is refused and why, and which project
// folders are made of more than one package.
class PackageChecks
{
public:
    // Disk space that extracting never takes: what the line's disk keeps
    // free for the program itself and everything else on it.
    static const qint64 freeSpaceMargin = qint64(100) * 1000 * 1000;

    // The reason not to extract the package, or an empty text to extract
    // it. freeBytes is the space free on the HMI folder's disk now, or -1
    // when the system cannot tell. A package whose listing is empty (it
    // could not be listed) passes.
    QString check(const QString &package, const PackageListing &listing, qint64 freeBytes);

    // "package: reason" for each package refused, in order.
    QStringList refusals() const { return refused; }
    // "folder: package, package, ..." for each project folder that more
    // than one extracted package holds, in name order of the folders.
    QStringList mergedFolders() const;

private:
    QStringList refused;
    QMap<QString, QStringList> folderPackages;
    QMap<QString, QString> folderNames;
};

#endif // PACKAGEINSPECTION_H
