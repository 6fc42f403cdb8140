#include "folderremoval.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using Kind = FolderRemoval::Kind;

// One attempt at removing an entry, and the system's own error, 0 when it
// went. What is no longer there counts as gone.
//
// Windows refuses to remove a file or folder marked read-only, and one
// another program holds open without sharing its deletion; a file deleted
// while another program still holds it (sharing its deletion) stays until
// that program lets go, and its folder reads as not empty meanwhile. Linux
// refuses neither; there the folder's own write permission decides.
#ifdef Q_OS_WIN
using SystemError = DWORD;

SystemError removeOnce(const QString &path, Kind kind)
{
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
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
// attribute is left alone: it could be its target's.
bool makeWritable(const QString &path, Kind kind, const QString &root)
{
    Q_UNUSED(root); // the entry itself is inside the folder being removed
    if (kind == FolderRemoval::Link)
        return false;
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const DWORD attributes = GetFileAttributesW(native.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_READONLY))
        return false;
    return SetFileAttributesW(native.c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY));
}
#else
using SystemError = int;

SystemError removeOnce(const QString &path, Kind kind)
{
    const QByteArray native = QFile::encodeName(path);
    const int result = kind == FolderRemoval::Folder ? ::rmdir(native.constData()) : ::unlink(native.constData());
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
bool makeWritable(const QString &path, Kind kind, const QString &root)
{
    Q_UNUSED(kind);
    const QString folder = QFileInfo(path).path();
    if (folder != root && !folder.startsWith(root + QLatin1Char('/')))
        return false;
    const QByteArray native = QFile::encodeName(folder);
    struct stat status;
    if (::lstat(native.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return false;
    const mode_t needed = S_IWUSR | S_IXUSR;
    if ((status.st_mode & needed) == needed)
        return false;
    return ::chmod(native.constData(), (status.st_mode & 07777) | needed) == 0;
}
#endif

} // namespace

FolderRemoval FolderRemoval::remove(const QString &folder)
{
    FolderRemoval removal;
    const QFileInfo info(folder);
    removal.root = QDir::cleanPath(info.absoluteFilePath());
    if (info.isSymLink() || info.isJunction())
        removal.removeEntry(removal.root, Link);
    else if (info.isDir())
        removal.removeTree(removal.root);
    else if (info.exists())
        removal.removeEntry(removal.root, File);
    return removal;
}

QString FolderRemoval::report() const
{
    if (succeeded())
        return QString();
    return tr("Not removed: %1\nReason: %2").arg(QDir::toNativeSeparators(stayedPath), systemReason);
}

bool FolderRemoval::removeTree(const QString &folder)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::NoDotAndDotDot | QDir::System | QDir::Hidden | QDir::AllDirs | QDir::Files, QDir::DirsFirst);
    for (const QFileInfo &entry : entries) {
        const QString path = entry.absoluteFilePath();
        bool removed;
        if (entry.isSymLink() || entry.isJunction())
            removed = removeEntry(path, Link);
        else if (entry.isDir())
            removed = removeTree(path);
        else
            removed = removeEntry(path, File);
        // What stayed is reported as it is; the folders above it are not
        // tried, so that its waits are not repeated for each of them.
        if (!removed)
            return false;
    }
    return removeEntry(folder, Folder);
}

bool FolderRemoval::removeEntry(const QString &path, Kind kind)
{
    const auto attempt = [&] {
        SystemError error = removeOnce(path, kind);
        // Only a refused removal changes the entry's permissions, so that
        // nothing is spent where nothing fails.
        if (error && makeWritable(path, kind, root))
            error = removeOnce(path, kind);
        return error;
    };
    SystemError error = attempt();
    QElapsedTimer held;
    held.start();
    for (qint64 wait = firstWait; error && isPassingHold(error, kind) && held.elapsed() < holdLimit; wait *= 2) {
        QThread::msleep(qMax<qint64>(1, qMin(wait, holdLimit - held.elapsed())));
        error = attempt();
    }
    if (!error)
        return true;
    stayedPath = path;
    systemReason = qt_error_string(int(error));
    return false;
}
