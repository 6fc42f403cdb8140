#ifndef ARCHIVERNAMES_H
#define ARCHIVERNAMES_H

#include <QFileInfo>
#include <QString>

// How 7-Zip takes and gives the names of packages, for every run of it.
namespace ArchiverNames {

// 7-Zip reads "*" and "?" in the package names it is given as wildcards
// (Linux file names may hold them): a package named "*.hmi" would stand
// for every package, the refused ones too. Each name means that one file.
inline QString noWildcards()
{
    return QStringLiteral("-spd");
}

// 7-Zip's "*" in "-o": the package's name without its last extension, or
// with "~" after it where it has none (a held package's descriptor).
inline QString folderOf(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name + QLatin1Char('~');
}

} // namespace ArchiverNames

#endif // ARCHIVERNAMES_H
