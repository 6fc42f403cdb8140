// A click on a project with pictures, in a fresh process each, against the
// same pictures decoded in one thread; and the pictures that once hung the
// window.

#include "cases.h"

#include "window.h"
#include "windowprobe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QListWidget>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>

#include <sys/stat.h>

namespace {

// Peak memory of this process so far, in MiB.
double peakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    // A line such as "VmHWM: 123456 kB" loses its six-character label and its unit, and 123456 /
    // 1024 gives about 120.6.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    // Reached where the status file cannot be read or has no such line, as on systems other than
    // Linux.
    return 0;
}

} // namespace

// In a fresh process: the click on the only project to its painted image
// list, a repaint as when the window is uncovered, and the peak memory.
int childPictures()
{
    // Nothing is laid out here: the parent process has put the project on disk before it starts
    // this one.
    const std::unique_ptr<Window> window = startBenchWindow();
    // Handles the events left over from start-up, so that they do not count towards the click.
    QCoreApplication::processEvents();
    QListWidget *list = WindowProbe::imageList(*window);
    QElapsedTimer timer;
    timer.start();
    clickProjectRow(*window, 0);
    // repaint() paints before it returns, while update() would only queue the painting and leave
    // it out of the measured time.
    list->viewport()->repaint();
    const double click = timer.nsecsElapsed() / 1e6;
    timer.restart();
    list->viewport()->repaint();
    const double repaint = timer.nsecsElapsed() / 1e6;
    // measurePictureClick takes these values apart by position, so their order and the single
    // spaces between them must match there. The peak is read last and covers both paintings.
    out << click << ' ' << repaint << ' ' << peakMemory() << '\n';
    out.flush();
    return 0;
}

namespace {

// The figures over several runs: the median for the click, but the worst run for the repaint and
// the peak. Times are in milliseconds, the peak in MiB.
struct PictureFigures
{
    double click = 0;
    double repaint = 0;
    double peak = 0;
};

// Each run needs a process of its own, because the peak the system keeps never falls: a second
// click in the same process would report at least the peak of the first, and could find pictures
// already loaded.
PictureFigures measurePictureClick(int runs)
{
    QList<double> clicks;
    PictureFigures figures;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QStringLiteral("pictures")});
        // Without a limit, since the default of 30 seconds could end the wait before a slow case
        // is done.
        child.waitForFinished(-1);
        const QList<QByteArray> values = child.readAllStandardOutput().trimmed().split(' ');
        // value() gives an empty array for a field that is not there, and that converts to 0.
        clicks.append(values.value(0).toDouble());
        figures.repaint = qMax(figures.repaint, values.value(1).toDouble());
        figures.peak = qMax(figures.peak, values.value(2).toDouble());
    }
    figures.click = median(clicks);
    return figures;
}

// The project "Project" naming the given picture files, which make writes.
void layOutPictureProject(const QStringList &names, const std::function<void(const QString &)> &make)
{
    // Clears what the case before laid out, so that the project made here is the only one, as
    // childPictures expects when it clicks row 0.
    resetHmi();
    const QString project = hmiPath() + QStringLiteral("/Project");
    QDir().mkpath(project + "/img");
    QByteArray images;
    // The names go into the XML as they are, so they must not contain characters such as & or <.
    for (const QString &name : names)
        images += "<image>" + name.toUtf8() + "</image>";
    writeFile(project + "/manifest.xml",
              "<hmiproject><sourcedir/><description>Pictures</description><images><imagesdir>img</imagesdir>"
                  + images + "</images><bin><bindir>bin</bindir><binfile>p.bin</binfile></bin></hmiproject>\n");
    // Called with the folder the manifest names; make must write its files there under the same
    // names.
    make(project + "/img");
}

// A smooth gradient with 60 filled rectangles and 60 texts over it. The seed sets both the tint
// and the random numbers, so different seeds give different pictures.
QImage screenshot(const QSize &size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(30, 60 + seed % 100, 120));
    gradient.setColorAt(1, QColor(220, 230, 240));
    painter.fillRect(image.rect(), gradient);
    QRandomGenerator random{quint32(seed)};
    for (int i = 0; i < 60; ++i) {
        painter.fillRect(random.bounded(size.width()), random.bounded(size.height()), 40 + random.bounded(200),
                         20 + random.bounded(80), QColor::fromRgb(random.generate() | 0xff000000));
        painter.drawText(random.bounded(size.width()), random.bounded(size.height()), QStringLiteral("Belt speed 1.25 m/s"));
    }
    return image;
}

