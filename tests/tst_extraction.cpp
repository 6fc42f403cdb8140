#include "hmifixture.h"
#include "listingruns.h"
#include "packageextraction.h"
#include "packagechecks.h"
#include "packagelisting.h"
#include "packagestaging.h"
#include "messageboxrecorder.h"
#include "otheruser.h"
#include "processcheck.h"
#include "removetree.h"
#include "windowprobe.h"

#include <QtTest>

#include <algorithm>

namespace {

// The four extraction arguments (the output folder a staging folder in the
// HMI folder), then the switches that have 7-Zip print
// its progress and take the package's name as it is, without wildcards.
QStringList expectedArguments(const HmiFixture &fixture, const QString &package)
{
    return {"x", "-y", fixture.hmiPath() + "/" + package,
            "-o" + QDir::toNativeSeparators(fixture.hmiPath() + "/" + stagingFolder), "-bsp1", "-spd"};
}

QStringList listingArguments(const HmiFixture &fixture, const QString &package)
{
    return {"l", "-slt", "-ba", "-sccUTF-8", fixture.hmiPath() + "/" + package, "-spd"};
}

// The archiver's runs that extracted a package, leaving out the listings.
QList<QStringList> extractionRuns(const QString &record)
{
    QList<QStringList> runs = recordedRuns(record);
    runs.erase(std::remove_if(runs.begin(), runs.end(), [](const QStringList &run) { return run.value(0) != "x"; }),
               runs.end());
    return runs;
}

// Each package with why, "package: reason", as the report lists them.
QStringList findingLines(const QList<PackageFinding> &findings)
{
    QStringList lines;
    for (const PackageFinding &finding : findings)
        lines.append(finding.package + ": " + finding.reason);
    return lines;
}

} // namespace

class ExtractionTest : public QObject
{
    Q_OBJECT

private slots:
    void packagesInNameOrder();
    void packageChangedWhileItIsExtracted_data();
    void packageChangedWhileItIsExtracted();
    void stagingFolderSwappedBeforeTheExtraction();
    void startKilledPartWay_data();
    void startKilledPartWay();
    void onlyPackageFilesAreExtracted();
    void nothingStartedWithoutPackages_data();
    void nothingStartedWithoutPackages();
    void waitingBoxCoversTheRuns();
    void progressIsShownAndKeepsTheRunAlive();
    void failedPackagesAreReported_data();
    void failedPackagesAreReported();
    void cancelledExtraction_data();
    void cancelledExtraction();
    void packagesThatFitOnlyOneAtATime();
    void foldersDifferingOnlyInCase();
    void silentArchiverIsCutOff_data();
    void silentArchiverIsCutOff();
    void overlappingPackagesKeepTheirOrder_data();
    void overlappingPackagesKeepTheirOrder();
    void oneBoxForEveryFinding();
    void runsAtATimeFollowTheCores();
    void missingArchiverIsReported_data();
    void missingArchiverIsReported();
    void extractedProjectsAreListed();
    void listingTellsWhereEntriesLand_data();
    void listingTellsWhereEntriesLand();
    void listingFindsWhatRefusesAPackage();
    void listingFindsNamesThatCannotLandWhole_data();
    void listingFindsNamesThatCannotLandWhole();
    void hardLinkHoldsItsTarget_data();
    void hardLinkHoldsItsTarget();
    void hardLinkComparedToItsEnd_data();
    void hardLinkComparedToItsEnd();
    void oneListingOfManyPackages_data();
    void oneListingOfManyPackages();
    void oneListingRunIsTakenAsItEnded_data();
    void oneListingRunIsTakenAsItEnded();
    void cancelDuringTheOneListingStartsNothingMore();
    void leftoverLargerThanItsPackage();
    void checksInOrder();
};

void ExtractionTest::packagesInNameOrder()
{
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    const QString list = fixture.linePath() + "/list.txt";
    fixture.installStandIn(archiverPath, QStringList{"keep-list " + list} + recordingSteps(record));
    for (const char *name : {"beta.hmi", "Alpha.HMI", "gamma.hmi"})
        fixture.addFile(name, "package");

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());

    // All are listed in one run first, named in a list file in UTF-8. The
    // stand-in's answer is no listing 7-Zip would print, so each package is
    // then listed alone, then extracted; side by side with others.
    const QList<QStringList> runs = recordedRuns(record);
    QCOMPARE(runs.size(), 7);
    QCOMPARE(runs.first().mid(0, 6), (QStringList{"l", "-slt", "-sccUTF-8", "-scsUTF-8", "-an", "-spd"}));
    QVERIFY2(runs.first().value(6).startsWith("-ai@"), qPrintable(runs.first().join(' ')));
    QCOMPARE(runs.first().size(), 7);
    QFile listed(list);
    QVERIFY(listed.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(listed.readAll()),
             QDir::toNativeSeparators(fixture.path("Alpha.HMI") + "\n" + fixture.path("beta.hmi") + "\n"
                                      + fixture.path("gamma.hmi") + "\n"));
    // The list file goes with its run.
    QVERIFY(!QFile::exists(runs.first().value(6).mid(4)));
    for (const char *package : {"Alpha.HMI", "beta.hmi", "gamma.hmi"}) {
        const int listed = runs.indexOf(listingArguments(fixture, package));
        const int extracted = runs.indexOf(expectedArguments(fixture, package));
        QVERIFY2(listed >= 0 && extracted > listed, package);
    }
    QVERIFY(recorder.messages().isEmpty());
    // The packages stay where they are.
    // (and the lock of the program running on the line lies beside them)
    QCOMPARE(HmiFixture::entries(fixture.hmiPath()),
             (QStringList{"Alpha.HMI", "beta.hmi", "gamma.hmi", "upload.lock"}));
}

void ExtractionTest::onlyPackageFilesAreExtracted()
{
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    fixture.installStandIn(archiverPath, recordingSteps(record));
    const QString real = fixture.addFile("real.hmi", "package");
    fixture.addFolder("folder.hmi");
    fixture.addFile(".hidden.hmi", "package");
    fixture.addFile("panel.hmi.bak", "package");
    fixture.addFile("panel.zip", "package");
    fixture.addFile("sub/inner.hmi", "package");
    fixture.addSymLink(real, "link.hmi");

    Window window;
    window.setHmiPath(fixture.hmiPath());
    QCOMPARE(extractionRuns(record), QList<QStringList>{expectedArguments(fixture, "real.hmi")});
}

void ExtractionTest::nothingStartedWithoutPackages_data()
{
    QTest::addColumn<bool>("hmiFolderExists");
    QTest::newRow("empty HMI folder") << true;
    QTest::newRow("missing HMI folder") << false;
}

void ExtractionTest::nothingStartedWithoutPackages()
{
    QFETCH(bool, hmiFolderExists);
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    fixture.installStandIn(archiverPath, recordingSteps(record));
    if (!hmiFolderExists)
        QVERIFY(removeTree(fixture.hmiPath()));

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());
    QVERIFY(!QFile::exists(record));
    QCOMPARE(recorder.boxes().size(), 1);
    QVERIFY(recorder.boxes().first().hiddenAgain);
    QCOMPARE(QFileInfo::exists(fixture.hmiPath()), hmiFolderExists);
}

void ExtractionTest::waitingBoxCoversTheRuns()
{
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    fixture.installStandIn(archiverPath, recordingSteps(record));
    fixture.addFile("a.hmi", "package");
    fixture.addFile("b.hmi", "package");

    MessageBoxRecorder recorder;
    int runsWhenShown = -1;
    int runsWhenHidden = -1;
    recorder.onShown = [&](const ShownBox &) { runsWhenShown = extractionRuns(record).size(); };
    recorder.onHidden = [&](const ShownBox &) { runsWhenHidden = extractionRuns(record).size(); };
    Window window;
    window.setHmiPath(fixture.hmiPath());

    QCOMPARE(recorder.boxes().size(), 1);
    const ShownBox box = recorder.boxes().first();
    QCOMPARE(box.title, QStringLiteral("Select HMI"));
    QCOMPARE(box.text, QStringLiteral("Wait while we prepare files for uploading."));
    // Its one button stops the work.
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Cancel));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QVERIFY(box.modal);
    QVERIFY(box.hiddenAgain);
    QCOMPARE(runsWhenShown, 0);
    QCOMPARE(runsWhenHidden, 2);
}

void ExtractionTest::progressIsShownAndKeepsTheRunAlive()
{
    // Each extraction takes longer than the limit on silence in all, with
    // 7-Zip's percentage moving: it runs to its end, and the waiting box
    // says which package is extracted and how far.
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    QStringList steps{"record " + record};
    for (const char *step : {"progress 20", "sleep 2500", "progress 45", "sleep 2500", "progress 80", "sleep 1000",
                             "output {name}/manifest.xml"})
        steps << QString("[-bsp1] ") + step;
    steps << "[-slt] say Path = {name}/manifest.xml";
    fixture.installStandIn(archiverPath, steps);
    fixture.addFile("a.hmi", "package");
    fixture.addFile("b.hmi", "package");

    MessageBoxRecorder recorder;
    Window window;
    WindowProbe::setRunLimits(window, RunLimits{shortLimit, RunLimits().overall});
    window.setHmiPath(fixture.hmiPath());

    QCOMPARE(extractionRuns(record).size(), 2);
    QVERIFY(recorder.messages().isEmpty());
    QCOMPARE(tableRows(WindowProbe::projectTable(window)), (QList<QStringList>{{"a"}, {"b"}}));
    // How many are done, and what runs.
    const QStringList progress = recorder.boxes().first().progress;
    const QString shown = progress.join(" | ");
    QVERIFY2(progress.first().startsWith("0 of 2 packages done; listing 2 packages"), qPrintable(shown));
    for (const char *part : {"extracting a.hmi: 45 %", "extracting b.hmi: 80 %"})
        QVERIFY2(shown.contains(part), qPrintable(shown));
    QCOMPARE(progress.constLast(), QStringLiteral("2 of 2 packages done"));
}

