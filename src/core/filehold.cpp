/*
 * Opens a file below a folder one step at a time, refusing links, and keeps it open to be read,
 * named and identified. Windows and the other systems each have their own half with the same
 * methods. Both open() functions begin with close(), so a hold can be used again, and leave by way
 * of fail() on a problem, which keeps nothing open. On a closed hold the queries give an empty
 * path or identity, 0 links or -1 for a read.
 */
#include "filehold.h"

#include "folderhold.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

FileHold::~FileHold()
{
    close();
}

// Closes first, because open() may already have stored the file or folders when it finds the
// problem. The caller's error text is built before this runs, so closing cannot change the error
// it tells. Returning false lets open() pass the result straight on.
bool FileHold::fail(Problem problem, const QString &error)
{
    close();
    openProblem = problem;
    openError = error;
    return false;
}

// Windows: each folder from the first down is opened by its whole path
// with the one above it held, so that nothing on the way can be renamed
// or replaced once it is open; a reparse point (a link, a junction) is
// opened as itself and refused. Linux: each step is opened from the one
// above it (openat) with O_NOFOLLOW.
#ifdef Q_OS_WIN
namespace {

// With AgainstChange the opening also fails where somebody already has the file open for writing,
// since that access is not shared. CreateFileW opens a folder only with
// FILE_FLAG_BACKUP_SEMANTICS.
HANDLE openHeld(const QString &path, bool folder, FileHold::Sharing sharing)
{
    // A folder on the way is held against rename and removal only: others
    // (and the program) may still work inside it.
    const DWORD share = sharing == FileHold::WithAll ? FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE
                        : folder                     ? FILE_SHARE_READ | FILE_SHARE_WRITE
                                                     : FILE_SHARE_READ;
    return CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()), GENERIC_READ,
                       share, nullptr, OPEN_EXISTING,
                       FILE_FLAG_OPEN_REPARSE_POINT | (folder ? FILE_FLAG_BACKUP_SEMANTICS : 0), nullptr);
}

} // namespace

