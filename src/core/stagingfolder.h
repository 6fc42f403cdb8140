#ifndef STAGINGFOLDER_H
#define STAGINGFOLDER_H

#include <QString>

#include <memory>

class FolderHold;

// One start's staging folder in the HMI folder, made with its first
// extraction (PackageStaging::make), held and reached through the hold from
// then on: 7-Zip writes into the folder made, and only the program's
// account may write there.
class StagingFolder
{
public:
    StagingFolder();
    ~StagingFolder();

    // Makes it where it is not made yet; false, and why, where it cannot
    // be made or was changed by someone else as it was made.
    bool make(const QString &hmiPath, QString *error);
    bool isMade() const { return bool(hold); }
    // The path through the hold, empty until made.
    QString path() const { return root; }
    // The folder of a batch, by its number: each batch has one of its own,
    // so that a package named "3.hmi" is not given the folder of the
    // package extracted alone beside it as "3".
    QString batchFolder(int number) const;
    // Removes the folders of that many batches and then the staging folder,
    // each only where it is empty (else Close or the next start remove what
    // is left), and lets go of it.
    void removeIfEmpty(int batches);

private:
    QString made;
    QString root;
    std::unique_ptr<FolderHold> hold;
};

#endif // STAGINGFOLDER_H
