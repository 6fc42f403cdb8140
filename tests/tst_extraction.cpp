#include "hmifixture.h"
#include "packageinspection.h"
#include "messageboxrecorder.h"
#include "removetree.h"
#include "windowprobe.h"

#include <QtTest>

#include <algorithm>

namespace {

const QString archiverPath = QStringLiteral("Korvanta/bins/Compressor/7Zip/7z.exe");

QStringList expectedArguments(const HmiFixture &fixture, const QString &package)
{
    return {"x", "-y", fixture.hmiPath() + "/" + package, "-o" + QDir::toNativeSeparators(fixture.hmiPath())};
}

QStringList listingArguments(const HmiFixture &fixture, const QString &package)
{
    return {"l", "-slt", "-ba", fixture.hmiPath() + "/" + package};
}

// The archiver's runs that extracted a package, leaving out the listings.
QList<QStringList> extractionRuns(const QString &record)
{
    QList<QStringList> runs = recordedRuns(record);
    runs.erase(std::remove_if(runs.begin(), runs.end(), [](const QStringList &run) { return run.value(0) != "x"; }),
               runs.end());
    return runs;
}

} // namespace

class ExtractionTest : public QObject
{
    Q_OBJECT

private slots:
    void packagesInNameOrder();
    void onlyPackageFilesAreExtracted();
    void blanksStayInsideOneArgument();
    void nothingStartedWithoutPackages_data();
    void nothingStartedWithoutPackages();
    void waitingBoxCoversTheRuns();
    void failedPackagesAreReported();
    void missingArchiverIsReported();
    void extractedProjectsAreListed();
    void listingTellsWhereEntriesLand_data();
    void listingTellsWhereEntriesLand();
    void checksInOrder();
};

void ExtractionTest::packagesInNameOrder()
{
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    fixture.installStandIn(archiverPath, recordingSteps(record));
    for (const char *name : {"beta.hmi", "Alpha.HMI", "gamma.hmi"})
        fixture.addFile(name, "package");

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());

    // Each package is listed, then extracted, one after the other.
    const QList<QStringList> runs = recordedRuns(record);
    QCOMPARE(runs.size(), 6);
    QCOMPARE(runs.at(0), listingArguments(fixture, "Alpha.HMI"));
    QCOMPARE(runs.at(1), expectedArguments(fixture, "Alpha.HMI"));
    QCOMPARE(runs.at(2), listingArguments(fixture, "beta.hmi"));
    QCOMPARE(runs.at(3), expectedArguments(fixture, "beta.hmi"));
    QCOMPARE(runs.at(4), listingArguments(fixture, "gamma.hmi"));
    QCOMPARE(runs.at(5), expectedArguments(fixture, "gamma.hmi"));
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

void ExtractionTest::blanksStayInsideOneArgument()
{
    HmiFixture fixture("Line 4 panel");
    const QString record = fixture.linePath() + "/record.txt";
    fixture.installStandIn(archiverPath, recordingSteps(record));
    fixture.addFile("press station.hmi", "package");

    Window window;
    window.setHmiPath(fixture.hmiPath());
    const QList<QStringList> runs = extractionRuns(record);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.first().size(), 4);
    QCOMPARE(runs.first().at(2), fixture.hmiPath() + "/press station.hmi");
    QCOMPARE(runs.first().at(3), "-o" + QDir::toNativeSeparators(fixture.hmiPath()));
#ifdef Q_OS_WIN
    // The output folder alone goes to the archiver with backslashes.
    QVERIFY(runs.first().at(3).contains('\\') && !runs.first().at(3).contains('/'));
    QVERIFY(!runs.first().at(2).contains('\\'));
#endif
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
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::NoButton));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QVERIFY(box.modal);
    QVERIFY(box.hiddenAgain);
    QCOMPARE(runsWhenShown, 0);
    QCOMPARE(runsWhenHidden, 2);
}

