#ifndef PICTURELOADING_H
#define PICTURELOADING_H

#include <QImage>
#include <QMap>
#include <QSize>
#include <QString>

// A project picture as the image list shows it: decoded once, when the
// project is opened, and made small, so that painting never decodes
// anything again.
struct ProjectPicture
{
    QImage image;    // fitted into the icon size, in device pixels with its
                     // device pixel ratio set; null when there is none
    QString problem; // why there is no picture, for the item's tooltip
};

// Decodes the pictures of one project, in parallel on all cores: the map
// holds, for each name, the path of an existing file system entry; the
// result holds the same names. Only regular files are opened, and a
// picture is decoded only after its header has shown that it is within
// the limits below. The icon size is in device-independent pixels; each
// picture is made for the device pixels it is shown on (at a display
// scale of 1.5, a 320 x 240 icon takes 480 x 360), so that it is sharp.
QMap<QString, ProjectPicture> loadPictures(const QMap<QString, QString> &paths, const QSize &iconSize,
                                           qreal devicePixelRatio = 1.0);

namespace PictureLimits {

// The most pixels a picture may have to be shown at all: 8192 x 8192,
// more than an 8K screen capture (7680 x 4320) and than the photos of the
// largest camera sensors (about 61 million pixels). Decoding one at full
// size takes at most 256 MiB.
const qint64 maxPixels = qint64(8192) * 8192;

// Memory that the pictures being decoded at one time may take together,
// whatever the number of cores; a decoding waits until its share is free.
const qint64 decodingBytes = qint64(256) * 1024 * 1024;

// Memory that the finished (small) pictures of one project may take, in
// device pixels;
// pictures past it, in name order, are left out.
const qint64 keptBytes = qint64(128) * 1024 * 1024;

// Pixels that the pictures of one project may have in all, which bounds the
// time a click takes (about a fifth of a second on two cores): forty
// full-HD screenshots, or six photos of twelve million pixels. Pictures
// past it, in name order, are left out.
const qint64 decodedPixels = qint64(80) * 1000 * 1000;

} // namespace PictureLimits

#endif // PICTURELOADING_H
