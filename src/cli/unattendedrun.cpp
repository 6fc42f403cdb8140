#include "unattendedrun.h"

#include "commandline.h"
#include "console.h"
#include "consolewait.h"
#include "extractionreport.h"
#include "folderhold.h"
#include "folderremovaljob.h"
#include "packageextraction.h"
#include "packagesignature.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

// "z.hmi: damaged or incomplete" as the extraction names a package's
// failure or refusal.
QJsonObject packageFinding(const QString &finding)
{
    static const QRegularExpression named(QStringLiteral("^(.*?\\.hmi): (.*)$"),
                                          QRegularExpression::CaseInsensitiveOption
                                              | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = named.match(finding);
    if (!match.hasMatch())
        return {{QStringLiteral("package"), QString()}, {QStringLiteral("reason"), finding}};
    return {{QStringLiteral("package"), match.captured(1)}, {QStringLiteral("reason"), match.captured(2)}};
}

QJsonValue sizeValue(qint64 size)
{
    return size < 0 ? QJsonValue() : QJsonValue(double(size));
}

QJsonValue textValue(const QString &text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

// The description's first line as text: the manifest may give it as
// rich text, as the window shows it.
QString firstLine(const QString &description)
{
    QString text = description;
    static const QRegularExpression breaks(QStringLiteral("<br\\s*/?>|</p>|</div>|</h[1-6]>"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    if (text.contains(tags)) {
        text.replace(breaks, QStringLiteral("\n")).remove(tags);
        const QList<QPair<QString, QString>> entities{{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""},
                                                      {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}};
        for (const auto &entity : entities)
            text.replace(entity.first, entity.second);
    }
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            return line.simplified();
    }
    return QString();
}

void runJob(Job &job)
{
    ConsoleWait::run(job);
}

} // namespace

UnattendedRun::UnattendedRun(const Request &request)
    : request(request)
{
}

int UnattendedRun::run()
{
    const LineFolders line(request.line);
    if (!line.isLine()) {
        Console::err(QStringLiteral("upload: ")
                     + tr("There is no line %1 beside the program (a folder that holds an Hmi folder).")
                           .arg(request.line));
        document.insert(QStringLiteral("line"), request.line);
        document.insert(QStringLiteral("result"), QStringLiteral("no such line"));
        finishDocument(CommandLine::WrongUse);
        ConsoleWait::workDone();
        return CommandLine::WrongUse;
    }
    LineFolders opened = line;
    opened.remember();
    session.setLine(opened);
    document.insert(QStringLiteral("line"), line.name());

    const LineLock &lock = session.takeLock();
    if (lock.state() == LineLock::Refused) {
        say(tr("The line %1 cannot be opened.\n\n%2")
                .arg(QDir::toNativeSeparators(line.hmiFolder()), lock.explanation()));
        document.insert(QStringLiteral("result"), QStringLiteral("line refused"));
        finishDocument(CommandLine::Refused);
        ConsoleWait::workDone();
        return CommandLine::Refused;
    }
    if (lock.isHeldElsewhere()) {
        say(lock.state() == LineLock::HeldElsewhere
                ? tr("The line %1 is in use by another program.").arg(QDir::toNativeSeparators(line.hmiFolder()))
                : tr("The line %1 cannot be opened.\n\n%2")
                      .arg(QDir::toNativeSeparators(line.hmiFolder()), lock.explanation()));
        document.insert(QStringLiteral("result"), QStringLiteral("line in use"));
        finishDocument(CommandLine::LineInUse);
        ConsoleWait::workDone();
        return CommandLine::LineInUse;
    }
    const int exitCode = work();
    cleanUp();
    finishDocument(exitCode);
    ConsoleWait::workDone();
    return exitCode;
}

int UnattendedRun::work()
{
    extract();
    if (ConsoleWait::cancelled()) {
        say(tr("Cancelled: nothing was uploaded."));
        document.insert(QStringLiteral("result"), QStringLiteral("cancelled"));
        return CommandLine::Cancelled;
    }
    return request.upload ? upload() : list();
}

void UnattendedRun::extract()
{
    const std::unique_ptr<PackageExtraction> extraction = session.extraction();
    const QString trust = PackageSignature::statusText(session.trust());
    if (!trust.isEmpty())
        say(trust);
    ConsoleWait::run(*extraction);
    session.extracted(*extraction);
    for (const QString &finding : extraction->failures() + extraction->refusals())
        refusedPackages.append(packageFinding(finding));
    const ExtractionReport report(*extraction);
    if (!report.isEmpty())
        say(report.text());
}

int UnattendedRun::list()
{
    QJsonArray projects;
    for (const QString &name : session.projects()) {
        const QJsonObject project = listed(name);
        if (ConsoleWait::cancelled()) {
            document.insert(QStringLiteral("result"), QStringLiteral("cancelled"));
            return CommandLine::Cancelled;
        }
        projects.append(project);
    }
    document.insert(QStringLiteral("projects"), projects);
    document.insert(QStringLiteral("result"), QStringLiteral("listed"));
    return CommandLine::Done;
}

// A project as the list shows it: what Upload would send, or why not.
QJsonObject UnattendedRun::listed(const QString &name)
{
    HmiProject manifest;
    const bool read = session.readManifest(name, &manifest) == LineSession::Read;
    const BinaryUpload::Project project
        = session.project(name, read ? session.binaryDirOf(name, manifest) : QString(), manifest.binFile());
    BinaryUpload::Inspection inspection;
    if (read)
        inspection = BinaryUpload(session.line()).inspect(project, runJob);
    else
        inspection.refusal = QStringLiteral("its manifest could not be read");
    const QString &binary = inspection.binary;
    const QString description = firstLine(manifest.description());
    const QJsonObject shown{{QStringLiteral("name"), name},
                            {QStringLiteral("packages"), QJsonArray::fromStringList(project.packages)},
                            {QStringLiteral("description"), description},
                            {QStringLiteral("binary"), textValue(binary)},
                            {QStringLiteral("size"), sizeValue(inspection.size)},
                            {QStringLiteral("sha256"), textValue(inspection.sha256)},
                            {QStringLiteral("signedBy"), textValue(project.signedBy)},
                            {QStringLiteral("refused"), textValue(inspection.refusal)}};
    if (!request.json) {
        QString line = name + QStringLiteral("  ") + project.packages.join(QStringLiteral(", "));
        if (!description.isEmpty())
            line += QStringLiteral("  ") + description;
        Console::out(line);
        if (!binary.isEmpty())
            Console::out(QStringLiteral("    ") + binary
                         + (inspection.size < 0 ? QString()
                                                : QStringLiteral("  %1  %2").arg(inspection.size).arg(inspection.sha256)));
        if (!inspection.refusal.isEmpty())
            Console::out(QStringLiteral("    ")
                         + tr("Refused at Upload: %1")
                               .arg(inspection.refusalText.isEmpty() ? inspection.refusal : inspection.refusalText));
    }
    return shown;
}

// The project named, as the file system compares names.
QString UnattendedRun::foundProject() const
{
    for (const QString &name : session.projects()) {
#ifdef Q_OS_WIN
        if (name.compare(request.project, Qt::CaseInsensitive) == 0)
#else
        if (name == request.project)
#endif
            return name;
    }
    return QString();
}

int UnattendedRun::upload()
{
    const QString name = foundProject();
    // A project folder turned into a link (by another user, before this
    // upload) is refused on the record, as the window refuses it.
    if (name.isEmpty() && !request.project.isEmpty()
        && QFileInfo(QDir(session.line().heldHmiFolder()).filePath(request.project)).isSymLink()) {
        BinaryUpload upload(session.line());
        upload.setOperator(request.operatorName);
        const QString notRecorded
            = upload.refuse(session.project(request.project, QString(), QString()), QStringLiteral("the project folder is a link"));
        say(tr("The project folder %1 is a link; only a folder of its own is sent to the panel. The process was stopped.")
                .arg(request.project)
            + (notRecorded.isEmpty() ? QString() : QStringLiteral("\n\n") + notRecorded));
        return uploadOutcome({BinaryUpload::Outcome::Refused, QString(), QString()}, upload.lastRecord());
    }
    if (name.isEmpty()) {
        // Its package may be among those refused (said above): then the
        // project is.
        const bool refused = !refusedPackages.isEmpty();
        say(tr("There is no project %1 on the line.").arg(request.project));
        document.insert(QStringLiteral("project"), request.project);
        document.insert(QStringLiteral("result"), QStringLiteral("no such project"));
        return refused ? CommandLine::Refused : CommandLine::WrongUse;
    }
    BinaryUpload upload(session.line());
    upload.setLimits(session.limits());
    upload.setOperator(request.operatorName);
    upload.setScriptOutput([](const QByteArray &output) { Console::errBytes(output); });
    HmiProject manifest;
    if (session.readManifest(name, &manifest) != LineSession::Read) {
        const QString notRecorded
            = upload.refuse(session.project(name, QString(), QString()), QStringLiteral("its manifest could not be read"));
        say(tr("The manifest of %1 could not be read. The process was stopped.").arg(name)
            + (notRecorded.isEmpty() ? QString() : QStringLiteral("\n\n") + notRecorded));
        return uploadOutcome({BinaryUpload::Outcome::Refused, QString(), QString()}, upload.lastRecord());
    }
    const BinaryUpload::Outcome outcome
        = upload.run(session.project(name, session.binaryDirOf(name, manifest), manifest.binFile()), runJob);
    say(outcome.text);
    if (!outcome.details.isEmpty() && !request.json)
        Console::err(outcome.details);
    return uploadOutcome(outcome, upload.lastRecord());
}

// The record as the log holds it, and the exit code for how it ended.
int UnattendedRun::uploadOutcome(const BinaryUpload::Outcome &outcome, const UploadRecord &record)
{
    const QJsonObject fields{{QStringLiteral("time"), UploadLog::timeText(record.time)},
                             {QStringLiteral("user"), record.user},
                             {QStringLiteral("computer"), record.computer},
                             {QStringLiteral("line"), record.line},
                             {QStringLiteral("project"), record.project},
                             {QStringLiteral("packages"), QJsonArray::fromStringList(record.packages)},
                             {QStringLiteral("binary"), record.binary},
                             {QStringLiteral("size"), sizeValue(record.size)},
                             {QStringLiteral("sha256"), textValue(record.sha256)},
                             {QStringLiteral("result"), record.result},
                             {QStringLiteral("exitCode"), record.exitCode.isEmpty() ? QJsonValue()
                                                                                    : QJsonValue(record.exitCode.toInt())},
                             {QStringLiteral("seconds"), UploadLog::secondsText(record.seconds).toDouble()},
                             {QStringLiteral("version"), record.version},
                             {QStringLiteral("signedBy"), record.signedBy},
                             {QStringLiteral("operator"), record.operatorName}};
    for (auto it = fields.begin(); it != fields.end(); ++it)
        document.insert(it.key(), it.value());
    switch (outcome.kind) {
    case BinaryUpload::Outcome::Uploaded:
        return CommandLine::Done;
    case BinaryUpload::Outcome::Refused:
        return CommandLine::Refused;
    case BinaryUpload::Outcome::CutOff:
        return CommandLine::CutOff;
    case BinaryUpload::Outcome::Cancelled:
        return CommandLine::Cancelled;
    case BinaryUpload::Outcome::Failed:
        break;
    }
    return CommandLine::ScriptFailed;
}

// As Close does: every folder of the HMI folder removed, one at a time;
// nothing where the line's folder went away.
void UnattendedRun::cleanUp()
{
    const QString gone = session.abandonIfLineIsGone();
    if (!gone.isEmpty()) {
        say(gone);
        return;
    }
    const QDir dir(session.line().heldHmiFolder());
    for (const QString &folder : session.foldersToRemove()) {
        // A removal stopped half-way helps nobody: it runs on through a cancel.
        FolderRemovalJob removal(dir.filePath(folder));
        ConsoleWait::run(removal, ConsoleWait::NotCancellable);
        if (!removal.result().succeeded()) {
            notRemoved.append(QDir::toNativeSeparators(QDir(session.line().hmiFolder()).filePath(folder)));
            Console::err(tr("Can't delete temporary files"));
            Console::err(FolderHold::shown(removal.result().report()));
        }
    }
    session.releaseLock();
}

// What the window would show in a box: a plain line on standard output,
// or with --json a part of the document.
void UnattendedRun::say(const QString &text) const
{
    if (request.json)
        Console::err(text);
    else
        Console::out(text);
}

void UnattendedRun::finishDocument(int exitCode)
{
    if (!request.json)
        return;
    document.insert(QStringLiteral("refusedPackages"), refusedPackages);
    // Whether packages must be signed here, and by which keys.
    const PackageSignature::Trust &trust = session.trust();
    document.insert(QStringLiteral("signatures"),
                    QJsonObject{{QStringLiteral("required"), trust.required},
                                {QStringLiteral("keys"), QJsonArray::fromStringList(trust.keyFiles())},
                                {QStringLiteral("problem"), textValue(trust.problem)}});
    document.insert(QStringLiteral("notRemoved"), notRemoved);
    // The command line's own exit code, beside the script's.
    document.insert(QStringLiteral("exit"), exitCode);
    Console::outBytes(QJsonDocument(document).toJson(QJsonDocument::Indented));
}
