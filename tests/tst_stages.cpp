// The extraction's stages, each through its own calls, without a window:
// the listing, the extraction into staging, the settling, the removal of
// leftovers, and the plan of which packages run when.

#include "hmifixture.h"
#include "removetree.h"
#include "testfiles.h"

#include "diskspace.h"
#include "extractionjob.h"
#include "extractionpackage.h"
#include "folderhold.h"
#include "leftoverremoval.h"
#include "listingjob.h"
#include "packagechecks.h"
#include "packageextraction.h"
#include "runplan.h"
#include "settlingjob.h"

#include <QtTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString archiver()
{
    return HmiFixture::appDir() + "/" + archiverPath;
}

// A job run to its end.
bool runToEnd(Job &job)
{
    QSignalSpy finished(&job, &Job::finished);
    job.start();
    return job.isFinished() || finished.wait(120000);
}

// Packages of one project folder each, made by 7-Zip: Press with a binary,
// Conveyor with a manifest only.
void makePackages(const HmiFixture &fixture)
{
    QTemporaryDir made;
    writeFile(made.filePath("Press/manifest.xml"), HmiFixture::minimalManifest());
    writeFile(made.filePath("Press/bin/panel.bin"), "binary");
    writeFile(made.filePath("Conveyor/manifest.xml"), HmiFixture::minimalManifest());
    QVERIFY(makePackage(fixture.path("press.hmi"), made.path(), {"Press"}));
    QVERIFY(makePackage(fixture.path("conveyor.hmi"), made.path(), {"Conveyor"}));
}

PackageListing listingOf(const QByteArray &text)
{
    PackageListing listing(4096);
    listing.addOutput(text);
    listing.finish();
    return listing;
}

// A package of the plan, accepted, with one project folder.
std::unique_ptr<ExtractionPackage> accepted(const QString &name, const QString &folder)
{
    std::unique_ptr<ExtractionPackage> package(new ExtractionPackage);
    package->name = name;
    package->path = name;
    package->stage = ExtractionPackage::Accepted;
    package->listing = listingOf("Path = " + folder.toUtf8() + "/manifest.xml\nSize = 10\n");
    return package;
}

} // namespace

class StagesTest : public QObject
{
    Q_OBJECT

private slots:
    void listing_data();
    void listing();
    void listingOfNamesAListFileCannotCarry();
    void extractionIntoStaging_data();
    void extractionIntoStaging();
    void blanksStayInsideOneArgument();
    void folderFromBeforeGoesFirst();
    void folderFromBeforeThatCannotGo();
    void cancelledBeforeTheArchiverStarts();
    void settling_data();
    void settling();
    void leftoversAreRemoved();
    void listingSharedOverRuns_data();
    void listingSharedOverRuns();
    void laterPackagesWaitForTheirFolders();
    void batchesOnlyWhereMany_data();
    void batchesOnlyWhereMany();
    void packagesSharingABatchFolder();
    void admittedAgainstTheSpace_data();
    void admittedAgainstTheSpace();
    void stagingFolderIsTheProgramsAlone_data();
    void stagingFolderIsTheProgramsAlone();
};

void StagesTest::listing_data()
{
    QTest::addColumn<QStringList>("packages");
    QTest::addColumn<bool>("certain");
    QTest::addColumn<QStringList>("folders");

    QTest::newRow("one package, a run of its own") << QStringList{"press.hmi"} << true << QStringList{"Press"};
    QTest::newRow("two in one run") << QStringList{"conveyor.hmi", "press.hmi"} << true
                                    << QStringList{"Conveyor", "Press"};
    // 7-Zip reports the damaged one among the others: nothing of the run
    // can be taken with certainty.
    QTest::newRow("one of them damaged") << QStringList{"conveyor.hmi", "damaged.hmi", "press.hmi"} << false
                                         << QStringList();
}

