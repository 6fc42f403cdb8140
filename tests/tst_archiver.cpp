#include "hmifixture.h"
#include "packagestaging.h"
#include "messageboxrecorder.h"
#include "otheruser.h"
#include "listingruns.h"
#include "packageextraction.h"
#include "processcheck.h"
#include "diskspace.h"
#include "filehold.h"
#include "fileholder.h"
#include "packagelisting.h"
#include "tarwriter.h"
#include "testfiles.h"
#include "zipwriter.h"
#include "windowprobe.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Runs the archiver that lies in the application folder (7-Zip on each
// system) in a folder, as a package maker would.
bool runArchiver(const QStringList &arguments, const QString &folder)
{
    QProcess archiver;
    archiver.setWorkingDirectory(folder);
    archiver.setProcessChannelMode(QProcess::MergedChannels);
    archiver.start(HmiFixture::appDir() + "/" + archiverPath, arguments);
    return archiver.waitForFinished(120000) && archiver.exitStatus() == QProcess::NormalExit
           && archiver.exitCode() == 0;
}

// The real archiver behind the stand-in, which records each run and any
// steps given before it, and notes of each run whether it listed all
// packages, one alone, extracted one, or extracted several (see runKinds).
void recordRealArchiver(HmiFixture &fixture, const QString &record, const QStringList &before = QStringList())
{
    const QString archiver = archiverPath;
    const QString real = QFileInfo(archiverPath).path() + "/7z-real.exe";
    fixture.removeAppFile(real);
    QVERIFY(QFile::copy(HmiFixture::appDir() + "/" + archiver, HmiFixture::appDir() + "/" + real));
    fixture.installStandIn(archiver, QStringList{"record " + record, "[-ai@][-slt] stamp " + record + ".kind all",
                                                 "[-ba] stamp " + record + ".kind alone",
                                                 "[.hmi][-bsp1] stamp " + record + ".kind extract",
                                                 "[-ai@][-bsp1] stamp " + record + ".kind batch"}
                                         + before + QStringList{"run " + HmiFixture::appDir() + "/" + real});
}

// How many runs of each kind the archiver made, "all 1, extract 3". Each run notes it in a
// file of its own: runs side by side may lose lines they append to one
// file under Wine.
QString runKinds(const QString &record)
{
    QMap<QString, int> kinds;
    const QFileInfo info(record + ".kind");
    for (const QFileInfo &part : QDir(info.absolutePath()).entryInfoList({info.fileName() + ".*"}, QDir::Files)) {
        QFile notes(part.absoluteFilePath());
        if (!notes.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : notes.readAll().trimmed().split('\n'))
            ++kinds[QString::fromUtf8(line.split(' ').value(1))];
    }
    QStringList counted;
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
        counted.append(QString("%1 %2").arg(it.key()).arg(it.value()));
    return counted.join(", ");
}

// A package of one project folder with its manifest, as a tar.
QByteArray projectPackage(const QByteArray &project)
{
    TarWriter tar;
    tar.addFolder(project);
    tar.addFile(project + "/manifest.xml", HmiFixture::minimalManifest());
    return tar.finish();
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

class ArchiverTest : public QObject
{
    Q_OBJECT

private slots:
    void extractsProjectsAndLists();
    void oneListingRunForAllPackages();
    void manyPackagesEachWithItsReason();
    void smallPackagesShareRuns_data();
    void smallPackagesShareRuns();
    void whichPackagesShareRuns_data();
    void whichPackagesShareRuns();
    void batchBesideAPackageAlone();
    void cancelledWhileBatchesRun();
    void packageAddedDuringTheListing();
    void overwritesWithoutAsking();
    void samefolderInTwoPackages();
    void resultIsThatOfOneAfterAnother();
    void packagesAsToolsMakeThem_data();
    void packagesAsToolsMakeThem();
    void folderFromBeforeIsReplacedWhateverItsNames();
    void folderFromBeforeThatStaysIsNoChange();
    void hostilePackagesStayInside_data();
    void hostilePackagesStayInside();
    void damagedPackageIsReported();
    void encryptedPackageFailsAtOnce();
    void packageWithTopLevelFilesIsRefused();
    void refusedBeforeAnythingIsWritten_data();
    void refusedBeforeAnythingIsWritten();
    void packageTooBigForTheDiskIsRefused();
    void leftoversGiveTheirSpaceBack_data();
    void leftoversGiveTheirSpaceBack();
    void linksInsideThePackageAreKept();
    void readOnlyHardLinksStayReadOnly();
    void freeSpaceAsAnotherUser();
    void diskProbe();
    void manyTinyFilesAreRefused_data();
    void manyTinyFilesAreRefused();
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

// Packages named with blanks, a comma and an accent are listed in one run
// and each extracted in one run of its own.
void ArchiverTest::oneListingRunForAllPackages()
{
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    recordRealArchiver(fixture, record);
    const QStringList names{"a b.hmi", "c,d.hmi", QString::fromUtf8("\u00e9-Press.hmi")};
    for (int i = 0; i < names.size(); ++i)
        fixture.addFile(names.at(i), projectPackage("P" + QByteArray::number(i)));

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());

    QVERIFY(recorder.messages().isEmpty());
    QCOMPARE(tableRows(WindowProbe::projectTable(window)), (QList<QStringList>{{"P0"}, {"P1"}, {"P2"}}));
    QCOMPARE(runKinds(record), QStringLiteral("all 1, extract 3"));
}

// 300 packages, one damaged, one encrypted, one with an entry that
// deletes a file: 7-Zip cannot list them all in one run, so each is
// listed alone, and each refusal keeps its own reason.
void ArchiverTest::manyPackagesEachWithItsReason()
{
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    for (int i = 0; i < 297; ++i)
        fixture.addFile(QString("p%1.hmi").arg(i, 3, 10, QChar('0')), projectPackage("P" + QByteArray::number(i)));
    fixture.addFile("q-damaged.hmi", projectPackage("Damaged").left(700));
    QTemporaryDir staging;
    writeFile(staging.filePath("Secret/manifest.xml"), HmiFixture::minimalManifest());
    QVERIFY(makePackage(fixture.path("r-encrypted.hmi"), staging.path(), {"Secret"}, {"-psecret", "-mhe=on"}));
    writeFile(staging.filePath("Conveyor/manifest.xml"), HmiFixture::minimalManifest());
    writeFile(staging.filePath("Conveyor/panel.bin"), "binary");
    QVERIFY(runArchiver({"a", "-bd", staging.filePath("base.7z"), "Conveyor"}, staging.path()));
    QVERIFY(QFile::remove(staging.filePath("Conveyor/manifest.xml")));
    QVERIFY(runArchiver({"u", "-bd", staging.filePath("base.7z"), "-u-", "-up0q3r2x2y2z0w2!" + fixture.path("s-anti.hmi"),
                         "Conveyor"},
                        staging.path()));
    recordRealArchiver(fixture, record);

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());

    QCOMPARE(recorder.messages().size(), 1);
    QCOMPARE(recorder.messages().first().text,
             QStringLiteral("These packages were not extracted:\n\nq-damaged.hmi: damaged or incomplete\n"
                            "r-encrypted.hmi: needs a password\ns-anti.hmi: holds entries that delete files"));
    QCOMPARE(WindowProbe::projectTable(window)->rowCount(), 297);
    // The listing of all (its share in each of a few runs), then one
    // listing each, and an extraction each of the others.
    QCOMPARE(runKinds(record), QStringLiteral("all %1, alone 300, extract 297")
                                   .arg(ListingRuns::runsFor(300, PackageExtraction::defaultParallelRuns())));
}

