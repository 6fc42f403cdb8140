/*
 * Runs 7-Zip on one package or on a batch, after moving aside project folders that stand in the
 * way. start() goes straight to 7-Zip or first through the clearing thread, whose end either
 * starts 7-Zip or finishes the job with an error. setReplaced() must therefore come before
 * start().
 */
#include "extractionjob.h"

#include "archivernames.h"
#include "folderremoval.h"
#include "packagestaging.h"
#include "trace.h"

#include <QDir>

ExtractionJob::ExtractionJob(const QString &archiver, const QString &path, const QString &staging,
                             const RunLimits &limits, QObject *parent)
    : Job(parent)
{
    job.reset(new ProgramJob(archiver,
                             {QStringLiteral("x"), QStringLiteral("-y"), path,
                              QStringLiteral("-o") + QDir::toNativeSeparators(staging), QStringLiteral("-bsp1"),
                              ArchiverNames::noWildcards()},
                             limits));
    connect(job.get(), &Job::finished, this, [this] { finish(); });
}

ExtractionJob::ExtractionJob(const QString &archiver, const QStringList &paths, const QString &folder,
                             const RunLimits &limits, QObject *parent)
    : Job(parent)
{
    QStringList native;
    for (const QString &path : paths)
        native.append(QDir::toNativeSeparators(path));
    // Without a list file job stays null; start() then finishes without running 7-Zip.
    if (!listFile.write(native))
        return;
    // -an says that no archive name stands on the command line, as -ai@ takes the names from the
    // list file.
    job.reset(new ProgramJob(archiver,
                             {QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-an"),
                              ArchiverNames::noWildcards(),
                              QStringLiteral("-ai@") + QDir::toNativeSeparators(listFile.path()),
                              QStringLiteral("-o") + QDir::toNativeSeparators(folder + QStringLiteral("/*")),
                              QStringLiteral("-bsp1")},
                             limits));
    connect(job.get(), &Job::finished, this, [this] { finish(); });
}

ExtractionJob::~ExtractionJob() = default;

void ExtractionJob::setReplaced(const QString &hmi, const QStringList &folders, const QString &asideFolder)
{
    hmiPath = hmi;
    replaced = folders;
    aside = asideFolder;
}

void ExtractionJob::start()
{
    if (replaced.isEmpty()) {
        startArchiver();
        return;
    }
    // On another thread, as a move Windows refuses for a moment is tried
    // again. Beside the package's own folder in staging, not in it: what
    // may stay of it is never taken for something 7-Zip wrote.
    const QStringList before = replaced;
    // Copied like the folder list, so that the worker reads no member of this object.
    const QString hmi = hmiPath;
    const QString into = aside;
    clearingJob.reset(new ThreadJob<QString>([before, into, hmi] {
        const Trace::Span span("moved aside", before);
        QString error;
        for (const QString &folder : before) {
            if (!QDir().mkpath(into)
                || !PackageStaging::moveIntoPlace(QDir(hmi).filePath(folder), into + QLatin1Char('/') + folder, &error))
                return PackageStaging::tr("the folder there from before could not be moved aside: %1").arg(error);
        }
        // Reached only when each folder has been moved: a failed move returns earlier, and what
        // was moved until then stays in the aside folder.
        FolderRemoval::remove(into);
        return QString();
    }));
    connect(clearingJob.get(), &Job::finished, this, [this] {
        clearing = clearingJob->result();
        // This runs inside the clearing job's own finished signal, so the job is not deleted on
        // the spot but left to the event loop. Its result has to be read before the pointer is
        // given up.
        clearingJob.release()->deleteLater();
        if (clearing.isEmpty())
            startArchiver();
        else
            finish();
    });
    clearingJob->start();
}

void ExtractionJob::startArchiver()
{
    // A cancel during the clearing only sets the flag: the moves run to their end, and the job
    // ends here.
    if (cancelled || !job) {
        finish();
        return;
    }
    startedArchiver = true;
    job->start();
}

void ExtractionJob::cancel()
{
    cancelled = true;
    if (startedArchiver)
        job->cancel();
}

ProgramRun ExtractionJob::run() const
{
    // A failed clearing also reads as cancelled here, so clearingError() has to be asked first.
    return startedArchiver ? job->result() : ProgramRun::cancelledBeforeStart();
}
