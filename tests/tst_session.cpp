#include "csvreader.h"
#include "folderremoval.h"
#include "hmifixture.h"
#include "job.h"
#include "linesession.h"
#include "tarwriter.h"

#include <QEventLoop>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(LineSession::Placing)
Q_DECLARE_METATYPE(LineSession::Removing)
Q_DECLARE_METATYPE(LineSession::ManifestState)

namespace {

// A job run to its end in an event loop of its own: the session's work
// without a front end's wait. Counts the jobs it ran.
struct PlainRunner
{
    int jobs = 0;

    JobRunner runner()
    {
        return [this](Job &job) {
            ++jobs;
            QEventLoop loop;
            QObject::connect(&job, &Job::finished, &loop, &QEventLoop::quit);
            job.start();
            if (!job.isFinished())
                loop.exec();
        };
    }
};

// A package that makes one project, with its binary.
QByteArray projectPackage(const QByteArray &project)
{
    TarWriter tar;
    tar.addFile(project + "/manifest.xml", HmiFixture::minimalManifest());
    tar.addFile(project + "/bin/panel.bin", "binary of " + project);
    return tar.finish();
}

QByteArray manifest(const QByteArray &bin)
{
    return "<hmiproject><sourcedir/><description>D</description><bin>" + bin + "</bin></hmiproject>";
}

QList<QStringList> logRecords(const HmiFixture &fixture)
{
    QFile log(fixture.linePath() + "/upload-log.csv");
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QString error;
    const QList<QStringList> records = readCsv(log.readAll(), &error);
    return error.isEmpty() ? records : QList<QStringList>{{"unreadable: " + error}};
}

} // namespace

// The session's own calls, as both front ends make them: what the window
// shows and the command line prints is theirs, what the session finds and
// does is tested here.
class SessionTest : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheStatedLimits();
    void opensTheLineOnce();
    void extractsThroughTheRunnerGiven_data();
    void extractsThroughTheRunnerGiven();
    void details_data();
    void details();
    void binaryLocation_data();
    void binaryLocation();
    void uploadTakesOnlyAProjectReadWhole();
    void endingRemoves_data();
    void endingRemoves();
    void endingOfALineHeldElsewhere();
};

// Every other test shortens the limits it is about, so none would see
// the real ones change: the archiver and connect.bat get 10 seconds
// without output and 15 minutes in all, as docs/behaviour.md says.
void SessionTest::keepsTheStatedLimits()
{
    LineSession session;
    QCOMPARE(session.limits().silence, 10 * 1000);
    QCOMPARE(session.limits().overall, 15 * 60 * 1000);
}

// The line's lock is taken once; a second session on the line finds it
// held, and the line is its own again once the first has ended.
void SessionTest::opensTheLineOnce()
{
    HmiFixture fixture;
    std::unique_ptr<LineSession> first(new LineSession);
    first->setLine(LineFolders(fixture.line()));
    QCOMPARE(first->open().state(), LineLock::Held);
    QCOMPARE(&first->takeLock(), first->lock());

    LineSession second;
    second.setLine(LineFolders(fixture.line()));
    QCOMPARE(second.open().state(), LineLock::HeldElsewhere);
    first.reset();
    QCOMPARE(second.takeLock().state(), LineLock::Held);
}

void SessionTest::extractsThroughTheRunnerGiven_data()
{
    QTest::addColumn<LineSession::Placing>("placing");
    QTest::addColumn<QStringList>("projects"); // on the line afterwards
    QTest::newRow("placing") << LineSession::Place << QStringList{"Hand", "Press"};
    QTest::newRow("a check") << LineSession::CheckOnly << QStringList{"Hand"};
}

// The extraction is one job in the front end's wait; what it found stays
// with the session: which package made which folder, what became of each
// package, and which folders this start made.
void SessionTest::extractsThroughTheRunnerGiven()
{
    QFETCH(LineSession::Placing, placing);
    QFETCH(QStringList, projects);
    HmiFixture fixture;
    fixture.addFile("Press.hmi", projectPackage("Press"));
    fixture.addFile("Broken.hmi", "no package at all");
    fixture.addProject("Hand");
    LineSession session;
    session.setLine(LineFolders(fixture.line()));
    QCOMPARE(session.open().state(), LineLock::Held);
    PlainRunner runner;
    session.extract(runner.runner(), placing);

    QCOMPARE(runner.jobs, 1);
    QCOMPARE(session.projects(), projects);
    QCOMPARE(session.outcomes().size(), 2);
    QCOMPARE(session.outcomes().at(0).package, QStringLiteral("Broken.hmi"));
    QVERIFY(!session.outcomes().at(0).taken);
    QCOMPARE(session.outcomes().at(0).reason, QStringLiteral("damaged or incomplete"));
    QCOMPARE(session.outcomes().at(1).package, QStringLiteral("Press.hmi"));
    QVERIFY(session.outcomes().at(1).taken);
    QCOMPARE(session.outcomes().at(1).folders, QStringList{"Press"});
    QVERIFY(session.isAmongRefused("Broken"));
    QVERIFY(!session.isAmongRefused("Press"));
    QVERIFY(session.extractionReport().text().contains("Broken.hmi: damaged or incomplete"));
    // A check knows which package would make the folder, and places none.
    QCOMPARE(session.packages().packagesOf("Press"), QStringList{"Press.hmi"});
    const bool placed = placing == LineSession::Place;
    QCOMPARE(session.foldersThisStartMade(), placed ? QStringList{"Press"} : QStringList());
    QCOMPARE(session.findProject("Press"), placed ? QStringLiteral("Press") : QString());
}

