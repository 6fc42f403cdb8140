#include "hmifixture.h"
#include "messageboxrecorder.h"
#include "windowprobe.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// Starts the real executable, copied into an application folder of the
// test's own, and watches what it hands to the archiver at start-up; and
// one program at a time on a line.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void hmiFolderFromCommandLine_data();
    void hmiFolderFromCommandLine();
    void secondProgramOnTheLineIsRefused();
    void lockOfAKilledProgramDoesNotBlock();
    void lineWithoutHmiFolderIsNotLocked();
};

void StartupTest::hmiFolderFromCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("folder"); // what follows "<application folder>/"

    QTest::newRow("no argument") << QStringList() << "/Hmi";
    QTest::newRow("line") << QStringList{"Line4"} << "Line4/Hmi";
    QTest::newRow("line in a plant") << QStringList{"Plant/Line4"} << "Plant/Line4/Hmi";
    QTest::newRow("trailing separator") << QStringList{"Line4/"} << "Line4//Hmi";
    QTest::newRow("blanks") << QStringList{"Line 4"} << "Line 4/Hmi";
    QTest::newRow("non-ASCII") << QStringList{"L\u00ednea-\u00e9\u4e2d"} << "L\u00ednea-\u00e9\u4e2d/Hmi";
    QTest::newRow("toolkit options removed") << QStringList{"-style", "fusion", "Line4"} << "Line4/Hmi";
    QTest::newRow("second argument ignored") << QStringList{"Line4", "Line5"} << "Line4/Hmi";
}

void StartupTest::hmiFolderFromCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, folder);

    QTemporaryDir appDir(HmiFixture::appDir() + "/app-XXXXXX");
    QVERIFY(appDir.isValid());
    const QString program = appDir.filePath("upload");
    QVERIFY(QFile::copy(UPLOAD_EXECUTABLE, program));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const QString record = appDir.filePath("record.txt");
    const QString archiver = appDir.filePath("Korvanta/bins/Compressor/7Zip/7z.exe");
    writeStandIn(archiver, recordingSteps(record));

    const QString hmiPath = appDir.path() + "/" + folder;
    QVERIFY(QDir().mkpath(hmiPath));
    QFile package(hmiPath + "/p.hmi");
    QVERIFY(package.open(QIODevice::WriteOnly));
    package.close();

    QProcess upload;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LC_ALL", "C.UTF-8");
    upload.setProcessEnvironment(environment);
    upload.start(program, arguments);
    QVERIFY(upload.waitForStarted());
    // The package is listed first, then extracted.
    QTRY_COMPARE_WITH_TIMEOUT(recordedRuns(record).size(), 2, 20000);
    upload.kill();
    upload.waitForFinished();

    const QStringList run = recordedRuns(record).at(1);
    QCOMPARE(run.size(), 4);
    QCOMPARE(run.at(2), hmiPath + "/p.hmi");
    QCOMPARE(run.at(3), "-o" + QDir::toNativeSeparators(hmiPath));
}

void StartupTest::secondProgramOnTheLineIsRefused()
{
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    fixture.installStandIn("Korvanta/bins/Compressor/7Zip/7z.exe", recordingSteps(record));
    fixture.addFile("panel.hmi", "package");
    fixture.addProject("Panel");
    MessageBoxRecorder recorder;
    Window *first = startWindow(fixture);
    const QList<QStringList> runsOfFirst = recordedRuns(record);
    QCOMPARE(runsOfFirst.size(), 2);
    QVERIFY(recorder.messages().isEmpty());
    const QStringList before = HmiFixture::entries(fixture.hmiPath());

    recorder.clear();
    Window *second = startWindow(fixture);
    // One box, and nothing extracted, listed or removed.
    QCOMPARE(recorder.boxes().size(), 1);
    const ShownBox box = recorder.boxes().first();
    QCOMPARE(box.title, QStringLiteral("Select HMI"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.text, "The line " + QDir::toNativeSeparators(fixture.hmiPath())
                           + " is already open in another window of this program.\n\n"
                             "Close that window first, then start the program again.");
    QCOMPARE(recordedRuns(record), runsOfFirst);
    QCOMPARE(WindowProbe::projectTable(*second)->rowCount(), 0);
    QVERIFY(!second->isVisible());
    // The program ends with an error as soon as its event loop runs.
    QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QApplication::exec(), 1);
    QMetaObject::invokeMethod(second, "closeApplication");
    QCOMPARE(HmiFixture::entries(fixture.hmiPath()), before);
    delete second;

    // The first window goes on as before, and its Close frees the line.
    QCOMPARE(tableRows(WindowProbe::projectTable(*first)), QList<QStringList>{{"Panel"}});
    QTest::mouseClick(WindowProbe::closeButton(*first), Qt::LeftButton);
    QVERIFY(!QFileInfo::exists(fixture.path("Panel")));
    delete first;
    recorder.clear();
    Window *third = startWindow(fixture);
    QVERIFY(recorder.messages().isEmpty());
    delete third;
}

void StartupTest::lockOfAKilledProgramDoesNotBlock()
{
    // The real program takes the line, then is killed where it stands.
    QTemporaryDir appDir(HmiFixture::appDir() + "/app-XXXXXX");
    QVERIFY(appDir.isValid());
    const QString program = appDir.filePath(QFileInfo(UPLOAD_EXECUTABLE).fileName());
    QVERIFY(QFile::copy(UPLOAD_EXECUTABLE, program));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString record = appDir.filePath("record.txt");
    writeStandIn(appDir.filePath("Korvanta/bins/Compressor/7Zip/7z.exe"), recordingSteps(record));
    const QString hmiPath = appDir.filePath("Line4/Hmi");
    QVERIFY(QDir().mkpath(hmiPath + "/Panel"));
    QFile(hmiPath + "/Panel/manifest.xml").open(QIODevice::WriteOnly);
    QFile(hmiPath + "/panel.hmi").open(QIODevice::WriteOnly);

    QProcess upload;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    upload.setProcessEnvironment(environment);
    upload.start(program, {"Line4"});
    QVERIFY(upload.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(recordedRuns(record).size(), 2, 20000);
    QVERIFY(QFileInfo::exists(hmiPath + "/upload.lock"));
    upload.kill();
    QVERIFY(upload.waitForFinished());
    QVERIFY(QFileInfo::exists(hmiPath + "/upload.lock"));
    QVERIFY(QFile::remove(hmiPath + "/panel.hmi"));

    // The next program on the line finds the lock stale and takes over.
    MessageBoxRecorder recorder;
    Window window;
    window.setArgumentName("Line4");
    window.setHmiPath(hmiPath);
    QVERIFY2(recorder.messages().isEmpty(), qPrintable(recorder.messages().value(0).text));
    QCOMPARE(tableRows(WindowProbe::projectTable(window)), QList<QStringList>{{"Panel"}});
}

void StartupTest::lineWithoutHmiFolderIsNotLocked()
{
    MessageBoxRecorder recorder;
    const QString hmiPath = HmiFixture::appDir() + "/NoSuchLine/Hmi";
    Window first;
    first.setHmiPath(hmiPath);
    Window second;
    second.setHmiPath(hmiPath);
    QVERIFY(recorder.boxes().size() == 2); // the two waiting boxes, nothing else
    QVERIFY(recorder.messages().isEmpty());
    QVERIFY(!QFileInfo::exists(HmiFixture::appDir() + "/NoSuchLine"));
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
