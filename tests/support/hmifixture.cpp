#include "hmifixture.h"

#include "removetree.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

const QString archiverPath = QStringLiteral("Korvanta/bins/Compressor/7Zip/7z.exe");
// Plain text, not a wildcard: recordedRuns puts it where a numbered staging path stood, so that
// expected arguments can be compared as constants.
const QString stagingFolder = QStringLiteral(".upload-staging-*");

namespace {

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A run ended part-way (CTest's time-out, Ctrl+C) never got to put back
// what its stand-ins replaced: the first fixture of a run lays out the
// application files as the build does, with no stand-in's steps beside
// them. Later fixtures of the same run leave them to the fixtures that
// replaced them, and so does a probe, a run that a test starts in the
// folder it laid out for it (UPLOAD_TEST_PROBE).
void layOutAppFiles()
{
    static bool laidOut = false;
    if (laidOut || qEnvironmentVariableIsSet("UPLOAD_TEST_PROBE"))
        return;
    laidOut = true;
    // A flat list of pairs, source then target below appDir(): "a|x|b|y" copies a to x and b to y.
    // A last entry without a partner is passed over.
    const QStringList files = QStringLiteral(UPLOAD_APP_FILES).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (int i = 0; i + 1 < files.size(); i += 2) {
        const QString target = HmiFixture::appDir() + QLatin1Char('/') + files.at(i + 1);
        // The target itself stays for the comparison below; what goes is the steps file and, for a
        // batch file on Windows, the .exe beside it.
        for (const QString &file : standInFiles(target)) {
            if (file != target)
                QFile::remove(file);
        }
        const QByteArray shipped = contentOf(files.at(i));
        if (contentOf(target) == shipped)
            continue;
        // Removed rather than overwritten: a link goes without touching what it points to, and a
        // program still running on Linux can be unlinked but not opened for writing.
        QFile::remove(target);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile out(target);
        if (out.open(QIODevice::WriteOnly))
            out.write(shipped);
        out.close();
        // A newly created file has no execute right on Linux, so without this the program could
        // not be started.
        out.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                           | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    }
}

} // namespace

HmiFixture::HmiFixture(const QString &line)
    : lineName(line)
{
    layOutAppFiles();
    // Whatever an earlier run left under the same line name goes first, so the test sees only what
    // it adds.
    removeTree(linePath());
    QDir().mkpath(hmiPath());
}

HmiFixture::~HmiFixture()
{
    removeTree(linePath());
    for (const QString &file : qAsConst(addedAppFiles))
        QFile::remove(file);
    // Opening for writing also creates the file anew, so one that removeAppFile deleted comes back
    // with its old content.
    for (const auto &replaced : qAsConst(replacedAppFiles)) {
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

// Missing parent folders are made and an existing file is overwritten. The path comes back whether
// or not the writing worked.
QString HmiFixture::addFile(const QString &relative, const QByteArray &content)
{
    const QString file = path(relative);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(content);
    return file;
}

// Returns the project's folder, not the manifest written into it.
QString HmiFixture::addProject(const QString &name, const QByteArray &manifest)
{
    addFile(name + QStringLiteral("/manifest.xml"), manifest);
    return path(name);
}

QString HmiFixture::addSymLink(const QString &target, const QString &relative)
{
    const QString link = path(relative);
    QDir().mkpath(QFileInfo(link).absolutePath());
#ifdef Q_OS_WIN
    // QFile::link makes a shortcut file on Windows; the tests want the
    // system's own links: a junction to a folder, a symbolic link to a
    // file. Where the system cannot make one, there is no link.
    QStringList arguments{"/c", "mklink"};
    // The target has to exist by now: one that is not there yet counts as a file and gets no
    // junction.
    if (QFileInfo(target).isDir())
        arguments << "/J";
    // mklink takes the link first and the target second, the reverse of QFile::link, and needs
    // backslashes because cmd reads a forward slash as the start of a switch.
    arguments << QDir::toNativeSeparators(link) << QDir::toNativeSeparators(target);
    QProcess::execute(QStringLiteral("cmd.exe"), arguments);
#else
    QFile::link(target, link);
#endif
    return link;
}

void HmiFixture::keepForRestore(const QString &file)
{
    if (addedAppFiles.contains(file)
        || std::any_of(replacedAppFiles.cbegin(), replacedAppFiles.cend(),
                       [&](const auto &r) { return r.first == file; }))
        return;
    QFile existing(file);
    if (existing.open(QIODevice::ReadOnly))
        replacedAppFiles.append(qMakePair(file, existing.readAll()));
    else
        addedAppFiles.append(file);
}

void HmiFixture::removeAppFile(const QString &relative)
{
    const QString file = appDir() + QLatin1Char('/') + relative;
    keepForRestore(file);
    QFile::remove(file);
}

QString HmiFixture::installStandIn(const QString &relative, const QStringList &steps)
{
    const QString program = appDir() + QLatin1Char('/') + relative;
    // Each file that writeStandIn will write is noted before the first is written, so the
    // destructor can undo them all.
    for (const QString &file : standInFiles(program))
        keepForRestore(file);
    writeStandIn(program, steps);
    return program;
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
    // The iterator promises no order; sorted, the relative paths can be compared with a fixed
    // list.
    found.sort();
    return found;
}

namespace {

void writeFile(const QString &file, const QByteArray &content, bool executable)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(content);
    out.close();
    if (executable)
        out.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                           | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
}

// The stand-in reads its steps from <folder>/<base name>.standin.
QString stepsFile(const QString &program)
{
    // Only the last suffix is cut: 7z.exe gives 7z.standin. A batch file run.bat and the run.exe
    // beside it thus share run.standin.
    const QFileInfo info(program);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".standin");
}

// Windows starts a .bat through the command interpreter whatever it holds,
// so there a batch file hands its arguments, as it got them, on to the
// stand-in beside it.
bool needsBatchFile(const QString &program)
{
#ifdef Q_OS_WIN
    return program.endsWith(QLatin1String(".bat"), Qt::CaseInsensitive);
#else
    Q_UNUSED(program);
    return false;
#endif
}

QString batchTarget(const QString &program)
{
    const QFileInfo info(program);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".exe");
}

} // namespace

