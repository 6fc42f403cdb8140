// The upload with its log, and Cancel.

#include "cases.h"

#include "programrun.h"
#include "removetree.h"
#include "window.h"
#include "windowprobe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

// The upload with its log: the SHA-256 of a 200 MB binary inside the
// upload (the upload of the large binary less that of a small one, with
// a script that ends at once) against sha256sum of the same file, and the
// upload of a small binary against the script run alone.
void benchUploadLog(int runs)
{
    const ReplacedScript script("#!/bin/sh\nexit 0\n");
    resetHmi();
    QDir().mkpath(hmiPath() + "/Small/bin");
    writeFile(hmiPath() + "/Small/manifest.xml", manifest(5, 5, 0));
    writeFile(hmiPath() + "/Small/bin/p.bin", "binary");
    QDir().mkpath(hmiPath() + "/Large/bin");
    writeFile(hmiPath() + "/Large/manifest.xml", manifest(5, 5, 0));
    {
        QFile large(hmiPath() + "/Large/bin/p.bin");
        large.open(QIODevice::WriteOnly);
        QRandomGenerator random(99);
        QByteArray block(4 * 1024 * 1024, Qt::Uninitialized);
        for (int b = 0; b < 50; ++b) {
            random.fillRange(reinterpret_cast<quint32 *>(block.data()), block.size() / 4);
            large.write(block);
        }
    }
    BoxCloser closer;
    const std::unique_ptr<Window> window = startBenchWindow();
    const auto uploadOf = [&](int row) {
        return [&window, row] {
            clickProjectRow(*window, row);
            QTest::mouseClick(WindowProbe::uploadButton(*window), Qt::LeftButton);
        };
    };
    // Rows in name order: Large, Small. The file is read from the cache in
    // every run, after a first read.
    runQuietly(QStringLiteral("cat"), {hmiPath() + "/Large/bin/p.bin"});
    const double large = measure(runs, [] {}, uploadOf(0));
    const double small = measure(runs, [] {}, uploadOf(1));
    const double sha256sum = measure(runs, [] {}, [] {
        runQuietly(QStringLiteral("sha256sum"), {hmiPath() + "/Large/bin/p.bin"});
    });
    const double scriptAlone
        = measure(runs, [] {}, [&] { runToEnd(script.path(), {hmiPath() + "/Small/bin", "p.bin"}); });
    print({{QStringLiteral("SHA-256 inside the upload vs sha256sum"), QStringLiteral("200 MB binary"), large - small,
            sha256sum},
           {QStringLiteral("upload with its log vs the script run alone"), QStringLiteral("6-byte binary"), small,
            scriptAlone}});
}

// The time from a click on Cancel to the waiting box gone: an upload
// script that retries for ever, cancelled after half a second, and the
// extraction of 20 packages, cancelled a tenth of a second in.
void benchCancel(int runs)
{
    QList<double> uploads;
    QList<double> uploadsEnded;
    {
        const ReplacedScript script("#!/bin/sh\nwhile :; do echo retrying...; sleep 0.1; done\n");
        for (int i = 0; i < runs; ++i) {
            resetHmi();
            QDir().mkpath(hmiPath() + "/Panel/bin");
            writeFile(hmiPath() + "/Panel/manifest.xml", manifest(5, 5, 0));
            writeFile(hmiPath() + "/Panel/bin/p.bin", "binary");
            BoxCloser closer;
            const std::unique_ptr<Window> window = startBenchWindow();
            clickProjectRow(*window, 0);
            CancelClicker clicker(500);
            QTest::mouseClick(WindowProbe::uploadButton(*window), Qt::LeftButton);
            uploads.append(clicker.closedAfter);
            uploadsEnded.append(clicker.endedAfter);
        }
    }

    const QString packages = QCoreApplication::applicationDirPath() + QStringLiteral("/BenchPackages");
    makePackages(packages, 20);
    QList<double> extractions;
    QList<double> extractionsEnded;
    for (int i = 0; i < runs; ++i) {
        layOutPackages(packages);
        BoxCloser closer;
        CancelClicker clicker(100);
        startBenchWindow();
        extractions.append(clicker.closedAfter);
        extractionsEnded.append(clicker.endedAfter);
    }
    removeTree(packages);
    out << QStringLiteral("%1 | %2 | %3\n").arg(QStringLiteral("cancelled work (median of %1)").arg(runs), -48)
               .arg(QStringLiteral("click to box gone, ms"), 22)
               .arg(QStringLiteral("click to programs ended and the warning shown, ms"), 50);
    out << QStringLiteral("%1 | %2 | %3\n").arg(QStringLiteral("an upload script retrying for ever"), -48)
               .arg(median(uploads), 22, 'f', 1).arg(median(uploadsEnded), 50, 'f', 1);
    out << QStringLiteral("%1 | %2 | %3\n").arg(QStringLiteral("extraction of 20 packages of 3 MB"), -48)
               .arg(median(extractions), 22, 'f', 1).arg(median(extractionsEnded), 50, 'f', 1);
    out.flush();
}
