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
    void packageWithTopLevelFilesIsRefused();
    void packageTooBigForTheDiskIsRefused();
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

    writeFile(first.filePath("Alone/manifest.xml"), "alone");
    QVERIFY(makePackage(fixture.path("c.hmi"), first.path(), {"Alone"}));

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());
    QCOMPARE(readFile(fixture.path("Shared/a.txt")), QByteArray("a"));
    QCOMPARE(readFile(fixture.path("Shared/b.txt")), QByteArray("b"));
    // B.hmi comes after a.hmi in name order, so it was extracted last.
    QCOMPARE(readFile(fixture.path("Shared/manifest.xml")), QByteArray("from B"));
    QCOMPARE(tableRows(WindowProbe::projectTable(window)), (QList<QStringList>{{"Alone"}, {"Shared"}}));

    // The user learns that the project is made of both.
    QCOMPARE(recorder.messages().size(), 1);
    const ShownBox box = recorder.messages().first();
    QCOMPARE(box.title, QStringLiteral("Select HMI"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QVERIFY2(box.text.startsWith("These project folders are each made of more than one package;"),
             qPrintable(box.text));
    QVERIFY2(box.text.endsWith("\n\nShared: a.hmi, B.hmi"), qPrintable(box.text));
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

    // Entries that 7-Zip would put directly into the HMI folder (".."
    // stripped, a link at the top) make the package refused as a whole;
    // absolute paths are extracted beneath the HMI folder.
    if (kind == "absolute") {
        QVERIFY(recorder.messages().isEmpty());
    } else {
        QCOMPARE(recorder.messages().size(), 1);
        QVERIFY2(recorder.messages().first().text.contains(
                     "These packages were not extracted:\n\nhostile.hmi: it would put files directly into the HMI folder"),
                 qPrintable(recorder.messages().first().text));
        // The program running on the line holds its lock there.
        QCOMPARE(HmiFixture::entries(fixture.hmiPath()), (QStringList{"hostile.hmi", "upload.lock"}));
    }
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

void ArchiverTest::packageWithTopLevelFilesIsRefused()
{
    // A later package that holds a file named like an earlier package.
    HmiFixture fixture;
    QTemporaryDir staging;
    writeFile(staging.filePath("Genuine/manifest.xml"), HmiFixture::minimalManifest());
    writeFile(staging.filePath("Other/manifest.xml"), HmiFixture::minimalManifest());
    writeFile(staging.filePath("A-genuine.hmi"), "not a package");
    writeFile(staging.filePath("notes.txt"), "loose");
    QVERIFY(makePackage(fixture.path("A-genuine.hmi"), staging.path(), {"Genuine"}));
    QVERIFY(makePackage(fixture.path("Z-other.hmi"), staging.path(), {"Other", "A-genuine.hmi", "notes.txt"}));
    const QByteArray genuine = readFile(fixture.path("A-genuine.hmi"));
    const QByteArray other = readFile(fixture.path("Z-other.hmi"));

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());

    // Nothing of the refused package was written; the rest is as before.
    QCOMPARE(readFile(fixture.path("A-genuine.hmi")), genuine);
    QCOMPARE(readFile(fixture.path("Z-other.hmi")), other);
    QVERIFY(!QFileInfo::exists(fixture.path("Other")));
    QVERIFY(!QFileInfo::exists(fixture.path("notes.txt")));
    QCOMPARE(tableRows(WindowProbe::projectTable(window)), QList<QStringList>{{"Genuine"}});

    QCOMPARE(recorder.messages().size(), 1);
    const ShownBox box = recorder.messages().first();
    QCOMPARE(box.title, QStringLiteral("Select HMI"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.text, QStringLiteral("These packages were not extracted:\n\nZ-other.hmi: it would put files "
                                      "directly into the HMI folder (A-genuine.hmi, notes.txt)"));
}

// A small file system mounted on the HMI folder, as long as it lives.
class SmallDisk
{
public:
    SmallDisk(const QString &folder, const QString &size)
        : folder(folder)
    {
#ifdef Q_OS_WIN
        Q_UNUSED(size);
#else
        mounted = QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=" + size, "tmpfs", folder}) == 0;
#endif
    }
    ~SmallDisk()
    {
        if (mounted)
            QProcess::execute("umount", {folder});
    }
    bool mounted = false;

private:
    QString folder;
};

void ArchiverTest::packageTooBigForTheDiskIsRefused()
{
    HmiFixture fixture;
    QTemporaryDir staging;
    // 150 MB of zeros pack into a few hundred bytes.
    QDir().mkpath(staging.filePath("Big"));
    writeFile(staging.filePath("Big/manifest.xml"), HmiFixture::minimalManifest());
    QFile zeros(staging.filePath("Big/zeros.bin"));
    QVERIFY(zeros.open(QIODevice::WriteOnly));
    QVERIFY(zeros.resize(150 * 1000 * 1000));
    zeros.close();
    writeFile(staging.filePath("Small/manifest.xml"), HmiFixture::minimalManifest());
    const QString store = fixture.linePath() + "/store";
    QDir().mkpath(store);
    QVERIFY(makePackage(store + "/big.hmi", staging.path(), {"Big"}));
    QVERIFY(makePackage(store + "/small.hmi", staging.path(), {"Small"}));

    // 200 MB: the big package needs 150 MB, with 100 MB to be kept free.
    SmallDisk disk(fixture.hmiPath(), "200m");
    if (!disk.mounted)
        QSKIP("a small file system can only be mounted by root on Linux here");
    for (const char *package : {"big.hmi", "small.hmi"})
        QVERIFY(QFile::copy(store + "/" + package, fixture.path(package)));

    MessageBoxRecorder recorder;
    {
        Window window;
        window.setHmiPath(fixture.hmiPath());
        QCOMPARE(tableRows(WindowProbe::projectTable(window)), QList<QStringList>{{"Small"}});
    }
    QVERIFY(!QFileInfo::exists(fixture.path("Big")));
    QCOMPARE(recorder.messages().size(), 1);
    QVERIFY2(QRegularExpression("^These packages were not extracted:\n\nbig\\.hmi: it needs 150\\.0 MB unpacked, "
                                "and 2\\d\\d\\.\\d MB are free \\(100\\.0 MB are kept free\\)$")
                 .match(recorder.messages().first().text)
                 .hasMatch(),
             qPrintable(recorder.messages().first().text));
}

QTEST_MAIN(ArchiverTest)
#include "tst_archiver.moc"