void ExtractionTest::failedPackagesAreReported_data()
{
    QTest::addColumn<QStringList>("steps");      // the stand-in archiver's, after recording its run
    QTest::addColumn<QStringList>("packages");
    QTest::addColumn<QString>("text");           // the one warning
    QTest::addColumn<QList<QStringList>>("projects");
    QTest::addColumn<QStringList>("entries");    // the HMI folder afterwards; empty: not looked at

    // Fails for the packages whose name starts with "bad", after writing a
    // partial project as a cut-off extraction would: what they wrote stays
    // in their staging folders, which go, and none of it is listed.
    QTest::newRow("partial projects are not put in place")
        << QStringList{"[/bad][-bsp1] output Partial/manifest.xml", "[/Bad][-bsp1] output Partial/manifest.xml",
                       "[/bad][-bsp1] say ERROR: Data Error : Partial/manifest.xml",
                       "[/Bad][-bsp1] say ERROR: Partial/big.bin : No space left on device",
                       "[/bad][-bsp1] exit 2", "[/Bad][-bsp1] exit 2"}
        << QStringList{"alpha.hmi", "bad-one.hmi", "Bad-two.hmi", "zeta.hmi"}
        << "These packages could not be extracted completely; their projects may be missing or incomplete:\n\n"
           "bad-one.hmi: damaged or incomplete\nBad-two.hmi: no space left on the disk"
        << QList<QStringList>()
        << QStringList{"Bad-two.hmi", "alpha.hmi", "bad-one.hmi", "upload.lock", "zeta.hmi"};
    // Packages in folders of their own; the first, slowest one fails, and
    // so does the third: the others are extracted all the same.
    QTest::newRow("the first and slowest fails")
        << QStringList{"[-slt] say Path = {name}/manifest.xml", "[a.hmi][-bsp1] sleep 800",
                       "[a.hmi][-bsp1] say ERROR: Data Error", "[a.hmi][-bsp1] exit 2",
                       "[c.hmi][-bsp1] say ERROR: No space left", "[c.hmi][-bsp1] exit 2",
                       "[-bsp1] output {name}/manifest.xml"}
        << QStringList{"a.hmi", "b.hmi", "c.hmi", "d.hmi"}
        << "These packages could not be extracted completely; their projects may be missing or incomplete:\n\n"
           "a.hmi: damaged or incomplete\nc.hmi: no space left on the disk"
        << QList<QStringList>{{"b"}, {"d"}} << QStringList();
    // What 7-Zip says it did not write, in its own words: a few of its
    // lines, and how many more; a name too long for the disk as the
    // listing's own check says it.
    const QString error = "[b.hmi][-bsp1] say ERROR: Cannot open output file : errno=20 : Not a directory : b/d%1/x";
    QTest::newRow("what 7-Zip did not write")
        << QStringList{"[-slt] say Path = {name}/manifest.xml", "[-bsp1] output {name}/manifest.xml",
                       "[a.hmi][-bsp1] say ERROR: Dangerous link path was ignored : a/l1 : ../../x",
                       "[a.hmi][-bsp1] say ERROR: Dangerous link path was ignored : a/l2 : ../../x",
                       "[a.hmi][-bsp1] say ERROR: Dangerous link path was ignored : a/l3 : ../../x",
                       "[a.hmi][-bsp1] exit 2", error.arg(1), error.arg(2), error.arg(3), error.arg(4),
                       "[b.hmi][-bsp1] exit 2",
                       "[c.hmi][-bsp1] say ERROR: Cannot open output file : errno=36 : File name too long : c/long",
                       "[c.hmi][-bsp1] exit 2"}
        << QStringList{"a.hmi", "b.hmi", "c.hmi", "d.hmi"}
        << "These packages could not be extracted completely; their projects may be missing or incomplete:\n\n"
           "a.hmi: 7-Zip did not write a link it calls dangerous: a/l1 : ../../x, a/l2 : ../../x, a/l3 : ../../x\n"
           "b.hmi: 7-Zip did not write all of it: Cannot open output file : errno=20 : Not a directory : b/d1/x, "
           "Cannot open output file : errno=20 : Not a directory : b/d2/x, Cannot open output file : errno=20 : Not a "
           "directory : b/d3/x and 1 more\n"
           "c.hmi: it holds a name longer than any file system takes"
        << QList<QStringList>{{"d"}} << QStringList();
}

// A package that fails stops no other run; the one warning, shown once the
// waiting box has gone, names each failed package in name order with a
// reason in a few words, and its details tell how each run ended. Nothing
// is removed.
void ExtractionTest::failedPackagesAreReported()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, packages);
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, projects);
    QFETCH(QStringList, entries);
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    fixture.installStandIn(archiverPath, QStringList{"record " + record} + steps);
    for (const QString &name : packages)
        fixture.addFile(name, "package");

    MessageBoxRecorder recorder;
    bool waitingHiddenFirst = false;
    recorder.onShown = [&](const ShownBox &box) {
        if (!box.isWaitingBox())
            waitingHiddenFirst = recorder.boxes().first().hiddenAgain;
    };
    Window window;
    window.setHmiPath(fixture.hmiPath());

    QCOMPARE(extractionRuns(record).size(), packages.size());
    QCOMPARE(tableRows(WindowProbe::projectTable(window)), projects);
    const QList<ShownBox> messages = recorder.messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QStringLiteral("Select HMI"));
    QCOMPARE(messages.first().icon, QMessageBox::Warning);
    QCOMPARE(messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(messages.first().text, text);
    QVERIFY(waitingHiddenFirst);
    // Each failed package with how its run ended, in name order.
    const QString details = messages.first().details;
    const QStringList failed = text.section("\n\n", 1).split('\n');
    QVERIFY2(details.startsWith(failed.first().section(':', 0, 0) + "\nStarted: "), qPrintable(details));
    int at = -1;
    for (const QString &line : failed) {
        const int next = details.indexOf(line.section(':', 0, 0) + "\nStarted: ");
        QVERIFY2(next > at, qPrintable(details));
        at = next;
    }
    QCOMPARE(details.count("Ended: ran to exit code 2"), failed.size());
    if (!entries.isEmpty())
        QCOMPARE(HmiFixture::entries(fixture.hmiPath()), entries);
}

// Four packages, all but the first slow; the technician cancels once the
// first is extracted. No run starts after that, those going on are
// ended, and the box says which packages were ended part-way and which
// were not extracted.
void ExtractionTest::cancelledExtraction_data()
{
    QTest::addColumn<bool>("escapeAgain"); // Escape pressed again 200 ms after the warning shows
    QTest::newRow("Cancel") << false;
    QTest::newRow("Cancel, then Escape 200 ms later") << true;
}