void StagesTest::listing()
{
    QFETCH(QStringList, packages);
    QFETCH(bool, certain);
    QFETCH(QStringList, folders);
    HmiFixture fixture;
    makePackages(fixture);
    fixture.addFile("damaged.hmi", "not a package");
    QStringList paths;
    for (const QString &package : packages)
        paths.append(fixture.path(package));

    std::unique_ptr<ListingJob> job(paths.size() == 1 ? new ListingJob(archiver(), paths.first(), 4096, RunLimits())
                                                      : new ListingJob(archiver(), paths, 4096, RunLimits()));
    QVERIFY(job->canStart());
    QVERIFY(runToEnd(*job));
    QCOMPARE(job->isCertain(), certain);
    QCOMPARE(job->run().succeeded(), certain);
    for (int i = 0; i < folders.size(); ++i)
        QCOMPARE(job->listing(i).topLevelFolders(), QStringList{folders.at(i)});
}

void StagesTest::listingOfNamesAListFileCannotCarry()
{
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    fixture.installStandIn(archiverPath, recordingSteps(record));
    ListingJob job(archiver(), QStringList{fixture.path("a.hmi"), fixture.path("b\nc.hmi")}, 4096, RunLimits());
    QVERIFY(!job.canStart());
    // Started all the same, it ends at once, and 7-Zip never ran.
    job.start();
    QVERIFY(job.isFinished());
    QVERIFY(!job.isCertain());
    QVERIFY(!QFile::exists(record));
}

void StagesTest::extractionIntoStaging_data()
{
    QTest::addColumn<QStringList>("packages");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("one package") << QStringList{"press.hmi"}
                                 << QStringList{"Press", "Press/bin", "Press/bin/panel.bin", "Press/manifest.xml"};
    // A batch: each into a folder of its own, named after the package.
    QTest::newRow("a batch of two") << QStringList{"conveyor.hmi", "press.hmi"}
                                    << QStringList{"conveyor", "conveyor/Conveyor", "conveyor/Conveyor/manifest.xml",
                                                   "press", "press/Press", "press/Press/bin",
                                                   "press/Press/bin/panel.bin", "press/Press/manifest.xml"};
}

void StagesTest::extractionIntoStaging()
{
    QFETCH(QStringList, packages);
    QFETCH(QStringList, files);
    HmiFixture fixture;
    makePackages(fixture);
    const QString staging = fixture.addFolder(".staging");
    QStringList paths;
    for (const QString &package : packages)
        paths.append(fixture.path(package));

    std::unique_ptr<ExtractionJob> job(paths.size() == 1
                                           ? new ExtractionJob(archiver(), paths.first(), staging, RunLimits())
                                           : new ExtractionJob(archiver(), paths, staging, RunLimits()));
    QVERIFY(job->canStart());
    QVERIFY(runToEnd(*job));
    QVERIFY(job->archiverStarted());
    QVERIFY2(job->run().succeeded(), qPrintable(job->run().report()));
    QVERIFY(job->clearingError().isEmpty());
    QStringList found;
    QDirIterator it(staging, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(staging).relativeFilePath(it.next()));
    found.sort();
    QCOMPARE(found, files);
    // The HMI folder itself is not touched.
    QVERIFY(!QFile::exists(fixture.path("Press")));
}

// A package whose path holds blanks goes to the archiver as one argument,
// the output folder with the system's separators.
void StagesTest::blanksStayInsideOneArgument()
{
    HmiFixture fixture("Line 4 panel");
    const QString record = fixture.linePath() + "/record.txt";
    fixture.installStandIn(archiverPath, recordingSteps(record));
    const QString package = fixture.addFile("press station.hmi", "package");
    const QString staging = fixture.hmiPath() + "/.upload-staging-1-2/0";

    ExtractionJob job(archiver(), package, staging, RunLimits());
    QVERIFY(runToEnd(job));
    const QList<QStringList> runs = recordedRuns(record);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.first().size(), 6);
    QCOMPARE(runs.first().at(2), fixture.hmiPath() + "/press station.hmi");
    QCOMPARE(runs.first().at(3), "-o" + QDir::toNativeSeparators(fixture.hmiPath() + "/" + stagingFolder));
