#include "hmifixture.h"
#include "processcheck.h"
#include "packageextraction.h"
#include "programrun.h"
#include "waitbox.h"
#include "waitloop.h"
#include "windowprobe.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <unistd.h>
#endif

Q_DECLARE_METATYPE(ProgramRun::Ending)
Q_DECLARE_METATYPE(RunLimits)

namespace {

qint64 readPid(const QString &file)
{
    QFile pid(file);
    return pid.open(QIODevice::ReadOnly) ? pid.readAll().trimmed().toLongLong() : 0;
}

// Keeps a program from starting, as a scanner that holds the program's
// file does: on Windows the file is open and shared with no one; on Linux,
// where an open file still runs, it is not executable.
class StartBlock
{
public:
    explicit StartBlock(const QString &program)
        : program(program)
    {
#ifdef Q_OS_WIN
        handle = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(program).utf16()),
                             GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
#else
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner);
#endif
    }
    ~StartBlock() { release(); }

    void release()
    {
#ifdef Q_OS_WIN
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
        handle = INVALID_HANDLE_VALUE;
#else
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#endif
    }

private:
    QString program;
#ifdef Q_OS_WIN
    HANDLE handle = INVALID_HANDLE_VALUE;
#endif
};

} // namespace

class RunnerTest : public QObject
{
    Q_OBJECT

private slots:
    void result_data();
    void result();
    void argumentsArriveWhole();
    void programThatCannotStart_data();
    void programThatCannotStart();
    void startIsTriedAgain_data();
    void startIsTriedAgain();
    void silentProgramIsCutOff_data();
    void silentProgramIsCutOff();
    void programThatKeepsPrintingRunsOn();
    void overallLimitEndsEveryRun();
    void programReadingInputSeesItsEnd();
    void everythingItStartedEndsWhenCutOff();
    void whatItLeavesRunningGoesOn_data();
    void whatItLeavesRunningGoesOn();
    void outputKeepsOnlyItsTail();
    void outputKeptStaysSmallWhileAProgramFloods();
    void reportShowsTheLastFifteenLines();
    void jobEndsOnceWithItsReason_data();
    void jobEndsOnceWithItsReason();
    void runEndedBeforeItsGroupIsKnown();
    void groupProbe();
    void cancelledBeforeItStarts();
};

void RunnerTest::result_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<ProgramRun::Ending>("ending");
    QTest::addColumn<QString>("reported");

    QTest::newRow("exit code 0") << QStringList{"exit 0"} << true << ProgramRun::Exited
                                 << "Ended: ran to exit code 0";
    QTest::newRow("exit code 0 after a second")
        << QStringList{"sleep 1000", "exit 0"} << true << ProgramRun::Exited << "Ended: ran to exit code 0";
    QTest::newRow("non-zero exit code") << QStringList{"say the disk is full", "exit 3"} << false
                                        << ProgramRun::Exited << "Ended: ran to exit code 3\nLast output:\nthe disk is full";
    QTest::newRow("non-zero exit code after a second")
        << QStringList{"sleep 1000", "exit 1"} << false << ProgramRun::Exited << "Ended: ran to exit code 1";
    QTest::newRow("crashed") << QStringList{"crash"} << false << ProgramRun::Crashed << "Ended: crashed";
    QTest::newRow("floods both outputs") << QStringList{"print 20000000", "exit 0"} << true
                                         << ProgramRun::Exited << "Ended: ran to exit code 0";
}

void RunnerTest::result()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, expected);
    QFETCH(ProgramRun::Ending, ending);
    QFETCH(QString, reported);
    HmiFixture fixture;
    const QString tool = fixture.installStandIn("tool.exe", steps);
    Window window;
    ProgramRun run;
    QCOMPARE(WindowProbe::runProgram(window, tool, {"--verbose"}, &run), expected);
    QCOMPARE(run.ending(), ending);
    QVERIFY2(run.report().startsWith("Started: " + tool + " --verbose\n" + reported), qPrintable(run.report()));
}

void RunnerTest::argumentsArriveWhole()
{
    HmiFixture fixture;
    const QString record = fixture.path("record.txt");
    const QString script = fixture.installStandIn("tool.exe", recordingSteps(record));
    const QStringList arguments = {"two words", "", "quote\"s", "$(touch injected)", ";&|<>", "-o/x y"};
    Window window;
    QVERIFY(WindowProbe::runProgram(window, script, arguments));
    QCOMPARE(recordedRuns(record), QList<QStringList>{arguments});
    QVERIFY(!QFile::exists(fixture.hmiPath() + "/injected"));
}

