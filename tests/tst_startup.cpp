#include "hmifixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Starts the real executable, copied into an application folder of the
// test's own, and watches what it hands to the archiver at start-up.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void hmiFolderFromCommandLine_data();
    void hmiFolderFromCommandLine();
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
    QTRY_COMPARE_WITH_TIMEOUT(recordedRuns(record).size(), 1, 20000);
    upload.kill();
    upload.waitForFinished();

    const QStringList run = recordedRuns(record).first();
    QCOMPARE(run.size(), 4);
    QCOMPARE(run.at(2), hmiPath + "/p.hmi");
    QCOMPARE(run.at(3), "-o" + QDir::toNativeSeparators(hmiPath));
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
