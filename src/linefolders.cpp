/*
 * Builds a line's paths by joining strings, without checking that they exist; applicationDirPath()
 * needs a QCoreApplication first.
 */
#include "linefolders.h"

#include "uploadlog.h"

#include <QCoreApplication>
#include <QDir>

LineFolders::LineFolders(const QString &line)
    : line(line)
{
}

QString LineFolders::folder() const
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/") + line;
}

QString LineFolders::hmiFolder() const
{
    return folder() + QStringLiteral("/Hmi");
}

QString LineFolders::projectFolder(const QString &project) const
{
    return hmiFolder() + QStringLiteral("/") + project;
}

QString LineFolders::uploadLog() const
{
    // Cleaning turns "Line//" into "Line/" when the line was given with a trailing slash.
    return QDir::cleanPath(folder() + QStringLiteral("/") + UploadLog::fileName());
}
