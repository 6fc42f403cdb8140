#ifndef FOLDERHOLD_H
#define FOLDERHOLD_H

#include "filehold.h"

#include <QCoreApplication>
#include <QString>

// A folder held open while the program works in it, with a path that goes
// through what is held. Every local user may rename the line's folders and
// put others in their place; what the program and the programs it starts
// (7-Zip, connect.bat) reach by that path stays the folder that was opened.
//
// On Linux the path is the open descriptor's own ("/proc/<pid>/fd/<n>"),
// which the program's children reach as well, whatever happens to the
// names above it. On Windows it is the folder's path: the folder is held
// without delete sharing, and Windows renames or removes no folder that is
// held so.
class FolderHold
{
    Q_DECLARE_TR_FUNCTIONS(FolderHold)

public:
    enum Problem {
        NoProblem,
        Missing,
        Link, // a link (or junction) in the folder's place
        NotAFolder,
        Unreadable
    };

    FolderHold() = default;
    ~FolderHold();
    FolderHold(const FolderHold &) = delete;
    FolderHold &operator=(const FolderHold &) = delete;

    // Opens the folder; its last step is not followed where it is a link.
    bool open(const QString &path);
    void close();
    bool isOpen() const;

    Problem problem() const { return openProblem; }
    QString errorString() const { return openError; }
    // The path through the hold, and the path as it was opened.
    QString path() const { return heldPath; }
    QString openedPath() const { return namedPath; }
    FileHold::Identity identity() const;
    // Only the account that runs the program may write into the folder
    // (Linux: it owns the folder, and nobody else has write permission).
    bool isPrivate() const;
#ifndef Q_OS_WIN
    int descriptor() const { return folder; }
#endif

    // Whether a path is one a hold of this program gives for a folder (on
    // Linux a link to the held folder, followed on purpose).
    static bool isHeldPath(const QString &path);
    // The path of an open file's descriptor, which the program's children
    // reach too (Linux); empty where the system has none.
    static QString descriptorPath(int descriptor);
    // A text with the paths through holds written as the folders and
    // files were named when they were opened, for the user.
    static QString shown(const QString &text);
    // Notes a held path and the name it stands for, for shown().
    static void name(const QString &held, const QString &named);
    static void forget(const QString &held);

private:
    bool fail(Problem problem, const QString &error);

#ifdef Q_OS_WIN
    void *folder = nullptr;
#else
    int folder = -1;
#endif
    QString heldPath;
    QString namedPath;
    Problem openProblem = NoProblem;
    QString openError;
};

#endif // FOLDERHOLD_H
