// Start-up on packages: the listing and the extraction with 7-Zip,
// against a shell loop of 7zz x over the same packages.

#include "cases.h"

#include "linefolders.h"
#include "packageextraction.h"
#include "removetree.h"
#include "waitloop.h"
#include "window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <QRandomGenerator>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

void makePackages(const QString &store, int count)
{
    removeTree(store);
    QDir().mkpath(store);
    QRandomGenerator random(4711);
    for (int p = 0; p < count; ++p) {
        const QString staging = store + QStringLiteral("/staging");
        const QString name = QStringLiteral("Project%1").arg(p, 2, 10, QLatin1Char('0'));
        QDir().mkpath(staging + "/" + name + "/files");
        writeFile(staging + "/" + name + "/manifest.xml", manifest(20, 20, 0));
        // About 3 MB in 300 files of 10 kB that do not compress.
        for (int f = 0; f < 300; ++f) {
            QByteArray data(10240, Qt::Uninitialized);
            random.fillRange(reinterpret_cast<quint32 *>(data.data()), data.size() / 4);
            writeFile(QStringLiteral("%1/%2/files/f%3.dat").arg(staging, name).arg(f), data);
        }
        runQuietly(QStringLiteral("7zz"), {"a", "-t7z", "-mx=1", store + "/" + name + ".hmi", name}, staging);
        removeTree(staging);
    }
}

// Packages of a small project each: a manifest and two files of 2 kB.
void makeSmallPackagesIn(const QString &store, int count)
{
    removeTree(store);
    QDir().mkpath(store);
    const QString staging = store + QStringLiteral("/staging");
    for (int p = 0; p < count; ++p) {
        const QString name = QStringLiteral("Small%1").arg(p, 3, 10, QLatin1Char('0'));
        QDir().mkpath(staging + "/" + name + "/bin");
        writeFile(staging + "/" + name + "/manifest.xml", manifest(5, 5, 0));
        writeFile(staging + "/" + name + "/bin/panel.bin", QByteArray(2048, char('a' + p % 26)));
        writeFile(staging + "/" + name + "/notes.txt", QByteArray(2048, 'n'));
        runQuietly(QStringLiteral("7zz"), {"a", "-t7z", "-mx=1", store + "/" + name + ".hmi", name}, staging);
    }
    removeTree(staging);
}

void layOutPackages(const QString &store)
{
    resetHmi();
    for (const QString &package : QDir(store).entryList({QStringLiteral("*.hmi")}, QDir::Files))
        QFile::copy(store + "/" + package, hmiPath() + "/" + package);
    // What the copy and the removal wrote goes to the disk now, not while
    // the next run is timed. (Under Wine, where the bench's rows of runs at
    // once are measured too, Windows has no such call for all files.)
#ifndef Q_OS_WIN
    ::sync();
#endif
}

// The program's start-up on the packages of store against a shell loop
// over them; the store is removed afterwards.
Row measureStartupOnPackages(const QString &store, const QString &loop, int runs, const QString &name,
                             int count)
{
    const QPair<double, double> times = measureInTurns(
        runs, [&] { layOutPackages(store); },
        [] { startBenchWindow(); },
        [&] { runQuietly(QStringLiteral("sh"), {QStringLiteral("-c"), loop, QStringLiteral("sh"), hmiPath()}); });
    removeTree(store);
    return {name, QStringLiteral("%1 packages").arg(count), times.first, times.second};
}

Row benchSmallPackages(int count, int runs)
{
    const QString store = QCoreApplication::applicationDirPath() + QStringLiteral("/BenchPackages");
    makeSmallPackagesIn(store, count);
    Row row = measureStartupOnPackages(
        store, QStringLiteral("for p in \"$1\"/*.hmi; do 7zz x -y \"$p\" -o\"$1\" >/dev/null || exit 1; done"), runs,
        QStringLiteral("extraction with listing, start-up to filled list vs shell loop of 7zz x"), count);
    row.size = QStringLiteral("%1 small packages").arg(count);
    return row;
}