void SessionTest::details_data()
{
    QTest::addColumn<QStringList>("read");          // the projects whose details are read, in order
    QTest::addColumn<LineSession::ManifestState>("state"); // of the last
    QTest::addColumn<QString>("uploadProject");
    QTest::newRow("read whole") << QStringList{"Alpha"} << LineSession::Read << "Alpha";
    QTest::newRow("then one read in part") << QStringList{"Alpha", "Broken"} << LineSession::Incomplete << "";
    QTest::newRow("then one not opened") << QStringList{"Alpha", "Gone"} << LineSession::Unopened << "Alpha";
    QTest::newRow("then another read whole") << QStringList{"Broken", "Alpha"} << LineSession::Read << "Alpha";
}

// The project an upload takes is the one read whole last: one read in
// part has no binary to send, and one that could not be opened leaves
// the project chosen before.
void SessionTest::details()
{
    QFETCH(QStringList, read);
    QFETCH(LineSession::ManifestState, state);
    QFETCH(QString, uploadProject);
    HmiFixture fixture;
    fixture.addProject("Alpha", manifest("<bindir>bin</bindir><binfile>alpha.bin</binfile>")
                                    .replace("<bin>", "<images><imagesdir>pics</imagesdir></images><bin>"));
    fixture.addFile("Alpha/pics/shot.png");
    fixture.addProject("Broken", "<hmiproject><description>half</description></hmiproject>");
    const QString gone = fixture.addProject("Gone");
    QVERIFY(QFile::remove(gone + "/manifest.xml"));
    LineSession session;
    session.setLine(LineFolders(fixture.line()));
    session.open();

    LineSession::Details details;
    for (const QString &name : read)
        details = session.details(name);
    QCOMPARE(details.state, state);
    QCOMPARE(details.error.isEmpty(), state != LineSession::Unopened);
    QCOMPARE(session.uploadProject(), uploadProject);
    // Its pictures are read from where the manifest says, through the
    // folder the start holds.
    if (state == LineSession::Read) {
        QVERIFY(QDir(details.imagesFolder).exists("shot.png"));
        QCOMPARE(details.manifest.description(), QStringLiteral("D"));
    }
    QVERIFY(details.signer.isEmpty());
}

void SessionTest::binaryLocation_data()
{
    QTest::addColumn<QByteArray>("bin");
    QTest::addColumn<QString>("dir"); // "@" stands for the project folder
    QTest::addColumn<QString>("file");

    QTest::newRow("relative folder") << QByteArray("<bindir>bin</bindir><binfile>p.bin</binfile>")
                                     << "@/bin" << "p.bin";
    QTest::newRow("relative folder with separator")
        << QByteArray("<bindir>out/bin/</bindir><binfile>p.bin</binfile>") << "@/out/bin/" << "p.bin";
    const QByteArray elsewhere = HmiFixture::appDir().toUtf8() + "/firmware";
    QTest::newRow("absolute folder") << QByteArray("<bindir>" + elsewhere + "</bindir><binfile>p.bin</binfile>")
                                     << QString(elsewhere) << "p.bin";
    QTest::newRow("empty folder") << QByteArray("<bindir/><binfile>p.bin</binfile>") << "@" << "p.bin";
    QTest::newRow("file name verbatim") << QByteArray("<bindir>bin</bindir><binfile> sub/p.bin </binfile>")
                                        << "@/bin" << " sub/p.bin ";
}

// The binary's folder is the manifest's, composed with the project's
// folder as the user knows it; its file name is taken as it stands.
void SessionTest::binaryLocation()
{
    QFETCH(QByteArray, bin);
    QFETCH(QString, dir);
    QFETCH(QString, file);
    HmiFixture fixture;
    const QString project = fixture.addProject("Panel", manifest(bin));
    LineSession session;
    session.setLine(LineFolders(fixture.line()));
    session.open();
    const LineSession::Details details = session.details("Panel");
    QCOMPARE(details.state, LineSession::Read);
    QCOMPARE(details.binaryDir, dir.replace("@", project));
    QCOMPARE(details.binaryFile, file);
}