void ArchiverTest::smallPackagesShareRuns_data()
{
    QTest::addColumn<QString>("among"); // what lies among the 40 small packages p00 to p39
    QTest::newRow("all extract well") << "";
    // It lists well but fails to extract.
    QTest::newRow("one fails to extract") << "fails";
    // Another user moves a package of the same names and sizes, other
    // bytes, over p05.hmi between its listing and its batch's run.
    QTest::newRow("one replaced before its batch runs") << "replaced";
    // Alike.hmi and Alike.HMI: 7-Zip's "*" names both folders Alike. They
    // come first in name order, so that batches run side by side follow.
    QTest::newRow("two named alike but for the case of .hmi") << "alike";
}

// Many small packages, listed all in one run, are extracted several in one
// 7-Zip run each, each into a folder of its own: every project lands as
// its package holds it. A batch that fails tells not which of its packages
// failed: each is extracted again alone, and only the one at fault is
// reported, with its own reason. A package replaced after its listing is
// found so in a batch as alone.
void ArchiverTest::smallPackagesShareRuns()
{
    QFETCH(QString, among);
#ifdef Q_OS_WIN
    if (among == "alike")
        QSKIP("Windows holds no two files whose names differ only in case");
#endif
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    const int count = 40;
    const auto package = [&](const QByteArray &name, const QByteArray &binary) {
        TarWriter tar;
        tar.addFile(name + "/manifest.xml", HmiFixture::minimalManifest());
        tar.addFile(name + "/bin/panel.bin", binary);
        // 7-Zip refuses a link with ".." in it, even one that stays inside.
        if (among == "fails" && name == "P17")
            tar.addSymLink(name + "/bin/manifest-link", "../manifest.xml");
        return tar.finish();
    };
    QStringList projects;
    for (int i = 0; i < count; ++i) {
        const QByteArray name = "P" + QByteArray::number(i);
        fixture.addFile(QString("p%1.hmi").arg(i, 2, 10, QChar('0')), package(name, "binary " + name));
        projects.append(QString::fromLatin1(name));
    }
    QStringList before;
    if (among == "alike") {
        fixture.addFile("Alike.hmi", package("Lower", "binary Lower"));
        fixture.addFile("Alike.HMI", package("Upper", "binary Upper"));
        projects << "Lower" << "Upper";
        // Each batch's run ends two seconds after its extraction, so that
        // batches side by side have all extracted before one is settled.
        const QString real = HmiFixture::appDir() + "/" + QFileInfo(archiverPath).path() + "/7z-real.exe";
        before << "[-ai@][-bsp1] call " + real << "[-ai@][-bsp1] sleep 2000" << "[-ai@][-bsp1] exit";
    }
    const QString replacement = fixture.linePath() + "/replacement.hmi";
    if (among == "replaced") {
        QFile file(replacement);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(package("P5", "binary Q5"));
        file.close();
        before << "[-ai@][-bsp1] replace " + replacement + " => " + fixture.path("p05.hmi");
    }
    recordRealArchiver(fixture, record, before);

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());

    QString refused;
#ifndef Q_OS_WIN
    // Windows holds each package from its listing to its extraction's end:
    // the move is refused there.
    if (among == "replaced")
        refused = "P5";
#endif
    if (among == "fails")
        refused = "P17";
    projects.removeAll(refused);
    projects.sort();
    QStringList listed;
    for (const QStringList &row : tableRows(WindowProbe::projectTable(window)))
        listed.append(row.value(0));
    listed.sort();
    QCOMPARE(listed, projects);
    for (const QString &project : qAsConst(projects))
        QCOMPARE(readFile(fixture.path(project + "/bin/panel.bin")), "binary " + project.toLatin1());
    if (among == "fails") {
        QCOMPARE(recorder.messages().size(), 1);
        QCOMPARE(recorder.messages().first().text,
                 QStringLiteral("These packages could not be extracted completely; their projects may be missing or "
                                "incomplete:\n\np17.hmi: 7-Zip did not write a link it calls dangerous: "
                                "P17/bin/manifest-link : ../manifest.xml"));
    } else if (!refused.isEmpty()) {
        QCOMPARE(recorder.messages().size(), 1);
        QCOMPARE(recorder.messages().first().text,
                 QStringLiteral("These packages were not extracted:\n\np05.hmi: it changed while it was extracted (the "
                                "package file was replaced)"));
        QVERIFY(!QFileInfo::exists(fixture.path("P5")));
    } else {
        QVERIFY2(recorder.messages().isEmpty(), qPrintable(recorder.messages().value(0).text));
    }
    // The listing of all (its share in each of a few runs), then fewer
    // runs than packages; where a batch failed, its packages alone.
    QMap<QString, int> kinds;
    for (const QString &kind : runKinds(record).split(", ")) {
        const QStringList parts = kind.split(' ');
        kinds.insert(parts.value(0), parts.value(1).toInt());
    }
    QCOMPARE(kinds.value("all"), ListingRuns::runsFor(count, PackageExtraction::defaultParallelRuns()));
    QCOMPARE(kinds.value("alone"), 0);
    QVERIFY2(kinds.value("batch") >= 1, qPrintable(runKinds(record)));
    if (among == "fails")
        QVERIFY2(kinds.value("extract") >= 2, qPrintable(runKinds(record)));
    QVERIFY2(kinds.value("batch") + kinds.value("extract") < count, qPrintable(runKinds(record)));
    QVERIFY(PackageStaging::leftovers(fixture.hmiPath()).isEmpty());
}

void ArchiverTest::whichPackagesShareRuns_data()
{
    QTest::addColumn<int>("small");   // packages of a few bytes
    QTest::addColumn<bool>("large");  // and one of 2 MiB unpacked, named last
    QTest::addColumn<QString>("runs"); // the archiver's runs, as runKinds counts them
    QTest::newRow("16 ready: one batch") << 16 << false << "all 1, batch 1";
    QTest::newRow("15 ready: each alone") << 15 << false << "all 1, extract 15";
    QTest::newRow("beside them one of 2 MiB: alone") << 16 << true << "all 1, batch 1, extract 1";
}

