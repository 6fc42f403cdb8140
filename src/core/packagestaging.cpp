#include "packagestaging.h"

#include "filehold.h"
#include "folderremoval.h"
#include "hmiproject.h"
#include "linefolders.h"
#include "packagelisting.h"
#include "stagedhardlinks.h"
#include "trace.h"
#include "visibletext.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#endif

namespace {

// How many names of a difference a refusal quotes.
const int quotedNames = 3;

QString someNames(const QStringList &names, int count)
{
    QString text = names.join(QStringLiteral(", "));
    if (count > names.size())
        text += QStringLiteral(" and %1 more").arg(count - names.size());
    return text;
}

// One try at a rename; a file in the target's place is replaced, a folder
// is not. Windows refuses while another program holds what is moved (a
// scanner reading a fresh file): that is worth another try.
#ifdef Q_OS_WIN
bool moveOnce(const QString &from, const QString &to, QString *error, bool *passing)
{
    if (MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                    reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                    MOVEFILE_REPLACE_EXISTING))
        return true;
    const DWORD code = GetLastError();
    *passing = code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION || code == ERROR_ACCESS_DENIED;
    *error = qt_error_string(int(code));
    return false;
}

void hide(const QString &path)
{
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    SetFileAttributesW(native.c_str(), GetFileAttributesW(native.c_str()) | FILE_ATTRIBUTE_HIDDEN);
}

bool makeFolder(const QString &path)
{
    return QDir().mkdir(path);
}
#else
bool moveOnce(const QString &from, const QString &to, QString *error, bool *passing)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *passing = errno == EBUSY;
    *error = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

// A name that starts with a dot is hidden already.
void hide(const QString &)
{
}

// Only the program's account may enter it: nobody else can change what
// 7-Zip wrote before it is compared and placed.
bool makeFolder(const QString &path)
{
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0;
}
#endif

bool isRealFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

bool isThere(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

QString PackageStaging::prefix()
{
    return QStringLiteral(".upload-staging-");
}

QStringList PackageStaging::leftovers(const QString &hmiPath)
{
    const QDir dir(hmiPath);
    QStringList found;
    for (const QString &name :
         dir.entryList({prefix() + QLatin1Char('*')}, QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System
                                                           | QDir::NoDotAndDotDot))
        found.append(dir.filePath(name));
    return found;
}

QString PackageStaging::make(const QString &hmiPath, QString *error)
{
    const QDir dir(hmiPath);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = prefix()
                             + QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(
                                 QRandomGenerator::global()->generate());
        if (dir.exists(name))
            continue;
        if (makeFolder(dir.filePath(name))) {
            hide(dir.filePath(name));
            return dir.filePath(name);
        }
    }
    *error = tr("no staging folder could be made in the HMI folder");
    return QString();
}

bool PackageStaging::moveIntoPlace(const QString &from, const QString &to, QString *error)
{
    QElapsedTimer held;
    held.start();
    bool passing = false;
    for (qint64 wait = FolderRemoval::firstWait;; wait *= 2) {
        if (moveOnce(from, to, error, &passing))
            return true;
        if (!passing || held.elapsed() >= FolderRemoval::holdLimit)
            return false;
        QThread::msleep(qMax<qint64>(1, qMin<qint64>(wait, FolderRemoval::holdLimit - held.elapsed())));
    }
}