void RunnerTest::programThatCannotStart_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a program") << QByteArray("just some text\n");
}

void RunnerTest::programThatCannotStart()
{
    QFETCH(QByteArray, content);
    HmiFixture fixture;
    const QString program = HmiFixture::appDir() + "/not-a-program.exe";
    fixture.removeAppFile("not-a-program.exe");
    if (!content.isEmpty()) {
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    Window window;
    ProgramRun run;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!WindowProbe::runProgram(window, program, {"x"}, &run));
    // Well below the ten-second limit: only the new tries of a start that
    // failed were waited for.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(run.ending(), ProgramRun::NotStarted);
    QVERIFY(!run.errorString().isEmpty());
    QVERIFY2(run.report().contains("Ended: could not start: " + run.errorString()), qPrintable(run.report()));
}

void RunnerTest::startIsTriedAgain_data()
{
    QTest::addColumn<int>("blockedFor"); // ms, or -1: for good
    QTest::newRow("held for a moment") << 150;
    QTest::newRow("held for good") << -1;
}

// A program whose start fails for a moment is started once it can be;
// one that cannot start at all is given up after the tries.
void RunnerTest::startIsTriedAgain()
{
    QFETCH(int, blockedFor);
    HmiFixture fixture;
    const QString program = fixture.installStandIn("tool.exe", {"say started"});
    StartBlock block(program);
    QProcess probe;
    probe.start(program, QStringList());
    QVERIFY2(!probe.waitForStarted(), "the program started while it was held");
    if (blockedFor >= 0)
        QTimer::singleShot(blockedFor, [&block] { block.release(); });

    const ProgramRun run = runToEnd(program, QStringList());
    if (blockedFor >= 0) {
        QCOMPARE(run.ending(), ProgramRun::Exited);
        QCOMPARE(run.exitCode(), 0);
        QCOMPARE(run.outputLines().value(0), QStringLiteral("started"));
    } else {
        QCOMPARE(run.ending(), ProgramRun::NotStarted);
        QVERIFY(!run.errorString().isEmpty());
        int waits = 0;
        for (int wait : ProgramJob::startRetryWaits)
            waits += wait;
        // Tried again after each wait; a coarse timer may come a little early.
        QVERIFY2(run.elapsed() >= waits * 9 / 10, qPrintable(QString::number(run.elapsed())));
    }
}

void RunnerTest::silentProgramIsCutOff_data()
{
    QTest::addColumn<int>("silence"); // the limit on silence, in ms
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("cutOffAfter"); // ms from the start
    QTest::addColumn<QString>("reported");

    QTest::newRow("silent from the start, at the real limit of 10 seconds")
        << 10000 << QStringList{"say still working", "sleep 30000"} << 10000
        << "Ended: cut off after 10 seconds without any output\nLast output:\nstill working";
    QTest::newRow("silent after its progress, 5 seconds after the last")
        << shortLimit << QStringList{"every 200 5 extracting", "sleep 30000"} << 800 + shortLimit
        << "Ended: cut off after 5 seconds without any output\nLast output:\nextracting 1\n"
           "extracting 2\nextracting 3\nextracting 4\nextracting 5";
}

void RunnerTest::silentProgramIsCutOff()
{
    QFETCH(int, silence);
    QFETCH(QStringList, steps);
    QFETCH(int, cutOffAfter);
    QFETCH(QString, reported);
    HmiFixture fixture;
    const QString pidFile = fixture.path("pid");
    const QString marker = fixture.path("finished");
    const QString script = fixture.installStandIn("slow.exe", QStringList{"pid " + pidFile} + steps
                                                                  + QStringList{"record " + marker});
    Window window;
    WindowProbe::setRunLimits(window, RunLimits{silence, RunLimits().overall});
    ProgramRun run;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!WindowProbe::runProgram(window, script, QStringList(), &run));
    // Cut off, long before it would have ended by itself; a slow start
    // comes on top.
    QVERIFY2(timer.elapsed() >= cutOffAfter - 100 && timer.elapsed() < cutOffAfter + 10000,
             qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(run.ending(), ProgramRun::CutOff);
    QCOMPARE(run.cutOffBy(), ProgramRun::Silence);
    QVERIFY2(run.report().contains(reported), qPrintable(run.report()));

    const qint64 pid = readPid(pidFile);
    QVERIFY(pid > 0);
    QVERIFY(!isProcessRunning(pid));
    QVERIFY(!QFile::exists(marker));
}

