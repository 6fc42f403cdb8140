#include "folderremoval.h"

#include "visibletext.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QThread>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using Kind = FolderRemoval::Kind;

// What the walk removes, one attempt at removing it, and the system's own
// error, 0 when it went. What is no longer there counts as gone.
//
// Windows refuses to remove a file or folder marked read-only, and one
// another program holds open without sharing its deletion; a file deleted
// while another program still holds it (sharing its deletion) stays until
// that program lets go, and its folder reads as not empty meanwhile. Linux
// refuses neither; there the folder's own write permission decides.
//
// Windows' names are UTF-16, which Qt holds whole: entries are paths as Qt
// lists them. A Linux name is bytes, which need not be UTF-8 and then are
// no name Qt can give back (a package's from another system, another
// user's), and a tree may go deeper than a path the system takes whole:
// there each folder is opened from the one above it, never following a
// link, and its entries are removed by their names as bytes.
#ifdef Q_OS_WIN
using SystemError = DWORD;

struct Entry
{
    QString path;
};

Entry rootEntry(const QString &root)
{
    return {root};
}

void release(const Entry &)
{
}

SystemError removeOnce(const Entry &entry, Kind kind)
{
    const std::wstring native = QDir::toNativeSeparators(entry.path).toStdWString();
    BOOL removed = FALSE;
    if (kind == FolderRemoval::File)
        removed = DeleteFileW(native.c_str());
    else if (kind == FolderRemoval::Folder)
        removed = RemoveDirectoryW(native.c_str());
    else // a link to a file, or to a folder (also a junction)
        removed = DeleteFileW(native.c_str()) || RemoveDirectoryW(native.c_str());
    const SystemError error = removed ? ERROR_SUCCESS : GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? ERROR_SUCCESS : error;
}

bool isPassingHold(SystemError error, Kind kind)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED
           || (kind == FolderRemoval::Folder && error == ERROR_DIR_NOT_EMPTY);
}

// Clears the entry's read-only attribute; whether it had one. A link's
// attribute is left alone: it could be its target's. (The entry itself is
// inside the folder being removed.)
bool makeWritable(const Entry &entry, Kind kind)
{
    if (kind == FolderRemoval::Link)
        return false;
    const std::wstring native = QDir::toNativeSeparators(entry.path).toStdWString();
    const DWORD attributes = GetFileAttributesW(native.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_READONLY))
        return false;
    return SetFileAttributesW(native.c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY));
}

// A folder's entries, folders first, then files, each in name order.
class OpenFolder
{
public:
    enum State { Open, Gone, NotAFolder, Unreadable };

    explicit OpenFolder(const Entry &folder)
        : folder(folder)
    {
    }
    State state() const { return Open; }
    QList<QPair<Entry, Kind>> entries() const
    {
        QList<QPair<Entry, Kind>> found;
        const QFileInfoList infos = QDir(folder.path).entryInfoList(
            QDir::NoDotAndDotDot | QDir::System | QDir::Hidden | QDir::AllDirs | QDir::Files, QDir::DirsFirst);
        for (const QFileInfo &info : infos) {
            const Kind kind = info.isSymLink() || info.isJunction() ? FolderRemoval::Link
                              : info.isDir()                       ? FolderRemoval::Folder
                                                                   : FolderRemoval::File;
            found.append({Entry{info.absoluteFilePath()}, kind});
        }
        return found;
    }

private:
    Entry folder;
};
#else
using SystemError = int;

// The folder open above the entry, its name, and its path as shown.
struct Entry
{
    int folder = -1;
    QByteArray name;
    QString path;
    // The folder above lies inside the folder being removed.
    bool folderInside = false;
};

// A name as Qt would show it, and one that is not UTF-8 with the bytes
// that are not as "\xNN".
QString shownName(const QByteArray &name)
{
    return isUtf8(name) ? QFile::decodeName(name) : textOfBytes(name);
}

