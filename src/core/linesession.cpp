#include "linesession.h"

#include "lineclaim.h"
#include "packageextraction.h"
#include "packagesignature.h"
#include "packagestaging.h"
#include "processtree.h"
#include "trace.h"

#include <QFileInfo>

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

// Whatever the programs of this start left running ends with it.
LineSession::~LineSession()
{
    ProcessTree::endLeftovers();
}

void LineSession::abandonLock()
{
    if (lineLock)
        lineLock->abandon();
    lineLock.reset();
}

// Each package is listed first: one that cannot be listed whole, that
// would delete files or put files directly into the HMI folder, or that
// would not fit on its disk, is not extracted. The runs go side by side
// on all cores, with the result of one package after another.
std::unique_ptr<PackageExtraction> LineSession::extraction()
{
    const QDir dir(folders.heldHmiFolder());
    const QStringList packages = dir.entryList(QStringList() << QStringLiteral("*.hmi"),
                                               QDir::Files | QDir::NoSymLinks, QDir::NoSort);
    std::unique_ptr<PackageExtraction> extraction(
        new PackageExtraction(LineFolders::archiver(), folders.heldHmiFolder(), packages));
    extraction->setLimits(runLimits);
    trustedKeys = PackageSignature::trustedKeys();
    extraction->setTrust(trustedKeys);
    extraction->setDiskSpace(measureDisk);
    return extraction;
}

void LineSession::extracted(const PackageExtraction &extraction)
{
    extractedPackages = extraction.packageChecks();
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

LineSession::ManifestState LineSession::readManifest(const QString &name, HmiProject *manifest,
                                                     QString *error) const
{
    QFile file(QDir(folders.throughHold(folders.projectFolder(name))).filePath(QStringLiteral("manifest.xml")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = file.errorString();
        return Unopened;
    }
    return manifest->read(&file) ? Read : Incomplete;
}

QString LineSession::binaryDirOf(const QString &name, const HmiProject &manifest) const
{
    return QDir(folders.projectFolder(name)).filePath(manifest.binDir());
}

BinaryUpload::Project LineSession::project(const QString &name, const QString &binaryDir,
                                           const QString &binaryFile) const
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

QStringList LineSession::foldersToRemove() const
{
    QStringList removed = subFolders(QDir(folders.heldHmiFolder()));
    for (const QString &staging : PackageStaging::leftovers(folders.heldHmiFolder()))
        removed.append(QFileInfo(staging).fileName());
    return removed;
}

QStringList LineSession::foldersThisStartMade() const
{
    QStringList removed = extractedPackages.placedFolders();
    for (const QString &staging : PackageStaging::leftovers(folders.heldHmiFolder()))
        removed.append(QFileInfo(staging).fileName());
    return removed;
}

QString LineSession::abandonIfLineIsGone()
{
    if (folders.isStillThere())
        return QString();
    abandonLock();
    return tr("The line's folder %1 is no longer there: nothing was removed from it, and its lock stays.")
        .arg(QDir::toNativeSeparators(folders.folder()));
}
