#include "linesession.h"

#include "folderremovaljob.h"
#include "landingkey.h"
#include "lineclaim.h"
#include "packagestaging.h"
#include "processtree.h"
#include "trace.h"

#include <QFile>
#include <QFileInfo>

// Whatever the programs of this start left running ends with it.
LineSession::~LineSession()
{
    ProcessTree::endLeftovers();
}

// The name is the line's; an HMI folder given already stays its folder.
void LineSession::setLineName(const QString &name)
{
    LineFolders named(name);
    if (!givenHmiFolder.isEmpty())
        named.setHmiFolder(givenHmiFolder);
    folders = named;
}

void LineSession::setHmiFolder(const QString &path)
{
    givenHmiFolder = path;
    folders.setHmiFolder(path);
}

LineLock &LineSession::open()
{
    folders.remember();
    return takeLock();
}

// The HMI folder is held before anything in it is touched: a link in its
// place is refused, not followed, and nothing another user renames
// afterwards changes the folder this start works in.
LineLock &LineSession::takeLock()
{
    // Once; a line that another program holds is tried again (LineWait).
    if (lineLock && lineLock->state() != LineLock::HeldElsewhere)
        return *lineLock;
    lineLock.reset();
    const Trace::Span span("lock");
    QString error;
    const QFileInfo hmi(folders.hmiFolder());
    if (!folders.isHeld() && (hmi.exists() || hmi.isSymLink()) && !folders.hold(&error)) {
        lineLock.reset(LineLock::refused(error));
        return *lineLock;
    }
    lineLock.reset(new LineLock(folders.hmiFolder()));
    // What a killed start left running on the line ends first; the
    // programs this start runs share its claim.
    if (lineLock->state() == LineLock::Held && folders.isHeld()) {
        const QString claimed = LineClaim::take(*folders.hmiFolderHold());
        if (!claimed.isEmpty())
            lineLock.reset(LineLock::refused(claimed));
    }
    return *lineLock;
}

void LineSession::abandonLock()
{
    // abandon() goes before the reset: outside Windows it detaches the QLockFile, whose destructor
    // would otherwise remove the file at the lock's path.
    if (lineLock)
        lineLock->abandon();
    lineLock.reset();
}

const PackageSignature::Trust &LineSession::readTrust()
{
    if (!trustRead)
        trustedKeys = PackageSignature::trustedKeys();
    trustRead = true;
    return trustedKeys;
}

// Each package is listed first: one that cannot be listed whole, that
// would delete files or put files directly into the HMI folder, or that
// would not fit on its disk, is not extracted. The runs go side by side
// on all cores, with the result of one package after another.
void LineSession::extract(const JobRunner &runJob, Placing placing)
{
    const QDir dir(folders.heldHmiFolder());
    const QStringList names = dir.entryList(QStringList() << QStringLiteral("*.hmi"),
                                            QDir::Files | QDir::NoSymLinks, QDir::NoSort);
    PackageExtraction extraction(LineFolders::archiver(), folders.heldHmiFolder(), names);
    extraction.setLimits(runLimits);
    extraction.setTrust(readTrust());
    extraction.setDiskSpace(measureDisk);
    extraction.setPlacing(placing == Place);
    runJob(extraction);
    extractedPackages = extraction.packageChecks();
    packageOutcomes = extraction.outcomes();
    report = ExtractionReport(extraction);
}

bool LineSession::isAmongRefused(const QString &project) const
{
    for (const PackageExtraction::Outcome &outcome : packageOutcomes) {
        if (outcome.taken)
            continue;
        QStringList made = outcome.folders;
        if (made.isEmpty())
            made.append(QFileInfo(outcome.package).completeBaseName());
        for (const QString &folder : qAsConst(made)) {
            if (landingKey(folder) == landingKey(project))
                return true;
        }
    }
    return false;
}

QStringList LineSession::subFolders(const QDir &dir)
{
    return dir.entryList(QStringList() << QStringLiteral("*"),
                         QDir::Dirs | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::NoSort);
}

bool LineSession::containsManifest(const QDir &dir)
{
    return QFile::exists(dir.absoluteFilePath(QStringLiteral("manifest.xml")));
}

QStringList LineSession::projects() const
{
    const Trace::Span span("project list");
    const QDir hmiDir(folders.heldHmiFolder());
    QStringList projects;
    for (const QString &folder : subFolders(hmiDir)) {
        if (containsManifest(QDir(hmiDir.absoluteFilePath(folder))))
            projects.append(folder);
    }
    return projects;
}

QString LineSession::findProject(const QString &name) const
{
    for (const QString &project : projects()) {
        if (landingKey(project) == landingKey(name))
            return project;
    }
    return QString();
}