void ExtractionTest::failedPackagesAreReported()
{
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    // Fails for the packages whose name starts with "bad", after writing a
    // partial project as a cut-off extraction would.
    QStringList steps{"record " + record};
    for (const char *bad : {"[/bad]", "[/Bad]"})
        steps << QString(bad) + " output Partial/manifest.xml" << QString(bad) + " exit 2";
    fixture.installStandIn(archiverPath, steps);
    for (const char *name : {"alpha.hmi", "bad-one.hmi", "Bad-two.hmi", "zeta.hmi"})
        fixture.addFile(name, "package");

    MessageBoxRecorder recorder;
    bool waitingHiddenFirst = false;
    recorder.onShown = [&](const ShownBox &box) {
        if (box.buttons != QMessageBox::NoButton)
            waitingHiddenFirst = recorder.boxes().first().hiddenAgain;
    };
    Window window;
    window.setHmiPath(fixture.hmiPath());

    // Extraction went on after each failure.
    QCOMPARE(extractionRuns(record).size(), 4);
    const QList<ShownBox> messages = recorder.messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QStringLiteral("Select HMI"));
    QCOMPARE(messages.first().icon, QMessageBox::Warning);
    QCOMPARE(messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(messages.first().text.contains("\nbad-one.hmi\nBad-two.hmi"));
    QVERIFY(!messages.first().text.contains("alpha.hmi"));
    QVERIFY(!messages.first().text.contains("zeta.hmi"));
    // Each failed package with how its run ended, in the details.
    const QString details = messages.first().details;
    QVERIFY2(details.startsWith("bad-one.hmi\nStarted: "), qPrintable(details));
    QVERIFY2(details.contains("\nBad-two.hmi\nStarted: "), qPrintable(details));
    QCOMPARE(details.count("Ended: ran to exit code 2"), 2);
    QVERIFY(!details.contains("alpha.hmi"));
    QVERIFY(waitingHiddenFirst);
    // Nothing is removed: the packages and what was extracted stay.
    QCOMPARE(HmiFixture::entries(fixture.hmiPath()),
             (QStringList{"Bad-two.hmi", "Partial", "Partial/manifest.xml", "alpha.hmi", "bad-one.hmi",
                          "upload.lock", "zeta.hmi"}));
}

void ExtractionTest::missingArchiverIsReported()
{
    HmiFixture fixture;
    fixture.removeAppFile(archiverPath);
    fixture.addFile("panel.hmi", "package");
    fixture.addProject("Existing");

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());
    QCOMPARE(recorder.messages().size(), 1);
    QVERIFY(recorder.messages().first().text.endsWith("\n\npanel.hmi"));
    QVERIFY(recorder.messages().first().details.contains("\nEnded: could not start: "));
    QCOMPARE(tableRows(WindowProbe::projectTable(window)), QList<QStringList>{{"Existing"}});
}

void ExtractionTest::extractedProjectsAreListed()
{
    HmiFixture fixture;
    // A stand-in that unpacks "<name>.hmi" into the project folder <name>.
    fixture.installStandIn(archiverPath, {"output {name}/manifest.xml"});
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

    const QByteArray sevenZip = "Path = Proj\nSize = 0\nAttributes = D drwxr-xr-x\n\n"
                                "Path = Proj/sub/f.txt\nSize = 2\nAttributes = A -rw-r--r--\n\n"
                                "Path = Other/manifest.xml\nSize = 40\nAttributes = A -rw-r--r--\n";
    QTest::newRow("7z: folders only") << sevenZip << QStringList() << 0 << QStringList{"Other", "Proj"}
                                      << qint64(42);
    QTest::newRow("zip or tar: Folder key, Windows separators, CRLF")
        << QByteArray("Path = Proj\r\nFolder = +\r\nSize = 0\r\n\r\nPath = Proj\\a.bin\r\nFolder = -\r\n"
                      "Size = 1000\r\n\r\nPath = top.txt\r\nFolder = -\r\nSize = 5\r\n")
        << QStringList{"top.txt"} << 1 << QStringList{"Proj"} << qint64(1005);
    QTest::newRow("parent and current folders are dropped")
        << QByteArray("Path = ../escaped.txt\nSize = 1\n\nPath = ./Panel/../x.txt\nSize = 1\n\n"
                      "Path = Panel/./ok.txt\nSize = 1\n")
        << QStringList{"escaped.txt"} << 1 << QStringList{"Panel"} << qint64(3);
    // A drive-relative name is a file name of its own.
    QTest::newRow("absolute paths and drives land beneath")
        << QByteArray("Path = /tmp/abs.txt\nSize = 1\n\nPath = C:\\Windows\\x.dll\nSize = 1\n\n"
                      "Path = D:top.txt\nSize = 1\n")
        << QStringList{"D:top.txt"} << 1 << QStringList{"Windows", "tmp"} << qint64(3);
    QTest::newRow("a link at the top is not a folder")
        << QByteArray("Path = Panel\nFolder = -\nSize = 12\nSymbolic Link = /etc\n\nPath = Panel/x\nSize = 1\n")
        << QStringList{"Panel"} << 1 << QStringList{"Panel"} << qint64(13);
    QTest::newRow("many top-level files: a few are named")
        << QByteArray("Path = a\nSize = 1\n\nPath = b\nSize = 1\n\nPath = c\nSize = 1\n\nPath = d\nSize = 1\n")
        << QStringList{"a", "b", "c"} << 4 << QStringList() << qint64(4);
    QTest::newRow("nothing listed") << QByteArray("ERROR: not an archive\n") << QStringList() << 0
                                    << QStringList() << qint64(0);
}