void ExtractionTest::cancelledExtraction()
{
    QFETCH(bool, escapeAgain);
    HmiFixture fixture;
    const QString pids = fixture.linePath() + "/pids.txt";
    // With two runs at once the order is fixed, however busy the machine:
    // b's listing ends once a's extraction runs, so that c's listing does
    // not take b's place, and a's extraction once b's runs, so that the
    // cancel finds b part-way.
    const bool sideBySide = PackageExtraction::defaultParallelRuns() >= 2;
    const QString aExtracting = fixture.linePath() + "/a-extracting.txt";
    const QString bExtracting = fixture.linePath() + "/b-extracting.txt";
    QStringList steps{"pid " + pids, "[-slt] say Path = {name}/manifest.xml", "[c.hmi][-slt] sleep 30000",
                      "[d.hmi][-slt] sleep 30000"};
    if (sideBySide)
        steps << "[b.hmi][-slt] await " + aExtracting << "[a.hmi][-bsp1] pid " + aExtracting
              << "[b.hmi][-bsp1] pid " + bExtracting << "[a.hmi][-bsp1] await " + bExtracting;
    steps << "[b.hmi][-bsp1] sleep 30000" << "[-bsp1] output {name}/manifest.xml";
    fixture.installStandIn(archiverPath, steps);
    for (const char *name : {"a.hmi", "b.hmi", "c.hmi", "d.hmi"})
        fixture.addFile(name, "package");

    MessageBoxRecorder recorder;
    QTimer cancelWhenADone;
    bool cancelled = false;
    QElapsedTimer sinceCancel;
    connect(&cancelWhenADone, &QTimer::timeout, this, [&] {
        QMessageBox *box = recorder.visibleWaitingBox();
        // Done: its run has ended, as the waiting box says.
        if (cancelled || !box || !box->informativeText().startsWith("1 of 4 packages done"))
            return;
        cancelled = true;
        sinceCancel.start();
        QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
    });
    cancelWhenADone.start(20);
    // A key meant for the waiting box does not answer the warning that
    // follows it: the recorder answers it after a second.
    QElapsedTimer sinceWarning;
    qint64 stayed = -1;
    qint64 pressedAfter = -1;
    if (escapeAgain) {
        recorder.answerAfter = 1000;
        recorder.onShown = [&](const ShownBox &box) {
            if (box.isWaitingBox())
                return;
            sinceWarning.start();
            QTimer::singleShot(200, Qt::PreciseTimer, this, [&] {
                pressedAfter = sinceWarning.elapsed();
                if (QWidget *warning = QApplication::activeModalWidget())
                    QTest::keyClick(warning->windowHandle(), Qt::Key_Escape);
            });
        };
        recorder.onHidden = [&](const ShownBox &box) {
            if (!box.isWaitingBox())
                stayed = sinceWarning.elapsed();
        };
    }
    Window window;
    window.setHmiPath(fixture.hmiPath());
    QVERIFY(cancelled);
    // The runs going on end at once, not when they would have ended.
    QVERIFY2(sinceCancel.elapsed() < 10000 + qMax<qint64>(0, stayed),
             qPrintable(QString::number(sinceCancel.elapsed())));
    if (escapeAgain) {
        if (pressedAfter >= 450)
            QSKIP("the machine was too busy to press Escape again within 450 ms of the warning");
        // Windows' timers (and Wine's) go by the system's tick of about
        // 16 ms and may come that much early.
        QVERIFY2(pressedAfter >= 180 && stayed >= 1000,
                 qPrintable(QString("pressed after %1 ms, stayed %2 ms").arg(pressedAfter).arg(stayed)));
    }

    QCOMPARE(tableRows(WindowProbe::projectTable(window)), QList<QStringList>{{"a"}});
    QCOMPARE(recorder.messages().size(), 1);
    const QString text = recorder.messages().first().text;
    // b was extracting beside a; on one core it may still have been listed.
    const QString partWay = "These packages could not be extracted completely; their projects may be missing or "
                            "incomplete:\n\nb.hmi: ended part-way by the cancel\n\n";
    const QString notExtracted = "The extraction was cancelled; these packages were not extracted:\n\n";
    if (PackageExtraction::defaultParallelRuns() >= 2)
        QCOMPARE(text, partWay + notExtracted + "c.hmi\nd.hmi");
    else
        QVERIFY2(text == partWay + notExtracted + "c.hmi\nd.hmi" || text == notExtracted + "b.hmi\nc.hmi\nd.hmi",
                 qPrintable(text));
    // No 7-Zip run is left.
    QFile started(pids);
    QVERIFY(started.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = started.readAll().trimmed().split('\n');
    QVERIFY(lines.size() >= 3);
    for (const QByteArray &pid : lines)
        QVERIFY2(!isProcessRunning(pid.toLongLong()), pid.constData());
}

// Two packages that each fit on the disk alone, but not together: the
// space the first will take is counted off before the second is checked.
void ExtractionTest::packagesThatFitOnlyOneAtATime()
{
    HmiFixture fixture;
    fixture.installStandIn(archiverPath, {"[-slt] say Path = {name}/big.bin", "[-slt] say Size = 60000000",
                                          "[-slt] say", "[-slt] say Path = {name}/manifest.xml",
                                          "[-bsp1] output {name}/manifest.xml"});
    fixture.addFile("a.hmi", "package");
    fixture.addFile("b.hmi", "package");

    MessageBoxRecorder recorder;
    Window window;
    WindowProbe::setDiskSpace(window, [](const QString &) {
        DiskSpace space;
        space.bytesAvailable = PackageChecks::freeSpaceMargin + 100 * 1000 * 1000;
        space.blockSize = 4096;
        return space;
    });
    window.setHmiPath(fixture.hmiPath());

    QCOMPARE(tableRows(WindowProbe::projectTable(window)), QList<QStringList>{{"a"}});
    QCOMPARE(recorder.messages().size(), 1);
    QCOMPARE(recorder.messages().first().text,
             QStringLiteral("These packages were not extracted:\n\nb.hmi: it needs 60.0 MB on the disk unpacked, and "
                            "140.0 MB are free (100.0 MB are kept free)"));
}

// Conveyor and conveyor: one folder on Windows, where the later package
// waits for the earlier and wins; two folders on Linux.
void ExtractionTest::foldersDifferingOnlyInCase()
{
    HmiFixture fixture;
    fixture.installStandIn(archiverPath, {"[a.hmi][-slt] say Path = Conveyor/file", "[b.hmi][-slt] say Path = conveyor/file",
                                          "[-slt] say Size = 1",
                                          "[a.hmi][-bsp1] sleep 600", "[a.hmi][-bsp1] write Conveyor/file a",
                                          "[b.hmi][-bsp1] write conveyor/file b"});
    fixture.addFile("a.hmi", "package");
    fixture.addFile("b.hmi", "package");

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());

    const auto read = [&](const QString &path) {
        QFile file(fixture.path(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    };
#ifdef Q_OS_WIN
    QCOMPARE(read("Conveyor/file"), QByteArray("b"));
    QCOMPARE(recorder.messages().size(), 1);
    QVERIFY2(recorder.messages().first().text.endsWith("onveyor: a.hmi, b.hmi"),
             qPrintable(recorder.messages().first().text));
#else
    QCOMPARE(read("Conveyor/file"), QByteArray("a"));
    QCOMPARE(read("conveyor/file"), QByteArray("b"));
    QVERIFY(recorder.messages().isEmpty());
#endif
}

void ExtractionTest::silentArchiverIsCutOff_data()
{
    QTest::addColumn<QString>("silentIn"); // the switch of the run that goes silent
    QTest::addColumn<int>("silence");      // the limit, in ms
    QTest::addColumn<QString>("told");

    QTest::newRow("listing") << "-slt" << shortLimit
                             << "These packages were not extracted:\n\nslow.hmi: cut off after 5 seconds without any "
                                "output";
    QTest::newRow("extracting") << "-bsp1" << shortLimit
                                << "These packages could not be extracted completely; their projects may be missing "
                                   "or incomplete:\n\nslow.hmi: cut off after 5 seconds without any output";
    QTest::newRow("listing, at the real limit")
        << "-slt" << RunLimits().silence
        << "These packages were not extracted:\n\nslow.hmi: cut off after 10 seconds without any output";
}

// A package on a share that stopped answering: 7-Zip says nothing more.
// It is told as cut off at its limit, never as crashed, and the other
// package is extracted.
void ExtractionTest::silentArchiverIsCutOff()
{
    QFETCH(QString, silentIn);
    QFETCH(int, silence);
    QFETCH(QString, told);
    HmiFixture fixture;
    fixture.installStandIn(archiverPath, {"[-slt] say Path = {name}/manifest.xml",
                                          QString("[slow.hmi][%1] say Extracting archive").arg(silentIn),
                                          QString("[slow.hmi][%1] sleep 30000").arg(silentIn),
                                          "[-bsp1] output {name}/manifest.xml"});
    fixture.addFile("fine.hmi", "package");
    fixture.addFile("slow.hmi", "package");

    MessageBoxRecorder recorder;
    Window window;
    if (silence != RunLimits().silence)
        WindowProbe::setRunLimits(window, RunLimits{silence, RunLimits().overall});
    window.setHmiPath(fixture.hmiPath());

    QCOMPARE(recorder.messages().size(), 1);
    const ShownBox box = recorder.messages().first();
    QCOMPARE(box.text, told);
    QVERIFY2(box.details.startsWith("slow.hmi\nStarted: "), qPrintable(box.details));
    QVERIFY2(box.details.contains("\nEnded: " + told.section(": ", -1) + "\n"), qPrintable(box.details));
    QVERIFY2(!box.details.contains("crash", Qt::CaseInsensitive), qPrintable(box.details));
    QVERIFY(tableRows(WindowProbe::projectTable(window)).contains(QStringList{"fine"}));
}

// What the stand-in's stamp steps noted, every run's lines, in time order.
QList<QByteArray> stampedLines(const QString &file)
{
    QList<QByteArray> lines;
    const QFileInfo info(file);
    for (const QFileInfo &part : QDir(info.absolutePath()).entryInfoList({info.fileName() + ".*"}, QDir::Files)) {
        QFile stamps(part.absoluteFilePath());
        if (stamps.open(QIODevice::ReadOnly))
            lines += stamps.readAll().trimmed().split('\n');
    }
    std::stable_sort(lines.begin(), lines.end(), [](const QByteArray &a, const QByteArray &b) {
        return a.split(' ').value(0).toLongLong() < b.split(' ').value(0).toLongLong();
    });
    return lines;
}

void ExtractionTest::overlappingPackagesKeepTheirOrder_data()
{
    QTest::addColumn<QStringList>("steps"); // the stand-in archiver's, between recording and stamping
    QTest::addColumn<QStringList>("files"); // "path=content" afterwards
    QTest::addColumn<QString>("merged");    // the end of the warning

    // Each package writes its name into Shared/file, the earlier ones slower.
    QTest::newRow("three on one file")
        << QStringList{"[-slt] say Path = Shared/file", "[-slt] say Size = 1", "[a.hmi][-bsp1] sleep 600",
                       "[b.hmi][-bsp1] sleep 300", "[-bsp1] write Shared/file {name}"}
        << QStringList{"Shared/file=c"} << "\n\nShared: a.hmi, b.hmi, c.hmi";
    // a (slow) writes A, b writes A and B, c writes B: c waits for b, which
    // waits for a, though b has not started when c could.
    QTest::newRow("a chain: a, a and b, b")
        << QStringList{"[a.hmi][-slt] say Path = A/file", "[b.hmi][-slt] say Path = A/file", "[-slt] say Size = 1",
                       "[b.hmi][-slt] say ", "[b.hmi][-slt] say Path = B/file", "[c.hmi][-slt] say Path = B/file",
                       "[-slt] say Size = 1",
                       "[a.hmi][-bsp1] sleep 600", "[a.hmi][-bsp1] write A/file a", "[b.hmi][-bsp1] write A/file b",
                       "[b.hmi][-bsp1] write B/file b", "[c.hmi][-bsp1] write B/file c"}
        << QStringList{"A/file=b", "B/file=c"} << "\n\nA: a.hmi, b.hmi\nB: b.hmi, c.hmi";
}

void ExtractionTest::overlappingPackagesKeepTheirOrder()
{
    // Run after run, the package named last is extracted last where they
    // overlap, however fast each one is.
    QFETCH(QStringList, steps);
    QFETCH(QStringList, files);
    QFETCH(QString, merged);
    for (int round = 0; round < 3; ++round) {
        HmiFixture fixture;
        const QString record = fixture.linePath() + "/record.txt";
        fixture.installStandIn(archiverPath, QStringList{"record " + record} + steps
                                                 + QStringList{"[-bsp1] stamp " + record + ".stamps extracted"});
        for (const char *name : {"a.hmi", "b.hmi", "c.hmi"})
            fixture.addFile(name, "package");

        MessageBoxRecorder recorder;
        Window window;
        window.setHmiPath(fixture.hmiPath());

        for (const QString &file : files) {
            QFile written(fixture.path(file.section('=', 0, 0)));
            QVERIFY(written.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(written.readAll()), file.section('=', 1));
        }
        QStringList order;
        for (const QByteArray &line : stampedLines(record + ".stamps"))
            order.append(QString::fromUtf8(line.split(' ').value(2)));
        QCOMPARE(order, (QStringList{"a", "b", "c"}));
        QCOMPARE(recorder.messages().size(), 1);
        QVERIFY2(recorder.messages().first().text.endsWith(merged), qPrintable(recorder.messages().first().text));
    }
}

void ExtractionTest::oneBoxForEveryFinding()
{
    // A package that fails, one that is refused and two that make up one
    // project: one box, its sections in this order.
    HmiFixture fixture;
    fixture.installStandIn(archiverPath, {"[a.hmi][-slt] say Path = A/manifest.xml",
                                          "[b.hmi][-slt] say Path = loose.txt",
                                          "[c.hmi][-slt] say Path = Shared/c.txt",
                                          "[d.hmi][-slt] say Path = Shared/d.txt",
                                          "[a.hmi][-bsp1] say ERROR: Data Error", "[a.hmi][-bsp1] exit 2"});
    for (const char *name : {"a.hmi", "b.hmi", "c.hmi", "d.hmi"})
        fixture.addFile(name, "package");

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());
    QCOMPARE(recorder.messages().size(), 1);
    QCOMPARE(recorder.messages().first().text,
             QStringLiteral("These packages could not be extracted completely; their projects may be missing or "
                            "incomplete:\n\na.hmi: damaged or incomplete\n\n"
                            "These packages were not extracted:\n\nb.hmi: it would put files directly into the HMI "
                            "folder (loose.txt)\n\n"
                            "These project folders are each made of more than one package; where the packages "
                            "overlap, the one named last was extracted last and its files were kept:\n\n"
                            "Shared: c.hmi, d.hmi"));
}

void ExtractionTest::runsAtATimeFollowTheCores()
{
    // Each run notes when it starts and ends; no more run at once than
    // the program allows, and as many where there are enough packages.
    // Each extraction waits until as many as may run at once have come
    // (however slowly the machine starts them), so that they overlap;
    // two packages more than that show a run past the limit. As many as
    // the machine has cores, at most 16 (docs/benchmarks.md).
    const int expected = qBound(1, QThread::idealThreadCount(), 16);
    const int count = expected + 2;
    HmiFixture fixture;
    const QString stamps = fixture.linePath() + "/stamps.txt";
    const QString gathered = fixture.linePath() + "/gathered.txt";
    fixture.installStandIn(archiverPath, {"stamp " + stamps + " start", "[-slt] say Path = {name}/manifest.xml",
                                          QString("[-bsp1] gather %1 %2").arg(gathered).arg(expected),
                                          "[-bsp1] output {name}/manifest.xml", "stamp " + stamps + " end"});
    for (int i = 0; i < count; ++i)
        fixture.addFile(QString("p%1.hmi").arg(i, 2, 10, QChar('0')), "package");

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());
    QCOMPARE(WindowProbe::projectTable(window)->rowCount(), count);
    QVERIFY(recorder.messages().isEmpty());

    QList<QPair<qint64, int>> events; // time, +1 for a start and -1 for an end
    for (const QByteArray &line : stampedLines(stamps)) {
        const QList<QByteArray> fields = line.split(' ');
        events.append(qMakePair(fields.value(0).toLongLong(), fields.value(1) == "start" ? 1 : -1));
    }
    // The listing of all (its share of them in each of a few runs), then
    // a listing and an extraction each.
    QCOMPARE(events.size(), 2 * (ListingRuns::runsFor(count, expected) + 2 * count));
    // Ends before starts at the same moment: a run that ended made room.
    std::sort(events.begin(), events.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    int atOnce = 0;
    int most = 0;
    for (const auto &event : events) {
        atOnce += event.second;
        most = qMax(most, atOnce);
    }
    QCOMPARE(most, expected);
}

void ExtractionTest::packageChangedWhileItIsExtracted_data()
{
    QTest::addColumn<QString>("change");
    // Another user moves another package over z.hmi between its listing
    // and its extraction: the stand-in does so just before 7-Zip starts.
    QTest::newRow("replaced by one with a file at its top") << "top-level file";
    QTest::newRow("replaced by another project's package, cut short") << "cut";
    // 7-Zip writes what the listing did not name, the package as listed:
    // the reason says what 7-Zip did, not that the package changed.
    QTest::newRow("extracted other than listed") << "other than listed";
    // Its binary is 9 bytes as listed; 7-Zip writes 4.
    QTest::newRow("extracted shorter than listed") << "shorter";
}

// What is put in place is what the package held when it was listed. On
// Windows the program holds the package from its listing to its
// extraction's end: the move is refused, and the package is extracted as
// listed. Linux cannot hold a file so: 7-Zip reads the file the program
// holds open, the package is then found replaced, and none of it is put
// in place.
void ExtractionTest::packageChangedWhileItIsExtracted()
{
    QFETCH(QString, change);
    HmiFixture fixture;
    QTemporaryDir staging;
    const auto write = [&](const QString &path, const QByteArray &bytes) {
        QDir().mkpath(QFileInfo(staging.filePath(path)).absolutePath());
        QFile file(staging.filePath(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // On one line, as the stand-in writes it.
    const QByteArray manifest = HmiFixture::minimalManifest().simplified();
    write("z/Z/manifest.xml", manifest);
    write("z/Z/bin/panel.bin", "as listed");
    QVERIFY(makePackage(fixture.path("z.hmi"), staging.filePath("z"), {"Z"}));
    const QString other = fixture.linePath() + "/other.hmi";
    if (change == "top-level file") {
        write("o/Z/manifest.xml", HmiFixture::minimalManifest());
        write("o/Z/bin/panel.bin", "as listed");
        write("o/evil.txt", "evil");
        QVERIFY(makePackage(other, staging.filePath("o"), {"Z", "evil.txt"}));
    } else if (change == "cut") {
        write("c/Other/manifest.xml", HmiFixture::minimalManifest());
        write("c/Other/bin/other.bin", QByteArray(300000, 'o'));
        QVERIFY(makePackage(other, staging.filePath("c"), {"Other"}));
        QFile cut(other);
        QVERIFY(cut.resize(cut.size() / 2));
    }
    const QString real = QFileInfo(archiverPath).path() + "/7z-real.exe";
    fixture.removeAppFile(real);
    QVERIFY(QFile::copy(HmiFixture::appDir() + "/" + archiverPath, HmiFixture::appDir() + "/" + real));
    QStringList steps;
    if (change == "other than listed")
        steps << "[-bsp1] write evil.txt evil";
    else if (change == "shorter")
        steps << "[-bsp1] write Z/manifest.xml " + QString::fromUtf8(manifest) << "[-bsp1] write Z/bin/panel.bin part"
              << "[-bsp1] exit 0";
    else
        steps << "[-bsp1] replace " + other + " => " + fixture.path("z.hmi");
    steps << "run " + HmiFixture::appDir() + "/" + real;
    fixture.installStandIn(archiverPath, steps);

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());
    QVERIFY(!QFileInfo::exists(fixture.path("evil.txt")));
    QVERIFY(!QFileInfo::exists(fixture.path("Other")));
    QVERIFY(PackageStaging::leftovers(fixture.hmiPath()).isEmpty());
    QString told;
#ifdef Q_OS_WIN
    if (change != "other than listed" && change != "shorter") {
        QCOMPARE(tableRows(WindowProbe::projectTable(window)), QList<QStringList>{{"Z"}});
        QVERIFY(recorder.messages().isEmpty());
        QVERIFY(QFileInfo::exists(other));
        QFile binary(fixture.path("Z/bin/panel.bin"));
        QVERIFY(binary.open(QIODevice::ReadOnly));
        QCOMPARE(binary.readAll(), QByteArray("as listed"));
        return;
    }
#endif
    if (change == "cut" || change == "top-level file")
        told = "These packages were not extracted:\n\nz.hmi: it changed while it was extracted (the package file was "
               "replaced)";
    else if (change == "shorter")
        told = "These packages were not extracted:\n\nz.hmi: 7-Zip wrote other than its listing says (Z/bin/panel.bin "
               "holds 4 bytes, its listing says 9)";
    else
        told = "These packages were not extracted:\n\nz.hmi: 7-Zip wrote other than its listing says (evil.txt is not "
               "in its listing)";
    QCOMPARE(tableRows(WindowProbe::projectTable(window)), QList<QStringList>());
    QCOMPARE(recorder.messages().size(), 1);
    QCOMPARE(recorder.messages().first().text, told);
}

// Another local user, on a line every user may write, renames this
// start's staging folder aside just before 7-Zip writes into it and puts
// a folder of their own in its place, with a file planted where the
// package's project will be. 7-Zip writes into the folder the program
// made and holds, and only the package's own files are placed.
void ExtractionTest::stagingFolderSwappedBeforeTheExtraction()
{
#ifndef Q_OS_WIN
    if (!canRunAsAnotherUser())
        QSKIP("needs root, to act as another user");
#endif
    HmiFixture fixture;
    SharedLine line;
    QVERIFY(line.isValid());
    QTemporaryDir staging;
    QVERIFY(QDir(staging.path()).mkpath("Z/bin"));
    QFile manifest(staging.filePath("Z/manifest.xml"));
    QVERIFY(manifest.open(QIODevice::WriteOnly));
    manifest.write(HmiFixture::minimalManifest());
    manifest.close();
    QVERIFY(makePackage(line.path("z.hmi"), staging.path(), {"Z"}));
    const QString real = QFileInfo(archiverPath).path() + "/7z-real.exe";
    fixture.removeAppFile(real);
    QVERIFY(QFile::copy(HmiFixture::appDir() + "/" + archiverPath, HmiFixture::appDir() + "/" + real));
    fixture.installStandIn(archiverPath, {"[-bsp1] nobody: replace {staging} => " + line.path("aside"),
                                          "[-bsp1] nobody: mkdir {staging}/0/Z",
                                          "[-bsp1] nobody: copy " + line.path("z.hmi") + " {staging}/0/Z/planted.bin",
                                          "run " + HmiFixture::appDir() + "/" + real});

    MessageBoxRecorder recorder;
    QScopedPointer<Window> window(new Window);
    window->setHmiPath(line.hmiPath());
#ifdef Q_OS_WIN
    // The rename is refused, but the staging folder has the line's rights,
    // which let every user write there: the file planted inside is found
    // by the compare with the listing, and nothing of the package placed.
    QVERIFY(!QFileInfo::exists(line.path("aside")));
    QCOMPARE(recorder.messages().size(), 1);
    QCOMPARE(recorder.messages().first().text,
             QStringLiteral("These packages were not extracted:\n\nz.hmi: 7-Zip wrote other than its listing says "
                            "(Z/planted.bin is not in its listing)"));
    QCOMPARE(tableRows(WindowProbe::projectTable(*window)), QList<QStringList>());
#else
    QVERIFY(QFileInfo::exists(line.path("aside")));
    QVERIFY2(recorder.messages().isEmpty(), qPrintable(recorder.messages().value(0).text));
    QCOMPARE(tableRows(WindowProbe::projectTable(*window)), QList<QStringList>{{"Z"}});
    QCOMPARE(HmiFixture::entries(line.path("Z")), (QStringList{"bin", "manifest.xml"}));
#endif
}

void ExtractionTest::startKilledPartWay_data()
{
    QTest::addColumn<QString>("then"); // what lies in the package's place at the next start
    QTest::newRow("the package removed") << "removed";
    QTest::newRow("the package put back cut short") << "cut";
}

// The program is killed (SIGKILL, on Windows TerminateProcess) while
// 7-Zip writes a project: nothing of it looks like a project, at once or
// at the next start, whatever lies in the package's place then. The
// program runs in an application folder of its own, with a stand-in for
// 7-Zip that stops half-way through the project.
void ExtractionTest::startKilledPartWay()
{
    QFETCH(QString, then);
    QTemporaryDir appDir(HmiFixture::appDir() + "/killed-XXXXXX");
    QVERIFY(appDir.isValid());
    const QString program = appDir.filePath(QFileInfo(UPLOAD_EXECUTABLE).fileName());
    QVERIFY(QFile::copy(UPLOAD_EXECUTABLE, program));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString hmi = appDir.filePath("Line4/Hmi");
    QVERIFY(QDir().mkpath(hmi));
    const QString pid = appDir.filePath("archiver.pid");
    const QByteArray manifest = HmiFixture::minimalManifest().simplified();
    writeStandIn(appDir.filePath(archiverPath),
                 {"[-slt] say Path = Big/manifest.xml", QString("[-slt] say Size = %1").arg(manifest.size()),
                  "[-slt] say", "[-slt] say Path = Big/bin/panel.bin", "[-slt] say Size = 100000000",
                  "[-bsp1] write Big/manifest.xml " + QString::fromUtf8(manifest), "[-bsp1] write Big/bin/panel.bin part",
                  "[-bsp1] pid " + pid, "[-bsp1] sleep 60000"});
    QFile package(hmi + "/Big.hmi");
    QVERIFY(package.open(QIODevice::WriteOnly));
    package.write("package");
    package.close();

    QProcess upload;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    upload.setProcessEnvironment(environment);
    upload.start(program, {"Line4"});
    QVERIFY(upload.waitForStarted());
    // Once 7-Zip is half-way through the project, the program is killed,
    // and 7-Zip with it.
    QTRY_VERIFY_WITH_TIMEOUT(processIdIn(pid) > 0, 60000);
    upload.kill();
    QVERIFY(upload.waitForFinished(30000));
    QTRY_VERIFY_WITH_TIMEOUT(!isProcessRunning(processIdIn(pid)), 30000);
    QVERIFY(!QFileInfo::exists(hmi + "/Big"));
    QCOMPARE(PackageStaging::leftovers(hmi).size(), 1);

    QFile::remove(hmi + "/Big.hmi");
    if (then == "cut") {
        QTemporaryDir staging;
        QDir().mkpath(staging.filePath("Big/bin"));
        QFile manifestFile(staging.filePath("Big/manifest.xml"));
        QVERIFY(manifestFile.open(QIODevice::WriteOnly));
        manifestFile.write(HmiFixture::minimalManifest());
        manifestFile.close();
        QFile binary(staging.filePath("Big/bin/panel.bin"));
        QVERIFY(binary.open(QIODevice::WriteOnly));
        binary.write(QByteArray(300000, 'b'));
        binary.close();
        QVERIFY(makePackage(hmi + "/Big.hmi", staging.path(), {"Big"}));
        QFile cut(hmi + "/Big.hmi");
        QVERIFY(cut.resize(cut.size() / 2));
    }
    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(hmi);
    QCOMPARE(tableRows(WindowProbe::projectTable(window)), QList<QStringList>());
    QVERIFY(!QFileInfo::exists(hmi + "/Big"));
    QVERIFY(PackageStaging::leftovers(hmi).isEmpty());
    if (then == "cut") {
        QCOMPARE(recorder.messages().size(), 1);
        QCOMPARE(recorder.messages().first().text,
                 QStringLiteral("These packages were not extracted:\n\nBig.hmi: damaged or incomplete"));
    } else {
        QVERIFY(recorder.messages().isEmpty());
    }
}

void ExtractionTest::missingArchiverIsReported_data()
{
    QTest::addColumn<bool>("afterListing"); // 7-Zip goes between the listing and the extraction
    QTest::newRow("missing from the start") << false;
#ifndef Q_OS_WIN
    // Windows keeps a running program's file in place.
    QTest::newRow("gone after the listing") << true;
#endif
}

// 7-Zip that cannot be started touched nothing: the package is reported
// among those not extracted, with the reason, and no project of it is
// offered; a project from before stays.
void ExtractionTest::missingArchiverIsReported()
{
    QFETCH(bool, afterListing);
    HmiFixture fixture;
    if (afterListing) {
        const QString notAProgram = fixture.linePath() + "/not-a-program";
        QFile text(notAProgram);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("text");
        text.close();
        fixture.installStandIn(archiverPath, {"[-slt] say Path = panel/manifest.xml",
                                              "[-slt] replace " + notAProgram + " => " + HmiFixture::appDir() + "/"
                                                  + archiverPath});
    } else {
        fixture.removeAppFile(archiverPath);
    }
    fixture.addFile("panel.hmi", "package");
    fixture.addProject("Existing");

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());
    QCOMPARE(recorder.messages().size(), 1);
    QVERIFY2(recorder.messages().first().text.startsWith(
                 "These packages were not extracted:\n\npanel.hmi: 7-Zip could not be started ("),
             qPrintable(recorder.messages().first().text));
    QVERIFY(recorder.messages().first().details.contains("\nEnded: could not start: "));
    QCOMPARE(tableRows(WindowProbe::projectTable(window)), QList<QStringList>{{"Existing"}});
}

void ExtractionTest::extractedProjectsAreListed()
{
    HmiFixture fixture;
    // A stand-in that unpacks "<name>.hmi" into the project folder <name>.
    fixture.installStandIn(archiverPath, {"[-slt] say Path = {name}/manifest.xml", "output {name}/manifest.xml"});
    fixture.addFile("Press.hmi", "package");
    fixture.addFile("conveyor.hmi", "package");

    Window window;
    window.setHmiPath(fixture.hmiPath());
    QCOMPARE(tableRows(WindowProbe::projectTable(window)), (QList<QStringList>{{"conveyor"}, {"Press"}}));
}

void ExtractionTest::listingTellsWhereEntriesLand_data()
{
    QTest::addColumn<QByteArray>("listing");
    QTest::addColumn<QStringList>("topLevelFiles");
    QTest::addColumn<int>("topLevelFileCount");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("diskSize"); // in blocks of 4096 bytes

    const QByteArray sevenZip = "Path = Proj\nSize = 0\nAttributes = D drwxr-xr-x\n\n"
                                "Path = Proj/sub/f.txt\nSize = 2\nAttributes = A -rw-r--r--\n\n"
                                "Path = Other/manifest.xml\nSize = 40\nAttributes = A -rw-r--r--\n";
    // Folders Proj, Proj/sub and Other; two files of a block each.
    QTest::newRow("7z: folders only") << sevenZip << QStringList() << 0 << QStringList{"Other", "Proj"}
                                      << qint64(42) << qint64(5);
    // A folder Windows marks hidden or read-only has other letters before
    // its D (Wine marks every name that starts with a dot hidden).
    QTest::newRow("7z: hidden and read-only folders")
        << QByteArray("Path = P\nSize = 0\nAttributes = D\n\nPath = P/.hidden\nSize = 0\nAttributes = HD\n\n"
                      "Path = Top\nSize = 0\nAttributes = RHD\n")
        << QStringList() << 0 << QStringList{"P", "Top"} << qint64(0) << qint64(3);
    // 7-Zip on Windows splits a name at "\"; elsewhere it writes a file
    // whose name holds one.
#ifdef Q_OS_WIN
    const QStringList backslashTop{"top.txt"};
#else
    const QStringList backslashTop{"Proj\\a.bin", "top.txt"};
#endif
    QTest::newRow("zip or tar: Folder key, backslash separators, CRLF")
        << QByteArray("Path = Proj\r\nFolder = +\r\nSize = 0\r\n\r\nPath = Proj\\a.bin\r\nFolder = -\r\n"
                      "Size = 5000\r\n\r\nPath = top.txt\r\nFolder = -\r\nSize = 5\r\n")
        << backslashTop << int(backslashTop.size()) << QStringList{"Proj"} << qint64(5005) << qint64(4);
    QTest::newRow("parent and current folders are dropped")
        << QByteArray("Path = ../escaped.txt\nSize = 1\n\nPath = ./Panel/../x.txt\nSize = 1\n\n"
                      "Path = Panel/./ok.txt\nSize = 1\n")
        << QStringList{"escaped.txt"} << 1 << QStringList{"Panel"} << qint64(3) << qint64(4);
#ifdef Q_OS_WIN
    // 7-Zip there makes a drive a folder "C_" and a drive-relative name a
    // file of its own, with "_" for the colon; names Windows forbids get
    // "_" for what it forbids.
    QTest::newRow("absolute paths and drives land beneath")
        << QByteArray("Path = /tmp/abs.txt\nSize = 1\n\nPath = C:\\Windows\\x.dll\nSize = 1\n\n"
                      "Path = D:top.txt\nSize = 1\n")
        << QStringList{"D_top.txt"} << 1 << QStringList{"C_", "tmp"} << qint64(3) << qint64(6);
    QTest::newRow("names Windows forbids")
        << QByteArray("Path = Q\\a<b>c|d\"e?.txt\nSize = 1\n\nPath = Q\\dots. .\nSize = 1\n\n"
                      "Path = con.txt\nSize = 1\n")
        << QStringList{"_con.txt"} << 1 << QStringList{"Q"} << qint64(3) << qint64(4);
#else
    QTest::newRow("absolute paths land beneath, a Windows path is one name, a drive a folder")
        << QByteArray("Path = /tmp/abs.txt\nSize = 1\n\nPath = C:\\Windows\\x.dll\nSize = 1\n\n"
                      "Path = D:top.txt\nSize = 1\n\nPath = E:/e.txt\nSize = 1\n")
        << QStringList{"C:\\Windows\\x.dll", "D:top.txt"} << 2 << QStringList{"E:", "tmp"} << qint64(4) << qint64(6);
#endif
    QTest::newRow("a link at the top is not a folder")
        << QByteArray("Path = Panel\nFolder = -\nSize = 12\nSymbolic Link = /etc\n\nPath = Panel/x\nSize = 1\n")
        << QStringList{"Panel"} << 1 << QStringList{"Panel"} << qint64(13) << qint64(3);
    QTest::newRow("many top-level files: a few are named")
        << QByteArray("Path = a\nSize = 1\n\nPath = b\nSize = 1\n\nPath = c\nSize = 1\n\nPath = d\nSize = 1\n")
        << QStringList{"a", "b", "c"} << 4 << QStringList() << qint64(4) << qint64(4);
    QTest::newRow("empty files take a block, large ones whole blocks")
        << QByteArray("Path = P/empty\nSize = 0\n\nPath = P/large\nSize = 8193\n")
        << QStringList() << 0 << QStringList{"P"} << qint64(8193) << qint64(1 + 1 + 3);
    QTest::newRow("nothing listed") << QByteArray("ERROR: not an archive\n") << QStringList() << 0
                                    << QStringList() << qint64(0) << qint64(0);
}

void ExtractionTest::listingTellsWhereEntriesLand()
{
    QFETCH(QByteArray, listing);
    QFETCH(QStringList, topLevelFiles);
    QFETCH(int, topLevelFileCount);
    QFETCH(QStringList, folders);
    QFETCH(qint64, size);
    QFETCH(qint64, diskSize);
    // Fed in small pieces, as the archiver's output arrives.
    PackageListing parsed(4096);
    for (int i = 0; i < listing.size(); i += 7)
        parsed.addOutput(listing.mid(i, 7));
    parsed.finish();
    QCOMPARE(parsed.topLevelFiles(), topLevelFiles);
    QCOMPARE(parsed.topLevelFileCount(), topLevelFileCount);
    QStringList found = parsed.topLevelFolders();
    found.sort();
    QCOMPARE(found, folders);
    QCOMPARE(parsed.unpackedSize(), size);
    QCOMPARE(parsed.diskSize(), diskSize * 4096);
    QCOMPARE(parsed.isEmpty(), listing.startsWith("ERROR"));
    QCOMPARE(parsed.antiItemCount(), 0);
    QVERIFY(!parsed.hasOverlongLine());
}

void ExtractionTest::listingFindsWhatRefusesAPackage()
{
    // 7-Zip's anti-items delete the file of their name when extracted.
    PackageListing anti;
    anti.addOutput("Path = Conveyor\nSize = 0\nAnti = -\nAttributes = D drwxr-xr-x\n\n"
                   "Path = Conveyor/manifest.xml\nSize = 0\nAnti = +\nAttributes = \n");
    anti.finish();
    QCOMPARE(anti.antiItemCount(), 1);
    QCOMPARE(anti.topLevelFolders(), QStringList{"Conveyor"});

    // A name longer than any path: the listing stops there, in pieces or
    // in one, and whatever came after it is not taken.
    for (const int piece : {1000, 200000}) {
        PackageListing overlong;
        const QByteArray line = "Path = " + QByteArray(PackageListing::maxLineLength + 10, 'n');
        const QByteArray text = "Path = P/ok\nSize = 1\n\n" + line + "\nSize = 1\n\nPath = top.txt\nSize = 1\n";
        for (int i = 0; i < text.size(); i += piece)
            overlong.addOutput(text.mid(i, piece));
        overlong.finish();
        QVERIFY(overlong.hasOverlongLine());
        QCOMPARE(overlong.topLevelFileCount(), 0);
    }
    // A size that is no number counts as more than any disk holds, never
    // as nothing.
    for (const QByteArray &size : {QByteArray("12abc"), QByteArray("-5"), QByteArray("0x10"), QByteArray(" ")}) {
        PackageListing unreadable;
        unreadable.addOutput("Path = P/manifest.xml\nSize = 2\n\nPath = P/big.bin\nSize = " + size + "\n");
        unreadable.finish();
        QVERIFY2(unreadable.diskSize() == PackageListing::tooLarge, size.constData());
        PackageChecks checks;
        QCOMPARE(checks.check("p.hmi", QString(), unreadable, -1),
                 QStringLiteral("it declares a size larger than any disk holds"));
    }

    // Just within the bound, the name is read.
    PackageListing longName;
    longName.addOutput("Path = " + QByteArray(PackageListing::maxLineLength - 7, 'n') + "\nSize = 1\n");
    longName.finish();
    QVERIFY(!longName.hasOverlongLine());
    QCOMPARE(longName.topLevelFileCount(), 1);
}

void ExtractionTest::listingFindsNamesThatCannotLandWhole_data()
{
    QTest::addColumn<QByteArray>("listing");
    QTest::addColumn<QString>("reason"); // of the checks; empty: taken
    QTest::addColumn<qint64>("size");    // unpacked, as the checks count it

    QTest::newRow("a file twice, the same content")
        << QByteArray("Path = P/a.bin\nSize = 5\n\nPath = P/a.bin\nSize = 5\n") << "it holds P/a.bin twice"
        << qint64(10);
    QTest::newRow("a file where a folder is")
        << QByteArray("Path = P/a\nSize = 1\n\nPath = P/a/b\nSize = 1\n") << "it holds P/a twice" << qint64(2);
    QTest::newRow("a folder twice is one folder")
        << QByteArray("Path = P\nFolder = +\nSize = 0\n\nPath = P/f\nSize = 1\n\nPath = P\nFolder = +\nSize = 0\n")
        << QString() << qint64(1);
#ifdef Q_OS_WIN
    // Windows lands both in one file.
    QTest::newRow("two names apart only in case")
        << QByteArray("Path = P/Panel.bin\nSize = 1\n\nPath = P/panel.bin\nSize = 1\n") << "it holds P/panel.bin twice"
        << qint64(2);
    // 128 characters of two bytes each: 128 UTF-16 units.
    QTest::newRow("a name of 128 characters, 256 bytes")
        << "Path = P/" + QString(128, QChar(0xe9)).toUtf8() + "\nSize = 1\n" << QString() << qint64(1);
#else
    QTest::newRow("two names apart only in case")
        << QByteArray("Path = P/Panel.bin\nSize = 1\n\nPath = P/panel.bin\nSize = 1\n") << QString() << qint64(2);
    // ext4 and its kin count bytes.
    QTest::newRow("a name of 128 characters, 256 bytes")
        << "Path = P/" + QString(128, QChar(0xe9)).toUtf8() + "\nSize = 1\n"
        << "it holds a name longer than any file system takes" << qint64(1);
#endif
    QTest::newRow("a name of 255 bytes")
        << "Path = P/" + QByteArray(255, 'n') + "\nSize = 1\n" << QString() << qint64(1);
    QTest::newRow("a name of 256 bytes")
        << "Path = P/" + QByteArray(256, 'n') + "\nSize = 1\n" << "it holds a name longer than any file system takes"
        << qint64(1);
    // Names of 200 bytes to a path of that length.
    const auto pathOf = [](int length) {
        QByteArray path = "P";
        while (length - path.size() > 201)
            path += "/" + QByteArray(200, 'd');
        return path + "/" + QByteArray(length - path.size() - 1, 'f');
    };
    QTest::newRow("a path of 3,840 bytes")
        << "Path = " + pathOf(PackageListing::longestPath) + "\nSize = 1\n" << QString() << qint64(1);
    QTest::newRow("a path of 3,841 bytes")
        << "Path = " + pathOf(PackageListing::longestPath + 1) + "\nSize = 1\n"
        << "it holds a name longer than any file system takes" << qint64(1);
    QTest::newRow("names that are not UTF-8, a few quoted")
        << QByteArray("Path = P/ok.bin\nSize = 1\n\nPath = P/\x83\x65.bin\nSize = 1\n\nPath = \xff/a\nSize = 1\n\n"
                      "Path = \xff/b\nSize = 1\n\nPath = \xff/\xc3\nSize = 1\n\nPath = P/\xed\xa0\x80\nSize = 1\n")
        << "it holds names that are not UTF-8 (P/\\x83e.bin, \\xFF/a, \\xFF/b and 2 more)" << qint64(6);
    // The entry without a name of a single compressed stream, which 7-Zip
    // names after the package; lines before a path without a blank line
    // between are no entry's.
    QTest::newRow("an entry without a name")
        << QByteArray("Size = 196\nPacked Size = 64\nMethod = LZMA2:23 CRC64\n\n")
        << "it would put files directly into the HMI folder (p)" << qint64(196);
    QTest::newRow("lines before the first path")
        << QByteArray("Size = 1\nPath = P/a\nSize = 1\n") << QString() << qint64(1);
    // A hard link's target is named from the package's top; inside, the
    // link counts with its target's size.
    QTest::newRow("a hard link inside")
        << QByteArray("Path = P/bin/a.bin\nSize = 5000\nHard Link = \n\nPath = P/bin/b.bin\nSize = 0\n"
                      "Hard Link = P/bin/a.bin\n")
        << QString() << qint64(10000);
    QTest::newRow("hard links absolute, up and out, and to another package's folder")
        << QByteArray("Path = P/a\nSize = 0\nHard Link = /etc/passwd\n\nPath = P/b\nSize = 0\nHard Link = ../x\n\n"
                      "Path = P/c\nSize = 0\nHard Link = Q/x\n\nPath = P/d\nSize = 0\nHard Link = P/../../x\n")
        << "it holds links that lead out of its folders (P/a -> /etc/passwd, P/b -> ../x, P/c -> Q/x and 1 more)"
        << qint64(0);
}

// What would not land whole, or not as listed, is refused at the listing,
// before anything of it is written.
void ExtractionTest::listingFindsNamesThatCannotLandWhole()
{
    QFETCH(QByteArray, listing);
    QFETCH(QString, reason);
    QFETCH(qint64, size);
    PackageListing parsed(4096);
    for (int i = 0; i < listing.size(); i += 5)
        parsed.addOutput(listing.mid(i, 5));
    parsed.finish();
    PackageChecks checks;
    QCOMPARE(checks.check("p.hmi", QString(), parsed, -1), reason);
    QCOMPARE(parsed.unpackedSize(), size);
}

void ExtractionTest::hardLinkHoldsItsTarget_data()
{
    QTest::addColumn<QByteArray>("written"); // what the stand-in writes for the hard link P/b.bin
    QTest::addColumn<QString>("box");        // empty: none

    // As 7-Zip writes one where a disk has no hard links.
    QTest::newRow("a copy of its target") << QByteArray("hello") << QString();
    QTest::newRow("another content of its target's size")
        << QByteArray("world")
        << "These packages were not extracted:\n\np.hmi: 7-Zip wrote other than its listing says (P/b.bin is not a "
           "copy of P/a.bin)";
    QTest::newRow("nothing")
        << QByteArray()
        << "These packages were not extracted:\n\np.hmi: 7-Zip wrote other than its listing says (P/b.bin holds 0 "
           "bytes, its listing says 5)";
}

// A hard link is listed with no size of its own: what 7-Zip writes for it
// must hold its target's content.
void ExtractionTest::hardLinkHoldsItsTarget()
{
    QFETCH(QByteArray, written);
    QFETCH(QString, box);
    HmiFixture fixture;
    fixture.installStandIn(archiverPath, {"[-slt] say Path = P/a.bin", "[-slt] say Size = 5", "[-slt] say",
                                          "[-slt] say Path = P/b.bin", "[-slt] say Size = 0",
                                          "[-slt] say Hard Link = P/a.bin", "[-slt] say",
                                          "[-slt] say Path = P/manifest.xml", "[-slt] say Size = 0",
                                          "[-bsp1] output P/manifest.xml", "[-bsp1] write P/a.bin hello",
                                          written.isEmpty() ? "[-bsp1] output P/b.bin"
                                                            : "[-bsp1] write P/b.bin " + QString::fromUtf8(written)});
    fixture.addFile("p.hmi", "package");

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());
    QCOMPARE(recorder.messages().size(), box.isEmpty() ? 0 : 1);
    if (box.isEmpty()) {
        QCOMPARE(tableRows(WindowProbe::projectTable(window)), QList<QStringList>{{"P"}});
        QFile copy(fixture.path("P/b.bin"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("hello"));
    } else {
        QCOMPARE(recorder.messages().first().text, box);
        QVERIFY(!QFileInfo::exists(fixture.path("P")));
    }
}

void ExtractionTest::hardLinkComparedToItsEnd_data()
{
    QTest::addColumn<QByteArray>("written"); // what the stand-in writes for the hard link P/b.bin
    QTest::addColumn<QString>("box");        // empty: none

    const QByteArray target(70000, 'a');
    QTest::newRow("a copy of its target") << target << QString();
    QTest::newRow("another last byte")
        << QByteArray(target).replace(69999, 1, "b")
        << "These packages were not extracted:\n\np.hmi: 7-Zip wrote other than its listing says (P/b.bin is not a "
           "copy of P/a.bin)";
}

// A hard link's content is compared with its target's to the end, past
// the first pieces read: a file larger than one of them may differ only
// in its last byte.
void ExtractionTest::hardLinkComparedToItsEnd()
{
    QFETCH(QByteArray, written);
    QFETCH(QString, box);
    HmiFixture fixture;
    fixture.installStandIn(archiverPath, {"[-slt] say Path = P/a.bin", "[-slt] say Size = 70000", "[-slt] say",
                                          "[-slt] say Path = P/b.bin", "[-slt] say Size = 0",
                                          "[-slt] say Hard Link = P/a.bin", "[-slt] say",
                                          "[-slt] say Path = P/manifest.xml", "[-slt] say Size = 0",
                                          "[-bsp1] output P/manifest.xml",
                                          "[-bsp1] write P/a.bin " + QString(70000, QLatin1Char('a')),
                                          "[-bsp1] write P/b.bin " + QString::fromLatin1(written)});
    fixture.addFile("p.hmi", "package");

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());
    QCOMPARE(recorder.messages().size(), box.isEmpty() ? 0 : 1);
    if (box.isEmpty()) {
        QCOMPARE(tableRows(WindowProbe::projectTable(window)), QList<QStringList>{{"P"}});
        QFile copy(fixture.path("P/b.bin"));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), written);
    } else {
        QCOMPARE(recorder.messages().first().text, box);
        QVERIFY(!QFileInfo::exists(fixture.path("P")));
    }
}