#ifdef Q_OS_WIN
    // The output folder alone goes to the archiver with backslashes.
    QVERIFY(runs.first().at(3).contains('\\') && !runs.first().at(3).contains('/'));
    QVERIFY(!runs.first().at(2).contains('\\'));
#endif
}

// A project folder left from before is moved aside and removed before
// 7-Zip writes.
void StagesTest::folderFromBeforeGoesFirst()
{
    HmiFixture fixture;
    makePackages(fixture);
    fixture.addFile("Press/old.txt", "from before");
    const QString staging = fixture.addFolder(".staging");
    const QString record = fixture.linePath() + "/record.txt";
    // 7-Zip runs only once the folder has gone.
    fixture.installStandIn(archiverPath, recordingSteps(record));

    ExtractionJob job(archiver(), fixture.path("press.hmi"), staging + "/0", RunLimits());
    job.setReplaced(fixture.hmiPath(), {"Press"}, staging + "/.replaced-0");
    QVERIFY(runToEnd(job));
    QVERIFY(job.clearingError().isEmpty());
    QVERIFY(job.archiverStarted());
    QCOMPARE(recordedRuns(record).size(), 1);
    QVERIFY(!QFile::exists(fixture.path("Press")));
    QVERIFY(!QFile::exists(staging + "/.replaced-0"));
}

// Where the folder cannot be moved aside, 7-Zip is never started, and the
// reason says why.
void StagesTest::folderFromBeforeThatCannotGo()
{
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    fixture.installStandIn(archiverPath, recordingSteps(record));
    fixture.addFile("press.hmi", "package");
    fixture.addFile("Press/old.txt", "from before");
    // The place it would be moved to is a file.
    const QString blocked = fixture.addFile(".staging", "a file");

    ExtractionJob job(archiver(), fixture.path("press.hmi"), blocked + "/0", RunLimits());
    job.setReplaced(fixture.hmiPath(), {"Press"}, blocked + "/.replaced-0");
    QVERIFY(runToEnd(job));
    QVERIFY2(job.clearingError().startsWith("the folder there from before could not be moved aside"),
             qPrintable(job.clearingError()));
    QVERIFY(!job.archiverStarted());
    QVERIFY(!QFile::exists(record));
    QCOMPARE(HmiFixture::entries(fixture.path("Press")), QStringList{"old.txt"});
}

void StagesTest::cancelledBeforeTheArchiverStarts()
{
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    fixture.installStandIn(archiverPath, recordingSteps(record));
    fixture.addFile("press.hmi", "package");
    fixture.addFile("Press/old.txt", "from before");
    const QString staging = fixture.addFolder(".staging");

    ExtractionJob job(archiver(), fixture.path("press.hmi"), staging + "/0", RunLimits());
    job.setReplaced(fixture.hmiPath(), {"Press"}, staging + "/.replaced-0");
    // Cancelled while the folder from before is moved aside.
    QSignalSpy finished(&job, &Job::finished);
    job.start();
    job.cancel();
    QVERIFY(job.isFinished() || finished.wait(60000));
    QVERIFY(!job.archiverStarted());
    QCOMPARE(job.run().ending(), ProgramRun::Cancelled);
    QVERIFY(!QFile::exists(record));
}

void StagesTest::settling_data()
{
    QTest::addColumn<QByteArray>("listing");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<bool>("placed");

    const QByteArray listed = "Path = Press\nSize = 0\nAttributes = D\n\n"
                              "Path = Press/manifest.xml\nSize = 5\n\nPath = Press/notes.txt\nSize = 4\n";
    QTest::newRow("as listed: placed") << listed << QString() << true;
    QTest::newRow("a file the listing does not name")
        << QByteArray("Path = Press\nSize = 0\nAttributes = D\n\nPath = Press/manifest.xml\nSize = 5\n")
        << QString("7-Zip wrote other than its listing says (Press/notes.txt is not in its listing)") << false;
    QTest::newRow("a file of another size")
        << QByteArray("Path = Press\nSize = 0\nAttributes = D\n\n"
                      "Path = Press/manifest.xml\nSize = 5\n\nPath = Press/notes.txt\nSize = 40\n")
        << QString("7-Zip wrote other than its listing says (Press/notes.txt holds 4 bytes, its listing says 40)")
        << false;
}

