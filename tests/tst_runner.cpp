#include "hmifixture.h"
#include "processcheck.h"
#include "windowprobe.h"

#include <QElapsedTimer>
#include <QtTest>

class RunnerTest : public QObject
{
    Q_OBJECT

private slots:
    void result_data();
    void result();
    void argumentsArriveWhole();
    void missingProgramFailsAtOnce();
    void programPastTheLimitIsKilled();
    void programWaitingForInputRunsIntoTheLimit();
};

void RunnerTest::result_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("expected");

    QTest::newRow("exit code 0") << QStringList{"exit 0"} << true;
    QTest::newRow("exit code 0 after a second") << QStringList{"sleep 1000", "exit 0"} << true;
    QTest::newRow("non-zero exit code") << QStringList{"exit 3"} << false;
    QTest::newRow("non-zero exit code after a second") << QStringList{"sleep 1000", "exit 1"} << false;
    QTest::newRow("crashed") << QStringList{"crash"} << false;
    QTest::newRow("floods both outputs") << QStringList{"print 20000000", "exit 0"} << true;
}

void RunnerTest::result()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, expected);
    HmiFixture fixture;
    const QString script = fixture.installStandIn("tool.exe", steps);
    Window window;
    QCOMPARE(WindowProbe::runProgram(window, script, QStringList()), expected);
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

void RunnerTest::missingProgramFailsAtOnce()
{
    Window window;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!WindowProbe::runProgram(window, HmiFixture::appDir() + "/no-such-program", {"x"}));
    // Well below the ten-second limit: nothing was waited for.
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
}

void RunnerTest::programPastTheLimitIsKilled()
{
    HmiFixture fixture;
    const QString pidFile = fixture.path("pid");
    const QString marker = fixture.path("finished");
    const QString script
        = fixture.installStandIn("slow.exe", {"pid " + pidFile, "sleep 15000", "record " + marker});
    Window window;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!WindowProbe::runProgram(window, script, QStringList()));
    QVERIFY2(timer.elapsed() >= 9500, qPrintable(QString::number(timer.elapsed())));

    QFile file(pidFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const qint64 pid = file.readAll().trimmed().toLongLong();
    QVERIFY(pid > 0);
    QVERIFY(!isProcessRunning(pid));
    QVERIFY(!QFile::exists(marker));
}

void RunnerTest::programWaitingForInputRunsIntoTheLimit()
{
    HmiFixture fixture;
    const QString script = fixture.installStandIn("ask.exe", {"read", "exit 0"});
    Window window;
    QVERIFY(!WindowProbe::runProgram(window, script, QStringList()));
}

QTEST_MAIN(RunnerTest)
#include "tst_runner.moc"