void ExtractionTest::oneListingOfManyPackages_data()
{
    QTest::addColumn<QByteArray>("output"); // of the one run; {A} and {B} stand for the packages' paths
    QTest::addColumn<bool>("certain");

    const QByteArray banner = "\n7-Zip 26.02 (x64)\n\nScanning the drive for archives:\n2 files, 345 bytes\n\n";
    const QByteArray a = "Listing archive: {A}\n\n--\nPath = {A}\nType = 7z\n\n----------\n"
                         "Path = A\nAttributes = D drwxr-xr-x\n\nPath = A/manifest.xml\nSize = 2\n\n";
    const QByteArray b = "Listing archive: {B}\n\n--\nPath = {B}\nType = tar\n\n----------\n"
                         "Path = B/manifest.xml\nSize = 5000\n\n";
    QTest::newRow("each package a section of its own") << banner + a + "\n" + b << true;
    QTest::newRow("in another order") << banner + b + "\n" + a << true;
    QTest::newRow("with CRLF line ends") << QByteArray(banner + a + b).replace("\n", "\r\n") << true;
    QTest::newRow("a package without its section") << banner + a << false;
    QTest::newRow("a section cut before its entries") << banner + a + "Listing archive: {B}\n\n--\nPath = {B}\n" << false;
    // An entry's name may hold line breaks: a section it forges shows up
    // as a package listed twice.
    QTest::newRow("a section forged inside a name")
        << banner + a + "Path = A/x\nListing archive: {B}\n\n--\n----------\nPath = ../../etc\n\n" + b << false;
    QTest::newRow("a section of a package not asked for")
        << banner + a + b + "Listing archive: /elsewhere/c.hmi\n\n--\n----------\nPath = C/x\n" << false;
    QTest::newRow("an error between sections") << banner + a + "ERROR: c.hmi : Cannot open the file as archive\n" + b
                                               << false;
    QTest::newRow("an error before the first section")
        << banner + "ERROR: c.hmi : Cannot open the file as archive\n\n" + a + b << false;
    QTest::newRow("an error in a package's header")
        << banner + a + QByteArray(b).replace("Type = tar\n", "Type = tar\nERROR: Unexpected end of archive\n")
        << false;
    QTest::newRow("a warning in a package's header")
        << banner + a + QByteArray(b).replace("Type = tar\n", "Type = tar\nWARNINGS:\nThere are data after the end\n")
        << false;
}

