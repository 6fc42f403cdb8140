#ifndef STAGEDHARDLINKS_H
#define STAGEDHARDLINKS_H

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

// A package's hard links as 7-Zip wrote them into its staging folder. The
// listing names each with its target and no data of its own, and 7-Zip
// makes it another name of its target's file. What is placed is a file of
// its own for each name: an upload sends only a file with one name on the
// disk, as another name may be any file of the computer.
class StagedHardLinks
{
    Q_DECLARE_TR_FUNCTIONS(StagedHardLinks)

public:
    // links: each hard link's path to its target's, from the staging
    // folder (PackageListing::listedHardLinks). "link is not a copy of
    // target" for each that holds other than its target does; one that is
    // not there, or not of its target's size, the comparison with the
    // listing finds.
    static QStringList differences(const QString &staging, const QMap<QString, QString> &links);
    // Each made a file of its own with its target's content; why one could
    // not be, or an empty text.
    static QString separate(const QString &staging, const QMap<QString, QString> &links);
};

#endif // STAGEDHARDLINKS_H