bool FileHold::open(const QString &folder, const QString &relative, Sharing how)
{
    close();
    openProblem = NoProblem;
    sharing = how;
    const QStringList steps = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path = folder;
    // One round more than there are steps, as round 0 opens the folder itself. For "a/b.txt" the
    // rounds open the folder, "a" and "b.txt": two handles go to folders, the third to file. An
    // empty relative makes the folder the last step, which is then refused as no file.
    for (int i = 0; i <= steps.size(); ++i) {
        if (i > 0)
            path += QLatin1Char('/') + steps.at(i - 1);
        const bool last = i == steps.size();
        HANDLE handle = openHeld(path, !last, sharing);
        if (handle == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            // A folder in the file's place is opened without the backup flag, which Windows
            // answers with "access denied"; on the last step that error therefore counts as
            // NotAFile.
            return fail(error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? Missing
                        : error == ERROR_ACCESS_DENIED && last                       ? NotAFile
                                                                                     : Unreadable,
                        qt_error_string(int(error)));
        }
        BY_HANDLE_FILE_INFORMATION info;
        if (!GetFileInformationByHandle(handle, &info)) {
            CloseHandle(handle);
            return fail(Unreadable, qt_error_string());
        }
        // Stored before the checks below, so that the close() in fail() releases this handle too.
        if (last)
            file = handle;
        else
            folders.append(handle);
        if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
            return fail(Link, tr("it is a link"));
        // Covers both wrong cases in one comparison: a folder as the last step, and something else
        // on the way to it.
        if (bool(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == last)
            return fail(NotAFile, last ? tr("it is a folder") : tr("it is no folder"));
    }
    if (GetFileType(file) != FILE_TYPE_DISK)
        return fail(NotAFile, tr("it is no plain file"));
    namedPath = path;
    namedFolder = QFileInfo(path).path();
    return true;
}

void FileHold::close()
{
    if (file)
        CloseHandle(file);
    file = nullptr;
    for (void *folder : qAsConst(folders))
        CloseHandle(folder);
    folders.clear();
    namedPath.clear();
    namedFolder.clear();
}

QString FileHold::heldPath() const
{
    return namedPath;
}

QString FileHold::heldFolderPath() const
{
    return namedFolder;
}

bool FileHold::isOpen() const
{
    return file != nullptr;
}

int FileHold::linkCount() const
{
    BY_HANDLE_FILE_INFORMATION info;
    return file && GetFileInformationByHandle(file, &info) ? int(info.nNumberOfLinks) : 0;
}

QString FileHold::finalPath() const
{
    wchar_t buffer[32768];
    const DWORD size = file ? GetFinalPathNameByHandleW(file, buffer, 32768, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS) : 0;
    // Where the buffer is too small the call returns the size it needs and no path, so a size of
    // 32768 or more is a failure.
    if (size == 0 || size >= 32768)
        return QString();
    QString path = QString::fromWCharArray(buffer, int(size));
    // The network form is tested first, as both prefixes begin alike. "\\?\UNC\server\share\f"
    // loses 8 characters and becomes "\\server\share\f"; "\\?\D:\f" loses 4 and becomes "D:\f".
    if (path.startsWith(QLatin1String("\\\\?\\UNC\\")))
        path = QStringLiteral("\\\\") + path.mid(8);
    else if (path.startsWith(QLatin1String("\\\\?\\")))
        path = path.mid(4);
    return QDir::fromNativeSeparators(path);
}

// Gives an empty identity, with size -1, where the file cannot be asked. Two empty ones compare as
// equal, so a match means something only when one of them is known to be filled.
FileHold::Identity FileHold::identity() const
{
    Identity identity;
    BY_HANDLE_FILE_INFORMATION info;
    FILE_BASIC_INFO basic;
    if (!file || !GetFileInformationByHandle(file, &info))
        return identity;
    identity.device = info.dwVolumeSerialNumber;
    identity.index = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    identity.size = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    // The last write time stands in where the system does not give the change time.
    identity.changed = GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic)
                           ? basic.ChangeTime.QuadPart
                           : (qint64(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime;
    return identity;
}

// Asks for attributes only and shares everything, so it does not get in the way of others using
// the folder. The size is set to 0 to tell a folder found from the empty identity's -1.
FileHold::Identity FileHold::folderIdentity(const QString &path)
{
    Identity identity;
    HANDLE folder = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                                FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    BY_HANDLE_FILE_INFORMATION info;
    if (folder != INVALID_HANDLE_VALUE && GetFileInformationByHandle(folder, &info)
        && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        identity.device = info.dwVolumeSerialNumber;
        identity.index = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
        identity.size = 0;
    }
    if (folder != INVALID_HANDLE_VALUE)
        CloseHandle(folder);
    return identity;
}

bool FileHold::rewind()
{
    LARGE_INTEGER start;
    start.QuadPart = 0;
    return file && SetFilePointerEx(file, start, nullptr, FILE_BEGIN);
}

qint64 FileHold::read(char *data, qint64 maxSize)
{
    DWORD read = 0;
    // The cap keeps the size within a DWORD: 4 GiB would be cut to 0, and the read would look like
    // the end of the file.
    if (!file || !ReadFile(file, data, DWORD(qMin<qint64>(maxSize, 1 << 30)), &read, nullptr))
        return -1;
    return qint64(read);
}
#else
bool FileHold::open(const QString &folder, const QString &relative, Sharing how)
{
    close();
    openProblem = NoProblem;
    // Linux holds no file against change: every open shares everything.
    sharing = how;
    const QStringList steps = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // A folder held by the program is reached through its descriptor's
    // link, on purpose.
    int at = ::open(QFile::encodeName(folder).constData(),
                    O_RDONLY | O_DIRECTORY | O_CLOEXEC | (FolderHold::isHeldPath(folder) ? 0 : O_NOFOLLOW));
    // Each round opens the next step from the folder in at and then lets that folder go, except
    // the last one. For "a/b.txt" the folder given is closed, "a" stays in folder and "b.txt" is
    // left in at. With no steps at is still the folder itself, which the check for a regular file
    // refuses.
    for (int i = 0; at >= 0 && i < steps.size(); ++i) {
        const bool last = i == steps.size() - 1;
        // Without blocking: a named pipe in the file's place would wait
        // for a writer.
        const int next = ::openat(at, QFile::encodeName(steps.at(i)).constData(),
                                  O_RDONLY | O_NOFOLLOW | O_CLOEXEC | (last ? O_NONBLOCK : O_DIRECTORY));
        // Kept because the ::close below may overwrite errno, which is read only after the loop.
        const int error = errno;
        // The file's own folder stays open with it.
        if (last && next >= 0)
            this->folder = at;
        else
            ::close(at);
        at = next;
        errno = error;
    }
    if (at < 0) {
        const int error = errno;
        // O_NOFOLLOW makes opening a link in the file's place fail with ELOOP. The system's text
        // for it speaks of too many levels of links, so the hold gives its own.
        return fail(error == ENOENT ? Missing : error == ELOOP ? Link : error == ENOTDIR ? NotAFile : Unreadable,
                    error == ELOOP ? tr("it is a link") : QString::fromLocal8Bit(std::strerror(error)));
    }
    file = at;
    namedPath = folder + QLatin1Char('/') + steps.join(QLatin1Char('/'));
    namedFolder = QFileInfo(namedPath).path();
    struct stat info;
    if (::fstat(file, &info) != 0)
        return fail(Unreadable, QString::fromLocal8Bit(std::strerror(errno)));
    // A pipe or device does get opened, thanks to O_NONBLOCK, and is turned away here. The flag
    // served only the opening and is taken off again for a regular file.
    if (!S_ISREG(info.st_mode))
        return fail(NotAFile, S_ISDIR(info.st_mode) ? tr("it is a folder") : tr("it is no plain file"));
    ::fcntl(file, F_SETFL, ::fcntl(file, F_GETFL) & ~O_NONBLOCK);
    return true;
}

void FileHold::close()
{
    // The path is forgotten before the descriptor is closed: the system gives a free number to the
    // next file opened, and the same path would then lead to that one.
    if (file >= 0) {
        FolderHold::forget(FolderHold::descriptorPath(file));
        ::close(file);
    }
    if (folder >= 0) {
        FolderHold::forget(FolderHold::descriptorPath(folder));
        ::close(folder);
    }
    file = -1;
    folder = -1;
    namedPath.clear();
    namedFolder.clear();
}

// The path is good only while the hold is open, so it must outlive any program that was given it.
QString FileHold::heldPath() const
{
    if (file < 0)
        return QString();
    const QString held = FolderHold::descriptorPath(file);
    FolderHold::name(held, FolderHold::shown(namedPath));
    return held;
}

// This is the folder directly around the file, not the one given to open(): for "a/b.txt" it is
// "a".
QString FileHold::heldFolderPath() const
{
    if (folder < 0)
        return QString();
    const QString held = FolderHold::descriptorPath(folder);
    FolderHold::name(held, FolderHold::shown(namedFolder));
    return held;
}

bool FileHold::isOpen() const
{
    return file >= 0;
}

int FileHold::linkCount() const
{
    struct stat info;
    return file >= 0 && ::fstat(file, &info) == 0 ? int(info.st_nlink) : 0;
}

QString FileHold::finalPath() const
{
    // The kernel keeps this link in step with renames, so it tells where the file lies now, not
    // the name it was opened by.
    return file >= 0 ? QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(file)).symLinkTarget() : QString();
}

FileHold::Identity FileHold::identity() const
{
    Identity identity;
    struct stat info;
    if (file < 0 || ::fstat(file, &info) != 0)
        return identity;
    identity.device = quint64(info.st_dev);
    identity.index = quint64(info.st_ino);
    identity.size = qint64(info.st_size);
    // In nanoseconds: 2 s and 5 ns give 2000000005. The change time also moves when the file is
    // renamed or its permissions change, not only when it is written to.
    identity.changed = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return identity;
}

FileHold::Identity FileHold::folderIdentity(const QString &path)
{
    Identity identity;
    struct stat info;
    // The change time is left at 0, since a folder's moves whenever an entry is added or removed
    // and the same folder would no longer match.
    if (::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)) {
        identity.device = quint64(info.st_dev);
        identity.index = quint64(info.st_ino);
        identity.size = 0;
    }
    return identity;
}

bool FileHold::rewind()
{
    return file >= 0 && ::lseek(file, 0, SEEK_SET) == 0;
}

qint64 FileHold::read(char *data, qint64 maxSize)
{
    if (file < 0)
        return -1;
    ssize_t read;
    // A signal can interrupt a read before any data has come; that says nothing about the file, so
    // the read is repeated. Other errors come out as -1 and the end of the file as 0.
    do
        read = ::read(file, data, size_t(qMin<qint64>(maxSize, 1 << 30)));
    while (read < 0 && errno == EINTR);
    return qint64(read);
}
#endif
