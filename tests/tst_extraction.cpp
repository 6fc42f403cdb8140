#include "hmifixture.h"
#include "messageboxrecorder.h"
#include "removetree.h"
#include "windowprobe.h"

#include <QtTest>

namespace {

const QString archiverPath = QStringLiteral("Korvanta/bins/Compressor/7Zip/7z.exe");

QStringList expectedArguments(const HmiFixture &fixture, const QString &package)
{
    return {"x", "-y", fixture.hmiPath() + "/" + package, "-o" + QDir::toNativeSeparators(fixture.hmiPath())};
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

    const QList<QStringList> runs = recordedRuns(record);
    QCOMPARE(runs.size(), 3);
    QCOMPARE(runs.at(0), expectedArguments(fixture, "Alpha.HMI"));
    QCOMPARE(runs.at(1), expectedArguments(fixture, "beta.hmi"));
    QCOMPARE(runs.at(2), expectedArguments(fixture, "gamma.hmi"));
    QVERIFY(recorder.messages().isEmpty());
    // The packages stay where they are.
    QCOMPARE(HmiFixture::entries(fixture.hmiPath()), (QStringList{"Alpha.HMI", "beta.hmi", "gamma.hmi"}));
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
    QCOMPARE(recordedRuns(record), QList<QStringList>{expectedArguments(fixture, "real.hmi")});
}

void ExtractionTest::blanksStayInsideOneArgument()
{
    HmiFixture fixture("Line 4 panel");
    const QString record = fixture.linePath() + "/record.txt";
    fixture.installStandIn(archiverPath, recordingSteps(record));
    fixture.addFile("press station.hmi", "package");

    Window window;
    window.setHmiPath(fixture.hmiPath());
    const QList<QStringList> runs = recordedRuns(record);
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
    recorder.onShown = [&](const ShownBox &) { runsWhenShown = recordedRuns(record).size(); };
    recorder.onHidden = [&](const ShownBox &) { runsWhenHidden = recordedRuns(record).size(); };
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
    QCOMPARE(recordedRuns(record).size(), 4);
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
                          "zeta.hmi"}));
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

QTEST_MAIN(ExtractionTest)
#include "tst_extraction.moc"