// Has to name every file that writeStandIn writes, since installStandIn saves and layOutAppFiles
// cleans up by this list.
QStringList standInFiles(const QString &program)
{
    QStringList files{program, stepsFile(program)};
    if (needsBatchFile(program))
        files.append(batchTarget(program));
    return files;
}

void writeStandIn(const QString &program, const QStringList &steps)
{
    writeFile(stepsFile(program), steps.join(QLatin1Char('\n')).toUtf8() + '\n', false);
    QFile standIn(QStringLiteral(STANDIN_EXECUTABLE));
    standIn.open(QIODevice::ReadOnly);
    const QByteArray binary = standIn.readAll();
    if (needsBatchFile(program)) {
        writeFile(batchTarget(program), binary, true);
        // %~dpn0 is the batch file's own drive, path and name without suffix, so run.bat starts
        // the run.exe that batchTarget named. The last line passes that program's exit code on to
        // the caller.
        writeFile(program, "@\"%~dpn0.exe\" --batch-arguments %*\r\n@exit /b %ERRORLEVEL%\r\n", true);
    } else {
        writeFile(program, binary, true);
    }
}

QStringList recordingSteps(const QString &recordPath, int exitCode)
{
    return {QStringLiteral("record ") + recordPath, QStringLiteral("exit %1").arg(exitCode)};
}

// Each @@run@@ line opens a new list and the lines after it fill it: @@run@@, a, b, @@run@@, c
// gives [a, b] and [c]. Lines before the first marker are dropped, and a file that cannot be
// opened means no runs.
QList<QStringList> recordedRuns(const QString &recordPath)
{
    QList<QStringList> runs;
    QFile file(recordPath);
    if (!file.open(QIODevice::ReadOnly))
        return runs;
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // The final newline leaves one empty piece after the split. Only that one goes, so an empty
    // last argument is kept.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    static const QRegularExpression staging(QStringLiteral("\\.upload-staging-[0-9]+-[0-9]+[/\\\\][0-9]+"));
    for (const QString &line : qAsConst(lines)) {
        if (line == QLatin1String("@@run@@"))
            runs.append(QStringList());
        else if (!runs.isEmpty())
            runs.last().append(QString(line).replace(staging, stagingFolder));
    }
    return runs;
}

bool makePackage(const QString &package, const QString &staging, const QStringList &folders,
                 const QStringList &switches)
{
    QProcess zip;
    // The folders are given relative to staging, so the archive holds them under those names. A
    // relative package path would also be resolved from here.
    zip.setWorkingDirectory(staging);
    // The archiver the build lays out beside the tests: 7-Zip on each system.
    zip.start(HmiFixture::appDir() + QLatin1Char('/') + archiverPath,
              QStringList{"a", "-t7z", "-bd", "-y"} + switches + QStringList{package} + folders);
    // False as well when the archiver does not start or takes over 60 seconds. 7-Zip's exit code
    // 1, a mere warning, counts as failure too.
    return zip.waitForFinished(60000) && zip.exitStatus() == QProcess::NormalExit && zip.exitCode() == 0;
}

bool addNamedInBytes(const QString &folder, const QByteArray &name, bool isFolder, const QByteArray &content)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    Q_UNUSED(name);
    Q_UNUSED(isFolder);
    Q_UNUSED(content);
    return false;
#else
    // Folder by folder, so that a path longer than the system takes whole
    // can be made too.
    const QList<QByteArray> steps = name.split('/');
    int at = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; at >= 0 && i + 1 < steps.size(); ++i) {
        // Each step is opened relative to the one before: for a/b/c first a, then b, and c is made
        // below. Parents must exist already and may not be links. A failed step leaves -1 in at,
        // which ends the loop with the previous descriptor closed.
        const int next = ::openat(at, steps.at(i).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(at);
        at = next;
    }
    if (at < 0)
        return false;
    bool made;
    if (isFolder) {
        made = ::mkdirat(at, steps.last().constData(), 0755) == 0;
    } else {
        // O_EXCL makes an existing name a failure instead of overwriting it.
        const int file = ::openat(at, steps.last().constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        made = file >= 0 && ::write(file, content.constData(), size_t(content.size())) == content.size();
        // The close stands before && made so that the file is closed even after a failed or short
        // write.
        made = (file < 0 || ::close(file) == 0) && made;
    }
    ::close(at);
    return made;
#endif
}

QList<QByteArray> entriesInBytes(const QString &folder)
{
    QProcess find;
    // Names may hold line breaks, so find ends each with a zero byte, the one byte a path cannot
    // contain. %P gives paths relative to the folder, and -mindepth 1 leaves out the folder
    // itself.
    find.start(QStringLiteral("find"), {folder, QStringLiteral("-mindepth"), QStringLiteral("1"),
                                        QStringLiteral("-printf"), QStringLiteral("%P\\0")});
    find.waitForFinished(60000);
    QList<QByteArray> found = find.readAllStandardOutput().split('\0');
    // The zero after the last name leaves an empty piece behind.
    found.removeAll(QByteArray());
    std::sort(found.begin(), found.end());
    return found;
}
