#ifndef FOLDERREMOVAL_H
#define FOLDERREMOVAL_H

#include <QCoreApplication>
#include <QString>

// Removes a folder the program made (an extracted project) with everything
// in it, under Windows' own file rules as well as Linux's.
//
// Entries are removed folders first, then files, each in name order; the
// removal stops at the first entry that stays, and the folders above it
// stay with it. Links are removed as links and never entered. On Linux
// each folder is opened from the one above it and its entries removed by
// their names as bytes: a name need not be UTF-8 (which no name of Qt's
// holds), and a tree may go deeper than the longest path. An entry
// that is refused only because it is marked read-only (on Linux: because
// its folder lacks its owner's write permission) is made writable, inside
// the folder being removed only, and removed. An entry that is in use or
// to which access is denied, as a virus scanner or a program that has just
// ended leave files for a moment, is tried again after growing waits, for
// at most holdLimit; each entry on its own, so that the waits never add up
// through the folders above it. Nothing else is retried.
class FolderRemoval
{
    Q_DECLARE_TR_FUNCTIONS(FolderRemoval)

public:
    // The longest time one entry is tried again, in milliseconds.
    static const int holdLimit = 1000;
    // The first wait before trying again; each further one is twice as long.
    static const int firstWait = 50;

    // What is removed: a link (to a file or folder) is never entered.
    enum Kind { File, Folder, Link };

    // Removes the folder; a folder that is not there counts as removed.
    static FolderRemoval remove(const QString &folder);

    bool succeeded() const { return stayedPath.isEmpty(); }
    // The file or folder that stayed, and the system's reason.
    QString stayed() const { return stayedPath; }
    QString reason() const { return systemReason; }
    // For the user: which entry stayed and why.
    QString report() const;

private:
    QString stayedPath;
    QString systemReason;
};

#endif // FOLDERREMOVAL_H