// The binary sent is the one of the project read whole; any other
// project is refused on the record, and connect.bat never starts.
void SessionTest::uploadTakesOnlyAProjectReadWhole()
{
    HmiFixture fixture;
    const QString record = fixture.path("record.txt");
    fixture.installStandIn("connect.bat", recordingSteps(record));
    const QString panel = fixture.addProject("Panel", manifest("<bindir>bin</bindir><binfile>panel.bin</binfile>"));
    fixture.addFile("Panel/bin/panel.bin", "binary");
    fixture.addProject("Other", manifest("<bindir>bin</bindir><binfile>other.bin</binfile>"));
    fixture.addFile("Other/bin/other.bin", "other");
    LineSession session;
    session.setLine(LineFolders(fixture.line()));
    session.open();
    PlainRunner runner;

    session.details("Panel");
    const BinaryUpload::Outcome refused = session.upload("Other", runner.runner());
    QCOMPARE(refused.kind, BinaryUpload::Outcome::Refused);
    QCOMPARE(refused.result.kind(), UploadResult::ManifestUnread);
    QCOMPARE(refused.text, QStringLiteral("The manifest of Other could not be read. The process was stopped."));
    QVERIFY(refused.notRecorded.isEmpty());
    QCOMPARE(runner.jobs, 0);
    QVERIFY(!QFile::exists(record));
    QCOMPARE(logRecords(fixture).value(1).value(4), QStringLiteral("Other"));
    QCOMPARE(logRecords(fixture).value(1).value(9), QStringLiteral("not started: its manifest could not be read"));
    QCOMPARE(session.lastRecord().result, QStringLiteral("not started: its manifest could not be read"));

    const BinaryUpload::Outcome uploaded = session.upload("Panel", runner.runner());
    QCOMPARE(uploaded.kind, BinaryUpload::Outcome::Uploaded);
    QCOMPARE(uploaded.result.kind(), UploadResult::Uploaded);
    QCOMPARE(recordedRuns(record).value(0).value(1), QStringLiteral("panel.bin"));
    QCOMPARE(logRecords(fixture).last().value(4), QStringLiteral("Panel"));
    QCOMPARE(logRecords(fixture).last().value(9), QStringLiteral("uploaded"));
    QCOMPARE(session.lastRecord().project, QStringLiteral("Panel"));
    QVERIFY(QFile::exists(panel + "/bin/panel.bin"));
}

void SessionTest::endingRemoves_data()
{
    QTest::addColumn<LineSession::Removing>("removing");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("left"); // in the HMI folder afterwards
    QTest::newRow("the window's Close: every project folder")
        << LineSession::EveryFolder << QStringList{"Hand", "Press"} << QStringList{"Press.hmi"};
    QTest::newRow("the command line: what its packages made")
        << LineSession::FoldersThisStartMade << QStringList{"Press"} << QStringList{"Hand", "Press.hmi"};
    QTest::newRow("a check: nothing") << LineSession::NoFolder << QStringList() << QStringList{"Hand", "Press", "Press.hmi"};
}

// The end removes its folders one at a time, each as a job in the front
// end's wait, tells of each in order, and lets go of the line.
void SessionTest::endingRemoves()
{
    QFETCH(LineSession::Removing, removing);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, left);
    HmiFixture fixture;
    fixture.addFile("Press.hmi", projectPackage("Press"));
    fixture.addProject("Hand");
    LineSession session;
    session.setLine(LineFolders(fixture.line()));
    session.open();
    PlainRunner runner;
    session.extract(runner.runner());

    const LineSession::Ending ending = session.ending(removing);
    QVERIFY(ending.removes);
    QVERIFY(ending.lineGone.isEmpty());
    QCOMPARE(ending.folders, removed);
    QStringList told;
    session.removeFolders(ending.folders, runner.runner(),
                          [&](const QString &folder, const FolderRemoval &removal, int foldersLeft) {
                              told.append(QStringLiteral("%1 %2 %3").arg(folder).arg(removal.succeeded()).arg(foldersLeft));
                          });
    QStringList expected;
    for (int i = 0; i < removed.size(); ++i)
        expected.append(QStringLiteral("%1 1 %2").arg(removed.at(i)).arg(removed.size() - i - 1));
    QCOMPARE(told, expected);
    QCOMPARE(runner.jobs, 1 + removed.size());
    QVERIFY(!session.lock());
    QCOMPARE(QDir(fixture.hmiPath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             left);
}

// Where another program holds the line, its end removes nothing of it.
void SessionTest::endingOfALineHeldElsewhere()
{
    HmiFixture fixture;
    fixture.addProject("Hand");
    LineSession holder;
    holder.setLine(LineFolders(fixture.line()));
    QCOMPARE(holder.open().state(), LineLock::Held);
    LineSession session;
    session.setLine(LineFolders(fixture.line()));
    QVERIFY(session.open().isHeldElsewhere());

    const LineSession::Ending ending = session.ending(LineSession::EveryFolder);
    QVERIFY(!ending.removes);
    QVERIFY(ending.lineGone.isEmpty());
    QVERIFY(ending.folders.isEmpty());
    QVERIFY(QFileInfo(fixture.path("Hand")).isDir());
}

QTEST_MAIN(SessionTest)
#include "tst_session.moc"