void StagesTest::settling()
{
    QFETCH(QByteArray, listing);
    QFETCH(QString, refusal);
    QFETCH(bool, placed);
    HmiFixture fixture;
    const QString staging = fixture.addFolder(".staging/0");
    writeFile(staging + "/Press/manifest.xml", "<xml>");
    writeFile(staging + "/Press/notes.txt", "note");

    SettlingJob job(staging, listingOf(listing), {fixture.hmiPath(), {}, {}, true});
    QVERIFY(runToEnd(job));
    QCOMPARE(job.result().refusal, refusal);
    QCOMPARE(QFile::exists(fixture.path("Press/notes.txt")), placed);
    QVERIFY(!QFile::exists(staging));
}

void StagesTest::leftoversAreRemoved()
{
    HmiFixture fixture;
    fixture.addFile(".upload-staging-1-2/0/Press/manifest.xml", "<xml>");
    fixture.addFile(".upload-staging-3-4/b0/x/Conveyor/bin/panel.bin", "binary");
    fixture.addProject("Keep");
    const QString refused = fixture.addFile(".staging/0/Press/manifest.xml", "<xml>");

    LeftoverRemoval removal({fixture.path(".upload-staging-1-2"), fixture.path(".upload-staging-3-4")});
    QVERIFY(runToEnd(removal));
    QCOMPARE(HmiFixture::entries(fixture.hmiPath()),
             (QStringList{".staging", ".staging/0", ".staging/0/Press", ".staging/0/Press/manifest.xml", "Keep",
                          "Keep/manifest.xml"}));

    // A settling given a refusal only removes its staging folder.
    SettlingJob discarded(fixture.path(".staging/0"), QString("it changed"));
    QVERIFY(runToEnd(discarded));
    QCOMPARE(discarded.result().refusal, QString("it changed"));
    QVERIFY(!QFile::exists(refused));
    QVERIFY(QFile::exists(fixture.path(".staging")));
}

void StagesTest::listingSharedOverRuns_data()
{
    QTest::addColumn<int>("damaged"); // the package cut short, or -1

    QTest::newRow("all whole") << -1;
    QTest::newRow("one damaged, in the last run") << 19;
    QTest::newRow("one damaged, in the first run") << 0;
}

// Many packages are listed several in a run, a few runs side by side: each
// package is checked against its own listing (a file of a size of its own
// in each), whichever run listed it; one that 7-Zip cannot read has all
// listed alone again, and only it is refused.
void StagesTest::listingSharedOverRuns()
{
    QFETCH(int, damaged);
    HmiFixture fixture;
    QTemporaryDir made;
    QStringList names;
    for (int i = 0; i < 20; ++i) {
        const QString project = QString("P%1").arg(i, 2, 10, QChar('0'));
        writeFile(made.filePath(project + "/manifest.xml"), HmiFixture::minimalManifest());
        writeFile(made.filePath(project + "/data.bin"), QByteArray(100 * i + 1, 'd'));
        names.append(project.toLower() + ".hmi");
        QVERIFY(makePackage(fixture.path(names.last()), made.path(), {project}));
    }
    if (damaged >= 0) {
        QFile file(fixture.path(names.at(damaged)));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(40));
    }

    PackageExtraction extraction(archiver(), fixture.hmiPath(), names);
    extraction.setParallelRuns(4);
    QVERIFY(runToEnd(extraction));
    const QList<PackageExtraction::Outcome> outcomes = extraction.outcomes();
    QCOMPARE(outcomes.size(), 20);
    for (int i = 0; i < 20; ++i) {
        const PackageExtraction::Outcome &outcome = outcomes.at(i);
        QCOMPARE(outcome.package, names.at(i));
        const QString data = fixture.path(QString("P%1/data.bin").arg(i, 2, 10, QChar('0')));
        if (i == damaged) {
            QVERIFY(!outcome.taken);
            QVERIFY(!outcome.reason.isEmpty());
            QVERIFY(!QFile::exists(data));
            continue;
        }
        QVERIFY2(outcome.taken, qPrintable(outcome.package + ": " + outcome.reason));
        QCOMPARE(QFileInfo(data).size(), qint64(100 * i + 1));
    }
    // Three runs of the listing (20 packages, 8 a run at least), then at
    // least one run more for each package where all were listed alone.
    if (damaged >= 0)
        QVERIFY(extraction.runsStarted() >= 3 + 20);
    else
        QVERIFY(extraction.runsStarted() < 3 + 20);
}