PackageStaging::Result PackageStaging::settle(const QString &staging, const QString &hmiPath,
                                              const PackageListing &listing, const QSet<QString> &placedBefore,
                                              const QMap<QString, QString> &knownBinaries, bool placing)
{
    Result result;
    {
        const Trace::Span span("compared");
        result.refusal = compare(staging, listing);
    }
    if (result.refusal.isEmpty())
        result.refusal = StagedHardLinks::separate(staging, listing.listedHardLinks());
    if (result.refusal.isEmpty()) {
        {
            const Trace::Span span("digests");
            result.binaries = binaries(staging, hmiPath, listing, knownBinaries);
        }
        const Trace::Span span("placed");
        for (const QString &folder : listing.topLevelFolders()) {
            if (!placing || !isRealFolder(staging + QLatin1Char('/') + folder))
                continue;
            const QString error = place(staging, hmiPath, folder, placedBefore.contains(landingKey(folder)));
            if (!error.isEmpty())
                result.notPlaced.insert(folder, error);
        }
    }
    const Trace::Span span("staging removed");
    FolderRemoval::remove(staging);
    return result;
}

// What 7-Zip made must be what the listing named: every entry listed, each
// file of its listed size (a hard link of its target's, and a copy of
// it), each link listed as a link and pointing inside the package's own
// folders. The package file is the one listed by then (PackageExtraction
// compares it first): a difference is 7-Zip writing other than it lists.
// A 7z package's links, whose targets its listing does not give, are
// judged here as the listing judges the others'.
namespace {

// Names found, a few of them quoted, and how many there are.
struct Found
{
    QStringList names;
    int count = 0;
    void add(const QString &name)
    {
        if (++count <= quotedNames)
            names.append(name);
    }
    QString text() const { return someNames(names, count); }
};

// A link extracted from the package, with its target as 7-Zip wrote it:
// "link -> target" where it points out of the package's folders, else an
// empty text. An absolute target that 7-Zip made relative to its output
// folder is shown from there.
QString linkLeadingOut(const QDir &root, const QFileInfo &link, const QString &relative, const QStringList &folders)
{
    const QString target = QDir::cleanPath(link.symLinkTarget());
    const QString inside = root.relativeFilePath(target);
    const bool under = !inside.startsWith(QLatin1String("..")) && !QDir::isAbsolutePath(inside);
    if (under && folders.contains(landingKey(inside.section(QLatin1Char('/'), 0, 0))))
        return QString();
    return relative + QStringLiteral(" -> ") + (under ? QLatin1Char('/') + inside : target);
}

} // namespace

QString PackageStaging::compare(const QString &staging, const PackageListing &listing)
{
    QMap<QString, qint64> files;
    for (const auto &file : listing.listedFiles())
        files.insert(landingKey(file.first), file.second);
    const QSet<QString> folders = listing.listedFolders();
    const QSet<QString> links = listing.listedLinks();
    const QDir root(staging);
    Found differences;
    Found linksOut;
    Found controlNames;
    QDirIterator it(staging, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString relative = root.relativeFilePath(it.filePath());
        const QString key = landingKey(relative);
        QString difference;
        if (info.isSymLink() && links.contains(key)) {
            const QString out = linkLeadingOut(root, info, relative, listing.topLevelFolderKeys());
            if (!out.isEmpty())
                linksOut.add(out);
        } else if (info.isSymLink()) {
            difference = tr("%1 is a link its listing does not name").arg(relative);
        } else if (info.isDir() ? !folders.contains(key) : !files.contains(key)) {
            difference = tr("%1 is not in its listing").arg(relative);
        } else if (!info.isDir() && info.size() != files.value(key) && !links.contains(key)) {
            difference = tr("%1 holds %2 bytes, its listing says %3").arg(relative).arg(info.size()).arg(files.value(key));
        }
        if (difference.isEmpty())
            continue;
        // 7-Zip lists a line break or another control character in a name
        // as "_", and writes it as it is.
        if (std::any_of(relative.cbegin(), relative.cend(), [](QChar c) { return c.unicode() < 0x20; }))
            controlNames.add(visibleText(relative));
        else
            differences.add(difference);
    }
    if (controlNames.count > 0)
        return tr("it holds names with a line break or another control character in them (%1)").arg(controlNames.text());
    for (const QString &difference : StagedHardLinks::differences(staging, listing.listedHardLinks()))
        differences.add(difference);
    if (differences.count > 0)
        return tr("7-Zip wrote other than its listing says (%1)").arg(differences.text());
    if (linksOut.count > 0)
        return QCoreApplication::translate("PackageChecks", "it holds links that lead out of its folders (%1)")
            .arg(linksOut.text());
    return QString();
}

