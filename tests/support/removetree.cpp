#include "removetree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

bool isInside(const QString &path, const QString &root)
{
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    return !canonicalRoot.isEmpty() && path.startsWith(canonicalRoot + QLatin1Char('/'));
}

} // namespace

bool removeTree(const QString &path)
{
    if (path.isEmpty() || QDir::isRelativePath(path)) {
        qWarning("removeTree: refused the relative or empty path \"%s\"", qPrintable(path));
        return false;
    }
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    // Canonical paths, so that neither ".." nor a link leads out. The
    // temporary folder may hold the whole build, so nothing that holds the
    // test's own folder is ever removed.
    const QString canonical = info.canonicalFilePath();
    const QString appDir = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    if (info.isSymLink() || canonical.isEmpty() || canonical == appDir || isInside(appDir, canonical)
        || !(isInside(canonical, appDir) || isInside(canonical, QDir::tempPath()))) {
        qWarning("removeTree: refused \"%s\", which is not inside the test's folders",
                 qPrintable(path));
        return false;
    }
    if (QDir(canonical).removeRecursively())
        return true;
#ifdef Q_OS_WIN
    return false;
#else
    // A name that is not UTF-8 is one Qt cannot name (a package's, or a
    // test's on purpose): the system's own removal takes it as bytes.
    return QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), QStringLiteral("--"), canonical}) == 0
           && !QFileInfo::exists(canonical);
#endif
}