Row benchExtraction(int count, int runs)
{
    const QString store = QCoreApplication::applicationDirPath() + QStringLiteral("/BenchPackages");
    makePackages(store, count);
    return measureStartupOnPackages(
        store, QStringLiteral("for p in \"$1\"/*.hmi; do 7zz x -y \"$p\" -o\"$1\" >/dev/null || exit 1; done"), runs,
        QStringLiteral("extraction with listing, start-up to filled list vs shell loop of 7zz x"), count);
}


// Packages that 7-Zip can only open with a password: start-up until the
// warning that names them has been shown.
Row benchEncryptedExtraction(int count, int runs)
{
    BoxCloser closer;
    const QString store = QCoreApplication::applicationDirPath() + QStringLiteral("/BenchEncrypted");
    removeTree(store);
    const QString staging = store + QStringLiteral("/staging");
    for (int p = 0; p < count; ++p) {
        const QString name = QStringLiteral("Locked%1").arg(p);
        QDir().mkpath(staging + "/" + name);
        writeFile(staging + "/" + name + "/manifest.xml", manifest(20, 20, 0));
        runQuietly(QStringLiteral("7zz"), {"a", "-t7z", "-psecret", store + "/" + name + ".hmi", name}, staging);
    }
    removeTree(staging);
    return measureStartupOnPackages(
        store, QStringLiteral("for p in \"$1\"/*.hmi; do 7zz x -y \"$p\" -o\"$1\" </dev/null >/dev/null; done"), runs,
        QStringLiteral("encrypted packages, start-up to warning vs 7zz x loop without input"), count);
}

// The same start-up work at each number of 7-Zip runs at once, from one run
// to twice the machine's cores: where more runs stop paying (the disk, the
// archiver's own threads, process starts under Wine), the program's cap
// lies. The packages are those of store; it is left as it is.
void benchRunsAtOnce(const QString &store, int runs)
{
    const QString archiver = LineFolders::archiver();
    const QStringList packages = QDir(store).entryList({QStringLiteral("*.hmi")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    const int cores = QThread::idealThreadCount();
    QList<int> widths{1, 2, 4, 6, 8, 12, 16, 24, 32};
    widths.erase(std::remove_if(widths.begin(), widths.end(), [cores](int w) { return w > 2 * cores; }),
                 widths.end());
    if (!widths.contains(cores))
        widths.append(cores);
    std::sort(widths.begin(), widths.end());
    out << QStringLiteral("runs at once, %1 packages of %2, %3 cores (the program takes %4):\n")
               .arg(packages.size())
               .arg(QDir::toNativeSeparators(store))
               .arg(cores)
               .arg(PackageExtraction::defaultParallelRuns());
    for (int width : widths) {
        QString failed;
        const double ms = measure(
            runs, [&] { layOutPackages(store); },
            [&] {
                PackageExtraction extraction(archiver, hmiPath(), packages);
                extraction.setParallelRuns(width);
                WaitLoop::run(extraction);
                for (const PackageFinding &finding : extraction.failures() + extraction.refusals())
                    failed += (failed.isEmpty() ? QString() : QStringLiteral("; ")) + finding.package
                              + QStringLiteral(": ") + finding.reason;
            });
        out << QStringLiteral("  %1 at once: %2 ms%3\n")
                   .arg(width, 3)
                   .arg(ms, 8, 'f', 1)
                   .arg(failed.isEmpty() ? QString() : QStringLiteral(" (failed: ") + failed + QLatin1Char(')'));
        out.flush();
    }
    removeTree(workDir());
}

void benchRunsAtOnce(int runs)
{
    const QString store = QCoreApplication::applicationDirPath() + QStringLiteral("/BenchPackages");
    makePackages(store, 20);
    benchRunsAtOnce(store, runs);
    makeSmallPackagesIn(store, 500);
    benchRunsAtOnce(store, runs);
    removeTree(store);
}
