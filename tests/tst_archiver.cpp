#include "hmifixture.h"
#include "messageboxrecorder.h"
#include "tarwriter.h"
#include "windowprobe.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class ArchiverTest : public QObject
{
    Q_OBJECT

private slots:
    void extractsProjectsAndLists();
    void overwritesWithoutAsking();
    void samefolderInTwoPackages();
    void hostilePackagesStayInside_data();
    void hostilePackagesStayInside();
    void damagedPackageIsReported();
    void encryptedPackageFailsAtOnce();
};

void ArchiverTest::extractsProjectsAndLists()
{
    HmiFixture fixture;
    QTemporaryDir staging;
    writeFile(staging.filePath("Press/manifest.xml"), HmiFixture::minimalManifest());
    writeFile(staging.filePath("Press/bin/panel.bin"), "binary");
    writeFile(staging.filePath("Conveyor/manifest.xml"), HmiFixture::minimalManifest());
    QVERIFY(makePackage(fixture.path("press.hmi"), staging.path(), {"Press"}));
    QVERIFY(makePackage(fixture.path("Conveyor.HMI"), staging.path(), {"Conveyor"}));

    MessageBoxRecorder recorder;
    Window window;
    window.setArgumentName(fixture.line());
    window.setHmiPath(fixture.hmiPath());

    QVERIFY(recorder.messages().isEmpty());
    QCOMPARE(tableRows(WindowProbe::projectTable(window)), (QList<QStringList>{{"Conveyor"}, {"Press"}}));
    QCOMPARE(readFile(fixture.path("Press/bin/panel.bin")), QByteArray("binary"));
    QVERIFY(QFile::exists(fixture.path("press.hmi")));
    QVERIFY(QFile::exists(fixture.path("Conveyor.HMI")));
}

void ArchiverTest::overwritesWithoutAsking()
{
    HmiFixture fixture;
    QTemporaryDir staging;
    writeFile(staging.filePath("Panel/manifest.xml"), HmiFixture::minimalManifest());
    writeFile(staging.filePath("Panel/notes.txt"), "new");
    QVERIFY(makePackage(fixture.path("panel.hmi"), staging.path(), {"Panel"}));
    fixture.addFile("Panel/notes.txt", "old");
    fixture.addFile("Panel/manifest.xml", "old");
    fixture.addFile("Panel/kept.txt", "kept");

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());
    // A question would have kept the archiver waiting into the time limit.
    QVERIFY(recorder.messages().isEmpty());
    QCOMPARE(readFile(fixture.path("Panel/notes.txt")), QByteArray("new"));
    QCOMPARE(readFile(fixture.path("Panel/manifest.xml")), HmiFixture::minimalManifest());
    QCOMPARE(readFile(fixture.path("Panel/kept.txt")), QByteArray("kept"));
}

void ArchiverTest::samefolderInTwoPackages()
{
    HmiFixture fixture;
    QTemporaryDir first;
    QTemporaryDir second;
    writeFile(first.filePath("Shared/manifest.xml"), "from a");
    writeFile(first.filePath("Shared/a.txt"), "a");
    writeFile(second.filePath("Shared/manifest.xml"), "from B");
    writeFile(second.filePath("Shared/b.txt"), "b");
    QVERIFY(makePackage(fixture.path("B.hmi"), second.path(), {"Shared"}));
    QVERIFY(makePackage(fixture.path("a.hmi"), first.path(), {"Shared"}));

    Window window;
    window.setHmiPath(fixture.hmiPath());
    QCOMPARE(readFile(fixture.path("Shared/a.txt")), QByteArray("a"));
    QCOMPARE(readFile(fixture.path("Shared/b.txt")), QByteArray("b"));
    // B.hmi comes after a.hmi in name order, so it was extracted last.
    QCOMPARE(readFile(fixture.path("Shared/manifest.xml")), QByteArray("from B"));
    QCOMPARE(tableRows(WindowProbe::projectTable(window)), QList<QStringList>{{"Shared"}});
}

void ArchiverTest::hostilePackagesStayInside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("parent folder entries") << "dotdot";
    QTest::newRow("absolute paths") << "absolute";
    QTest::newRow("link to an outside folder, then a file through it") << "folderlink";
    QTest::newRow("relative link leading out, then a file through it") << "relativelink";
    QTest::newRow("link to an outside file, then the file again") << "filelink";
}