// A screenshot with noise on each pixel, which leaves no flat areas for the encoder to save on.
QImage photo(const QSize &size, int seed)
{
    QImage image = screenshot(size, seed);
    QRandomGenerator random{quint32(seed)};
    for (int y = 0; y < image.height(); ++y) {
        // Treating a line as QRgb values relies on the 32-bit format screenshot() creates.
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // From -20 to 19, the same for all three channels, so a pixel gets lighter or darker
            // with little change of hue.
            const int noise = int(random.bounded(40)) - 20;
            const QRgb c = line[x];
            // Without the bounds a channel would wrap round: 240 + 19 is 259, of which qRgb keeps
            // the low eight bits, 3, turning a bright pixel dark.
            line[x] = qRgb(qBound(0, qRed(c) + noise, 255), qBound(0, qGreen(c) + noise, 255),
                           qBound(0, qBlue(c) + noise, 255));
        }
    }
    return image;
}

// The floor: the same files decoded and fitted into the icon size one
// after the other, each as small as its decoder allows.
double decodeInOneThread(const QString &folder)
{
    QElapsedTimer timer;
    timer.start();
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        QImageReader reader(folder + "/" + name);
        // size() normally comes from the file's header, without decoding. 1920 x 1080 becomes 320
        // x 180, and 1280 x 800 becomes 320 x 200.
        const QSize target = reader.size().scaled(QSize(320, 240), Qt::KeepAspectRatio);
        if (reader.supportsOption(QImageIOHandler::ScaledSize))
            reader.setScaledSize(target);
        const QImage image = reader.read();
        // For decoders that could not scale while reading. The result is dropped, as only the time
        // it takes matters here.
        if (image.size() != target)
            image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return timer.nsecsElapsed() / 1e6;
}

// Numbers are padded to three digits, p000 to p199 for 200 pictures, so sorting by name keeps them
// in numeric order.
QStringList pictureNames(int count, const QString &suffix)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QStringLiteral("p%1.%2").arg(i, 3, 10, QLatin1Char('0')).arg(suffix));
    return names;
}

} // namespace

// "photos" selects JPEG at 1920 x 1080; any other kind gives PNG screenshots at 1280 x 800.
Row benchPictures(const QString &kind, int runs)
{
    const bool jpeg = kind == QLatin1String("photos");
    const QSize size = jpeg ? QSize(1920, 1080) : QSize(1280, 800);
    const QStringList names = pictureNames(20, jpeg ? QStringLiteral("jpg") : QStringLiteral("png"));
    layOutPictureProject(names, [&](const QString &folder) {
        // The index serves as the seed, so the 20 pictures differ from one another.
        for (int i = 0; i < names.size(); ++i)
            (jpeg ? photo(size, i) : screenshot(size, i)).save(folder + "/" + names.at(i), jpeg ? "JPG" : "PNG", 90);
    });
    const double program = measurePictureClick(runs).click;
    QList<double> floors;
    // Decodes the files the clicks have just used, which are still in the project's folder.
    for (int i = 0; i < runs; ++i)
        floors.append(decodeInOneThread(hmiPath() + QStringLiteral("/Project/img")));
    return {QStringLiteral("click to painted view vs decoding the pictures in one thread"),
            QStringLiteral("20 %1 of %2 x %3").arg(jpeg ? QStringLiteral("JPEG photos") : QStringLiteral("PNG screenshots"))
                .arg(size.width()).arg(size.height()),
            program, median(floors)};
}

