// The window during long work: the longest time the GUI thread goes
// without handling a timer that should fire every 5 ms.

#include "cases.h"

#include "removetree.h"
#include "window.h"
#include "windowprobe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTimer>
#include <QtTest>

namespace {

// The longest time the GUI thread goes without handling a timer event while
// it watches: a timer that should fire every 5 ms notes the largest gap.
class StallWatch : public QObject
{
public:
    StallWatch()
    {
        // Precise timing, since Qt's default coarse timer may shift a tick by itself and so
        // distort gaps this short.
        ticker.setTimerType(Qt::PreciseTimer);
        connect(&ticker, &QTimer::timeout, this, [this] {
            // The gap includes the timer's own interval, so a thread that is never held up still
            // reads about 5 ms, not 0.
            longest = qMax(longest, sinceTick.nsecsElapsed() / 1e6);
            sinceTick.restart();
        });
        // Started before the ticker, so that the wait for the first tick counts as well.
        sinceTick.start();
        ticker.start(5);
    }
    double stop()
    {
        ticker.stop();
        // The gap still open counts too: if the work blocked throughout and no tick was ever
        // handled, longest is still 0 and this is the only measurement.
        return qMax(longest, sinceTick.nsecsElapsed() / 1e6);
    }

private:
    QTimer ticker;
    QElapsedTimer sinceTick;
    double longest = 0;
};

// Both times are in milliseconds: stall is the longest gap between ticks, total the whole work.
struct StallRow
{
    QString name;
    double stall;
    double total;
};

// Start-up on the packages lying in the HMI folder, watched.
StallRow stallOfStartup(const QString &name)
{
    QElapsedTimer timer;
    timer.start();
    StallWatch watch;
    // The returned window is not kept, so it is destroyed at the end of this statement and its
    // teardown falls within both times.
    startBenchWindow();
    // Braces evaluate from left to right: the watch stops before the total is read.
    return {name, watch.stop(), timer.nsecsElapsed() / 1e6};
}

// An upload script that works for 8 seconds, saying so now and then.
StallRow stallOfUpload()
{
    resetHmi();
    const QString project = hmiPath() + QStringLiteral("/Panel");
    QDir().mkpath(project + "/bin");
    writeFile(project + "/manifest.xml", manifest(5, 5, 0));
    writeFile(project + "/bin/p.bin", "binary");
    // Declared before the window, so the replacement is in place for the click and outlives the
    // window.
    const ReplacedScript script("#!/bin/sh\nfor i in 1 2 3 4 5 6 7 8; do echo \"block $i of 8\"; sleep 1; done\n");
    BoxCloser closer;
    const std::unique_ptr<Window> window = startBenchWindow();
    clickProjectRow(*window, 0);
    QElapsedTimer timer;
    timer.start();
    StallWatch watch;
    // The watch stops as soon as the click returns, so the times cover only what runs inside the
    // click's handling.
    QTest::mouseClick(WindowProbe::uploadButton(*window), Qt::LeftButton);
    return {QStringLiteral("an upload script working for 8 s"), watch.stop(), timer.nsecsElapsed() / 1e6};
}

StallRow stallOfClose(int files)
{
    makeTree(files);
    // Started before the timer, so that start-up does not count towards Close.
    const std::unique_ptr<Window> window = startBenchWindow();
    QElapsedTimer timer;
    timer.start();
    StallWatch watch;
    QTest::mouseClick(WindowProbe::closeButton(*window), Qt::LeftButton);
    return {QStringLiteral("Close of %1 files").arg(files), watch.stop(), timer.nsecsElapsed() / 1e6};
}


} // namespace

// A package of about 800 MB unpacked that 7-Zip packs to about 650 MB:
// 600 MB that do not compress and 200 MB of text that does.
void makeLargePackage(const QString &store)
{
    removeTree(store);
    const QString staging = store + QStringLiteral("/staging/Large");
    QDir().mkpath(staging + "/data");
    writeFile(staging + "/manifest.xml", manifest(20, 20, 0));
    // A fixed seed, so every call packs the same bytes.
    QRandomGenerator random(815);
    for (int f = 0; f < 6; ++f) {
        QFile file(QStringLiteral("%1/data/noise%2.bin").arg(staging).arg(f));
        file.open(QIODevice::WriteOnly);
        QByteArray block(4 * 1024 * 1024, Qt::Uninitialized);
        // 25 blocks of 4 MiB make 100 MiB a file, 600 MiB over the six files.
        for (int b = 0; b < 25; ++b) {
            // fillRange counts 32-bit words, not bytes, hence the division by 4.
            random.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
            file.write(block);
        }
    }
    for (int f = 0; f < 2; ++f) {
        QFile file(QStringLiteral("%1/data/log%2.txt").arg(staging).arg(f));
        file.open(QIODevice::WriteOnly);
        QByteArray lines;
        // Bounded by size, not by line count: the text ends with the first line that reaches 100
        // MiB.
        for (int i = 0; lines.size() < 100 * 1024 * 1024; ++i)
            lines += QByteArray("line ") + QByteArray::number(i) + " belt speed " + QByteArray::number(random.bounded(3000))
                     + " mm/s, jam sensor clear\n";
        file.write(lines);
    }
    // Run inside the staging folder, so that the paths in the archive begin with Large/.
    runQuietly(QStringLiteral("7zz"), {"a", "-t7z", "-mx=1", store + "/Large.hmi", "Large"}, store + "/staging");
    removeTree(store + "/staging");
}

void benchLongWork(int runs)
{
    QList<StallRow> stalls;
    const QString packages = QCoreApplication::applicationDirPath() + QStringLiteral("/BenchPackages");
    makePackages(packages, 20);
    layOutPackages(packages);
    stalls << stallOfStartup(QStringLiteral("extraction of 20 packages of 3 MB"));
    removeTree(packages);

    const QString large = QCoreApplication::applicationDirPath() + QStringLiteral("/BenchLarge");
    makeLargePackage(large);
    layOutPackages(large);
    stalls << stallOfStartup(QStringLiteral("extraction of a package of %1 MB")
                                 .arg(QFileInfo(large + "/Large.hmi").size() / 1000000));
    // Looked at before the upload case, whose resetHmi empties the folder. The noise file has an
    // exact size, 25 * 4 MiB; the text's length depends on its numbers, so it only has to be
    // non-empty.
    const bool whole = QFileInfo(hmiPath() + "/Large/data/log1.txt").size() > 0
                       && QFileInfo(hmiPath() + "/Large/data/noise5.bin").size() == 100 * 1024 * 1024;
    stalls << stallOfUpload() << stallOfClose(50000);

    out << QStringLiteral("%1 | %2 | %3\n")
               .arg(QStringLiteral("long work"), -48)
               .arg(QStringLiteral("longest without a timer event, ms"), 34)
               .arg(QStringLiteral("whole work, ms"), 14);
    for (const StallRow &row : qAsConst(stalls)) {
        out << QStringLiteral("%1 | %2 | %3\n")
                   .arg(row.name, -48)
                   .arg(row.stall, 34, 'f', 1)
                   .arg(row.total, 14, 'f', 1);
    }
    out << "the large package was extracted whole: " << (whole ? "yes" : "no") << "\n\n";
    out.flush();

    // The only case repeated runs times; those above are watched once each. It also removes the
    // large store, so nothing after it can use the package.
    print({measureStartupOnPackages(
        large, QStringLiteral("for p in \"$1\"/*.hmi; do 7zz x -y \"$p\" -o\"$1\" >/dev/null || exit 1; done"), runs,
        QStringLiteral("extraction with listing of one large package vs 7zz x"), 1)});
}