// A package waits for the accepted and running packages before it that
// land in one of its folders, not for others, and not for those over.
void StagesTest::laterPackagesWaitForTheirFolders()
{
    RunPlan::Packages packages;
    packages.push_back(accepted("a.hmi", "Press"));
    packages.push_back(accepted("b.hmi", "Conveyor"));
    packages.push_back(accepted("c.hmi", "Press"));
    packages.push_back(accepted("d.hmi", "Oven"));
    const RunPlan plan(packages, QString(), {});
    QVERIFY(plan.mayStart(0));
    QVERIFY(plan.mayStart(1));
    QVERIFY(!plan.mayStart(2));
    QVERIFY(plan.mayStart(3));
    for (ExtractionPackage::Stage stage : {ExtractionPackage::Extracting, ExtractionPackage::Settling}) {
        packages[0]->stage = stage;
        QVERIFY(!RunPlan(packages, QString(), {}).mayStart(2));
    }
    packages[0]->stage = ExtractionPackage::Done;
    QVERIFY(RunPlan(packages, QString(), {}).mayStart(2));
}

void StagesTest::batchesOnlyWhereMany_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("places");
    QTest::addColumn<int>("size");

    QTest::newRow("too few to share runs") << 15 << 1 << 1;
    QTest::newRow("a few on many places go side by side") << 20 << 15 << 1;
    QTest::newRow("shared out over the places") << 40 << 4 << 10;
    QTest::newRow("at most a batch's size") << 200 << 1 << int(RunPlan::maxBatchSize);
}

void StagesTest::batchesOnlyWhereMany()
{
    QFETCH(int, count);
    QFETCH(int, places);
    QFETCH(int, size);
    HmiFixture fixture;
    RunPlan::Packages packages;
    for (int i = 0; i < count; ++i)
        packages.push_back(accepted(QString("p%1.hmi").arg(i), QString("P%1").arg(i)));
    const QList<int> batch = RunPlan(packages, fixture.hmiPath(), {}).batchFrom(0, places);
    QCOMPARE(batch.size(), size);
    QCOMPARE(batch.first(), 0);

    // A package that is large, goes alone, replaces a folder from before
    // or one this start placed is extracted alone.
    if (size == 1)
        return;
    packages[0]->listing = listingOf("Path = P0/big.bin\nSize = " + QByteArray::number(RunPlan::batchedSize + 1) + "\n");
    QCOMPARE(RunPlan(packages, fixture.hmiPath(), {}).batchFrom(0, places), QList<int>{0});
    packages[0]->listing = listingOf("Path = P0/manifest.xml\nSize = 10\n");
    packages[0]->alone = true;
    QCOMPARE(RunPlan(packages, fixture.hmiPath(), {}).batchFrom(0, places), QList<int>{0});
    packages[0]->alone = false;
    QCOMPARE(RunPlan(packages, fixture.hmiPath(), {landingKey("P0")}).batchFrom(0, places), QList<int>{0});
    fixture.addProject("P0");
    QCOMPARE(RunPlan(packages, fixture.hmiPath(), {}).batchFrom(0, places), QList<int>{0});
}

void StagesTest::packagesSharingABatchFolder()
{
    const QSet<QString> sharing = RunPlan::sharingAFolder({"Oven.hmi", "Press.HMI", "press.hmi", "Press2.hmi"});
    QCOMPARE(sharing, (QSet<QString>{"Press.HMI", "press.hmi"}));
}