// The one run that lists all packages is taken only where its output can
// be read with certainty; then each package has its own listing.
void ExtractionTest::oneListingOfManyPackages()
{
    QFETCH(QByteArray, output);
    QFETCH(bool, certain);
    const QStringList paths{QDir::toNativeSeparators("/line/Hmi/a b.hmi"), QDir::toNativeSeparators("/line/Hmi/é,b.hmi")};
    output.replace("{A}", paths.at(0).toUtf8()).replace("{B}", paths.at(1).toUtf8());
    CombinedListing combined(paths, 4096);
    // In small pieces, as the archiver's output arrives.
    for (int i = 0; i < output.size(); i += 5)
        combined.addOutput(output.mid(i, 5));
    combined.finish();
    QCOMPARE(combined.isCertain(), certain);
    if (!certain)
        return;
    QCOMPARE(combined.listing(0).topLevelFolders(), QStringList{"A"});
    QCOMPARE(combined.listing(0).unpackedSize(), qint64(2));
    QCOMPARE(combined.listing(1).topLevelFolders(), QStringList{"B"});
    QCOMPARE(combined.listing(1).unpackedSize(), qint64(5000));
    QCOMPARE(combined.listing(1).topLevelFileCount(), 0);
}

void ExtractionTest::oneListingRunIsTakenAsItEnded_data()
{
    QTest::addColumn<QString>("ending"); // of the one listing run: its exit code, or cancelled
    QTest::addColumn<int>("alone");      // packages listed alone after it
    QTest::addColumn<int>("extracted");

    QTest::newRow("ended with 0") << "0" << 0 << 2;
    // 7-Zip's fatal error: whatever it printed is not taken.
    QTest::newRow("ended with 2, its sections whole") << "2" << 2 << 2;
    QTest::newRow("ended with 1, a warning") << "1" << 2 << 2;
    QTest::newRow("cancelled while it runs") << "cancel" << 0 << 0;
}