// Which packages go several in one 7-Zip run: only where at least 16 are
// ready (a few go side by side, each alone), and only small ones (a large
// one is worth a run of its own). One run at a time, on any machine, so
// that how many are enough does not hang on its cores.
// A batch and a package extracted alone at the same time: the batch's
// "1.hmi" and the package alone at place 1 of the line ("10.hmi", which
// replaces a folder from before) each land in a folder of their own. The
// two runs wait for each other before and after they write, so that both
// have written before either is checked.
void ArchiverTest::batchBesideAPackageAlone()
{
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    QStringList names;
    for (int i = 1; i <= 17; ++i)
        names.append(QString("%1.hmi").arg(i));
    std::sort(names.begin(), names.end());
    for (const QString &name : names)
        fixture.addFile(name, projectPackage("P" + QFileInfo(name).completeBaseName().toUtf8()));
    QCOMPARE(names.at(1), QStringLiteral("10.hmi"));
    fixture.addProject("P10");
    const QString real = QFileInfo(archiverPath).path() + "/7z-real.exe";
    fixture.removeAppFile(real);
    QVERIFY(QFile::copy(HmiFixture::appDir() + "/" + archiverPath, HmiFixture::appDir() + "/" + real));
    fixture.installStandIn(archiverPath, {"[-ai@][-slt] stamp " + record + ".kind all",
                                          "[.hmi][-bsp1] stamp " + record + ".kind extract",
                                          "[-ai@][-bsp1] stamp " + record + ".kind batch",
                                          "[-bsp1] gather " + record + ".started 2",
                                          "[-bsp1] call " + HmiFixture::appDir() + "/" + real,
                                          "[-bsp1] gather " + record + ".written 2", "[-bsp1] exit",
                                          "run " + HmiFixture::appDir() + "/" + real});
    PackageExtraction extraction(HmiFixture::appDir() + "/" + archiverPath, fixture.hmiPath(), names);
    extraction.setParallelRuns(2);
    extraction.start();
    QTRY_VERIFY_WITH_TIMEOUT(extraction.isFinished(), 5 * 60000);

    QCOMPARE(findingLines(extraction.failures()), QStringList());
    QCOMPARE(findingLines(extraction.refusals()), QStringList());
    QCOMPARE(runKinds(record),
             QStringLiteral("all %1, batch 1, extract 9").arg(ListingRuns::runsFor(int(names.size()), 2)));
    for (int i = 1; i <= 17; ++i)
        QCOMPARE(HmiFixture::entries(fixture.path(QString("P%1").arg(i))), QStringList{"manifest.xml"});
}

void ArchiverTest::whichPackagesShareRuns()
{
    QFETCH(int, small);
    QFETCH(bool, large);
    QFETCH(QString, runs);
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    QStringList names;
    for (int i = 0; i < small; ++i) {
        names.append(QString("p%1.hmi").arg(i, 2, 10, QChar('0')));
        fixture.addFile(names.last(), projectPackage("P" + QByteArray::number(i)));
    }
    if (large) {
        TarWriter tar;
        tar.addFile("Large/manifest.xml", HmiFixture::minimalManifest());
        tar.addFile("Large/bin/panel.bin", QByteArray(2 * 1024 * 1024, 'l'));
        names.append("q-large.hmi");
        fixture.addFile(names.last(), tar.finish());
    }
    recordRealArchiver(fixture, record);
    PackageExtraction extraction(HmiFixture::appDir() + "/" + archiverPath, fixture.hmiPath(), names);
    extraction.setParallelRuns(1);
    extraction.start();
    QTRY_VERIFY_WITH_TIMEOUT(extraction.isFinished(), 5 * 60000);

    QCOMPARE(findingLines(extraction.failures()), QStringList());
    QCOMPARE(findingLines(extraction.refusals()), QStringList());
    QCOMPARE(runKinds(record), runs);
    for (int i = 0; i < small; ++i)
        QVERIFY(QFileInfo::exists(fixture.path(QString("P%1/manifest.xml").arg(i))));
    if (large)
        QCOMPARE(QFileInfo(fixture.path("Large/bin/panel.bin")).size(), qint64(2 * 1024 * 1024));
}

// Cancel while small packages are extracted in batches: each batch's run
// is ended at once, none of its projects lands after the cancel, and the
// box says which packages were ended part-way.
void ArchiverTest::cancelledWhileBatchesRun()
{
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    const QString pids = fixture.linePath() + "/pids.txt";
    const int count = 40;
    for (int i = 0; i < count; ++i)
        fixture.addFile(QString("p%1.hmi").arg(i, 2, 10, QChar('0')), projectPackage("P" + QByteArray::number(i)));
    // Every extraction, in a batch or alone, takes a minute, saying that
    // it works all along.
    recordRealArchiver(fixture, record, {"[-bsp1] pid " + pids, "[-bsp1] every 500 120 working"});

    MessageBoxRecorder recorder;
    QTimer cancelWhenBatched;
    bool cancelled = false;
    QElapsedTimer sinceCancel;
    connect(&cancelWhenBatched, &QTimer::timeout, this, [&] {
        QMessageBox *box = recorder.visibleWaitingBox();
        if (cancelled || !box || !QRegularExpression("extracting \\d+ packages").match(box->informativeText()).hasMatch())
            return;
        cancelled = true;
        sinceCancel.start();
        QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
    });
    cancelWhenBatched.start(20);
    Window window;
    window.setHmiPath(fixture.hmiPath());

    QVERIFY(cancelled);
    // Ended at once, not when the runs would have ended.
    QVERIFY2(sinceCancel.elapsed() < 30000, qPrintable(QString::number(sinceCancel.elapsed())));
    QCOMPARE(tableRows(WindowProbe::projectTable(window)), QList<QStringList>());
    QCOMPARE(recorder.messages().size(), 1);
    const QString text = recorder.messages().first().text;
    QVERIFY2(text.startsWith("These packages could not be extracted completely; their projects may be missing or "
                             "incomplete:\n\np00.hmi: ended part-way by the cancel\n"),
             qPrintable(text));
    QVERIFY2(QRegularExpression("batch [1-9]").match(runKinds(record)).hasMatch(), qPrintable(runKinds(record)));
    // No 7-Zip run is left, and nothing of one stays in the HMI folder.
    QFile started(pids);
    QVERIFY(started.open(QIODevice::ReadOnly));
    for (const QByteArray &pid : started.readAll().trimmed().split('\n'))
        QVERIFY2(!isProcessRunning(pid.toLongLong()), pid.constData());
    for (int i = 0; i < count; ++i)
        QVERIFY(!QFileInfo::exists(fixture.path(QString("P%1").arg(i))));
}

// A package laid into the HMI folder while the packages are listed was not
// listed, and is not extracted.
void ArchiverTest::packageAddedDuringTheListing()
{
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    const QString store = fixture.linePath() + "/store";
    QDir().mkpath(store);
    writeFile(store + "/late.hmi", projectPackage("Late"));
    recordRealArchiver(fixture, record, {"[-ai@] copy " + store + "/late.hmi " + fixture.path("late.hmi")});
    fixture.addFile("a.hmi", projectPackage("A"));
    fixture.addFile("b.hmi", projectPackage("B"));

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());

    QVERIFY(QFile::exists(fixture.path("late.hmi")));
    QVERIFY(!QFileInfo::exists(fixture.path("Late")));
    QCOMPARE(tableRows(WindowProbe::projectTable(window)), (QList<QStringList>{{"A"}, {"B"}}));
    QVERIFY(recorder.messages().isEmpty());
    for (const QStringList &run : recordedRuns(record))
        QVERIFY2(!run.join(' ').contains("late.hmi"), qPrintable(run.join(' ')));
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
    // The folder from before is replaced whole, not merged into: nothing of
    // it stays that the package did not hold.
    QVERIFY(!QFileInfo::exists(fixture.path("Panel/kept.txt")));
    QCOMPARE(HmiFixture::entries(fixture.path("Panel")), (QStringList{"manifest.xml", "notes.txt"}));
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

