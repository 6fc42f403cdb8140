#include "linefolders.h"

#include "filehold.h"
#include "folderhold.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

LineFolders::LineFolders(const QString &line)
    : line(line)
    , hmiPath(QCoreApplication::applicationDirPath() + QStringLiteral("/") + line + QStringLiteral("/Hmi"))
{
}

bool LineFolders::isLine() const
{
    // Joined and cleaned, a name with ".." steps may leave the application
    // folder: such a folder is no line of this program.
    const QString application = QDir::cleanPath(QCoreApplication::applicationDirPath());
    const QString cleaned = QDir::cleanPath(folder());
    // The slash keeps out neighbours: beside "/app", the line "../app2" cleans to "/app2", which
    // begins with "/app" but not with "/app/". The application folder itself fails as well.
    return !line.isEmpty() && cleaned.startsWith(application + QStringLiteral("/"))
        && QFileInfo(hmiFolder()).isDir();
}

QStringList LineFolders::linesIn(const QString &folder)
{
    const QDir dir(folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder);
    QStringList lines;
    const QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        if (QFileInfo(dir.filePath(name) + QStringLiteral("/Hmi")).isDir())
            lines.append(name);
    }
    return lines;
}

void LineFolders::remember()
{
    const FileHold::Identity line = FileHold::folderIdentity(folder());
    const FileHold::Identity hmi = FileHold::folderIdentity(hmiFolder());
    lineFolder[0] = line.device;
    lineFolder[1] = line.index;
    hmiFolderId[0] = hmi.device;
    hmiFolderId[1] = hmi.index;
    // Unless both identities have size 0 nothing counts as remembered, and isStillThere() then
    // answers true without comparing.
    remembered = line.size == 0 && hmi.size == 0;
}

bool LineFolders::isStillThere() const
{
    if (!remembered)
        return true;
    const FileHold::Identity line = FileHold::folderIdentity(folder());
    const FileHold::Identity hmi = FileHold::folderIdentity(hmiFolder());
    return line.size == 0 && hmi.size == 0 && line.device == lineFolder[0] && line.index == lineFolder[1]
           && hmi.device == hmiFolderId[0] && hmi.index == hmiFolderId[1];
}

bool LineFolders::hold(QString *error)
{
    std::shared_ptr<FolderHold> hmi(new FolderHold);
    if (!hmi->open(hmiPath)) {
        if (hmi->problem() == FolderHold::Link) {
            *error = QCoreApplication::translate("LineFolders",
                                                 "%1 is a link to %2; a line's HMI folder must be a folder of its own.")
                         .arg(QDir::toNativeSeparators(hmiPath),
                              QDir::toNativeSeparators(QFileInfo(hmiPath).symLinkTarget()));
        } else {
            *error = QCoreApplication::translate("LineFolders", "%1 cannot be opened: %2")
                         .arg(QDir::toNativeSeparators(hmiPath), hmi->errorString());
        }
        return false;
    }
#ifdef Q_OS_WIN
    // Windows renames no folder that is held, but would rename the line's
    // folder above it: that is held as well.
    lineHold.reset(new FolderHold);
    lineHold->open(folder());
#endif
    hmiHold = hmi;
    return true;
}

QString LineFolders::heldHmiFolder() const
{
    return hmiHold ? hmiHold->path() : hmiPath;
}

QString LineFolders::throughHold(const QString &path) const
{
    if (!hmiHold || hmiHold->path() == hmiPath)
        return path;
    if (path == hmiPath)
        return hmiHold->path();
    if (path.startsWith(hmiPath + QLatin1Char('/')))
        return hmiHold->path() + path.mid(hmiPath.size());
    return path;
}

QString LineFolders::folder() const
{
    // The ".." is resolved in the text alone, so a linked HMI folder still gives the folder the
    // link lies in.
    return QDir::cleanPath(hmiPath + QStringLiteral("/.."));
}

QString LineFolders::projectFolder(const QString &project) const
{
    return hmiPath + QStringLiteral("/") + project;
}

QString LineFolders::uploadLog() const
{
    return QDir::cleanPath(folder() + QStringLiteral("/upload-log.csv"));
}

QString LineFolders::archiver()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Korvanta/bins/Compressor/7Zip/7z.exe");
}

QString LineFolders::uploadScript()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/connect.bat");
}

QString LineFolders::insideFolder(const QString &folder, const QString &path)
{
    // With "/a" as the folder, "x/../b" gives "b" and "../c" is refused. Only a whole ".." step
    // counts as leaving, so a name such as "..b" passes. On Windows a path on another drive stays
    // absolute, which the last test catches.
    const QString relative = QDir(folder).relativeFilePath(QDir::cleanPath(QDir(folder).absoluteFilePath(path)));
    if (relative.isEmpty() || relative == QLatin1String(".") || relative == QLatin1String("..")
        || relative.startsWith(QLatin1String("../")) || QDir::isAbsolutePath(relative))
        return QString();
    return relative;
}

QString LineFolders::trustedKeysFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/trusted-keys");
}
