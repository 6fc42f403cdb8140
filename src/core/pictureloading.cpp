#include "pictureloading.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QList>
#include <QSemaphore>
#include <QtConcurrent>

namespace {

const qint64 mebibyte = 1024 * 1024;

// One picture on its way: what its header said, then what was decoded.
struct PictureJob
{
    QString name;
    QString path;
    QSize target;          // the device pixels it is shown on
    qint64 pixels = 0;     // the size it has
    bool scaledDecoding = false;
    qint64 decodeBytes = 0; // memory the decoding takes
    ProjectPicture picture;
};

qint64 bytesPerPixel(QImage::Format format)
{
    // Formats the header does not tell are taken at the widest Qt decodes
    // to, 64 bits a pixel.
    return format == QImage::Format_Invalid ? 8 : qMax(1, QImage(1, 1, format).depth() / 8);
}

// Reads the header only: whether it is a picture, how large it is, and how
// much memory decoding it will take.
PictureJob inspect(PictureJob job, const QSize &iconSize, qreal devicePixelRatio)
{
    // A folder, device, named pipe or socket is never opened: reading
    // one could block or never end.
    if (!QFileInfo(job.path).isFile()) {
        job.picture.problem = QCoreApplication::translate("PictureLoading", "Not a picture file.");
        return job;
    }
    QImageReader reader(job.path);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid()) {
        job.picture.problem = QCoreApplication::translate("PictureLoading", "Not a picture that can be read.");
        return job;
    }
    const qint64 pixels = qint64(size.width()) * size.height();
    const qint64 fullBytes = pixels * bytesPerPixel(reader.imageFormat());
    job.pixels = pixels;
    if (pixels > PictureLimits::maxPixels) {
        job.picture.problem = QCoreApplication::translate("PictureLoading", "Too large to show: %1 x %2 pixels "
                                                                            "(at most %3 million are shown).")
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(PictureLimits::maxPixels / 1000000);
        return job;
    }
    if (fullBytes > PictureLimits::decodingBytes) {
        job.picture.problem = QCoreApplication::translate("PictureLoading", "Too large to show: %1 x %2 pixels would "
                                                                            "take %3 MB to decode (at most %4 MB).")
                                  .arg(size.width())
                                  .arg(size.height())
                                  .arg(fullBytes / 1000000)
                                  .arg(PictureLimits::decodingBytes / 1000000);
        return job;
    }
    // Fitted into the icon and never enlarged, as at a scale of 1; then
    // made for the device pixels of that size.
    const QSize shown = size.width() > iconSize.width() || size.height() > iconSize.height()
                            ? size.scaled(iconSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1))
                            : size;
    job.target = (QSizeF(shown) * devicePixelRatio).toSize().expandedTo(QSize(1, 1));
    job.scaledDecoding = reader.supportsOption(QImageIOHandler::ScaledSize);
    // A scaled decoding (JPEG) works at the next size its decoder can
    // reach, up to twice the target in each direction.
    job.decodeBytes = job.scaledDecoding ? qint64(job.target.width()) * job.target.height() * 16 : fullBytes;
    return job;
}

struct Inspection
{
    using result_type = PictureJob;
    QSize iconSize;
    qreal devicePixelRatio;
    PictureJob operator()(const PictureJob &job) const { return inspect(job, iconSize, devicePixelRatio); }
};

QSemaphore &decodingMemory()
{
    static QSemaphore memory(int(PictureLimits::decodingBytes / mebibyte));
    return memory;
}

PictureJob decode(const PictureJob &given, qreal devicePixelRatio)
{
    PictureJob job = given;
    const int share = int(qMax<qint64>(1, (job.decodeBytes + mebibyte - 1) / mebibyte));
    decodingMemory().acquire(share);
    const QSemaphoreReleaser release(decodingMemory(), share);

    QImageReader reader(job.path);
    if (job.scaledDecoding)
        reader.setScaledSize(job.target);
    QImage image = reader.read();
    if (image.isNull()) {
        job.picture.problem = QCoreApplication::translate("PictureLoading", "Cannot be read: %1.").arg(reader.errorString());
        return job;
    }
    if (image.size() != job.target)
        image = image.scaled(job.target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(devicePixelRatio);
    job.picture.image = image;
    return job;
}

struct Decoding
{
    using result_type = PictureJob;
    qreal devicePixelRatio;
    PictureJob operator()(const PictureJob &job) const { return decode(job, devicePixelRatio); }
};

} // namespace

QMap<QString, ProjectPicture> loadPictures(const QMap<QString, QString> &paths, const QSize &iconSize,
                                           qreal devicePixelRatio)
{
    QList<PictureJob> jobs;
    for (auto it = paths.cbegin(); it != paths.cend(); ++it) {
        PictureJob job;
        job.name = it.key();
        job.path = it.value();
        jobs.append(job);
    }
    jobs = QtConcurrent::blockingMapped(jobs, Inspection{iconSize, devicePixelRatio});

    // The budgets are given out in name order, so that which pictures are
    // left out does not depend on timing.
    qint64 kept = 0;
    qint64 decoded = 0;
    QList<PictureJob> wanted;
    for (PictureJob &job : jobs) {
        if (!job.picture.problem.isEmpty())
            continue;
        kept += qint64(job.target.width()) * job.target.height() * 4;
        decoded += job.pixels;
        if (kept > PictureLimits::keptBytes) {
            job.picture.problem = QCoreApplication::translate("PictureLoading", "Left out: the project's pictures would "
                                                                                "take more than %1 MB.")
                                      .arg(PictureLimits::keptBytes / mebibyte);
        } else if (decoded > PictureLimits::decodedPixels) {
            job.picture.problem = QCoreApplication::translate("PictureLoading", "Left out: the project's pictures "
                                                                                "have more than %1 million pixels in all.")
                                      .arg(PictureLimits::decodedPixels / 1000000);
        } else {
            wanted.append(job);
        }
    }
    wanted = QtConcurrent::blockingMapped(wanted, Decoding{devicePixelRatio});

    QMap<QString, ProjectPicture> pictures;
    for (const PictureJob &job : qAsConst(jobs))
        pictures.insert(job.name, job.picture);
    for (const PictureJob &job : qAsConst(wanted))
        pictures.insert(job.name, job.picture);
    return pictures;
}