void RunnerTest::programThatKeepsPrintingRunsOn()
{
    // Twice the limit on silence, printing all along: 7-Zip on a large
    // package, or an upload script that says what it does.
    HmiFixture fixture;
    const QString script = fixture.installStandIn("busy.exe", {"every 1000 11 working", "exit 0"});
    Window window;
    WindowProbe::setRunLimits(window, RunLimits{shortLimit, RunLimits().overall});
    ProgramRun run;
    QElapsedTimer timer;
    timer.start();
    QVERIFY2(WindowProbe::runProgram(window, script, QStringList(), &run), qPrintable(run.report()));
    QVERIFY(timer.elapsed() >= 2 * shortLimit);
    QCOMPARE(run.ending(), ProgramRun::Exited);
}

void RunnerTest::overallLimitEndsEveryRun()
{
    HmiFixture fixture;
    // It would end by itself after 20 seconds: a limit that fails to cut
    // it off shows within that time.
    const QString script = fixture.installStandIn("endless.exe", {"every 100 200 still going", "exit 0"});
    Window window;
    WindowProbe::setRunLimits(window, RunLimits{RunLimits().silence, shortLimit});
    ProgramRun run;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!WindowProbe::runProgram(window, script, QStringList(), &run));
    QVERIFY2(timer.elapsed() >= shortLimit - 100 && timer.elapsed() < shortLimit + 10000,
             qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(run.ending(), ProgramRun::CutOff);
    QCOMPARE(run.cutOffBy(), ProgramRun::Overall);
    QVERIFY2(run.report().contains("Ended: cut off after 5 seconds in all\nLast output:\n"), qPrintable(run.report()));
    QVERIFY2(run.report().contains(QRegularExpression("\nstill going \\d+\n")), qPrintable(run.report()));
}

void RunnerTest::programReadingInputSeesItsEnd()
{
    // A program that asks a question (a password, "press a key") gets no
    // answer at once instead of waiting for the limit.
    HmiFixture fixture;
    const QString script = fixture.installStandIn("ask.exe", {"read", "exit 5"});
    Window window;
    ProgramRun run;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!WindowProbe::runProgram(window, script, QStringList(), &run));
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(run.ending(), ProgramRun::Exited);
    QCOMPARE(run.exitCode(), 5);
    QVERIFY(run.report().contains("stand-in: no input"));
}

void RunnerTest::everythingItStartedEndsWhenCutOff()
{
    // The child would deliver after the user was told that the run failed.
    // The program goes silent once its child runs, and is cut off.
    HmiFixture fixture;
    const QString marker = fixture.path("delivered-late");
    const QString script = fixture.installStandIn(
        "parent.exe", {"child 60000 " + marker, "await " + marker + ".pid", "say the child runs", "sleep 60000"});
    Window window;
    WindowProbe::setRunLimits(window, RunLimits{shortLimit, RunLimits().overall});
    ProgramRun run;
    QVERIFY(!WindowProbe::runProgram(window, script, QStringList(), &run));
    QCOMPARE(run.ending(), ProgramRun::CutOff);
    QVERIFY2(run.report().contains("the child runs"), qPrintable(run.report()));

    const qint64 child = readPid(marker + ".pid");
    QVERIFY(child > 0);
    // Ended with the program: it never writes its file.
    QTRY_VERIFY_WITH_TIMEOUT(!isProcessRunning(child), 30000);
    QVERIFY(!QFile::exists(marker));
}

void RunnerTest::whatItLeavesRunningGoesOn_data()
{
    QTest::addColumn<QString>("program"); // a program, or a batch file that starts one
    QTest::newRow("a child of the program") << "parent.exe";
#ifdef Q_OS_WIN
    QTest::newRow("a tool started with start from a batch file") << "parent.bat";
#endif
}