// The one run that lists all packages is taken only where it ended well;
// after a cancel nothing else is started.
void ExtractionTest::oneListingRunIsTakenAsItEnded()
{
    QFETCH(QString, ending);
    QFETCH(int, alone);
    QFETCH(int, extracted);
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    QStringList steps{"record " + record};
    for (const QString &name : {QStringLiteral("a"), QStringLiteral("b")}) {
        fixture.addFile(name + ".hmi", "package");
        steps << "[-ai@] say Listing archive: {listed:" + QString::number(name == "a" ? 0 : 1) + "}"
              << "[-ai@] say ----------" << "[-ai@] say Path = " + name + "/manifest.xml"
              << "[-ai@] say Size = 0" << "[-ai@] say";
    }
    steps << (ending == "cancel" ? QString("[-ai@] sleep 30000") : "[-ai@] exit " + ending)
          << "[-ba] say Path = {name}/manifest.xml" << "[-bsp1] output {name}/manifest.xml";
    fixture.installStandIn(archiverPath, steps);

    MessageBoxRecorder recorder;
    QTimer cancelWhileListing;
    connect(&cancelWhileListing, &QTimer::timeout, this, [&] {
        QMessageBox *box = recorder.visibleWaitingBox();
        // The run has written its record (the file is there a moment
        // before what it writes into it).
        if (ending == "cancel" && box && box->informativeText().contains("listing 2 packages")
            && !recordedRuns(record).isEmpty()) {
            cancelWhileListing.stop();
            QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
        }
    });
    cancelWhileListing.start(20);
    Window window;
    window.setHmiPath(fixture.hmiPath());

    const QList<QStringList> runs = recordedRuns(record);
    QVERIFY(!runs.isEmpty());
    QVERIFY2(runs.first().last().startsWith("-ai@"), qPrintable(runs.first().join(' ')));
    const auto count = [&runs](const QString &argument) {
        return int(std::count_if(runs.cbegin(), runs.cend(),
                                 [&](const QStringList &run) { return run.contains(argument); }));
    };
    QCOMPARE(count("-ba"), alone);
    QCOMPARE(count("-bsp1"), extracted);
    QCOMPARE(runs.size(), 1 + alone + extracted);
    QCOMPARE(tableRows(WindowProbe::projectTable(window)).size(), extracted);
}

