/*
 * Opens a folder without following a link in its last step, and sets the paths callers read only
 * once that has worked. Failures after that go through fail(), which lets go of the folder and
 * keeps the reason. On Linux the held path is built from a descriptor number, so a table shared by
 * the whole process, under one mutex, leads back to the opened name: open() adds the entry,
 * close() takes it out and shown() reads it. identity() asks the open handle, not the path, so a
 * rename does not mislead it.
 */
#include "folderhold.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The held paths of this program and the names they stand for.
QMutex namesGuard;
// Callers lock namesGuard first and keep it for as long as they use the reference or an iterator
// into the table.
QHash<QString, QString> &heldNames()
{
    static QHash<QString, QString> names;
    return names;
}

} // namespace

FolderHold::~FolderHold()
{
    close();
}

// The error text is an argument, so it is built before close() makes system calls that could
// change the last error. Returns false so that open() can return the call itself.
bool FolderHold::fail(Problem problem, const QString &error)
{
    close();
    openProblem = problem;
    openError = error;
    return false;
}

void FolderHold::name(const QString &held, const QString &named)
{
    if (held == named || held.isEmpty())
        return;
    QMutexLocker locker(&namesGuard);
    heldNames().insert(held, named);
}

void FolderHold::forget(const QString &held)
{
    QMutexLocker locker(&namesGuard);
    heldNames().remove(held);
}

QString FolderHold::shown(const QString &text)
{
    QMutexLocker locker(&namesGuard);
    if (heldNames().isEmpty())
        return text;
    // The digits match greedily, so "/proc/71/fd/12" is looked up whole and never taken for
    // descriptor 1.
    static const QRegularExpression held(QStringLiteral("/proc/\\d+/fd/\\d+"));
    QString result;
    int from = 0;
    QRegularExpressionMatchIterator it = held.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const auto named = heldNames().constFind(match.captured());
        // A path not in the table stays as it is: from does not move, so the next piece copied, or
        // the rest at the end, includes it.
        if (named == heldNames().constEnd())
            continue;
        result += text.mid(from, match.capturedStart() - from) + *named;
        from = match.capturedEnd();
    }
    return result + text.mid(from);
}

bool FolderHold::isHeldPath(const QString &path)
{
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return false;
#else
    static const QString own = QStringLiteral("/proc/%1/fd/").arg(::getpid());
    if (!path.startsWith(own))
        return false;
    bool number = false;
    // Only the folder itself counts: "5" is a number, while "5/sub" or nothing after the prefix is
    // not.
    const int descriptor = path.mid(own.size()).toInt(&number);
    struct stat info;
    return number && ::fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode);
#endif
}

#ifdef Q_OS_WIN

QString FolderHold::descriptorPath(int)
{
    return QString();
}

// Read and write sharing let the program and others work inside the
// folder; without delete sharing nobody renames or removes it.
bool FolderHold::open(const QString &path)
{
    close();
    openProblem = NoProblem;
    // Windows opens a folder only with the backup flag; the reparse flag opens a link itself, not
    // its target.
    HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                                GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return fail(error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? Missing : Unreadable,
                    qt_error_string(int(error)));
    }
    // Stored before the checks below, so that close(), called by fail(), releases the handle.
    folder = handle;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info))
        return fail(Unreadable, qt_error_string());
    // Asked before the folder check, because a junction has the directory attribute too.
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return fail(Link, tr("it is a link"));
    if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return fail(NotAFolder, tr("it is no folder"));
    heldPath = path;
    namedPath = path;
    return true;
}

void FolderHold::close()
{
    if (folder)
        CloseHandle(folder);
    folder = nullptr;
    heldPath.clear();
}

bool FolderHold::isOpen() const
{
    return folder != nullptr;
}

FileHold::Identity FolderHold::identity() const
{
    FileHold::Identity identity;
    BY_HANDLE_FILE_INFORMATION info;
    if (folder && GetFileInformationByHandle(folder, &info)) {
        identity.device = info.dwVolumeSerialNumber;
        // Two 32-bit halves make one number: high 1 and low 2 give 4294967298.
        identity.index = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
        identity.size = 0;
    }
    return identity;
}

// The folder's rights are the line's (the installer gives every user
// modify rights there); Windows has no owner-only folder of the program's
// own below them.
bool FolderHold::isPrivate() const
{
    return isOpen();
}

#else

QString FolderHold::descriptorPath(int descriptor)
{
    // Holds the process number, because "/proc/self" would mean the child itself in a program
    // started from here.
    return QStringLiteral("/proc/%1/fd/%2").arg(::getpid()).arg(descriptor);
}

bool FolderHold::open(const QString &path)
{
    close();
    openProblem = NoProblem;
    const int opened = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (opened < 0) {
        // Saved at once, since lstat() below may overwrite errno.
        const int error = errno;
        // With O_DIRECTORY a link in the folder's place says ENOTDIR.
        struct stat info;
        const bool link = ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
        if (link || error == ELOOP)
            return fail(Link, tr("it is a link"));
        return fail(error == ENOENT ? Missing : error == ENOTDIR ? NotAFolder : Unreadable,
                    QString::fromLocal8Bit(std::strerror(error)));
    }
    folder = opened;
    heldPath = descriptorPath(folder);
    namedPath = path;
    name(heldPath, namedPath);
    return true;
}

void FolderHold::close()
{
    if (folder >= 0) {
        // Forgotten while the descriptor is still open: once closed, its number may go to another
        // thread's hold, whose new name this would remove.
        forget(heldPath);
        ::close(folder);
    }
    folder = -1;
    heldPath.clear();
}

bool FolderHold::isOpen() const
{
    return folder >= 0;
}

FileHold::Identity FolderHold::identity() const
{
    FileHold::Identity identity;
    struct stat info;
    if (folder >= 0 && ::fstat(folder, &info) == 0) {
        identity.device = quint64(info.st_dev);
        identity.index = quint64(info.st_ino);
        identity.size = 0;
    }
    return identity;
}

// Asks the held folder itself. Mode 0755 passes for the owner, 0775 does not, as the group may
// write.
bool FolderHold::isPrivate() const
{
    struct stat info;
    return folder >= 0 && ::fstat(folder, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
           && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

#endif