void ArchiverTest::resultIsThatOfOneAfterAnother()
{
    // Packages that overlap in some folders and not in others, extracted
    // side by side: the HMI folder ends as 7-Zip leaves it extracting them
    // one after another in name order, file for file and byte for byte.
    const QList<QPair<QString, QStringList>> contents{
        {"p1.hmi", {"Shared/common.txt", "Shared/a.txt", "One/x.txt"}},
        {"P2.hmi", {"Shared/common.txt", "Shared/b.txt", "Two/y.txt"}},
        {"p3.hmi", {"Three/z.txt"}},
        {"p4.hmi", {"Shared/common.txt", "Shared/sub/deep.txt", "Two/y.txt"}},
        {"p5.hmi", {"Five/v.txt", "One/x.txt"}},
        {"p6.hmi", {"Six/w.txt"}}};
    QTemporaryDir store;
    for (const auto &package : contents) {
        QTemporaryDir staging;
        QStringList folders;
        for (const QString &file : package.second) {
            // Each file says which package it came from, with some bulk.
            writeFile(staging.filePath(file), package.first.toUtf8() + QByteArray(200000, 'x'));
            if (!folders.contains(file.section('/', 0, 0)))
                folders.append(file.section('/', 0, 0));
        }
        QVERIFY(makePackage(store.filePath(package.first), staging.path(), folders));
    }
    QTemporaryDir oneByOne;
    QStringList names;
    for (const auto &package : contents)
        names.append(package.first);
    names.sort(Qt::CaseInsensitive);
    for (const QString &name : names)
        QVERIFY(runArchiver({"x", "-y", store.filePath(name), "-o" + oneByOne.path()}, oneByOne.path()));
    const QStringList expected = HmiFixture::entries(oneByOne.path());

    for (int round = 0; round < 2; ++round) {
        HmiFixture fixture;
        for (const QString &name : names)
            QVERIFY(QFile::copy(store.filePath(name), fixture.path(name)));
        MessageBoxRecorder recorder;
        {
            Window window;
            window.setHmiPath(fixture.hmiPath());
        }
        QStringList found = HmiFixture::entries(fixture.hmiPath());
        for (const QString &name : names)
            found.removeAll(name);
        QCOMPARE(found, expected);
        for (const QString &entry : expected) {
            if (QFileInfo(oneByOne.filePath(entry)).isFile())
                QCOMPARE(readFile(fixture.path(entry)), readFile(oneByOne.filePath(entry)));
        }
        QCOMPARE(recorder.messages().size(), 1);
        QVERIFY2(recorder.messages().first().text.endsWith("\n\nOne: p1.hmi, p5.hmi\nShared: p1.hmi, P2.hmi, p4.hmi\n"
                                                           "Two: P2.hmi, p4.hmi"),
                 qPrintable(recorder.messages().first().text));
    }
}

void ArchiverTest::packagesAsToolsMakeThem_data()
{
    // Made by GNU tar, Python's tarfile and zipfile and 7-Zip on the build
    // machine (tests/madebytools/make-packages.py), the same bytes for
    // both systems.
    QTest::addColumn<QString>("package");
    // What the HMI folder holds after the start, besides the packages and
    // the lock: the genuine package's Conveyor, and what this one placed.
    QTest::addColumn<QStringList>("placed");
    QTest::addColumn<QString>("box"); // empty: none

    const QString refused = "These packages were not extracted:\n\n";
    const QString inPart = "These packages could not be extracted completely; their projects may be missing or "
                           "incomplete:\n\n";
    const QStringList conveyor{"Conveyor", "Conveyor/manifest.xml"};
    const QStringList linked = conveyor
                               + QStringList{"Proj", "Proj/bin", "Proj/bin/panel-1.2.bin", "Proj/bin/panel.bin",
                                             "Proj/manifest.xml"};
    QTest::newRow("GNU tar: the binary a hard link inside") << "hard-link-tar" << linked << QString();
    QTest::newRow("7-Zip's tar: the binary a hard link inside") << "hard-link-7zz" << linked << QString();
    QTest::newRow("tarfile: hard links to /etc/passwd and up and out")
        << "hard-link-out" << conveyor
        << refused + "hard-link-out.hmi: it holds links that lead out of its folders (Proj/passwd -> /etc/passwd, "
                     "Proj/up -> ../Other/x)";
#ifdef Q_OS_WIN
    // 7-Zip on Windows writes a name that is not UTF-8 its own way: each
    // byte that is not UTF-8 as a character of its own, U+EF80 and the
    // byte (as under Wine, whose code pages are not 932; a Japanese
    // Windows may read the zip's names in its code page 932 instead). A
    // Windows name holds that whole: the package is taken with those names.
    const QString cp932 = QString::fromUtf8("\uef83e\uef83X\uef83g");
    QTest::newRow("zipfile: a name in code page 932 inside")
        << "cp932-inside" << conveyor + QStringList{"Proj", "Proj/manifest.xml", "Proj/" + cp932 + ".bin"}
        << QString();
    QTest::newRow("tarfile: a project folder named in code page 932")
        << "cp932-top" << conveyor + QStringList{"Proj", "Proj/manifest.xml", cp932, cp932 + "/manifest.xml"}
        << QString();
#else
    // 7-Zip here writes such a name as the bytes it is, which no name of
    // the program's can hold: the package is refused, none of it placed.
    QTest::newRow("zipfile: a name in code page 932 inside")
        << "cp932-inside" << conveyor
        << refused + "cp932-inside.hmi: it holds names that are not UTF-8 (Proj/\\x83e\\x83X\\x83g.bin)";
    QTest::newRow("tarfile: a project folder named in code page 932")
        << "cp932-top" << conveyor
        << refused + "cp932-top.hmi: it holds names that are not UTF-8 (\\x83e\\x83X\\x83g/manifest.xml)";
#endif
    QTest::newRow("zipfile: one name twice, 5 and 17 bytes")
        << "twice-zip" << conveyor << refused + "twice-zip.hmi: it holds Proj/upload-test.bin twice";
    QTest::newRow("GNU tar: a file named twice on its command line")
        << "twice-tar" << conveyor << refused + "twice-tar.hmi: it holds Proj/manifest.xml twice";
    // One without a name of its own, or (gz) one 7-Zip names after the
    // path it reads the package by: named as the package is.
    for (const char *kind : {"xz", "lzma", "bz2", "gz"}) {
        const QString package = QString("single-%1").arg(kind);
        QTest::newRow(qPrintable("a single " + QString(kind) + " stream"))
            << package << conveyor
            << refused + package + ".hmi: it would put files directly into the HMI folder (" + package + ")";
    }
    QTest::newRow("tarfile: a link 7-Zip calls dangerous")
        << "dangerous-link" << conveyor
        << inPart + "dangerous-link.hmi: 7-Zip did not write a link it calls dangerous: P/sub/in : ../manifest.xml";
#ifdef Q_OS_WIN
    // Wine's words: it makes no symbolic link (Windows, for a user without
    // the privilege: "A required privilege is not held by the client.").
    QTest::newRow("tarfile: a file through a link inside")
        << "through-link" << conveyor
        << inPart + "through-link.hmi: 7-Zip did not write all of it: Cannot open output file : Path not found. : "
                    "P/lnk/x.bin, Cannot create symbolic link : Request not supported. : P/lnk";
#else
    QTest::newRow("tarfile: a file through a link inside")
        << "through-link" << conveyor
        << inPart + "through-link.hmi: 7-Zip did not write all of it: Cannot open output file : errno=20 : Not a "
                    "directory : P/lnk/x.bin";
#endif
    QTest::newRow("tarfile: a path of 6,300 characters")
        << "long-path" << conveyor << refused + "long-path.hmi: it holds a name longer than any file system takes";
    QTest::newRow("tarfile: a name of 300 characters")
        << "long-name" << conveyor << refused + "long-name.hmi: it holds a name longer than any file system takes";
}