// A cancel while all packages are listed in one run starts no other run,
// not even one ended at once.
void ExtractionTest::cancelDuringTheOneListingStartsNothingMore()
{
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    const QString archiver = fixture.installStandIn(archiverPath, {"record " + record, "[-ai@] sleep 30000"});
    for (const char *name : {"a.hmi", "b.hmi", "c.hmi"})
        fixture.addFile(name, "package");
    PackageExtraction extraction(archiver, fixture.hmiPath(), {"a.hmi", "b.hmi", "c.hmi"});
    extraction.start();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 30000);
    extraction.cancel();
    QTRY_VERIFY_WITH_TIMEOUT(extraction.isFinished(), 10000);
    QCOMPARE(extraction.runsStarted(), 1);
    QCOMPARE(extraction.cancelledPackages(), (QStringList{"a.hmi", "b.hmi", "c.hmi"}));
}

// A leftover file larger than what the package puts in its place gives
// back no more than the package takes: the space it frees comes only once
// the package is extracted, while the next one may already be.
void ExtractionTest::leftoverLargerThanItsPackage()
{
    HmiFixture fixture;
    fixture.installStandIn(archiverPath, {"[-ba][a.hmi] say Path = A/big.bin", "[-ba][a.hmi] say Size = 1000000",
                                          "[-ba][b.hmi] say Path = B/x.bin", "[-ba][b.hmi] say Size = 50000000"});
    fixture.addFile("a.hmi", "package");
    fixture.addFile("b.hmi", "package");
    QFile leftover(fixture.addFile("A/big.bin"));
    QVERIFY(leftover.open(QIODevice::ReadWrite));
    QVERIFY(leftover.resize(60 * 1000 * 1000));
    leftover.close();

    MessageBoxRecorder recorder;
    Window window;
    WindowProbe::setDiskSpace(window, [](const QString &) {
        DiskSpace space;
        space.bytesAvailable = PackageChecks::freeSpaceMargin + 10 * 1000 * 1000;
        return space;
    });
    window.setHmiPath(fixture.hmiPath());
    QCOMPARE(recorder.messages().size(), 1);
    QCOMPARE(recorder.messages().first().text,
             QStringLiteral("These packages were not extracted:\n\nb.hmi: it needs 50.0 MB on the disk unpacked, and "
                            "110.0 MB are free (100.0 MB are kept free)"));
}