bool LineSession::isLinkedFolder(const QString &name) const
{
    return !name.isEmpty() && QFileInfo(QDir(folders.heldHmiFolder()).filePath(name)).isSymLink();
}

// Read through the folder the start holds; the binary's folder is named
// as the user knows it.
LineSession::Details LineSession::details(const QString &name)
{
    Details details;
    const QDir projectDir(folders.throughHold(folders.projectFolder(name)));
    QFile file(projectDir.filePath(QStringLiteral("manifest.xml")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        details.error = file.errorString();
        return details;
    }
    details.state = details.manifest.read(&file) ? Read : Incomplete;
    details.imagesFolder = projectDir.filePath(details.manifest.imagesDir());
    details.binaryDir = QDir(folders.projectFolder(name)).filePath(details.manifest.binDir());
    details.binaryFile = details.manifest.binFile();
    details.signer = extractedPackages.signedByOf(name);
    detailedProject = details.state == Read ? name : QString();
    binaryDir = details.binaryDir;
    binaryFile = details.binaryFile;
    return details;
}

// The project as the upload takes it, with its binary as its manifest
// named it.
BinaryUpload::Project LineSession::project(const QString &name) const
{
    return {name,
            binaryDir,
            binaryFile,
            extractedPackages.packagesOf(name),
            extractedPackages.extractedInPartInto(name),
            extractedPackages.madeThisStart(name),
            extractedPackages.binaryOf(name),
            trustedKeys.required,
            extractedPackages.signedByOf(name)};
}

void LineSession::prepare(BinaryUpload &upload) const
{
    upload.setLimits(runLimits);
    upload.setOperator(operatorName);
    upload.setScriptOutput(scriptOutput);
}

// The binary sent is the chosen project's: one whose manifest could not be
// read has none, and the attempt is recorded.
BinaryUpload::Outcome LineSession::upload(const QString &name, const JobRunner &runJob)
{
    if (name != detailedProject)
        return refuseUpload(name, UploadResult(UploadResult::ManifestUnread));
    BinaryUpload upload(folders);
    prepare(upload);
    const BinaryUpload::Outcome outcome = upload.run(project(name), runJob);
    record = upload.lastRecord();
    return outcome;
}

BinaryUpload::Outcome LineSession::refuseUpload(const QString &name, const UploadResult &reason)
{
    BinaryUpload upload(folders);
    prepare(upload);
    const BinaryUpload::Outcome outcome = upload.refuse(project(name), reason);
    record = upload.lastRecord();
    return outcome;
}

BinaryUpload::Inspection LineSession::inspect(const QString &name, const JobRunner &runJob) const
{
    if (name != detailedProject) {
        BinaryUpload::Inspection inspection;
        inspection.refusal = UploadResult(UploadResult::ManifestUnread);
        return inspection;
    }
    return BinaryUpload(folders).inspect(project(name), runJob);
}

LineSession::Ending LineSession::ending(Removing removing)
{
    Ending ending;
    if (lineLock && lineLock->isHeldElsewhere())
        return ending;
    ending.lineGone = abandonIfLineIsGone();
    if (!ending.lineGone.isEmpty())
        return ending;
    ending.removes = true;
    if (removing == EveryFolder)
        ending.folders = foldersToRemove();
    else if (removing == FoldersThisStartMade)
        ending.folders = foldersThisStartMade();
    return ending;
}

// Through the folder the start holds: a folder another user put at its
// name is not this start's. One folder at a time, so that each one's
// failure is told in order.
void LineSession::removeFolders(const QStringList &names, const JobRunner &runJob, const Removed &removed)
{
    const QDir dir(folders.heldHmiFolder());
    for (int i = 0; i < names.size(); ++i) {
        FolderRemovalJob removal(dir.filePath(names.at(i)));
        runJob(removal);
        removed(names.at(i), removal.result(), names.size() - i - 1);
    }
    releaseLock();
}

QStringList LineSession::stagingLeftovers() const
{
    QStringList names;
    for (const QString &staging : PackageStaging::leftovers(folders.heldHmiFolder()))
        names.append(QFileInfo(staging).fileName());
    return names;
}

QStringList LineSession::foldersToRemove() const
{
    return subFolders(QDir(folders.heldHmiFolder())) + stagingLeftovers();
}

QStringList LineSession::foldersThisStartMade() const
{
    return extractedPackages.placedFolders() + stagingLeftovers();
}

QString LineSession::abandonIfLineIsGone()
{
    if (folders.isStillThere())
        return QString();
    // Leaves lock() null, so a later releaseLock() has nothing to do.
    abandonLock();
    return tr("The line's folder %1 is no longer there: nothing was removed from it, and its lock stays.")
        .arg(QDir::toNativeSeparators(folders.folder()));
}