// Each project folder's binary as its manifest names it, taken from the
// staging folder before anything is placed: what Upload later sends must
// still have this digest.
QList<PackageStaging::Binary> PackageStaging::binaries(const QString &staging, const QString &hmiPath,
                                                      const PackageListing &listing,
                                                      const QMap<QString, QString> &knownBinaries)
{
    QList<Binary> found;
    for (const QString &folder : listing.topLevelFolders()) {
        const QString staged = staging + QLatin1Char('/') + folder;
        if (!isRealFolder(staged))
            continue;
        Binary binary;
        binary.folder = folder;
        FileHold manifestFile;
        if (manifestFile.open(staged, QStringLiteral("manifest.xml"))) {
            binary.manifest = true;
            QByteArray bytes;
            QByteArray piece(64 * 1024, Qt::Uninitialized);
            for (qint64 got; (got = manifestFile.read(piece.data(), piece.size())) > 0;)
                bytes.append(piece.constData(), int(got));
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            HmiProject project;
            // The manifest names the binary as it will lie once placed.
            const QString placed = QDir(hmiPath).filePath(folder);
            if (project.read(&buffer)) {
                binary.relativePath = LineFolders::insideFolder(
                    placed, QDir(QDir(placed).filePath(project.binDir())).absoluteFilePath(project.binFile()));
            }
        } else {
            binary.relativePath = knownBinaries.value(landingKey(folder));
        }
        FileHold file;
        if (!binary.relativePath.isEmpty() && file.open(staged, binary.relativePath) && file.linkCount() == 1)
            binary.digest = FileDigest::of(file);
        found.append(binary);
    }
    return found;
}

// A folder left from before this start is moved aside into the staging
// folder (removed with it), not merged into; one an earlier package of
// this start placed is merged into.
QString PackageStaging::place(const QString &staging, const QString &hmiPath, const QString &folder, bool merging)
{
    const QString from = staging + QLatin1Char('/') + folder;
    const QString to = hmiPath + QLatin1Char('/') + folder;
    if (merging && isRealFolder(to))
        return merge(from, to);
    QString error;
    if (isThere(to)) {
        const QString aside = staging + QStringLiteral("/.replaced");
        QDir().mkpath(aside);
        if (!moveIntoPlace(to, aside + QLatin1Char('/') + folder, &error))
            return tr("the folder there from before could not be moved aside: %1").arg(error);
    }
    if (!moveIntoPlace(from, to, &error))
        return tr("it could not be moved into the HMI folder: %1").arg(error);
    return QString();
}

// Entry by entry, the later package's files winning as 7-Zip's -y would
// have them: a file replaces what is in its place, a folder is merged into
// a folder and replaces anything else.
QString PackageStaging::merge(const QString &from, const QString &to)
{
    const QDir source(from);
    for (const QString &name : source.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString entry = source.filePath(name);
        const QString target = to + QLatin1Char('/') + name;
        QString error;
        if (isRealFolder(entry) && isRealFolder(target)) {
            error = merge(entry, target);
        } else {
            if (isRealFolder(target)) {
                const FolderRemoval removal = FolderRemoval::remove(target);
                if (!removal.succeeded())
                    error = removal.reason();
            } else if (isRealFolder(entry) && isThere(target) && !QFile::remove(target)) {
                error = tr("a file is in the folder's place");
            }
            if (error.isEmpty() && !moveIntoPlace(entry, target, &error))
                error = QDir::toNativeSeparators(target) + QStringLiteral(": ") + error;
        }
        if (!error.isEmpty())
            return tr("it could not be merged into the folder an earlier package made: %1").arg(error);
    }
    return QString();
}
