#include "hmifixture.h"
#include "windowprobe.h"

#include <QElapsedTimer>
#include <QtTest>

#include <cerrno>
#include <csignal>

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
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("expected");

    QTest::newRow("exit code 0") << QByteArray("exit 0") << true;
    QTest::newRow("exit code 0 after a second") << QByteArray("sleep 1; exit 0") << true;
    QTest::newRow("non-zero exit code") << QByteArray("exit 3") << false;
    QTest::newRow("non-zero exit code after a second") << QByteArray("sleep 1; exit 1") << false;
    QTest::newRow("killed by a signal") << QByteArray("kill -9 $$") << false;
    QTest::newRow("floods both outputs")
        << QByteArray("head -c 20000000 /dev/zero; head -c 20000000 /dev/zero >&2; exit 0") << true;
}

void RunnerTest::result()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, expected);
    HmiFixture fixture;
    const QString script = fixture.installScript("tool.sh", "#!/bin/sh\n" + body + "\n");
    Window window;
    QCOMPARE(WindowProbe::runProgram(window, script, QStringList()), expected);
}

void RunnerTest::argumentsArriveWhole()
{
    HmiFixture fixture;
    const QString record = fixture.path("record.txt");
    const QString script = fixture.installScript("tool.sh", recordingScript(record));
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
    const QString script = fixture.installScript(
        "slow.sh", "#!/bin/sh\necho $$ > '" + pidFile.toUtf8() + "'\nsleep 15\ntouch '" + marker.toUtf8() + "'\n");
    Window window;
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!WindowProbe::runProgram(window, script, QStringList()));
    QVERIFY2(timer.elapsed() >= 9500, qPrintable(QString::number(timer.elapsed())));

    QFile file(pidFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const pid_t pid = pid_t(file.readAll().trimmed().toLongLong());
    QVERIFY(pid > 0);
    QCOMPARE(::kill(pid, 0), -1);
    QCOMPARE(errno, ESRCH);
    QVERIFY(!QFile::exists(marker));
}

void RunnerTest::programWaitingForInputRunsIntoTheLimit()
{
    HmiFixture fixture;
    const QString script = fixture.installScript("ask.sh", "#!/bin/sh\nread answer\nexit 0\n");
    Window window;
    QVERIFY(!WindowProbe::runProgram(window, script, QStringList()));
}

QTEST_MAIN(RunnerTest)
#include "tst_runner.moc"
