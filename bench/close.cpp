// Close against rm -rf of the same folders.

#include "cases.h"

#include "window.h"
#include "windowprobe.h"

#include <QDir>
#include <QtTest>

// Spreads the files evenly over ten projects, so a count that is no multiple of ten is rounded
// down. With 10000 files, number 730 of a project lands in d1/e14.
void makeTree(int files)
{
    resetHmi();
    const int projects = 10;
    for (int p = 0; p < projects; ++p) {
        for (int f = 0; f < files / projects; ++f) {
            const QString folder = QStringLiteral("%1/Project%2/d%3/e%4").arg(hmiPath()).arg(p).arg(f / 500).arg(f / 50);
            // The folder name changes only at multiples of 50, so one mkpath serves the next 50
            // files.
            if (f % 50 == 0)
                QDir().mkpath(folder);
            writeFile(QStringLiteral("%1/f%2.dat").arg(folder).arg(f), "x");
        }
    }
}


Row benchClose(int files, int runs)
{
    const QPair<double, double> times = measureInTurns(
        runs, [&] { makeTree(files); },
        [] {
            const std::unique_ptr<Window> window = startBenchWindow();
            QTest::mouseClick(WindowProbe::closeButton(*window), Qt::LeftButton);
        },
        [] {
            QStringList folders;
            // The names are listed here because no shell runs that could expand a wildcard; this
            // listing is part of the floor's time.
            for (const QString &name : QDir(hmiPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                folders.append(hmiPath() + "/" + name);
            runQuietly(QStringLiteral("rm"), QStringList{QStringLiteral("-rf")} + folders);
        });
    return {QStringLiteral("Close vs rm -rf"), QStringLiteral("%1 files").arg(files), times.first, times.second};
}
