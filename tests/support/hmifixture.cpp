#include "hmifixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>

HmiFixture::HmiFixture(const QString &line)
    : lineName(line)
{
    QDir(linePath()).removeRecursively();
    QDir().mkpath(hmiPath());
}

HmiFixture::~HmiFixture()
{
    QDir(linePath()).removeRecursively();
    for (const QString &script : qAsConst(newScripts))
        QFile::remove(script);
    for (const auto &replaced : qAsConst(replacedScripts)) {
        QFile file(replaced.first);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(replaced.second);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                            | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    }
}

QString HmiFixture::appDir()
{
    return QCoreApplication::applicationDirPath();
}

QString HmiFixture::linePath() const
{
    return appDir() + QLatin1Char('/') + lineName;
}

QString HmiFixture::hmiPath() const
{
    return linePath() + QStringLiteral("/Hmi");
}

QString HmiFixture::path(const QString &relative) const
{
    return hmiPath() + QLatin1Char('/') + relative;
}

QString HmiFixture::addFolder(const QString &relative)
{
    const QString folder = path(relative);
    QDir().mkpath(folder);
    return folder;
}

QString HmiFixture::addFile(const QString &relative, const QByteArray &content)
{
    const QString file = path(relative);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(content);
    return file;
}

QString HmiFixture::addProject(const QString &name, const QByteArray &manifest)
{
    addFile(name + QStringLiteral("/manifest.xml"), manifest);
    return path(name);
}

QString HmiFixture::addSymLink(const QString &target, const QString &relative)
{
    const QString link = path(relative);
    QDir().mkpath(QFileInfo(link).absolutePath());
    QFile::link(target, link);
    return link;
}

void HmiFixture::keepForRestore(const QString &file)
{
    if (newScripts.contains(file)
        || std::any_of(replacedScripts.cbegin(), replacedScripts.cend(),
                       [&](const auto &r) { return r.first == file; }))
        return;
    QFile existing(file);
    if (existing.open(QIODevice::ReadOnly))
        replacedScripts.append(qMakePair(file, existing.readAll()));
    else
        newScripts.append(file);
}

void HmiFixture::removeAppFile(const QString &relative)
{
    const QString file = appDir() + QLatin1Char('/') + relative;
    keepForRestore(file);
    QFile::remove(file);
}

QString HmiFixture::installScript(const QString &relative, const QByteArray &body)
{
    const QString script = appDir() + QLatin1Char('/') + relative;
    keepForRestore(script);
    QDir().mkpath(QFileInfo(script).absolutePath());
    QFile out(script);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(body);
    out.close();
    out.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                       | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    return script;
}

QByteArray HmiFixture::minimalManifest()
{
    return QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<hmiproject>\n"
                             "  <sourcedir>src</sourcedir>\n"
                             "  <description>A project</description>\n"
                             "  <bin><bindir>bin</bindir><binfile>panel.bin</binfile></bin>\n"
                             "</hmiproject>\n");
}

QStringList HmiFixture::entries(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        found.append(QDir(folder).relativeFilePath(it.filePath()));
    }
    found.sort();
    return found;
}

QByteArray recordingScript(const QString &recordPath, int exitCode, const QByteArray &extra)
{
    // Each run is one block: a marker line, then one argument per line.
    QByteArray script("#!/bin/sh\n");
    script += "record='" + QFile::encodeName(recordPath) + "'\n";
    script += "echo @@run@@ >> \"$record\"\n";
    script += "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$record\"; done\n";
    script += extra;
    script += "exit " + QByteArray::number(exitCode) + "\n";
    return script;
}

QList<QStringList> recordedRuns(const QString &recordPath)
{
    QList<QStringList> runs;
    QFile file(recordPath);
    if (!file.open(QIODevice::ReadOnly))
        return runs;
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    for (const QString &line : qAsConst(lines)) {
        if (line == QLatin1String("@@run@@"))
            runs.append(QStringList());
        else if (!runs.isEmpty())
            runs.last().append(line);
    }
    return runs;
}

bool makePackage(const QString &package, const QString &staging, const QStringList &folders)
{
    QProcess zip;
    zip.setWorkingDirectory(staging);
    zip.start(QStringLiteral("7zz"), QStringList{"a", "-t7z", "-bd", "-y", package} + folders);
    return zip.waitForFinished(60000) && zip.exitStatus() == QProcess::NormalExit && zip.exitCode() == 0;
}