// Packages as the tools of a site make them, each beside a genuine one:
// taken whole, each name as it is, or refused whole, for what 7-Zip saw.
void ArchiverTest::packagesAsToolsMakeThem()
{
    QFETCH(QString, package);
    QFETCH(QStringList, placed);
    QFETCH(QString, box);
    placed.sort();
    HmiFixture fixture;
    TarWriter genuine;
    genuine.addFile("Conveyor/manifest.xml", HmiFixture::minimalManifest());
    fixture.addFile("A.hmi", genuine.finish());
    QVERIFY(QFile::copy(QString(TOOL_PACKAGES_DIR) + "/" + package + ".hmi", fixture.path(package + ".hmi")));

    MessageBoxRecorder recorder;
    {
        Window window;
        window.setHmiPath(fixture.hmiPath());
        QStringList projects;
        for (const QStringList &row : tableRows(WindowProbe::projectTable(window)))
            projects.append(row.value(0));
        QStringList folders;
        for (const QString &entry : placed) {
            if (!entry.contains('/') && QFile::exists(fixture.path(entry + "/manifest.xml")))
                folders.append(entry);
        }
        QCOMPARE(projects, folders);
    }

    QStringList found = HmiFixture::entries(fixture.hmiPath());
    for (const char *name : {"A.hmi", "upload.lock"})
        found.removeAll(name);
    found.removeAll(package + ".hmi");
    // Spelled out: a log under Wine holds only the characters of its code page.
    const auto spelled = [](const QString &text) {
        QString ascii;
        for (const QChar c : text)
            ascii += c.unicode() < 0x80 ? QString(c) : QString("<U+%1>").arg(c.unicode(), 4, 16, QChar('0'));
        return ascii;
    };
    QVERIFY2(found == placed, qPrintable(spelled(found.join(", ") + " / " + recorder.messages().value(0).text)));
    QCOMPARE(recorder.messages().size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QVERIFY2(recorder.messages().first().text == box, qPrintable(spelled(recorder.messages().first().text)));
    QVERIFY(PackageStaging::leftovers(fixture.hmiPath()).isEmpty());
    // Each file placed is a file of its own, with one name: a binary with
    // two is never sent to the panel.
    for (const QString &entry : found) {
        if (!QFileInfo(fixture.path(entry)).isFile())
            continue;
        FileHold file;
        QVERIFY2(file.open(fixture.hmiPath(), entry), qPrintable(entry));
        QVERIFY2(file.linkCount() == 1, qPrintable(entry));
    }
    if (placed.contains("Proj/bin/panel.bin")) {
        QCOMPARE(readFile(fixture.path("Proj/bin/panel.bin")), QByteArray("binary 1.2\n"));
        QCOMPARE(readFile(fixture.path("Proj/bin/panel-1.2.bin")), QByteArray("binary 1.2\n"));
    }
}

// A project folder left from before this start, and a staging folder a
// killed start left, hold names that are not UTF-8 (another user's, or
// what an earlier program placed), deeper than a path of 4,096 bytes
// reaches: the folder is replaced by the package's, the staging folder
// goes, at this start and the next, and nothing is taken for a package
// that changed.
void ArchiverTest::folderFromBeforeIsReplacedWhateverItsNames()
{
#ifdef Q_OS_WIN
    QSKIP("Windows names are UTF-16, which the program's names hold whole");
#else
    HmiFixture fixture;
    fixture.addFile("p.hmi", projectPackage("P"));
    const QByteArray cp932 = "\x83\x65\x83\x58\x83\x67";
    const QString killed = fixture.addFolder(PackageStaging::prefix() + "1-2");
    for (const QString &folder : {fixture.addFolder("P"), killed}) {
        QVERIFY(addNamedInBytes(folder, cp932 + ".bin", false, "x"));
        QByteArray deep = cp932;
        QVERIFY(addNamedInBytes(folder, deep, true));
        for (int i = 0; i < 30; ++i) {
            deep += "/" + QByteArray(200, 'd');
            QVERIFY(addNamedInBytes(folder, deep, true));
        }
        QVERIFY(addNamedInBytes(folder, deep + "/f\xfe", false, "x"));
    }

    for (int start = 1; start <= 2; ++start) {
        MessageBoxRecorder recorder;
        {
            Window window;
            window.setHmiPath(fixture.hmiPath());
            QCOMPARE(tableRows(WindowProbe::projectTable(window)), QList<QStringList>{{"P"}});
        }
        QVERIFY2(recorder.messages().isEmpty(), qPrintable(recorder.messages().value(0).text));
        QCOMPARE(entriesInBytes(fixture.hmiPath()),
                 (QList<QByteArray>{"P", "P/manifest.xml", "p.hmi"}));
    }
#endif
}

// A project folder left from before holds a file another program holds
// for the whole start (on Linux: immutable), so that the folder, moved
// aside, cannot go: it stays in the staging folder, beside what 7-Zip
// writes, never taken for part of the package, which is placed. Close
// removes it once it is let go.
void ArchiverTest::folderFromBeforeThatStaysIsNoChange()
{
#ifdef Q_OS_WIN
    QSKIP("Windows moves no folder with a held file in it: the start says so, and the folder stays");
#else
    HmiFixture fixture;
    fixture.addFile("p.hmi", projectPackage("P"));
    const QString held = fixture.addFile("P/held.bin", "held");
    FileHolder holder(fixture, held);
    if (!holder.held)
        QSKIP("the stand-in cannot hold a file here (on Linux that needs root and a file system with immutable files)");

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());
    QVERIFY2(recorder.messages().isEmpty(), qPrintable(recorder.messages().value(0).text));
    QCOMPARE(tableRows(WindowProbe::projectTable(window)), QList<QStringList>{{"P"}});
    QCOMPARE(HmiFixture::entries(fixture.path("P")), QStringList{"manifest.xml"});
    holder.release();
    QTest::mouseClick(WindowProbe::closeButton(window), Qt::LeftButton);
    QTRY_VERIFY(!window.isVisible());
    QCOMPARE(HmiFixture::entries(fixture.hmiPath()), QStringList{"p.hmi"});
#endif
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
    // Neither can be listed whole, so neither is extracted.
    QCOMPARE(recorder.messages().size(), 1);
    QVERIFY2(recorder.messages().first().text.endsWith("These packages were not extracted:\n\n"
                                                       "damaged.hmi: damaged or incomplete\n"
                                                       "empty.hmi: damaged or incomplete"),
             qPrintable(recorder.messages().first().text));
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
    QVERIFY2(box.text.endsWith("\n\nencrypted.hmi: needs a password"), qPrintable(box.text));
    // The details name the package, the command, how it ended and what
    // 7-Zip said.
    QVERIFY2(box.details.startsWith("encrypted.hmi\nStarted: " + HmiFixture::appDir()
                                    + "/" + archiverPath + " x -y "),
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

void ArchiverTest::refusedBeforeAnythingIsWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("tar cut short, a top-level file past the cut") << "tar" << "damaged or incomplete";
    QTest::newRow("zip cut short by 30 bytes") << "zip" << "damaged or incomplete";
    QTest::newRow("an entry that deletes another package's file") << "anti" << "holds entries that delete files";
    QTest::newRow("an entry declaring 2^63 bytes")
        << "huge" << "it declares a size larger than any disk holds";
    QTest::newRow("two entries declaring 2^62 bytes each")
        << "huge-sum" << "it declares a size larger than any disk holds";
    QTest::newRow("a link to an absolute path")
        << "absolute-link" << "it holds links that lead out of its folders (P/abs -> /tmp/x)";
    QTest::newRow("a link leading up and out")
        << "up-link" << "it holds links that lead out of its folders (P/sub/up -> ../../.., P/other -> ../Q/x)";
    // The longest name a zip holds: 64 KiB less a byte.
    QTest::newRow("a zip entry with a name longer than any file system takes")
        << "long-zip" << "it holds a name longer than any file system takes";
#ifndef Q_OS_WIN
    // A 7z package keeps a link's target in the entry's data, where its
    // listing does not show it; the entry's attributes say it is a link.
    // (Windows lets only privileged users make the link to pack.)
    QTest::newRow("a 7z package with a link to an absolute path")
        << "7z-absolute-link" << "it holds links that lead out of its folders (P/etclink -> /etc)";
    // Windows takes no command line this long to make the package with.
    QTest::newRow("a name longer than any file system takes")
        << "long" << "it holds a name longer than any file system takes";
    // 7-Zip lists the line break as "_", and writes it as it is (Windows
    // names hold no line break).
    QTest::newRow("a folder name with a line break")
        << "newline"
        << "it holds names with a line break or another control character in them (Two\u240ARows, "
           "Two\u240ARows/manifest.xml)";
    // 7-Zip writes "W\manifest.xml" as one file here, in the HMI folder.
    QTest::newRow("names with backslashes")
        << "backslash" << "it would put files directly into the HMI folder (W\\manifest.xml, P\\planted.hmi)";
    // Windows file names cannot hold "*" or "?". 7-Zip takes them as
    // wildcards: "*.hmi" would stand for every package, this one too.
    QTest::newRow("beside a package named *.hmi")
        << "wildcard" << "it would put files directly into the HMI folder (loose-top-level.txt)";
#endif
}

void ArchiverTest::refusedBeforeAnythingIsWritten()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    HmiFixture fixture;
    QTemporaryDir staging;
    // The genuine package, named first, extracted first.
    writeFile(staging.filePath("Conveyor/manifest.xml"), HmiFixture::minimalManifest());
    writeFile(staging.filePath("Conveyor/panel.bin"), "binary");
    QVERIFY(makePackage(fixture.path("A.hmi"), staging.path(), {"Conveyor"}));
    const QByteArray genuine = readFile(fixture.path("A.hmi"));

    const QString hostile = fixture.path("Z-hostile.hmi");
    if (kind == "tar") {
        TarWriter tar;
        tar.addFile("P/big.bin", QByteArray(2000000, 'x'));
        tar.addFile("A.hmi", "not a package");
        fixture.addFile("Z-hostile.hmi", tar.finish().left(1500000));
    } else if (kind == "zip") {
        QFile zeros(staging.filePath("Big/zeros.bin"));
        QVERIFY(QDir().mkpath(staging.filePath("Big")));
        QVERIFY(zeros.open(QIODevice::WriteOnly));
        QVERIFY(zeros.resize(50 * 1000 * 1000));
        zeros.close();
        QVERIFY(runArchiver({"a", "-tzip", "-bd", staging.filePath("big.zip"), "Big"}, staging.path()));
        const QByteArray zip = readFile(staging.filePath("big.zip"));
        fixture.addFile("Z-hostile.hmi", zip.left(zip.size() - 30));
    } else if (kind == "anti") {
        // An update package made from the genuine one without its manifest.
        QVERIFY(runArchiver({"a", "-bd", staging.filePath("base.7z"), "Conveyor"}, staging.path()));
        QVERIFY(QFile::remove(staging.filePath("Conveyor/manifest.xml")));
        QVERIFY(runArchiver({"u", "-bd", staging.filePath("base.7z"), "-u-",
                             "-up0q3r2x2y2z0w2!" + hostile, "Conveyor"},
                            staging.path()));
    } else if (kind == "long") {
        QProcess archiver;
        archiver.setWorkingDirectory(staging.path());
        archiver.start(HmiFixture::appDir() + "/" + archiverPath,
                       {"a", "-bd", "-siP/" + QString(70000, 'n'), hostile});
        QVERIFY(archiver.waitForStarted());
        archiver.write("data");
        archiver.closeWriteChannel();
        QVERIFY(archiver.waitForFinished(60000));
        QCOMPARE(archiver.exitCode(), 0);
    } else if (kind == "huge" || kind == "huge-sum") {
        // 100 kB of zeros behind each entry, whatever it declares.
        ZipWriter zip;
        zip.addFile("P/manifest.xml", HmiFixture::minimalManifest(), quint64(HmiFixture::minimalManifest().size()));
        if (kind == "huge") {
            zip.addFile("P/huge.bin", QByteArray(100000, '\0'), quint64(1) << 63);
        } else {
            zip.addFile("P/a.bin", QByteArray(100000, '\0'), quint64(1) << 62);
            zip.addFile("P/b.bin", QByteArray(100000, '\0'), quint64(1) << 62);
        }
        fixture.addFile("Z-hostile.hmi", zip.finish());
    } else if (kind == "absolute-link" || kind == "up-link") {
        TarWriter tar;
        tar.addFolder("P");
        tar.addFile("P/manifest.xml", HmiFixture::minimalManifest());
        if (kind == "absolute-link") {
            tar.addSymLink("P/abs", "/tmp/x");
        } else {
            tar.addFolder("P/sub");
            tar.addSymLink("P/sub/up", "../../..");
            tar.addSymLink("P/other", "../Q/x");
            // Inside its own folders: no reason to refuse.
            tar.addSymLink("P/sub/in", "../manifest.xml");
        }
        fixture.addFile("Z-hostile.hmi", tar.finish());
    } else if (kind == "7z-absolute-link") {
        writeFile(staging.filePath("P/manifest.xml"), HmiFixture::minimalManifest());
        QVERIFY(QFile::link("/etc", staging.filePath("P/etclink")));
        QVERIFY(makePackage(hostile, staging.path(), {"P"}, {"-snl"}));
    } else if (kind == "long-zip") {
        ZipWriter zip;
        zip.addFile("P/manifest.xml", HmiFixture::minimalManifest(), quint64(HmiFixture::minimalManifest().size()));
        zip.addFile("P/" + QByteArray(65533, 'n'), "data", 4);
        fixture.addFile("Z-hostile.hmi", zip.finish());
    } else if (kind == "newline") {
        TarWriter tar;
        tar.addFile("Two\nRows/manifest.xml", HmiFixture::minimalManifest());
        fixture.addFile("Z-hostile.hmi", tar.finish());
    } else if (kind == "backslash") {
        TarWriter tar;
        tar.addFile("W\\manifest.xml", "<hmiproject/>");
        tar.addFile("P\\planted.hmi", "planted");
        fixture.addFile("Z-hostile.hmi", tar.finish());
    } else if (kind == "wildcard") {
        TarWriter tar;
        tar.addFile("Loose/manifest.xml", HmiFixture::minimalManifest());
        tar.addFile("loose-top-level.txt", "loose");
        fixture.addFile("Z-hostile.hmi", tar.finish());
        TarWriter star;
        star.addFile("Star/manifest.xml", HmiFixture::minimalManifest());
        fixture.addFile("*.hmi", star.finish());
        fixture.addFile("?.hmi", projectPackage("Question"));
    }
    QVERIFY(QFileInfo(hostile).size() > 0);
    const QByteArray hostileBytes = readFile(hostile);

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());

    QCOMPARE(recorder.messages().size(), 1);
    QCOMPARE(recorder.messages().first().text,
             QString("These packages were not extracted:\n\nZ-hostile.hmi: " + reason));
    // Nothing of it was written: the genuine package and its project are
    // as they were, byte for byte.
    QStringList entries{"A.hmi", "Conveyor", "Conveyor/manifest.xml", "Conveyor/panel.bin", "Z-hostile.hmi",
                        "upload.lock"};
    QList<QStringList> projects{{"Conveyor"}};
    if (kind == "wildcard") {
        // The packages named with wildcards are each that one file.
        entries << "*.hmi" << "?.hmi" << "Question" << "Question/manifest.xml" << "Star" << "Star/manifest.xml";
        entries.sort();
        projects = {{"Conveyor"}, {"Question"}, {"Star"}};
    }
    QCOMPARE(HmiFixture::entries(fixture.hmiPath()), entries);
    QCOMPARE(readFile(fixture.path("A.hmi")), genuine);
    QCOMPARE(readFile(hostile), hostileBytes);
    QCOMPARE(readFile(fixture.path("Conveyor/manifest.xml")), HmiFixture::minimalManifest());
    QCOMPARE(tableRows(WindowProbe::projectTable(window)), projects);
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
        mounted = !size.isEmpty()
                  && QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=" + size, "tmpfs", folder}) == 0;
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
    QVERIFY2(QRegularExpression("^These packages were not extracted:\n\nbig\\.hmi: it needs 150\\.0 MB on the disk "
                                "unpacked, and 2\\d\\d\\.\\d MB are free \\(100\\.0 MB are kept free\\)$")
                 .match(recorder.messages().first().text)
                 .hasMatch(),
             qPrintable(recorder.messages().first().text));
}