void StagesTest::admittedAgainstTheSpace_data()
{
    QTest::addColumn<qint64>("spare");
    QTest::addColumn<bool>("admitted");

    // Beyond what the package takes and the margin the disk keeps free.
    QTest::newRow("room to spare") << qint64(4096) << true;
    QTest::newRow("just enough") << qint64(0) << true;
    QTest::newRow("a byte short") << qint64(-1) << false;
}

// A package's check against the disk takes what it needs off the space
// the packages after it see, and only where it is accepted.
void StagesTest::admittedAgainstTheSpace()
{
    QFETCH(qint64, spare);
    QFETCH(bool, admitted);
    HmiFixture fixture;
    makePackages(fixture);
    ListingJob listing(archiver(), fixture.path("press.hmi"), 4096, RunLimits());
    QVERIFY(runToEnd(listing));
    ExtractionPackage package;
    package.name = "press.hmi";
    package.path = fixture.path("press.hmi");
    package.stage = ExtractionPackage::Listed;
    package.listing = listing.listing();
    package.listingRun = listing.run();
    const qint64 needs = package.listing.diskSize();
    QVERIFY(needs > 0);

    PackageChecks checks;
    DiskSpace disk;
    disk.bytesAvailable = PackageChecks::freeSpaceMargin + needs + spare;
    package.admit(checks, disk, fixture.hmiPath());
    QCOMPARE(package.stage, admitted ? ExtractionPackage::Accepted : ExtractionPackage::Refused);
    QCOMPARE(package.refusal.isEmpty(), admitted);
    QCOMPARE(checks.refusals().isEmpty(), admitted);
    QCOMPARE(disk.bytesAvailable, PackageChecks::freeSpaceMargin + spare + (admitted ? 0 : needs));

    // Where the system cannot tell, the space is no reason.
    ExtractionPackage unknown;
    unknown.listing = package.listing;
    unknown.listingRun = package.listingRun;
    DiskSpace untold;
    unknown.admit(checks, untold, fixture.hmiPath());
    QCOMPARE(unknown.stage, ExtractionPackage::Accepted);
    QCOMPARE(untold.bytesAvailable, qint64(-1));
}

void StagesTest::stagingFolderIsTheProgramsAlone_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner"); // the user nobody's
    QTest::addColumn<bool>("alone");

    QTest::newRow("the program's, for it alone") << 0700 << false << true;
    QTest::newRow("the program's, read by others") << 0755 << false << true;
    // As the installer makes a line's folders: another line's HMI folder
    // moved in by another user in the staging folder's place.
    QTest::newRow("the program's, every user may write") << 0777 << false << false;
    QTest::newRow("the program's, its group may write") << 0770 << false << false;
    QTest::newRow("another user's, for them alone") << 0700 << true << false;
}

// The staging folder is taken only where nobody else may change what
// 7-Zip writes into it: a folder that this account owns and that no other
// may write (on Linux; Windows has no folder of the program's alone below
// the line's rights).
void StagesTest::stagingFolderIsTheProgramsAlone()
{
#ifdef Q_OS_WIN
    QSKIP("Windows: the line's rights hold below it, the staging folder is held against rename only");
#else
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    QFETCH(bool, alone);
    if (otherOwner && ::geteuid() != 0)
        QSKIP("needs root, to give a folder to another user");
    QTemporaryDir folder;
    const QString staging = folder.filePath("staging");
    QVERIFY(QDir().mkdir(staging));
    QVERIFY(::chmod(QFile::encodeName(staging).constData(), mode_t(mode)) == 0);
    if (otherOwner)
        QVERIFY(::chown(QFile::encodeName(staging).constData(), 65534, 65534) == 0);
    FolderHold hold;
    QVERIFY(hold.open(staging));
    QCOMPARE(hold.isPrivate(), alone);
#endif
}

QTEST_GUILESS_MAIN(StagesTest)
#include "tst_stages.moc"
