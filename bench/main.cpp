// Measures the program against the tools underneath it: each case times the
// program's own code and a floor set by the archiver, the file system or the
// toolkit on the same data in the same run, at one size and at ten times it.

#include "cases.h"

#include "commandline.h"
#include "removetree.h"
#include "trace.h"

#include <QApplication>
#include <QDir>

#include <vector>

int main(int argc, char **argv)
{
    // The program's command line, as upload runs it, on the bench's line.
    if (argc > 2 && QByteArray(argv[1]) == "--child" && QByteArray(argv[2]) == "cli") {
        Trace::step("main", Trace::now());
        std::vector<char *> arguments{argv[0]};
        arguments.insert(arguments.end(), argv + 3, argv + argc);
        int count = int(arguments.size());
        QCoreApplication app(count, arguments.data());
        return CommandLine::run(QCoreApplication::arguments());
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == QLatin1String("--child") && arguments.value(2) == QLatin1String("flood"))
        return childFlood();
    if (arguments.value(1) == QLatin1String("--child") && arguments.value(2) == QLatin1String("pictures"))
        return childPictures();
    if (arguments.value(1) == QLatin1String("--child"))
        return childStartup(arguments.value(2) == QLatin1String("upload"));
    const bool quick = arguments.contains(QStringLiteral("--quick"));
    const int runs = quick ? 1 : 5;
    if (arguments.contains(QStringLiteral("--extraction"))) {
        // Only start-up on packages, at 1, 2, 20 and 500 small, and one
        // large, against both loops: sh scripts/bench --extraction (with
        // taskset -c 0,1 in front of the program for two cores)
        benchFloors(quick ? 1 : 5, !arguments.contains(QStringLiteral("--no-large")));
        benchRunsAtOnce(quick ? 1 : 3);
        removeTree(workDir());
        return 0;
    }
    if (arguments.contains(QStringLiteral("--runs-at-once"))) {
        // Only the extraction at each number of runs at once, on packages
        // made here or on those of a folder (under Wine, where there is no
        // 7zz to make them): sh scripts/bench --runs-at-once [FOLDER]
        const QString store = arguments.value(arguments.indexOf(QStringLiteral("--runs-at-once")) + 1);
        if (store.isEmpty() || store.startsWith(QLatin1String("--")))
            benchRunsAtOnce(quick ? 1 : 3);
        else
            benchRunsAtOnce(QDir(store).absolutePath(), quick ? 1 : 3);
        return 0;
    }
    if (arguments.contains(QStringLiteral("--signatures"))) {
        // Only the extraction with signed packages: sh scripts/bench --signatures
        benchSignatures(quick ? 1 : 5);
        removeTree(workDir());
        return 0;
    }
    if (arguments.contains(QStringLiteral("--upload-log"))) {
        // Only the upload with its log: sh scripts/bench --upload-log
        benchUploadLog(quick ? 1 : 5);
        removeTree(workDir());
        return 0;
    }
    if (arguments.contains(QStringLiteral("--history"))) {
        // Only the upload history: sh scripts/bench --history
        benchHistory(quick ? 1 : 5);
        removeTree(workDir());
        return 0;
    }
    if (arguments.contains(QStringLiteral("--cancel"))) {
        // Only Cancel: sh scripts/bench --cancel
        benchCancel(quick ? 1 : 5);
        removeTree(workDir());
        return 0;
    }
    if (arguments.contains(QStringLiteral("--close"))) {
        // Only Close: sh scripts/bench --close
        print({benchClose(5000, quick ? 1 : 5), benchClose(50000, quick ? 1 : 5)});
        removeTree(workDir());
        return 0;
    }
    if (arguments.contains(QStringLiteral("--long-work"))) {
        // Only the window's life during long work: sh scripts/bench --long-work
        benchLongWork(quick ? 1 : 5);
        removeTree(workDir());
        return 0;
    }
    if (arguments.contains(QStringLiteral("--pictures"))) {
        // Only the pictures: sh scripts/bench --pictures
        print({benchPictures(QStringLiteral("screenshots"), runs), benchPictures(QStringLiteral("photos"), runs)});
        out << "\n";
        benchHostilePictures(quick ? 1 : 3);
        removeTree(workDir());
        return 0;
    }

    QList<Row> rows;
    rows << benchStartup(runs);
    print(rows);
    const Row extractSmall = benchExtraction(2, quick ? 1 : 3);
    const Row extractLarge = benchExtraction(20, quick ? 1 : 3);
    const Row listSmall = benchProjectList(200, runs);
    const Row listLarge = benchProjectList(2000, runs);
    const Row clickSmall = benchClick(500, 5, runs);
    const Row clickLarge = benchClick(5000, 50, runs);
    const Row closeSmall = benchClose(5000, quick ? 1 : 3);
    const Row closeLarge = benchClose(50000, quick ? 1 : 3);
    QString floodPeak;
    rows << extractSmall << extractLarge << benchEncryptedExtraction(2, quick ? 1 : 3) << listSmall
         << listLarge << clickSmall << clickLarge << closeSmall << closeLarge
         << benchFlood(quick ? 1 : 3, &floodPeak) << benchPictures(QStringLiteral("screenshots"), runs)
         << benchPictures(QStringLiteral("photos"), runs);
    out << "\n";
    print(rows);
    out << "\n";
    printGrowth(QStringLiteral("extraction"), extractSmall, extractLarge);
    printGrowth(QStringLiteral("project list"), listSmall, listLarge);
    printGrowth(QStringLiteral("click"), clickSmall, clickLarge);
    printGrowth(QStringLiteral("Close"), closeSmall, closeLarge);
    out << "peak memory of the runner's process while the program printed 500 MB: " << floodPeak << "\n";
    out.flush();
    out << "\n";
    benchHostilePictures(quick ? 1 : 3);
    removeTree(workDir());
    return 0;
}