void ArchiverTest::leftoversGiveTheirSpaceBack_data()
{
    QTest::addColumn<bool>("smallDisk"); // a real disk of 300 MB, or the window told what is free

    QTest::newRow("on a disk of 300 MB") << true;
    QTest::newRow("free space as the window is told it") << false;
}

// Three packages of 80 MB on a 300 MB disk that keeps 100 MB free: a and b
// fit, c does not. A start that ended without Close left a and b's
// folders; the next start extracts over them, which takes no more space,
// and again only c is refused.
void ArchiverTest::leftoversGiveTheirSpaceBack()
{
    QFETCH(bool, smallDisk);
    HmiFixture fixture;
    QTemporaryDir staging;
    const QString store = fixture.linePath() + "/store";
    QDir().mkpath(store);
    for (const char *project : {"A", "B", "C"}) {
        writeFile(staging.filePath(QString(project) + "/manifest.xml"), HmiFixture::minimalManifest());
        QFile zeros(staging.filePath(QString(project) + "/zeros.bin"));
        QVERIFY(zeros.open(QIODevice::WriteOnly));
        QVERIFY(zeros.resize(80 * 1000 * 1000));
        zeros.close();
        QVERIFY(makePackage(store + "/" + QString(project).toLower() + ".hmi", staging.path(), {project}));
    }

    SmallDisk disk(fixture.hmiPath(), smallDisk ? "300m" : QString());
    if (smallDisk && !disk.mounted)
        QSKIP("a small file system can only be mounted by root on Linux here; the other row tells the "
              "window of one");
    for (const char *package : {"a.hmi", "b.hmi", "c.hmi"})
        QVERIFY(QFile::copy(store + "/" + package, fixture.path(package)));
    // What a disk of 300 MB would have free, with what the HMI folder takes
    // in whole blocks of 4096 bytes.
    const auto toldDisk = [&fixture](const QString &) {
        qint64 used = 0;
        QDirIterator files(fixture.hmiPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            files.next();
            used += (files.fileInfo().size() + 4095) / 4096 * 4096;
        }
        DiskSpace space;
        space.bytesAvailable = qint64(300) * 1024 * 1024 - used;
        return space;
    };

    for (int start = 1; start <= 2; ++start) {
        MessageBoxRecorder recorder;
        {
            Window window;
            if (!smallDisk)
                WindowProbe::setDiskSpace(window, toldDisk);
            window.setHmiPath(fixture.hmiPath());
            QCOMPARE(tableRows(WindowProbe::projectTable(window)), (QList<QStringList>{{"A"}, {"B"}}));
            // The window goes without Close, as when the system ends it.
        }
        QCOMPARE(recorder.messages().size(), 1);
        QVERIFY2(QRegularExpression("^These packages were not extracted:\n\nc\\.hmi: it needs 80\\.0 MB on the disk "
                                    "unpacked, and \\d+\\.\\d MB are free \\(100\\.0 MB are kept free\\)$")
                     .match(recorder.messages().first().text)
                     .hasMatch(),
                 qPrintable(QString("start %1: %2").arg(start).arg(recorder.messages().first().text)));
        QVERIFY(!QFileInfo::exists(fixture.path("C")));
        QCOMPARE(QFileInfo(fixture.path("B/zeros.bin")).size(), qint64(80 * 1000 * 1000));
    }
}