void RunnerTest::whatItLeavesRunningGoesOn()
{
    // A script that hands the transfer to a tool and ends at once: the
    // tool finishes its work, and the run is judged by the script alone.
    QFETCH(QString, program);
    HmiFixture fixture;
    const QString marker = fixture.path("transferred");
    QString script;
    if (program.endsWith(".bat")) {
        const QString tool = fixture.installStandIn("tool.exe", QStringList());
        script = HmiFixture::appDir() + "/" + program;
        fixture.removeAppFile(program);
        QFile batch(script);
        QVERIFY(batch.open(QIODevice::WriteOnly));
        batch.write(QString("@start \"\" \"%1\" --child 1500 \"%2\"\r\n@exit /b 0\r\n")
                        .arg(QDir::toNativeSeparators(tool), QDir::toNativeSeparators(marker))
                        .toUtf8());
    } else {
        script = fixture.installStandIn(program, {"child 1500 " + marker, "exit 0"});
    }
    Window window;
    ProgramRun run;
    QVERIFY2(WindowProbe::runProgram(window, script, QStringList(), &run), qPrintable(run.report()));
    QCOMPARE(run.ending(), ProgramRun::Exited);

    // The child writes its id once it runs, the file a moment before.
    QTRY_VERIFY_WITH_TIMEOUT(readPid(marker + ".pid") > 0, 60000);
    const qint64 child = readPid(marker + ".pid");
    QVERIFY(isProcessRunning(child) || QFile::exists(marker));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 60000);
}

void RunnerTest::outputKeepsOnlyItsTail()
{
    HmiFixture fixture;
    const QString script = fixture.installStandIn("chatty.exe", {"print 30000000", "say TAIL-END", "exit 0"});
    ProgramRun run = runToEnd(script, QStringList());
    QVERIFY(run.succeeded());
    QVERIFY(run.outputTail().size() <= ProgramRun::outputTailSize);
    QVERIFY(run.outputTail().size() > ProgramRun::outputTailSize / 2);
    QVERIFY(run.outputTail().endsWith("TAIL-END\n") || run.outputTail().endsWith("TAIL-END\r\n"));
}

void RunnerTest::outputKeptStaysSmallWhileAProgramFloods()
{
    // 200 MB of output: what the run keeps stays near the tail's size all
    // along, not only once the program has ended.
    HmiFixture fixture;
    const QString script = fixture.installStandIn("flood.exe", {"print 100000000", "exit 0"});
    ProgramJob *job = nullptr;
    int mostKept = 0;
    qint64 seen = 0;
    ProgramJob flood(script, QStringList(), RunLimits(), [&](const QByteArray &chunk) {
        seen += chunk.size();
        mostKept = qMax(mostKept, job->result().outputTail().size());
    });
    job = &flood;
    QEventLoop loop;
    connect(&flood, &ProgramJob::finished, &loop, &QEventLoop::quit);
    flood.start();
    if (!flood.isFinished())
        loop.exec();
    QVERIFY(flood.result().succeeded());
    QCOMPARE(seen, qint64(200000000));
    QVERIFY2(mostKept <= 3 * ProgramRun::outputTailSize, qPrintable(QString::number(mostKept)));
}

void RunnerTest::reportShowsTheLastFifteenLines()
{
    HmiFixture fixture;
    const QString script = fixture.installStandIn("chatty.exe", {"every 0 40 line", "exit 1"});
    ProgramRun run = runToEnd(script, QStringList());
    QStringList last;
    for (int i = 26; i <= 40; ++i)
        last.append(QString("line %1").arg(i));
    QVERIFY2(run.report().endsWith("Last output:\n" + last.join('\n') + "\n"), qPrintable(run.report()));
}

void RunnerTest::jobEndsOnceWithItsReason_data()
{
    QTest::addColumn<QStringList>("steps"); // none: no program at all
    QTest::addColumn<RunLimits>("limits");
    QTest::addColumn<ProgramRun::Ending>("ending");
    QTest::addColumn<QString>("told");

    QTest::newRow("ran to its end") << QStringList{"exit 3"} << RunLimits() << ProgramRun::Exited
                                    << "ran to exit code 3";
    QTest::newRow("crashed") << QStringList{"crash"} << RunLimits() << ProgramRun::Crashed << "crashed";
    QTest::newRow("silent, cut off") << QStringList{"say listing", "sleep 30000"}
                                     << RunLimits{shortLimit, RunLimits().overall} << ProgramRun::CutOff
                                     << "cut off after 5 seconds without any output";
    QTest::newRow("cut off in all") << QStringList{"every 100 1000 going"}
                                    << RunLimits{RunLimits().silence, shortLimit} << ProgramRun::CutOff
                                    << "cut off after 5 seconds in all";
    // Silent up to the overall limit: the limit that ends it all is told.
    QTest::newRow("both limits at once") << QStringList{"sleep 30000"} << RunLimits{shortLimit, shortLimit}
                                         << ProgramRun::CutOff << "cut off after 5 seconds in all";
    QTest::newRow("not started") << QStringList() << RunLimits() << ProgramRun::NotStarted << "could not start: ";
}

