#ifndef FILEHOLD_H
#define FILEHOLD_H

#include <QCoreApplication>
#include <QString>
#include <QVector>

// A file opened and held while the program works with it: reached from a
// folder one component at a time without following a link on the way, so
// that the file reached lies inside that folder whatever the names say.
//
// On Windows the file and the folders on the way are held without write
// or delete sharing: while they are held nobody may change, rename,
// replace or delete them (others may still read them). On Linux, where no
// file can be held so, the file is only opened; its identity, taken again
// later, tells whether it is still the file opened and unchanged.
class FileHold
{
    Q_DECLARE_TR_FUNCTIONS(FileHold)

public:
    // Which file it is, and as it was: a file written to or put in its
    // place since has another identity.
    struct Identity
    {
        quint64 device = 0;
        quint64 index = 0;
        qint64 size = -1;
        qint64 changed = 0; // the change time, in the system's unit
        bool operator==(const Identity &other) const
        {
            return device == other.device && index == other.index && size == other.size
                   && changed == other.changed;
        }
        bool operator!=(const Identity &other) const { return !(*this == other); }
    };

    enum Problem {
        NoProblem,
        Missing,  // nothing of that name
        Link,     // a link (or junction) on the way or in the file's place
        NotAFile, // a folder, a device, a named pipe
        Unreadable
    };

    FileHold() = default;
    ~FileHold();
    FileHold(const FileHold &) = delete;
    FileHold &operator=(const FileHold &) = delete;

    // How others may use the file while it is open: not change it (the
    // binary, a package), or anything (a log read while a spreadsheet
    // holds it or the next upload appends to it).
    enum Sharing { AgainstChange, WithAll };

    // Opens folder/relative; relative holds no "." or ".." steps. The
    // folder itself is opened without following it where it is a link.
    bool open(const QString &folder, const QString &relative, Sharing sharing = AgainstChange);
    void close();
    bool isOpen() const;

    Problem problem() const { return openProblem; }
    QString errorString() const { return openError; }
    // How many names the file has on its disk (hard links).
    int linkCount() const;
    // The path the system gives the open file itself, with "/".
    QString finalPath() const;
    // Paths through the hold, for the programs the program starts: the
    // file's, and the folder's that holds it. On Linux the open
    // descriptors' own ("/proc/<pid>/fd/<n>"), which no rename of a folder
    // on the way redirects; on Windows the paths as opened, whose folders
    // are held so that nobody renames them.
    QString heldPath() const;
    QString heldFolderPath() const;
    Identity identity() const;

    // Which folder lies at a path now (links followed): the same folder
    // again, not another one put in its place; an empty identity where
    // none is there.
    static Identity folderIdentity(const QString &path);

    // Reads from the start again, piece by piece; -1 on an error.
    bool rewind();
    qint64 read(char *data, qint64 maxSize);

private:
    bool fail(Problem problem, const QString &error);

    Sharing sharing = AgainstChange;
#ifdef Q_OS_WIN
    void *file = nullptr;
    QVector<void *> folders;
#else
    int file = -1;
    int folder = -1;
#endif
    QString namedPath;
    QString namedFolder;
    Problem openProblem = NoProblem;
    QString openError;
};

#endif // FILEHOLD_H