// A link that stays inside its package's folders is extracted as a link.
// A read-only binary with a second name (a hard link) in its package:
// once the two are files of their own, each is read-only as the package
// has it, the target as much as the link.
void ArchiverTest::readOnlyHardLinksStayReadOnly()
{
    HmiFixture fixture;
    TarWriter package;
    package.addFolder("Proj/");
    package.addFile("Proj/manifest.xml", HmiFixture::minimalManifest());
    package.addFolder("Proj/bin/");
    package.addFile("Proj/bin/panel-1.2.bin", "binary 1.2\n", 0444);
    package.addHardLink("Proj/bin/panel.bin", "Proj/bin/panel-1.2.bin", 0444);
    fixture.addFile("Proj.hmi", package.finish());

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());
    QVERIFY2(recorder.messages().isEmpty(), qPrintable(recorder.messages().value(0).text));
    QCOMPARE(tableRows(WindowProbe::projectTable(window)), QList<QStringList>{{"Proj"}});
    for (const char *name : {"Proj/bin/panel-1.2.bin", "Proj/bin/panel.bin"}) {
        FileHold file;
        QVERIFY2(file.open(fixture.hmiPath(), name), name);
        QCOMPARE(file.linkCount(), 1);
        QCOMPARE(readFile(fixture.path(name)), QByteArray("binary 1.2\n"));
        const QFileDevice::Permissions permissions = QFileInfo(fixture.path(name)).permissions();
        QVERIFY2(permissions & QFileDevice::ReadOwner, name);
        QVERIFY2(!(permissions & QFileDevice::WriteOwner), name);
    }
}

