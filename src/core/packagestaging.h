#ifndef PACKAGESTAGING_H
#define PACKAGESTAGING_H

#include "filedigest.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

class PackageListing;

// A package lands whole or not at all: 7-Zip extracts it into a hidden
// staging folder of its own inside the HMI folder (the same disk, so that
// putting it in place is a rename, not a copy), where what it made is
// compared with its listing, and only then are its project folders moved
// into the HMI folder. A start killed at any moment leaves at most a
// staging folder, which the project list never shows and the next start
// and Close remove.
class PackageStaging
{
    Q_DECLARE_TR_FUNCTIONS(PackageStaging)

public:
    // The binary a project folder's manifest names, as one package held it.
    struct Binary
    {
        QString folder;       // the project folder's name
        bool manifest = false; // this package holds the folder's manifest.xml
        // From the project folder, components joined by "/"; empty where
        // the manifest names no file inside the folder.
        QString relativePath;
        // Where this package holds that file as a plain file.
        FileDigest digest;
    };

    // What settling one extracted package found and did.
    struct Result
    {
        // Why none of it was placed: what 7-Zip made differs from its
        // listing, a link in it leads out of its folders, or a hard link
        // in it could not be made a file of its own. Empty where it was
        // placed.
        QString refusal;
        QList<Binary> binaries;
        // Folders that could not be put in place whole, and why.
        QMap<QString, QString> notPlaced;
    };

    // The staging folders' names start with it.
    static QString prefix();
    // The staging folders in the HMI folder, left by a start that was
    // killed or that could not remove them.
    static QStringList leftovers(const QString &hmiPath);
    // A new, empty staging folder in the HMI folder, hidden; an empty path
    // where it cannot be made, and why.
    static QString make(const QString &hmiPath, QString *error);

    // The work once 7-Zip has extracted a package into staging: compared
    // with its listing; its hard links made files of their own
    // (StagedHardLinks); the binaries its manifests name digested (for a
    // folder without a manifest of its own, the binary of knownBinaries,
    // folder key to path, which an earlier package's manifest named);
    // its project folders put in place: a folder that an earlier package
    // of this start placed (placedBefore, by landingKey) is merged into,
    // this package's files winning, and one left from before this start
    // is replaced. The staging folder is removed afterwards. A check
    // (place false) compares and digests, and places nothing.
    static Result settle(const QString &staging, const QString &hmiPath, const PackageListing &listing,
                         const QSet<QString> &placedBefore, const QMap<QString, QString> &knownBinaries,
                         bool place = true);

    // How many times and how long a move that Windows refuses for a moment
    // (a scanner reading a fresh file) is tried again, as Close does.
    static bool moveIntoPlace(const QString &from, const QString &to, QString *error);

private:
    static QString compare(const QString &staging, const PackageListing &listing);
    static QList<Binary> binaries(const QString &staging, const QString &hmiPath, const PackageListing &listing,
                                  const QMap<QString, QString> &knownBinaries);
    static QString place(const QString &staging, const QString &hmiPath, const QString &folder, bool merge);
    static QString merge(const QString &from, const QString &to);
};

#endif // PACKAGESTAGING_H