void ExtractionTest::checksInOrder()
{
    const auto listing = [](const QByteArray &text) {
        PackageListing parsed(4096);
        parsed.addOutput(text);
        parsed.finish();
        return parsed;
    };
    const qint64 plenty = qint64(10) * 1000 * 1000 * 1000;
    PackageChecks checks;
    QCOMPARE(checks.check("a.hmi", QString(), listing("Path = Shared/x\nSize = 10\n"), plenty), QString());
    checks.extracted("a.hmi", listing("Path = Shared/x\nSize = 10\n"));
    QCOMPARE(checks.check("b.hmi", QString(), listing("Path = loose.txt\nSize = 1\n\nPath = Shared/y\nSize = 1\n"),
                          plenty),
             QStringLiteral("it would put files directly into the HMI folder (loose.txt)"));
    // 5 MB in a file and a folder: 1222 blocks of 4096 bytes, 5.0 MB.
    QCOMPARE(checks.check("c.hmi", QString(), listing("Path = Big/z\nSize = 5000000\n"),
                          PackageChecks::freeSpaceMargin + 4000000),
             QStringLiteral("it needs 5.0 MB on the disk unpacked, and 104.0 MB are free (100.0 MB are kept free)"));
    QCOMPARE(checks.check("d.hmi", QString(), listing("Path = Shared/w\nSize = 1\n\nPath = Own/v\nSize = 1\n"),
                          plenty),
             QString());
    checks.extracted("d.hmi", listing("Path = Shared/w\nSize = 1\n\nPath = Own/v\nSize = 1\n"));
    // A listing that 7-Zip could not finish refuses the package, also when
    // what it printed before looked harmless.
    QCOMPARE(checks.check("e.hmi", "damaged or incomplete", listing("Path = E/x\nSize = 1\n"), plenty),
             QStringLiteral("damaged or incomplete"));
    // An empty listing that ended well touches nothing.
    QCOMPARE(checks.check("f.hmi", QString(), listing(""), 0), QString());
    // Nor does a disk whose free space the system cannot tell hold it back.
    QCOMPARE(checks.check("g.hmi", QString(), listing("Path = G/x\nSize = 5000000\n"), -1), QString());
    QCOMPARE(checks.check("h.hmi", QString(), listing("Path = H/x\nSize = 0\nAnti = +\n"), plenty),
             QStringLiteral("holds entries that delete files"));
    // Many tiny files take a block each.
    QByteArray tiny;
    for (int i = 0; i < 30000; ++i)
        tiny += "Path = Tiny/f" + QByteArray::number(i) + "\nSize = 1\n\n";
    QCOMPARE(checks.check("i.hmi", QString(), listing(tiny), PackageChecks::freeSpaceMargin + 100 * 1000 * 1000),
             QStringLiteral("it needs 122.9 MB on the disk unpacked, and 200.0 MB are free (100.0 MB are kept free)"));
    QCOMPARE(findingLines(checks.refusals()),
             (QStringList{"b.hmi: it would put files directly into the HMI folder (loose.txt)",
                          "c.hmi: it needs 5.0 MB on the disk unpacked, and 104.0 MB are free (100.0 MB are kept free)",
                          "e.hmi: damaged or incomplete", "h.hmi: holds entries that delete files",
                          "i.hmi: it needs 122.9 MB on the disk unpacked, and 200.0 MB are free (100.0 MB are kept "
                          "free)"}));
    // Only extracted packages make up project folders.
    QCOMPARE(checks.mergedFolders(), QStringList{"Shared: a.hmi, d.hmi"});
}

QTEST_MAIN(ExtractionTest)
#include "tst_extraction.moc"