void ArchiverTest::linksInsideThePackageAreKept()
{
#ifdef Q_OS_WIN
    QSKIP("Windows lets only privileged users make symbolic links");
#else
    HmiFixture fixture;
    TarWriter tar;
    tar.addFolder("P");
    tar.addFile("P/manifest.xml", HmiFixture::minimalManifest());
    tar.addFile("P/bin/panel-1.2.bin", "binary");
    tar.addSymLink("P/bin/panel.bin", "panel-1.2.bin");
    fixture.addFile("linked.hmi", tar.finish());

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());
    QVERIFY(recorder.messages().isEmpty());
    QCOMPARE(tableRows(WindowProbe::projectTable(window)), QList<QStringList>{{"P"}});
    const QFileInfo link(fixture.path("P/bin/panel.bin"));
    QVERIFY(link.isSymLink());
    QCOMPARE(readFile(link.filePath()), QByteArray("binary"));
#endif
}

// The free space on the HMI folder's disk, measured by a program that runs
// as a user other than root (nobody), in a process of its own (diskProbe),
// is what the system tells that user.
void ArchiverTest::freeSpaceAsAnotherUser()
{
#ifdef Q_OS_WIN
    QSKIP("users are set up the Linux way here");
#else
    if (!canRunAsAnotherUser())
        QSKIP("needs root, to start the measurement as another user");
    QTemporaryDir folder(QDir::tempPath() + "/upload-disk-XXXXXX");
    QVERIFY(folder.isValid());
    QVERIFY(::chmod(QFile::encodeName(folder.path()).constData(), 0777) == 0);
    QByteArray said;
    QVERIFY2(runTestAsAnotherUser("diskProbe", {{"UPLOAD_TEST_DISK_FOLDER", folder.path()}}, folder.path(), &said),
             said.constData());
#endif
}

// Started by freeSpaceAsAnotherUser as another user.
void ArchiverTest::diskProbe()
{
#ifndef Q_OS_WIN
    const QString folder = qEnvironmentVariable("UPLOAD_TEST_DISK_FOLDER");
    if (folder.isEmpty())
        QSKIP("freeSpaceAsAnotherUser starts this as another user");
    QVERIFY(::geteuid() != 0);
    const DiskSpace space = DiskSpace::of(folder);
    struct statvfs disk;
    QCOMPARE(::statvfs(QFile::encodeName(folder).constData(), &disk), 0);
    const qint64 available = qint64(disk.f_bavail) * qint64(disk.f_frsize);
    // Within what others may write meanwhile.
    QVERIFY2(space.bytesAvailable > 0 && qAbs(space.bytesAvailable - available) < 64 * 1024 * 1024,
             qPrintable(QString("%1 against %2").arg(space.bytesAvailable).arg(available)));
    QCOMPARE(space.blockSize, qint64(disk.f_bsize));
#endif
}

void ArchiverTest::manyTinyFilesAreRefused_data()
{
    QTest::addColumn<bool>("smallDisk"); // a real small disk of 200 MB, or the window told of 120 MB free
    QTest::addColumn<int>("files");
    QTest::addColumn<QString>("needs"); // what the refusal says the package needs
    QTest::newRow("on a small disk") << true << 30000 << "12\\d\\.\\d MB";
    QTest::newRow("free space as the window is told it") << false << 6000 << "24\\.\\d MB";
}

void ArchiverTest::manyTinyFilesAreRefused()
{
    // Files of one byte: 30 kB for 30,000 of them, but a block of 4 kB each
    // on the disk, 123 MB, where 100 MB may be taken.
    QFETCH(bool, smallDisk);
    QFETCH(int, files);
    QFETCH(QString, needs);
    HmiFixture fixture;
    TarWriter tar;
    tar.addFolder("Tiny");
    tar.addFile("Tiny/manifest.xml", HmiFixture::minimalManifest());
    for (int i = 0; i < files; ++i)
        tar.addFile("Tiny/files/f" + QByteArray::number(i), "x");
    const QString store = fixture.linePath() + "/store";
    QDir().mkpath(store);
    writeFile(store + "/tiny.hmi", tar.finish());

    SmallDisk disk(fixture.hmiPath(), smallDisk ? "200m" : QString());
    if (smallDisk && !disk.mounted)
        QSKIP("a small file system can only be mounted by root on Linux here; the other row tells the "
              "window of one");
    QVERIFY(QFile::copy(store + "/tiny.hmi", fixture.path("tiny.hmi")));

    MessageBoxRecorder recorder;
    {
        Window window;
        if (!smallDisk) {
            WindowProbe::setDiskSpace(window, [](const QString &) {
                DiskSpace space;
                space.bytesAvailable = PackageChecks::freeSpaceMargin + 20 * 1000 * 1000;
                space.blockSize = 4096;
                return space;
            });
        }
        window.setHmiPath(fixture.hmiPath());
        QCOMPARE(tableRows(WindowProbe::projectTable(window)), QList<QStringList>());
    }
    QVERIFY(!QFileInfo::exists(fixture.path("Tiny")));
    QCOMPARE(recorder.messages().size(), 1);
    QVERIFY2(QRegularExpression("^These packages were not extracted:\n\ntiny\\.hmi: it needs " + needs + " on the "
                                "disk unpacked, and \\d+\\.\\d MB are free \\(100\\.0 MB are kept free\\)$")
                 .match(recorder.messages().first().text)
                 .hasMatch(),
             qPrintable(recorder.messages().first().text));
}

QTEST_MAIN(ArchiverTest)
#include "tst_archiver.moc"