void ExtractionTest::listingTellsWhereEntriesLand()
{
    QFETCH(QByteArray, listing);
    QFETCH(QStringList, topLevelFiles);
    QFETCH(int, topLevelFileCount);
    QFETCH(QStringList, folders);
    QFETCH(qint64, size);
    // Fed in small pieces, as the archiver's output arrives.
    PackageListing parsed;
    for (int i = 0; i < listing.size(); i += 7)
        parsed.addOutput(listing.mid(i, 7));
    parsed.finish();
    QCOMPARE(parsed.topLevelFiles(), topLevelFiles);
    QCOMPARE(parsed.topLevelFileCount(), topLevelFileCount);
    QStringList found = parsed.topLevelFolders();
    found.sort();
    QCOMPARE(found, folders);
    QCOMPARE(parsed.unpackedSize(), size);
    QCOMPARE(parsed.isEmpty(), listing.startsWith("ERROR"));
}

void ExtractionTest::checksInOrder()
{
    const auto listing = [](const QByteArray &text) {
        PackageListing parsed;
        parsed.addOutput(text);
        parsed.finish();
        return parsed;
    };
    const qint64 plenty = qint64(10) * 1000 * 1000 * 1000;
    PackageChecks checks;
    QCOMPARE(checks.check("a.hmi", listing("Path = Shared/x\nSize = 10\n"), plenty), QString());
    QCOMPARE(checks.check("b.hmi", listing("Path = loose.txt\nSize = 1\n\nPath = Shared/y\nSize = 1\n"), plenty),
             QStringLiteral("it would put files directly into the HMI folder (loose.txt)"));
    QCOMPARE(checks.check("c.hmi", listing("Path = Big/z\nSize = 5000000\n"),
                          PackageChecks::freeSpaceMargin + 4000000),
             QStringLiteral("it needs 5.0 MB unpacked, and 104.0 MB are free (100.0 MB are kept free)"));
    QCOMPARE(checks.check("d.hmi", listing("Path = Shared/w\nSize = 1\n\nPath = Own/v\nSize = 1\n"), plenty),
             QString());
    // A package that could not be listed is extracted as before.
    QCOMPARE(checks.check("e.hmi", listing(""), 0), QString());
    // Nor does a disk whose free space the system cannot tell hold it back.
    QCOMPARE(checks.check("f.hmi", listing("Path = F/x\nSize = 5000000\n"), -1), QString());
    QCOMPARE(checks.refusals(),
             (QStringList{"b.hmi: it would put files directly into the HMI folder (loose.txt)",
                          "c.hmi: it needs 5.0 MB unpacked, and 104.0 MB are free (100.0 MB are kept free)"}));
    // Refused packages are not part of any project folder.
    QCOMPARE(checks.mergedFolders(), QStringList{"Shared: a.hmi, d.hmi"});
}

QTEST_MAIN(ExtractionTest)
#include "tst_extraction.moc"