void ArchiverTest::hostilePackagesStayInside()
{
    QFETCH(QString, kind);
    HmiFixture fixture;
    QTemporaryDir outsideDir;
    const QByteArray outside = QFile::encodeName(outsideDir.path());
    writeFile(outsideDir.filePath("target.txt"), "original");
    // Everything beside the HMI folder, in the line and the application folder.
    const QStringList appBefore = HmiFixture::entries(HmiFixture::appDir());

    TarWriter tar;
    const QByteArray depth = "../../../../../../../../../../..";
    if (kind == "dotdot") {
        tar.addFile("../escaped.txt", "x");
        tar.addFile("Panel/../../escaped2.txt", "x");
        tar.addFile(depth + outside + "/escaped3.txt", "x");
    } else if (kind == "absolute") {
        tar.addFile(outside + "/absolute.txt", "x");
        tar.addFile(outside + "/target.txt", "overwritten");
    } else if (kind == "folderlink") {
        tar.addSymLink("Panel", outside);
        tar.addFile("Panel/manifest.xml", "x");
    } else if (kind == "relativelink") {
        tar.addSymLink("Up", "../..");
        tar.addFile("Up/escaped.txt", "x");
        tar.addSymLink("Out", depth + outside);
        tar.addFile("Out/escaped.txt", "x");
    } else if (kind == "filelink") {
        tar.addSymLink("target.txt", outside + "/target.txt");
        tar.addFile("target.txt", "overwritten");
    }
    fixture.addFile("hostile.hmi", tar.finish());

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());

    // The archive was read: its entries landed inside the HMI folder.
    if (kind == "dotdot")
        QVERIFY(QFile::exists(fixture.path("escaped.txt")));
    if (kind == "absolute") {
        const QStringList inside = HmiFixture::entries(fixture.hmiPath());
        QVERIFY(std::any_of(inside.cbegin(), inside.cend(),
                            [](const QString &entry) { return entry.endsWith("/absolute.txt"); }));
    }

    QCOMPARE(HmiFixture::entries(outsideDir.path()), QStringList{"target.txt"});
    QCOMPARE(readFile(outsideDir.filePath("target.txt")), QByteArray("original"));
    QStringList appAfter = HmiFixture::entries(HmiFixture::appDir());
    appAfter.erase(std::remove_if(appAfter.begin(), appAfter.end(),
                                  [&](const QString &entry) {
                                      return entry.startsWith(fixture.line() + "/Hmi/");
                                  }),
                   appAfter.end());
    QCOMPARE(appAfter, appBefore);
    // Every link that was created points inside the HMI folder.
    const QString hmi = QFileInfo(fixture.hmiPath()).canonicalFilePath();
    for (const QString &entry : HmiFixture::entries(fixture.hmiPath())) {
        const QFileInfo info(fixture.path(entry));
        if (info.isSymLink() && info.exists())
            QVERIFY2(info.canonicalFilePath().startsWith(hmi + "/"), qPrintable(entry));
    }
}

void ArchiverTest::damagedPackageIsReported()
{
    HmiFixture fixture;
    QTemporaryDir staging;
    writeFile(staging.filePath("Panel/manifest.xml"), HmiFixture::minimalManifest());
    QVERIFY(makePackage(fixture.path("good.hmi"), staging.path(), {"Panel"}));
    QByteArray damaged = readFile(fixture.path("good.hmi"));
    damaged.truncate(damaged.size() / 2);
    fixture.addFile("damaged.hmi", damaged);
    fixture.addFile("empty.hmi", QByteArray());

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());
    QCOMPARE(recorder.messages().size(), 1);
    QVERIFY(recorder.messages().first().text.endsWith("\n\ndamaged.hmi\nempty.hmi"));
    QCOMPARE(tableRows(WindowProbe::projectTable(window)), QList<QStringList>{{"Panel"}});
}

void ArchiverTest::encryptedPackageFailsAtOnce()
{
    // 7-Zip asks for the password on its input, which is at its end.
    HmiFixture fixture;
    QTemporaryDir staging;
    writeFile(staging.filePath("Secret/manifest.xml"), HmiFixture::minimalManifest());
    writeFile(staging.filePath("Panel/manifest.xml"), HmiFixture::minimalManifest());
    QVERIFY(makePackage(fixture.path("encrypted.hmi"), staging.path(), {"Secret"}, {"-psecret"}));
    QVERIFY(makePackage(fixture.path("fine.hmi"), staging.path(), {"Panel"}));

    MessageBoxRecorder recorder;
    Window window;
    QElapsedTimer timer;
    timer.start();
    window.setHmiPath(fixture.hmiPath());
    // Far below the ten-second limit of each run.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));

    QCOMPARE(recorder.messages().size(), 1);
    const ShownBox box = recorder.messages().first();
    QCOMPARE(box.title, QStringLiteral("Select HMI"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(box.text.endsWith("\n\nencrypted.hmi"));
    // The details name the package, the command, how it ended and what
    // 7-Zip said.
    QVERIFY2(box.details.startsWith("encrypted.hmi\nStarted: " + HmiFixture::appDir()
                                    + "/Korvanta/bins/Compressor/7Zip/7z.exe x -y "),
             qPrintable(box.details));
    QVERIFY2(box.details.contains("\nEnded: ran to exit code "), qPrintable(box.details));
    QVERIFY2(box.details.contains("Enter password"), qPrintable(box.details));
    QCOMPARE(tableRows(WindowProbe::projectTable(window)), QList<QStringList>{{"Panel"}});
}

QTEST_MAIN(ArchiverTest)
#include "tst_archiver.moc"
