/*
 * Runs the archiver's list command and feeds its output, piece by piece, to a parser: single for
 * one package, combined for several. Which constructor ran decides the parser, and the later calls
 * tell the two cases apart by whether combined is set. The end of the program closes the parser
 * first and then finishes this job, so listings are read after that.
 */
#include "listingjob.h"

#include "archivernames.h"

#include <QDir>

ListingJob::ListingJob(const QString &archiver, const QString &path, qint64 blockSize, const RunLimits &limits,
                       QObject *parent)
    : Job(parent)
    , single(blockSize)
{
    // In UTF-8 on every system: 7-Zip on Windows otherwise writes names in
    // the console's code page, and names with accents would not match.
    job.reset(new ProgramJob(archiver,
                             {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-ba"),
                              QStringLiteral("-sccUTF-8"), path, ArchiverNames::noWildcards()},
                             limits, [this](const QByteArray &output) { single.addOutput(output); }));
    connect(job.get(), &Job::finished, this, &ListingJob::ended);
}

ListingJob::ListingJob(const QString &archiver, const QStringList &paths, qint64 blockSize, const RunLimits &limits,
                       QObject *parent)
    : Job(parent)
{
    QStringList native;
    for (const QString &path : paths) {
        // Returning here leaves job null: canStart() is then false, and start() finishes at once
        // without a run.
        if (!ListFile::fits(path))
            return;
        native.append(QDir::toNativeSeparators(path));
    }
    if (!listFile.write(native))
        return;
    combined.reset(new CombinedListing(native, blockSize));
    job.reset(new ProgramJob(archiver,
                             {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-sccUTF-8"),
                              QStringLiteral("-scsUTF-8"), QStringLiteral("-an"), ArchiverNames::noWildcards(),
                              QStringLiteral("-ai@") + QDir::toNativeSeparators(listFile.path())},
                             limits, [this](const QByteArray &output) { combined->addOutput(output); }));
    connect(job.get(), &Job::finished, this, &ListingJob::ended);
}

ListingJob::~ListingJob() = default;

void ListingJob::start()
{
    if (job)
        job->start();
    else
        finish();
}

void ListingJob::cancel()
{
    // This does not finish the job itself; that comes through ended() when the program's job
    // reports its end.
    if (job)
        job->cancel();
}

void ListingJob::ended()
{
    if (combined)
        combined->finish();
    else
        single.finish();
    finish();
}

bool ListingJob::isCertain() const
{
    // For one package this says only that the run is over, even if it failed; how it went must be
    // read from run().
    if (!combined)
        return job && isFinished();
    return isFinished() && job->result().succeeded() && combined->isCertain();
}

PackageListing ListingJob::listing(int index) const
{
    return combined ? combined->listing(index) : single;
}