// A job says once that it has finished, and with the reason that ended
// it: a program killed at a limit also ends as a killed process does,
// which is no crash of its own.
void RunnerTest::jobEndsOnceWithItsReason()
{
    QFETCH(QStringList, steps);
    QFETCH(RunLimits, limits);
    QFETCH(ProgramRun::Ending, ending);
    QFETCH(QString, told);
    HmiFixture fixture;
    QString program = HmiFixture::appDir() + "/no-such-tool.exe";
    if (!steps.isEmpty())
        program = fixture.installStandIn("tool.exe", steps);

    ProgramJob job(program, QStringList(), limits);
    QStringList endings; // what the job said at each finished()
    connect(&job, &ProgramJob::finished, this, [&] { endings.append(job.result().endingText()); });
    job.start();
    QTRY_VERIFY_WITH_TIMEOUT(job.isFinished(), 20000);
    // Anything said late would come now.
    QTest::qWait(300);
    QCOMPARE(endings.size(), 1);
    QVERIFY2(endings.first().startsWith(told), qPrintable(endings.first()));
    QCOMPARE(job.result().ending(), ending);
}

// A run ended before the program it started could be put into a process
// group of its own (its start took longer than allowed) ends that program
// only: the program running the job, and the group it shares with the
// shell or test runner that started it, stay. The job runs in a process
// of its own (groupProbe), in a group of its own.
void RunnerTest::runEndedBeforeItsGroupIsKnown()
{
#ifdef Q_OS_WIN
    QSKIP("process groups are Linux's; Windows ends a job object");
#else
    class OwnGroup : public QProcess
    {
    protected:
        void setupChildProcess() override { ::setpgid(0, 0); }
    };
    HmiFixture fixture;
    const QString pidFile = fixture.path("pid");
    const QString marker = fixture.path("ran-on");
    const QString program = fixture.installStandIn("slow.exe", {"pid " + pidFile, "sleep 1500", "record " + marker});
    OwnGroup probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("UPLOAD_TEST_GROUP_PROGRAM", program);
    environment.insert("UPLOAD_TEST_PROBE", "1");
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QCoreApplication::applicationFilePath(), {"groupProbe"});
    QVERIFY(probe.waitForFinished(30000));
    const QByteArray said = probe.readAll();
    QVERIFY2(probe.exitStatus() == QProcess::NormalExit, said.constData());
    QVERIFY2(probe.exitCode() == 0, said.constData());
    QVERIFY2(said.contains("PASS   : RunnerTest::groupProbe()"), said.constData());
    // The program whose start came late was ended with its run.
    QTest::qWait(2000);
    QVERIFY(!QFile::exists(marker));
#endif
}

// Started by runEndedBeforeItsGroupIsKnown: a job that allows its program
// no time to start.
void RunnerTest::groupProbe()
{
    const QString program = qEnvironmentVariable("UPLOAD_TEST_GROUP_PROGRAM");
    if (program.isEmpty())
        QSKIP("runEndedBeforeItsGroupIsKnown starts this in a process of its own");
    {
        ProgramJob job(program, QStringList(), RunLimits{0, RunLimits().overall});
        job.start();
        QCOMPARE(job.result().ending(), ProgramRun::NotStarted);
    }
}

// A Cancel that came before the work was handed over (a click while the
// waiting box was being shown) stops it all the same: nothing starts.
void RunnerTest::cancelledBeforeItStarts()
{
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    const QString program = fixture.installStandIn("tool.exe", recordingSteps(record));
    WaitBox box(QStringLiteral("Wait while we work."), QString(), WaitBox::Cancellable);
    QTest::mouseClick(box.button(QMessageBox::Cancel), Qt::LeftButton);
    QVERIFY(box.isCancelled());

    ProgramJob job(program, QStringList(), RunLimits());
    WaitLoop::run(job, &box);
    QCOMPARE(job.result().ending(), ProgramRun::Cancelled);

    fixture.addFile("a.hmi", "package");
    fixture.addFile("b.hmi", "package");
    PackageExtraction extraction(program, fixture.hmiPath(), {"a.hmi", "b.hmi"});
    WaitLoop::run(extraction, &box);
    QCOMPARE(extraction.cancelledPackages(), (QStringList{"a.hmi", "b.hmi"}));

    // Had either started, it would have recorded its run before it ended.
    QVERIFY(!QFile::exists(record));
}

QTEST_MAIN(RunnerTest)
#include "tst_runner.moc"