// Pictures that hung the window or took gigabytes before they were
// checked before decoding; the figures from before come from the same
// machine kind, measured with the program as it was.
void benchHostilePictures(int runs)
{
    struct Case
    {
        // The text in before is printed as it stands; layOut runs only when its case's turn comes,
        // so the cases do not exist on disk side by side.
        QString name;
        QString before;
        std::function<void()> layOut;
    };
    // Returns a function that does the work later, so side and truncate are captured by value;
    // references to them would dangle by then.
    const auto huge = [](int side, bool truncate) {
        return [=] {
            layOutPictureProject({QStringLiteral("huge.png")}, [=](const QString &folder) {
                // One bit a pixel keeps the source small: 40000 x 40000 takes 200 MB here, while
                // the same picture at four bytes a pixel would take 6.4 GB.
                QImage image(side, side, QImage::Format_Mono);
                image.fill(0);
                image.save(folder + "/huge.png", "PNG");
                // Cutting off the second half leaves the header with the full dimensions but too
                // little data to fill them.
                if (truncate) {
                    QFile file(folder + "/huge.png");
                    file.open(QIODevice::ReadWrite);
                    file.resize(file.size() / 2);
                }
            });
        };
    };
    const QList<Case> cases = {
        {QStringLiteral("one 40000 x 40000 PNG"), QStringLiteral("100 s, 12.5 GB"), huge(40000, false)},
        {QStringLiteral("one 20000 x 20000 PNG"), QStringLiteral("26 s, 3.2 GB"), huge(20000, false)},
        {QStringLiteral("the same PNG truncated"), QStringLiteral("40 s, then 44 s a repaint"), huge(20000, true)},
        {QStringLiteral("200 JPEG photos of 4000 x 3000"), QStringLiteral("56 s, 9.4 GB"),
         [] {
             const QStringList names = pictureNames(200, QStringLiteral("jpg"));
             layOutPictureProject(names, [&](const QString &folder) {
                 // Drawn once and copied 199 times, since drawing 12 million noisy pixels for each
                 // name would take far longer. The reader still finds 200 separate files.
                 photo(QSize(4000, 3000), 1).save(folder + "/" + names.first(), "JPG", 90);
                 for (int i = 1; i < names.size(); ++i)
                     QFile::copy(folder + "/" + names.first(), folder + "/" + names.at(i));
             });
         }},
        {QStringLiteral("a named pipe as a picture"), QStringLiteral("blocks until killed"),
         [] {
             // Opening a pipe for reading normally waits until someone opens it for writing, and
             // nothing here does.
             layOutPictureProject({QStringLiteral("pipe.png")}, [](const QString &folder) {
#ifdef Q_OS_WIN
                 // Windows has no named pipe in a folder.
                 Q_UNUSED(folder);
#else
                 ::mkfifo(QFile::encodeName(folder + "/pipe.png").constData(), 0600);
#endif
             });
         }},
        {QStringLiteral("20 PNG screenshots of 1280 x 800"), QStringLiteral("850 ms, 116 MB"),
         [] {
             // The same count, size and seeds as the screenshots of benchPictures: an ordinary
             // case to set beside the hostile ones.
             const QStringList names = pictureNames(20, QStringLiteral("png"));
             layOutPictureProject(names, [&](const QString &folder) {
                 for (int i = 0; i < names.size(); ++i)
                     screenshot(QSize(1280, 800), i).save(folder + "/" + names.at(i), "PNG");
             });
         }},
    };
    out << QStringLiteral("%1 | %2 | %3 | %4 | %5\n")
               .arg(QStringLiteral("pictures named by the manifest"), -36)
               .arg(QStringLiteral("click ms"), 9)
               .arg(QStringLiteral("repaint ms"), 10)
               .arg(QStringLiteral("peak MB"), 8)
               .arg(QStringLiteral("before"));
    for (const Case &c : cases) {
        // Must come before the measuring, as the child processes open whatever project lies on
        // disk.
        c.layOut();
        const PictureFigures figures = measurePictureClick(runs);
        out << QStringLiteral("%1 | %2 | %3 | %4 | %5\n")
                   .arg(c.name, -36)
                   .arg(figures.click, 9, 'f', 1)
                   .arg(figures.repaint, 10, 'f', 1)
                   .arg(figures.peak, 8, 'f', 0)
                   .arg(c.before);
        // Shows each row as soon as it is known, since a single case can take long.
        out.flush();
    }
}