// The folder that holds the root, opened by its path as the caller named
// it (only to reach the root: its contents need not be readable), until
// released.
Entry rootEntry(const QString &root)
{
    const QFileInfo info(root);
    return {::open(QFile::encodeName(info.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC),
            QFile::encodeName(info.fileName()), root, false};
}

void release(const Entry &root)
{
    if (root.folder >= 0)
        ::close(root.folder);
}

SystemError removeOnce(const Entry &entry, Kind kind)
{
    if (entry.folder < 0)
        return EBADF;
    const int result = ::unlinkat(entry.folder, entry.name.constData(), kind == FolderRemoval::Folder ? AT_REMOVEDIR : 0);
    return result == 0 || errno == ENOENT ? 0 : errno;
}

bool isPassingHold(SystemError error, Kind kind)
{
    Q_UNUSED(kind);
    return error == EBUSY || error == ETXTBSY || error == EACCES || error == EPERM;
}

// Gives the folder that holds the entry its owner's write and search
// permission, where this program's user owns it and it lies inside the
// folder being removed; whether it changed anything.
bool makeWritable(const Entry &entry, Kind kind)
{
    Q_UNUSED(kind);
    struct stat status;
    if (!entry.folderInside || ::fstat(entry.folder, &status) != 0 || !S_ISDIR(status.st_mode))
        return false;
    const mode_t needed = S_IWUSR | S_IXUSR;
    if ((status.st_mode & needed) == needed)
        return false;
    return ::fchmod(entry.folder, (status.st_mode & 07777) | needed) == 0;
}

// A folder opened from the one above it without following a link, and its
// entries, folders first, then the rest, each in name order.
class OpenFolder
{
public:
    enum State { Open, Gone, NotAFolder, Unreadable };

    explicit OpenFolder(const Entry &folder)
        : path(folder.path)
    {
        const int descriptor =
            ::openat(folder.folder, folder.name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0) {
            // Another user may have put a link or a file in its place.
            openState = errno == ENOENT ? Gone : errno == ELOOP || errno == ENOTDIR ? NotAFolder : Unreadable;
            return;
        }
        dir = ::fdopendir(descriptor);
        if (!dir) {
            ::close(descriptor);
            openState = Unreadable;
        }
    }
    ~OpenFolder()
    {
        if (dir)
            ::closedir(dir);
    }
    OpenFolder(const OpenFolder &) = delete;
    OpenFolder &operator=(const OpenFolder &) = delete;

    State state() const { return openState; }
    QList<QPair<Entry, Kind>> entries() const
    {
        QList<QPair<Entry, Kind>> found;
        const int descriptor = ::dirfd(dir);
        while (const dirent *entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name == "." || name == "..")
                continue;
            unsigned char type = entry->d_type;
            struct stat status;
            if (type == DT_UNKNOWN && ::fstatat(descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0)
                type = S_ISDIR(status.st_mode) ? DT_DIR : S_ISLNK(status.st_mode) ? DT_LNK : DT_REG;
            const Kind kind = type == DT_DIR ? FolderRemoval::Folder
                              : type == DT_LNK ? FolderRemoval::Link
                                               : FolderRemoval::File;
            found.append({Entry{descriptor, name, path + QLatin1Char('/') + shownName(name), true}, kind});
        }
        std::sort(found.begin(), found.end(), [](const QPair<Entry, Kind> &a, const QPair<Entry, Kind> &b) {
            const bool aFolder = a.second == FolderRemoval::Folder;
            const bool bFolder = b.second == FolderRemoval::Folder;
            return aFolder != bFolder ? aFolder : a.first.name < b.first.name;
        });
        return found;
    }

private:
    QString path;
    DIR *dir = nullptr;
    State openState = Open;
};
#endif

// Removes one tree or entry: what stayed, and the system's reason.
class Walk
{
public:
    bool removeTree(const Entry &folder);
    bool removeEntry(const Entry &entry, Kind kind);

    QString stayedPath;
    SystemError stayedError = 0;
};

bool Walk::removeTree(const Entry &folder)
{
    const OpenFolder open(folder);
    if (open.state() == OpenFolder::Gone)
        return true;
    if (open.state() == OpenFolder::NotAFolder)
        return removeEntry(folder, FolderRemoval::File);
    if (open.state() == OpenFolder::Open) {
        for (const auto &entry : open.entries()) {
            // What stayed is reported as it is; the folders above it are
            // not tried, so that its waits are not repeated for each of them.
            if (!(entry.second == FolderRemoval::Folder ? removeTree(entry.first)
                                                        : removeEntry(entry.first, entry.second)))
                return false;
        }
    }
    // One that could not be read stays, with the system's reason.
    return removeEntry(folder, FolderRemoval::Folder);
}

bool Walk::removeEntry(const Entry &entry, Kind kind)
{
    const auto attempt = [&] {
        SystemError error = removeOnce(entry, kind);
        // Only a refused removal changes the entry's permissions, so that
        // nothing is spent where nothing fails.
        if (error && makeWritable(entry, kind))
            error = removeOnce(entry, kind);
        return error;
    };
    SystemError error = attempt();
    QElapsedTimer held;
    held.start();
    for (qint64 wait = FolderRemoval::firstWait;
         error && isPassingHold(error, kind) && held.elapsed() < FolderRemoval::holdLimit; wait *= 2) {
        QThread::msleep(qMax<qint64>(1, qMin<qint64>(wait, FolderRemoval::holdLimit - held.elapsed())));
        error = attempt();
    }
    if (!error)
        return true;
    stayedPath = entry.path;
    stayedError = error;
    return false;
}

} // namespace

FolderRemoval FolderRemoval::remove(const QString &folder)
{
    FolderRemoval removal;
    const QFileInfo info(folder);
    const QString root = QDir::cleanPath(info.absoluteFilePath());
    const Entry entry = rootEntry(root);
    Walk walk;
    if (info.isSymLink() || info.isJunction())
        walk.removeEntry(entry, Link);
    else if (info.isDir())
        walk.removeTree(entry);
    else if (info.exists())
        walk.removeEntry(entry, File);
    release(entry);
    removal.stayedPath = walk.stayedPath;
    if (!walk.stayedPath.isEmpty())
        removal.systemReason = qt_error_string(int(walk.stayedError));
    return removal;
}

QString FolderRemoval::report() const
{
    if (succeeded())
        return QString();
    return tr("Not removed: %1\nReason: %2").arg(QDir::toNativeSeparators(stayedPath), systemReason);
}
