#include "batcharguments.h"
#include "hmifixture.h"
#include "messageboxrecorder.h"
#include "otheruser.h"
#include "processcheck.h"
#include "csvreader.h"
#include "fileholder.h"
#include "uploadlog.h"
#include "uploadversion.h"
#include "removetree.h"
#include "tarwriter.h"
#include "windowprobe.h"
#include "windowsession.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QByteArray manifest(const QByteArray &bindir, const QByteArray &binfile, const QByteArray &description = "D")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<hmiproject><sourcedir/><description>" + description
           + "</description><bin><bindir>" + bindir + "</bindir><binfile>" + binfile
           + "</binfile></bin></hmiproject>\n";
}

QString xmlText(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

class UploadTest : public QObject, private WindowSession
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void successfulUpload();
    void failedUpload_data();
    void failedUpload();
    void failureDetailsShowAllOutput_data();
    void failureDetailsShowAllOutput();
    void scriptThatSaysWhatItDoesRunsOn();
    void windowStaysAliveDuringUpload();
    void cancelledUpload_data();
    void cancelledUpload();
    void uploadLeavesItsRecord_data();
    void uploadLeavesItsRecord();
    void largeBinaryIsReadFirst();
    void cancelledWhileTheBinaryIsRead();
    void recordAfterOneCutShort_data();
    void recordAfterOneCutShort();
    void logThatCannotBeWritten_data();
    void logThatCannotBeWritten();
    void missingBinary_data();
    void missingBinary();
    void absoluteBinaryFile();
    void binaryMustLieInsideItsProject_data();
    void binaryMustLieInsideItsProject();
    void binaryMustBeAPlainFile_data();
    void binaryMustBeAPlainFile();
    void binaryAsItsPackageHeldIt_data();
    void binaryAsItsPackageHeldIt();
    void binaryAHardLinkInItsPackage();
    void binaryReplacedDuringTheUpload_data();
    void binaryReplacedDuringTheUpload();
    void projectFolderSwappedDuringTheUpload();
    void lineThatWentAway_data();
    void lineThatWentAway();
    void projectNotExtractedWhole_data();
    void projectNotExtractedWhole();
    void argumentsArriveVerbatim_data();
    void argumentsArriveVerbatim();
    void keyboardSelectionUploadsThatProject();
    void keyboardSelectionOfBrokenProject();
    void shippedScriptDelivers_data();
    void shippedScriptDelivers();
    void shippedScriptFails_data();
    void shippedScriptFails();
    void runAfterOneEndedPartWay();
    void scriptGetsWhatTheLogRecords();
    void uploadEndedWithTheProgram();
    void toolOfAKilledStartEndsBeforeTheNext();
    void toolsOfAKilledStartEndWithTheirGroup();
    void uploadProbe();
    void shippedScriptChecksTheCopy_data();
    void shippedScriptChecksTheCopy();
    void batchArgumentCheck_data();
    void batchArgumentCheck();
    void batchArgumentQuoting_data();
    void batchArgumentQuoting();

private:
    QStringList lastLogRecord();
    QString startOnPanel();
    QString installRecordingStandIn(int exitCode = 0, const QStringList &before = QStringList());

    QString record;
};

void UploadTest::init()
{
    setUpSession();
    record = fixture->linePath() + "/record.txt";
}

void UploadTest::cleanup()
{
    tearDownSession();
}

// The last record of the line's upload log, as a CSV reader reads it.
QStringList UploadTest::lastLogRecord()
{
    QFile log(fixture->linePath() + "/upload-log.csv");
    if (!log.open(QIODevice::ReadOnly))
        return QStringList();
    QString error;
    const QList<QStringList> records = readCsv(log.readAll(), &error);
    return error.isEmpty() ? records.value(records.size() - 1) : QStringList{"unreadable: " + error};
}

// The project Panel with its binary, and the window started on it.
QString UploadTest::startOnPanel()
{
    const QString project = fixture->addProject("Panel", manifest("bin", "panel.bin"));
    fixture->addFile("Panel/bin/panel.bin", "binary");
    start();
    return project;
}

// A connect.bat that records its arguments, takes the steps before and
// exits with exitCode.
QString UploadTest::installRecordingStandIn(int exitCode, const QStringList &before)
{
    return fixture->installStandIn("connect.bat", QStringList{"record " + record} + before
                                                      + QStringList{QStringLiteral("exit %1").arg(exitCode)});
}

void UploadTest::successfulUpload()
{
    installRecordingStandIn(0);
    const QString project = startOnPanel();
    clickRow(0);
    pressUpload();

    QCOMPARE(recordedRuns(record),
             (QList<QStringList>{{QDir::toNativeSeparators(project + "/bin"), "panel.bin"}}));
    const QList<ShownBox> boxes = recorder->boxes();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Select HMI"));
    QCOMPARE(boxes.at(0).text, QStringLiteral("Wait while we process the upload..."));
    QCOMPARE(boxes.at(0).buttons, QMessageBox::StandardButtons(QMessageBox::Cancel));
    QCOMPARE(boxes.at(0).icon, QMessageBox::NoIcon);
    QVERIFY(boxes.at(0).modal);
    QVERIFY(boxes.at(0).hiddenAgain);
    QCOMPARE(boxes.at(1).title, QStringLiteral("Upload HMI"));
    QCOMPARE(boxes.at(1).text, QStringLiteral("HMI uploaded successfully."));
    QCOMPARE(boxes.at(1).icon, QMessageBox::Information);
    QCOMPARE(boxes.at(1).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    // Upload stays enabled and uploads again.
    pressUpload();
    QCOMPARE(recordedRuns(record).size(), 2);
    QCOMPARE(recorder->messages().size(), 2);
}

void UploadTest::failedUpload_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("ending"); // as the box's details tell it
    QTest::newRow("script fails") << "fails" << "Ended: ran to exit code 1";
    QTest::newRow("script silent past the limit") << "slow" << "Ended: cut off after 5 seconds without any output";
    QTest::newRow("script missing") << "missing" << "Ended: could not start: ";
}

void UploadTest::failedUpload()
{
    QFETCH(QString, how);
    QFETCH(QString, ending);
    if (how == "fails")
        installRecordingStandIn(1);
    else if (how == "slow")
        installRecordingStandIn(0, {"sleep 30000"});
    else
        fixture->removeAppFile("connect.bat");
    startOnPanel();
    // Five seconds of silence instead of ten; the runner's tests keep one
    // run at the real limit.
    if (how == "slow")
        WindowProbe::setRunLimits(*window, RunLimits{shortLimit, RunLimits().overall});
    clickRow(0);
    pressUpload();

    const QList<ShownBox> boxes = recorder->boxes();
    QCOMPARE(boxes.size(), 2);
    QVERIFY(boxes.at(0).hiddenAgain);
    QCOMPARE(boxes.at(1).title, QStringLiteral("Upload HMI"));
    QCOMPARE(boxes.at(1).text, QStringLiteral("An error ocurred during the process."));
    QCOMPARE(boxes.at(1).icon, QMessageBox::Critical);
    QCOMPARE(boxes.at(1).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY2(boxes.at(1).details.startsWith("Started: "), qPrintable(boxes.at(1).details));
    QVERIFY2(boxes.at(1).details.contains("connect.bat"), qPrintable(boxes.at(1).details));
    QVERIFY2(boxes.at(1).details.contains("\n" + ending), qPrintable(boxes.at(1).details));
}

void UploadTest::failureDetailsShowAllOutput_data()
{
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QStringList>("shown"); // lines of the details, in order
    QTest::addColumn<int>("piece");         // written in pieces of this size; 0: at once

    QTest::newRow("a NUL byte in the middle")
        << QByteArray("starting upload\n\0\nERROR: panel not reachable\n", 45)
        << QStringList{"starting upload", QString(QChar(0x2400)), "ERROR: panel not reachable"} << 0;
    QTest::newRow("other control characters")
        << QByteArray("bell\a and escape\x1b[31m\nERROR: timeout\n")
        << QStringList{QString("bell") + QChar(0x2407) + " and escape" + QChar(0x241b) + "[31m", "ERROR: timeout"} << 0;
    QTest::newRow("UTF-16 with a byte order mark")
        << QByteArray("\xff\xfe", 2) + QByteArray(reinterpret_cast<const char *>(u"Übertragung\r\nERROR: panel not reachable\r\n"), 82)
        << QStringList{QString::fromUtf8("Übertragung"), "ERROR: panel not reachable"} << 0;
    QTest::newRow("UTF-16 without a mark")
        << QByteArray(reinterpret_cast<const char *>(u"ERROR: panel not reachable\r\n"), 56)
        << QStringList{"ERROR: panel not reachable"} << 0;
    // Far more than the 64 KiB kept, in pieces of an odd size that split
    // characters: what is kept reads whole.
    // An arrow, of two bytes that are not NUL, tells a whole character
    // from one read half a character late.
    QString lines;
    QStringList last;
    for (int i = 1; i <= 7000; ++i) {
        const QString line = QString("block %1 ").arg(i, 4, 10, QLatin1Char('0')) + QChar(0x2192) + " panel";
        lines += line + "\r\n";
        if (i > 7000 - 15)
            last.append(line);
    }
    QTest::newRow("more than 64 KiB of UTF-16, in odd pieces")
        << QByteArray(reinterpret_cast<const char *>(lines.utf16()), lines.size() * 2) << last << 4369;
    // A tool ended half-way through a character leaves an odd number of
    // bytes: the kept output is cut so that it starts on a whole one.
    QTest::newRow("more than 64 KiB of UTF-16 and half a character")
        << QByteArray(reinterpret_cast<const char *>(lines.utf16()), lines.size() * 2) + QByteArray(1, char(0x92))
        << last << 0;
}

void UploadTest::failureDetailsShowAllOutput()
{
    // What a script printed is shown whole behind "Show Details...".
    QFETCH(QByteArray, output);
    QFETCH(QStringList, shown);
    QFETCH(int, piece);
    installRecordingStandIn(1, {piece == 0 ? "bytes " + QString::fromLatin1(output.toHex())
                                           : QString("trickle %1 20 ").arg(piece) + QString::fromLatin1(output.toHex())});
    startOnPanel();
    clickRow(0);
    pressUpload();

    QCOMPARE(recorder->messages().size(), 1);
    const QString details = recorder->messages().first().details;
    const QString expected = "\nLast output:\n" + shown.join('\n') + "\n";
    QVERIFY2(details.endsWith(expected), qPrintable(details.toUtf8().toPercentEncoding(" /:\"\n")));
}

void UploadTest::scriptThatSaysWhatItDoesRunsOn()
{
    // Longer than the limit on silence in all, with a line now and then:
    // the waiting box shows the line the script printed last.
    installRecordingStandIn(0, {"every 2000 4 sending block"});
    startOnPanel();
    WindowProbe::setRunLimits(*window, RunLimits{shortLimit, RunLimits().overall});
    clickRow(0);
    pressUpload();

    const QList<ShownBox> boxes = recorder->boxes();
    QCOMPARE(boxes.size(), 2);
    QVERIFY2(boxes.at(1).text == QStringLiteral("HMI uploaded successfully."), qPrintable(boxes.at(1).details));
    const QStringList progress = boxes.at(0).progress;
    QCOMPARE(progress.value(0), QStringLiteral("connect.bat started."));
    QVERIFY2(progress.contains("sending block 2"), qPrintable(progress.join(" | ")));
    QCOMPARE(progress.constLast(), QStringLiteral("sending block 4"));
}

void UploadTest::windowStaysAliveDuringUpload()
{
    installRecordingStandIn(0, {"sleep 1500"});
    startOnPanel();
    clickRow(0);

    // While the script runs: a timer fires, the window repaints, and a
    // click on Close, as the window system delivers it, goes nowhere.
    bool timerFiredDuringRun = false;
    bool paintedDuringRun = false;
    QPushButton *close = WindowProbe::closeButton(*window);
    QTimer::singleShot(300, this, [&] {
        timerFiredDuringRun = recorder->boxes().size() == 1 && !recorder->boxes().first().hiddenAgain;
        window->grab();
        window->update();
        paintedDuringRun = QTest::qWaitForWindowExposed(window, 100);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          close->mapTo(window, close->rect().center()));
    });
    pressUpload();

    QVERIFY(timerFiredDuringRun);
    QVERIFY(paintedDuringRun);
    QCOMPARE(recordedRuns(record).size(), 1);
    const QList<ShownBox> boxes = recorder->boxes();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(1).text, QStringLiteral("HMI uploaded successfully."));
    // Close did not run: no clean-up box, the window is still there.
    QTest::qWait(200);
    QCOMPARE(recorder->boxes().size(), 2);
    QVERIFY(window->isVisible());
}

void UploadTest::cancelledUpload_data()
{
    QTest::addColumn<bool>("escape"); // the Escape key, or a click on Cancel
    QTest::addColumn<QString>("then"); // keys that follow the cancel
    QTest::newRow("Cancel") << false << "";
    QTest::newRow("Escape") << true << "";
    // The warning is not dismissed unseen by what came for the waiting box.
    QTest::newRow("Escape twice, 200 ms apart") << true << "again";
    QTest::newRow("Escape held, repeated by the keyboard") << true << "held";
}

// A transfer script that retries for ever, stopped by the technician after
// a second: never told as a success, and the script ends with what it
// started.
void UploadTest::cancelledUpload()
{
    QFETCH(bool, escape);
    QFETCH(QString, then);
    const QString scriptPid = fixture->linePath() + "/script.pid";
    const QString tool = fixture->linePath() + "/tool";
    installRecordingStandIn(0, {"pid " + scriptPid, "child 60000 " + tool, "await " + tool + ".pid",
                                "every 100 1000000 retrying..."});
    startOnPanel();
    clickRow(0);

    // Cancelled once the script retries, which it does once its tool runs.
    QElapsedTimer upload;
    qint64 cancelledAt = -1;
    bool cancelShown = false;
    QTimer cancelWhenRetrying;
    connect(&cancelWhenRetrying, &QTimer::timeout, this, [&] {
        QMessageBox *box = recorder->visibleWaitingBox();
        QAbstractButton *cancel = box ? box->button(QMessageBox::Cancel) : nullptr;
        if (cancelShown || !cancel || !cancel->isVisible() || !box->informativeText().startsWith("retrying"))
            return;
        cancelShown = true;
        cancelledAt = upload.elapsed();
        if (escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            QTest::mouseClick(cancel, Qt::LeftButton);
    });
    cancelWhenRetrying.start(20);
    // The keys that follow reach the warning, which stays for half a second
    // at least; a key pressed anew after that answers it.
    QElapsedTimer sinceWarning;
    qint64 stayed = -1;
    qint64 answeredAfter = -1;
    bool pressedAgain = false;
    QTimer keys;
    if (!then.isEmpty()) {
        recorder->answerAfter = 5000;
        recorder->onShown = [&](const ShownBox &box) {
            if (!box.isWaitingBox())
                sinceWarning.start();
        };
        recorder->onHidden = [&](const ShownBox &box) {
            if (!box.isWaitingBox())
                stayed = sinceWarning.elapsed();
        };
        connect(&keys, &QTimer::timeout, this, [&] {
            QWidget *warning = QApplication::activeModalWidget();
            if (!sinceWarning.isValid() || !warning || recorder->visibleWaitingBox())
                return;
            QWidget *focus = warning->focusWidget() ? warning->focusWidget() : warning;
            const qint64 since = sinceWarning.elapsed();
            if (then == "again" && since >= 200 && since < 450 && !pressedAgain) {
                pressedAgain = true;
                QTest::keyClick(warning->windowHandle(), Qt::Key_Escape);
            } else if (then == "held" && since < 800) {
                QTest::simulateEvent(focus, true, Qt::Key_Escape, Qt::NoModifier, QString(), true);
                QTest::simulateEvent(focus, false, Qt::Key_Escape, Qt::NoModifier, QString(), true);
            } else if (since >= 900 && answeredAfter < 0) {
                answeredAfter = since;
                QTest::keyClick(warning->windowHandle(), Qt::Key_Escape);
            }
        });
        keys.start(10);
    }
    upload.start();
    pressUpload();
    QVERIFY(cancelShown);
    if (!then.isEmpty()) {
        // Answered by the key after 900 ms, not by the recorder.
        if (then == "again" && !pressedAgain)
            QSKIP("the machine was too busy to press Escape again within 450 ms of the warning");
        QVERIFY2(answeredAfter >= 900 && stayed >= answeredAfter && stayed < recorder->answerAfter,
                 qPrintable(QString("answered after %1 ms, shown for %2 ms").arg(answeredAfter).arg(stayed)));
    }
    // Ended by the cancel, long before any limit: the script would retry
    // for fifteen minutes.
    const qint64 ended = upload.elapsed() - qMax<qint64>(0, stayed);
    QVERIFY2(ended - cancelledAt < 5000, qPrintable(QString("%1 ms after the cancel").arg(ended - cancelledAt)));

    const QList<ShownBox> messages = recorder->messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QStringLiteral("Upload HMI"));
    QCOMPARE(messages.first().icon, QMessageBox::Warning);
    QCOMPARE(messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(messages.first().text, QStringLiteral("The upload was cancelled. The panel may now hold part of the "
                                                   "binary: upload the project again before the panel is used."));
    const QString details = messages.first().details;
    QVERIFY2(details.startsWith("Started: "), qPrintable(details));
    QVERIFY2(QRegularExpression("\nEnded: cancelled after \\d+\\.\\d seconds\nLast output:\n(retrying\\.\\.\\. \\d+\n)+$")
                 .match(details)
                 .hasMatch(),
             qPrintable(details));
    QVERIFY(!recorder->boxes().first().progress.isEmpty());

    // The script and the tool it started are gone. Each wrote its id as it
    // started, and the script went on only once the tool ran.
    const qint64 scriptId = processIdIn(scriptPid);
    const qint64 toolId = processIdIn(tool + ".pid");
    QVERIFY(scriptId > 0);
    QVERIFY(toolId > 0);
    QTRY_VERIFY_WITH_TIMEOUT(!isProcessRunning(scriptId), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!isProcessRunning(toolId), 30000);
    QVERIFY(window->isVisible());
}

void UploadTest::uploadLeavesItsRecord_data()
{
    QTest::addColumn<QStringList>("script");  // the stand-in connect.bat's steps
    QTest::addColumn<bool>("binaryThere");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("exitCode");

    QTest::newRow("uploaded") << QStringList{"exit 0"} << true << "uploaded" << "0";
    QTest::newRow("failed") << QStringList{"exit 3"} << true << "failed" << "3";
    QTest::newRow("cut off") << QStringList{"sleep 30000"} << true << "cut off after 5 seconds without any output"
                             << "";
    QTest::newRow("not started: the binary is missing")
        << QStringList{"exit 0"} << false << "not started: the binary was not found" << "";
    QTest::newRow("not started: no upload script") << QStringList() << true << "not started: connect.bat was not found"
                                                   << "";
}

// Each upload leaves one record in the line's log, as a CSV reader reads
// it back: a project made of two packages, named with a comma, an accent
// and (where file names take one) a double quote.
void UploadTest::uploadLeavesItsRecord()
{
    QFETCH(QStringList, script);
    QFETCH(bool, binaryThere);
    QFETCH(QString, result);
    QFETCH(QString, exitCode);
#ifdef Q_OS_WIN
    const QString project = QString::fromUtf8("Pa,n\u00e9l");
#else
    const QString project = QString::fromUtf8("Pa,n\u00e9\"l");
#endif
    QTemporaryDir staging;
    const auto write = [&](const QString &path, const QByteArray &content) {
        QDir().mkpath(QFileInfo(staging.filePath(path)).absolutePath());
        QFile file(staging.filePath(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    write(project + "/manifest.xml", manifest("bin", binaryThere ? "panel.bin" : "missing.bin"));
    write(project + "/bin/panel.bin", "binary");
    QVERIFY(makePackage(fixture->path("a-main.hmi"), staging.path(), {project}));
    QDir(staging.filePath(project)).removeRecursively();
    write(project + "/images/front.png", "not a picture");
    QVERIFY(makePackage(fixture->path("b-images.hmi"), staging.path(), {project}));
    if (script.isEmpty())
        fixture->removeAppFile("connect.bat");
    else
        installRecordingStandIn(0, script);
    start();
    if (result.startsWith("cut off"))
        WindowProbe::setRunLimits(*window, RunLimits{shortLimit, RunLimits().overall});
    QCOMPARE(tableRows(WindowProbe::projectTable(*window)), QList<QStringList>{{project}});
    clickRow(0);
    QElapsedTimer pressed;
    pressed.start();
    pressUpload();
    QCOMPARE(recorder->messages().size(), 1);

    QFile log(fixture->linePath() + "/upload-log.csv");
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray bytes = log.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QString error;
    const QList<QStringList> records = readCsv(bytes, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Where the script starts, a record says so first; the result's record
    // follows, the same upload.
    const bool scriptStarts = binaryThere && !script.isEmpty();
    QCOMPARE(records.size(), scriptStarts ? 3 : 2);
    QCOMPARE(records.at(0), (QStringList{"Time", "User", "Computer", "Line", "Project", "Packages", "Binary", "Size",
                                         "SHA-256", "Result", "Exit code", "Seconds", "Version", "Signed by",
                                         "Operator", "System log", "Chain"}));
    const QStringList record = records.last();
    if (scriptStarts) {
        QCOMPARE(records.at(1).mid(0, 9), record.mid(0, 9));
        QCOMPARE(records.at(1).mid(9, 6),
                 (QStringList{"started", "", "", QStringLiteral(UPLOAD_VERSION_TEXT), "", ""}));
    }
    QCOMPARE(record.size(), 17);
    // Each record ends with its Chain.
    for (int i = 1; i < records.size(); ++i)
        QVERIFY2(QRegularExpression("^[0-9a-f]{64}$").match(records.at(i).last()).hasMatch(), qPrintable(records.at(i).last()));
    const QDateTime time = QDateTime::fromString(record.at(0), Qt::ISODate);
    QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$").match(record.at(0)).hasMatch(),
             qPrintable(record.at(0)));
    QVERIFY(qAbs(time.secsTo(QDateTime::currentDateTime())) < 60);
    QCOMPARE(time.offsetFromUtc(), QDateTime::currentDateTime().offsetFromUtc());
#ifdef Q_OS_WIN
    QCOMPARE(record.at(1), qEnvironmentVariable("USERNAME"));
#else
    QCOMPARE(record.at(1), QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name));
#endif
    QCOMPARE(record.at(2), QSysInfo::machineHostName());
    QCOMPARE(record.at(3), QStringLiteral("Line4"));
    QCOMPARE(record.at(4), project);
    QCOMPARE(record.at(5), QStringLiteral("a-main.hmi; b-images.hmi"));
    QCOMPARE(record.at(6), QDir::toNativeSeparators(project + (binaryThere ? "/bin/panel.bin" : "/bin/missing.bin")));
    QCOMPARE(record.at(7), binaryThere ? QStringLiteral("6") : QString());
    // The SHA-256 of "binary", as sha256sum gives it.
    QCOMPARE(record.at(8), binaryThere ? QStringLiteral("9a3a45d01531a20e89ac6ae10b0b0beb0492acd7216a368aa062d1a5fecaf9cd")
                                       : QString());
    QCOMPARE(record.at(9), result);
    QCOMPARE(record.at(10), exitCode);
    QVERIFY2(QRegularExpression("^\\d+\\.\\d$").match(record.at(11)).hasMatch(), qPrintable(record.at(11)));
    QVERIFY(record.at(11).toDouble() * 1000 <= pressed.elapsed() + 100);
    QCOMPARE(record.at(12), QStringLiteral(UPLOAD_VERSION_TEXT));

    // A second upload adds its records under the first.
    pressUpload();
    QVERIFY(log.seek(0));
    QCOMPARE(readCsv(log.readAll(), &error).size(), scriptStarts ? 5 : 3);
    QVERIFY(error.isEmpty());
}

// A large binary is read whole for its digest before the script starts,
// and the waiting box says so meanwhile.
void UploadTest::largeBinaryIsReadFirst()
{
    installRecordingStandIn(0);
    fixture->addProject("Panel", manifest("bin", "panel.bin"));
    QFile binary(fixture->addFile("Panel/bin/panel.bin"));
    QVERIFY(binary.open(QIODevice::ReadWrite));
    QVERIFY(binary.resize(qint64(512) * 1024 * 1024)); // zeros, without taking the disk
    binary.close();
    start();
    clickRow(0);
    pressUpload();

    QCOMPARE(recorder->messages().size(), 1);
    QCOMPARE(recorder->messages().first().text, QStringLiteral("HMI uploaded successfully."));
    const QStringList progress = recorder->boxes().first().progress;
    const int reading = progress.indexOf(QRegularExpression("^Taking the SHA-256 of the binary for the upload log: "
                                                            "\\d+ %$"));
    QVERIFY2(reading >= 0 && reading < progress.indexOf("connect.bat started."), qPrintable(progress.join(" | ")));
    QFile log(fixture->linePath() + "/upload-log.csv");
    QVERIFY(log.open(QIODevice::ReadOnly));
    QString error;
    const QStringList record = readCsv(log.readAll(), &error).value(1);
    QCOMPARE(record.value(7), QStringLiteral("536870912"));
    QCOMPARE(record.value(8), QStringLiteral("9acca8e8c22201155389f65abbf6bc9723edc7384ead80503839f49dcc56d767"));
}

// Cancel while the binary is read for its digest: the script never starts,
// and the record counts its seconds from the press on Upload.
void UploadTest::cancelledWhileTheBinaryIsRead()
{
    installRecordingStandIn(0);
    fixture->addProject("Panel", manifest("bin", "panel.bin"));
    QFile binary(fixture->addFile("Panel/bin/panel.bin"));
    QVERIFY(binary.open(QIODevice::ReadWrite));
    // Zeros without taking the disk, read for seconds.
    QVERIFY(binary.resize(qint64(8) * 1024 * 1024 * 1024));
    binary.close();
    start();
    clickRow(0);

    QElapsedTimer sincePress;
    qint64 cancelledAfter = -1;
    QTimer cancelWhileReading;
    connect(&cancelWhileReading, &QTimer::timeout, this, [&] {
        QMessageBox *box = recorder->visibleWaitingBox();
        if (cancelledAfter >= 0 || !box || !box->informativeText().startsWith("Taking the SHA-256"))
            return;
        cancelledAfter = sincePress.elapsed();
        QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
    });
    cancelWhileReading.start(20);
    sincePress.start();
    pressUpload();
    const qint64 whole = sincePress.elapsed();

    QVERIFY(cancelledAfter >= 200);
    QVERIFY(!QFile::exists(record));
    QCOMPARE(recorder->messages().size(), 1);
    QCOMPARE(recorder->messages().first().icon, QMessageBox::Warning);
    QCOMPARE(recorder->messages().first().text, QStringLiteral("The upload was cancelled before connect.bat started; "
                                                               "nothing was sent to the panel."));
    const QStringList logged = lastLogRecord();
    QCOMPARE(logged.value(9), QStringLiteral("cancelled"));
    QCOMPARE(logged.value(8), QString());
    const double seconds = logged.value(11).toDouble();
    QVERIFY2(seconds * 1000 >= cancelledAfter - 100 && seconds * 1000 <= whole + 100,
             qPrintable(QString("%1 s, cancelled after %2 ms").arg(logged.value(11)).arg(cancelledAfter)));
}

void UploadTest::recordAfterOneCutShort_data()
{
    QTest::addColumn<QByteArray>("cutShort"); // how the earlier log ends
    QTest::newRow("in a plain field") << QByteArray("2026-12-01T09:00:00+01:00,anna,PC-7,Line4,Pan");
    QTest::newRow("inside a quoted field") << QByteArray("2026-12-01T09:00:00+01:00,anna,PC-7,Line4,\"Pa,n");
    QTest::newRow("between the carriage return and the line feed")
        << QByteArray("2026-12-01T09:00:00+01:00,anna,PC-7,Line4,Panel,panel.hmi,Panel\\bin\\panel.bin,6,"
                      "9a3a45d01531a20e89ac6ae10b0b0beb0492acd7216a368aa062d1a5fecaf9cd,uploaded,0,1.2,1.3.0\r");
    QTest::newRow("in a quoted field opened more than 64 KiB back")
        << QByteArray("2026-12-01T09:00:00+01:00,anna,PC-7,Line4,\"Pa,n") + QByteArray(70000, 'n');
}

// A crash or a power loss cut the last record of the log short: the new
// record starts on a line of its own, and the earlier ones read as they
// were written.
void UploadTest::recordAfterOneCutShort()
{
    QFETCH(QByteArray, cutShort);
    const QByteArray whole = "2026-12-01T08:00:00+01:00,anna,PC-7,Line4,Panel,panel.hmi,Panel\\bin\\panel.bin,6,"
                             "9a3a45d01531a20e89ac6ae10b0b0beb0492acd7216a368aa062d1a5fecaf9cd,uploaded,0,1.2,1.3.0\r\n";
    QFile log(fixture->linePath() + "/upload-log.csv");
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write("\xEF\xBB\xBF" + UploadLog::headerLine().toUtf8() + "\r\n" + whole + cutShort);
    log.close();
    installRecordingStandIn(0);
    startOnPanel();
    clickRow(0);
    pressUpload();

    QVERIFY(log.open(QIODevice::ReadOnly));
    QString error;
    const QList<QStringList> records = readCsv(log.readAll(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(records.size(), 5);
    QCOMPARE(records.at(1).join(','), QString::fromUtf8(whole.trimmed()).replace("\\", "\\"));
    QCOMPARE(records.at(1).size(), 13);
    QVERIFY2(records.at(2).join(',').startsWith("2026-12-01T09:00:00+01:00,anna,PC-7,Line4,Pa"),
             qPrintable(records.at(2).join('|')));
    for (int i = 3; i <= 4; ++i) {
        QCOMPARE(records.at(i).size(), 17);
        QCOMPARE(records.at(i).at(4), QStringLiteral("Panel"));
    }
    QCOMPARE(records.at(3).at(9), QStringLiteral("started"));
    QCOMPARE(records.at(4).at(9), QStringLiteral("uploaded"));
}

void UploadTest::logThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a folder in its place") << "folder";
    QTest::newRow("held by another program") << "held";
    // Another technician's way to have one's records written into a file
    // of theirs, or to make one.
    QTest::newRow("a link to another file") << "link";
    QTest::newRow("a link to no file") << "dangling link";
#ifndef Q_OS_WIN
    QTest::newRow("a named pipe in its place") << "pipe";
#endif
}

// No record, no upload: where the record of its start cannot be written,
// the script is not started, and the box says why.
void UploadTest::logThatCannotBeWritten()
{
    QFETCH(QString, how);
    const QString path = fixture->linePath() + "/upload-log.csv";
    QScopedPointer<FileHolder> holder;
    if (how == "folder") {
        QVERIFY(QDir().mkpath(path));
#ifndef Q_OS_WIN
    } else if (how == "pipe") {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0666) == 0);
#endif
    } else if (how == "held") {
        QFile log(path);
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("\xEF\xBB\xBF" + UploadLog::headerLine().toUtf8() + "\r\n");
        log.close();
        holder.reset(new FileHolder(*fixture, path));
        if (!holder->held)
            QSKIP("the stand-in cannot hold a file here (on Linux that needs root and a file system with "
                  "immutable files)");
    } else {
        QFile other(fixture->linePath() + "/other.csv");
        if (how == "link") {
            QVERIFY(other.open(QIODevice::WriteOnly));
            other.write("theirs\r\n");
            other.close();
        }
        fixture->addSymLink(other.fileName(), "../upload-log.csv");
        if (!QFileInfo(path).isSymLink())
            QSKIP("no link to a file could be made here (Wine 8 makes none)");
    }
    installRecordingStandIn(0);
    startOnPanel();
    clickRow(0);
    pressUpload();

    QVERIFY(!QFile::exists(record));
    const QList<ShownBox> messages = recorder->messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().icon, QMessageBox::Critical);
    const QString told = "The start of this upload was not recorded in " + QDir::toNativeSeparators(path) + ": ";
    const QString stopped = "\n\nThe upload was not started: no upload goes to the panel without its record.";
    QVERIFY2(messages.first().text.startsWith(told) && messages.first().text.endsWith(stopped),
             qPrintable(messages.first().text));
    const QString reason = messages.first().text.mid(told.size()).chopped(stopped.size());
    QVERIFY2(!reason.isEmpty() && !reason.contains('\n'), qPrintable(reason));
    if (how.endsWith("link")) {
        QCOMPARE(reason, QStringLiteral("it is a link, which is never followed"));
        QFile other(fixture->linePath() + "/other.csv");
        if (how == "link") {
            QVERIFY(other.open(QIODevice::ReadOnly));
            QCOMPARE(other.readAll(), QByteArray("theirs\r\n"));
        } else {
            QVERIFY(!other.exists());
        }
    }
}

void UploadTest::missingBinary_data()
{
    QTest::addColumn<QByteArray>("bindir");
    QTest::addColumn<QByteArray>("binfile");
    QTest::addColumn<QString>("text");

    QTest::newRow("no such file") << QByteArray("bin") << QByteArray("ghost.bin")
                                  << "The file ghost.bin was not found. The process was stopped.";
    QTest::newRow("no such folder") << QByteArray("nowhere") << QByteArray("panel.bin")
                                    << "The file panel.bin was not found. The process was stopped.";
    QTest::newRow("a folder of that name") << QByteArray("bin") << QByteArray("sub")
                                           << "The file sub was not found. The process was stopped.";
    QTest::newRow("empty file name") << QByteArray("bin") << QByteArray()
                                     << "The file  was not found. The process was stopped.";
}

void UploadTest::missingBinary()
{
    QFETCH(QByteArray, bindir);
    QFETCH(QByteArray, binfile);
    QFETCH(QString, text);
    installRecordingStandIn(0);
    fixture->addProject("Panel", manifest(bindir, binfile));
    fixture->addFile("Panel/bin/panel.bin", "binary");
    fixture->addFolder("Panel/bin/sub");
    start();
    clickRow(0);
    pressUpload();

    QVERIFY(!QFile::exists(record));
    const QList<ShownBox> boxes = recorder->boxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Upload HMI"));
    QCOMPARE(boxes.first().text, text);
    QCOMPARE(boxes.first().icon, QMessageBox::Critical);
    QCOMPARE(boxes.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void UploadTest::absoluteBinaryFile()
{
    // Tested as it stands, whatever the folder says; the script gets both.
    // On Linux it gets the folder held with the binary and the binary's
    // name, which no rename of a folder on the way redirects.
    installRecordingStandIn(0);
    const QString binary = fixture->addFile("Panel/firmware/panel.bin", "binary");
    const QString project = fixture->addProject("Panel", manifest("bin/", binary.toUtf8()));
    start();
    clickRow(0);
    pressUpload();
#ifdef Q_OS_WIN
    QCOMPARE(recordedRuns(record), (QList<QStringList>{{QDir::toNativeSeparators(project + "/bin/"), binary}}));
#else
    QCOMPARE(recordedRuns(record), (QList<QStringList>{{project + "/firmware", "panel.bin"}}));
#endif
    QCOMPARE(recorder->messages().last().text, QStringLiteral("HMI uploaded successfully."));
}

void UploadTest::binaryMustLieInsideItsProject_data()
{
    // {line} stands for the line's folder, {project} for the project's.
    QTest::addColumn<QString>("bindir");
    QTest::addColumn<QString>("binfile");
    QTest::addColumn<QString>("link");    // "link -> target" made in the project first, if any
    QTest::addColumn<QString>("resolved"); // where the binary really lies; empty: inside, uploaded

    QTest::newRow("folder steps that stay inside") << "bin/../bin" << "panel.bin" << "" << "";
    QTest::newRow("at the top of the project folder") << "." << "top.bin" << "" << "";
    QTest::newRow("two folders down") << "bin/x86" << "panel.bin" << "" << "";
    QTest::newRow("an absolute name inside") << "bin" << "{project}/bin/panel.bin" << "" << "";
    QTest::newRow("an absolute name outside") << "bin" << "{line}/secret.txt" << "" << "{line}/secret.txt";
    QTest::newRow("an absolute folder outside") << "{line}" << "secret.txt" << "" << "{line}/secret.txt";
    QTest::newRow("folder steps up and out") << "../.." << "secret.txt" << "" << "{line}/secret.txt";
    QTest::newRow("steps up in the file name") << "bin" << "../../../secret.txt" << "" << "{line}/secret.txt";
    QTest::newRow("the binary of a neighbouring project") << "../Other/bin" << "other.bin" << ""
                                                          << "{line}/Hmi/Other/bin/other.bin";
    // Its name starts as the project's does: inside by the letters only.
    QTest::newRow("a folder named like the project") << "../Panel2" << "panel.bin" << ""
                                                     << "{line}/Hmi/Panel2/panel.bin";
#ifdef Q_OS_WIN
    QTest::newRow("backslash steps up and out") << "..\\.." << "secret.txt" << "" << "{line}/secret.txt";
#else
    // Wine 8 makes no links that Qt resolves; Windows would follow them too.
    QTest::newRow("a link in the project to a file outside")
        << "bin" << "panel.bin" << "bin/panel.bin -> {line}/secret.txt" << "{line}/secret.txt";
    QTest::newRow("a link in the project to a folder outside")
        << "out" << "secret.txt" << "out -> {line}" << "{line}/secret.txt";
#endif
}

// A manifest comes from outside with its package: it may name any file of
// the computer as the binary, also through a link. Only a file inside the
// project's own folder is handed to the script.
void UploadTest::binaryMustLieInsideItsProject()
{
    QFETCH(QString, bindir);
    QFETCH(QString, binfile);
    QFETCH(QString, link);
    QFETCH(QString, resolved);
    const QString project = fixture->path("Panel");
    const auto expand = [&](QString text) {
        return text.replace("{line}", fixture->linePath()).replace("{project}", project);
    };
    installRecordingStandIn(0);
    fixture->addProject("Panel", manifest(xmlText(expand(bindir)).toUtf8(), xmlText(expand(binfile)).toUtf8()));
    fixture->addFile("Panel/bin/panel.bin", "binary");
    fixture->addFile("Panel/top.bin", "binary");
    fixture->addFile("Panel/bin/x86/panel.bin", "binary");
    fixture->addProject("Other", manifest("bin", "other.bin"));
    fixture->addFile("Other/bin/other.bin", "other");
    fixture->addFile("Panel2/panel.bin", "not this one");
    QFile secret(fixture->linePath() + "/secret.txt");
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("secret");
    secret.close();
    if (!link.isEmpty()) {
        const QString linkPath = project + "/" + link.section(" -> ", 0, 0);
        QFile::remove(linkPath);
        QVERIFY(QFile::link(expand(link.section(" -> ", 1)), linkPath));
    }
    start();
    clickRow(tableRows(WindowProbe::projectTable(*window)).indexOf({"Panel"}));
    QCOMPARE(WindowProbe::descriptionView(*window)->toPlainText(), QStringLiteral("D"));
    pressUpload();

    const QList<ShownBox> messages = recorder->messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QStringLiteral("Upload HMI"));
    if (resolved.isEmpty()) {
        QCOMPARE(recordedRuns(record).size(), 1);
        QCOMPARE(messages.first().text, QStringLiteral("HMI uploaded successfully."));
        QCOMPARE(lastLogRecord().value(9), QStringLiteral("uploaded"));
        return;
    }
    QVERIFY(!QFile::exists(record));
    QCOMPARE(recorder->waitingBoxes().size(), 0);
    QCOMPARE(messages.first().icon, QMessageBox::Critical);
    QCOMPARE(messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(messages.first().text,
             QString("The file %1 lies outside the project's folder %2; only a binary inside it is sent to the "
                     "panel. The process was stopped.")
                 .arg(QDir::toNativeSeparators(QFileInfo(expand(resolved)).canonicalFilePath()),
                      QDir::toNativeSeparators(project)));
    const QStringList logged = lastLogRecord();
    QCOMPARE(logged.value(4), QStringLiteral("Panel"));
    QCOMPARE(logged.value(9), QStringLiteral("not started: the binary lies outside its project's folder"));
    QCOMPARE(logged.value(8), QString());
}

void UploadTest::binaryMustBeAPlainFile_data()
{
    QTest::addColumn<QString>("binary"); // what lies at bin/panel.bin
    QTest::addColumn<QString>("result"); // the log's, "not started: ..."
#ifndef Q_OS_WIN
    // Wine 8 makes no links that Qt resolves; Windows would be refused alike.
    QTest::newRow("a link to another file of the project") << "link" << "the binary is a link";
#endif
    QTest::newRow("a hard link to a file outside the project") << "hard link outside"
                                                             << "the binary has more than one hard link";
    QTest::newRow("a hard link to another file of the project") << "hard link inside"
                                                              << "the binary has more than one hard link";
}

// Only a plain file with one name goes to the panel: a link, or a second
// name of a file (a hard link, which no check of paths can tell from the
// file it names), may be any file of the computer.
void UploadTest::binaryMustBeAPlainFile()
{
    QFETCH(QString, binary);
    QFETCH(QString, result);
    installRecordingStandIn(0);
    fixture->addProject("Panel", manifest("bin", "panel.bin"));
    const QString inside = fixture->addFile("Panel/bin/other.bin", "other");
    const QString outside = fixture->linePath() + "/secret.txt";
    QFile secret(outside);
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("secret");
    secret.close();
    const QString target = binary == "hard link outside" ? outside : inside;
    const QString path = fixture->path("Panel/bin/panel.bin");
    if (binary == "link") {
        QVERIFY(QFile::link(target, path));
    } else {
#ifdef Q_OS_WIN
        QVERIFY(CreateHardLinkW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                                reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(target).utf16()), nullptr));
#else
        QCOMPARE(::link(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);
#endif
    }
    start();
    clickRow(0);
    pressUpload();

    QVERIFY(!QFile::exists(record));
    const QList<ShownBox> messages = recorder->messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().icon, QMessageBox::Critical);
    const QString shown = QDir::toNativeSeparators(path);
    QCOMPARE(messages.first().text,
             binary == "link" ? QString("The file %1 is a link, or lies behind one; only a plain file inside the "
                                        "project's folder is sent to the panel. The process was stopped.")
                                    .arg(shown)
                              : QString("The file %1 has more than one name on the disk (a hard link), so it may be "
                                        "any file of the computer; only a file with one name is sent to the panel. "
                                        "The process was stopped.")
                                    .arg(shown));
    QCOMPARE(lastLogRecord().value(9), "not started: " + result);
}

void UploadTest::binaryAsItsPackageHeldIt_data()
{
    QTest::addColumn<QString>("change"); // made after the extraction, before Upload; or a later package
    QTest::addColumn<QString>("result"); // the log's
    QTest::newRow("the binary written over") << "overwritten" << "not started: the binary changed since it was extracted";
    QTest::newRow("another file moved into its place")
        << "replaced" << "not started: the binary changed since it was extracted";
    QTest::newRow("the manifest edited to name another file of the package")
        << "other file" << "not started: the binary is not one its packages held";
    QTest::newRow("the manifest edited to name a file put there by hand")
        << "added file" << "not started: the binary is not one its packages held";
    QTest::newRow("nothing changed") << "" << "uploaded";
    // A later package holds only a new binary for the project: that one is
    // what its packages held, and what goes.
    QTest::newRow("a later package with only the binary") << "later package" << "uploaded";
}

// Anyone may write in the line folder. The binary of a project that a
// package of this start made goes to the panel only as the package held
// it: its digest at the press must be the one taken as it was extracted.
void UploadTest::binaryAsItsPackageHeldIt()
{
    QFETCH(QString, change);
    QFETCH(QString, result);
    QTemporaryDir staging;
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    write(staging.filePath("Panel/manifest.xml"), manifest("bin", "panel.bin"));
    write(staging.filePath("Panel/bin/panel.bin"), "the package's binary");
    write(staging.filePath("Panel/bin/spare.bin"), "another binary of the package");
    QVERIFY(makePackage(fixture->path("Panel.hmi"), staging.path(), {"Panel"}));
    QByteArray sent = "the package's binary";
    if (change == "later package") {
        sent = "the later package's binary";
        QTemporaryDir later;
        write(later.filePath("Panel/bin/panel.bin"), sent);
        QVERIFY(makePackage(fixture->path("Update.hmi"), later.path(), {"Panel"}));
    }
    installRecordingStandIn(0);
    start();
    QCOMPARE(tableRows(WindowProbe::projectTable(*window)), QList<QStringList>{{"Panel"}});

    const QString binary = fixture->path("Panel/bin/panel.bin");
    if (change == "overwritten") {
        write(binary, "another binary");
    } else if (change == "replaced") {
        write(fixture->linePath() + "/other.bin", "another binary");
        QVERIFY(QFile::remove(binary));
        QVERIFY(QFile::rename(fixture->linePath() + "/other.bin", binary));
    } else if (change == "other file") {
        write(fixture->path("Panel/manifest.xml"), manifest("bin", "spare.bin"));
    } else if (change == "added file") {
        write(fixture->path("Panel/bin/mine.bin"), "mine");
        write(fixture->path("Panel/manifest.xml"), manifest("bin", "mine.bin"));
    }
    clickRow(0);
    pressUpload();

    const QList<ShownBox> messages = recorder->messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(lastLogRecord().value(9), result);
    if (result == "uploaded") {
        QCOMPARE(recordedRuns(record).size(), 1);
        QCOMPARE(messages.first().text, QStringLiteral("HMI uploaded successfully."));
        QCOMPARE(lastLogRecord().value(8),
                 QString::fromLatin1(QCryptographicHash::hash(sent, QCryptographicHash::Sha256).toHex()));
        return;
    }
    QVERIFY(!QFile::exists(record));
    QCOMPARE(messages.first().icon, QMessageBox::Critical);
    const QString file = change == "other file" ? "Panel/bin/spare.bin"
                         : change == "added file" ? "Panel/bin/mine.bin"
                                                  : "Panel/bin/panel.bin";
    const QString shown = QDir::toNativeSeparators(file);
    if (result.endsWith("the binary changed since it was extracted")) {
        QVERIFY2(QRegularExpression("^The file " + QRegularExpression::escape(shown)
                                    + " has changed since it was extracted at \\d\\d:\\d\\d; only the binary as its "
                                      "package held it is sent to the panel\\. The process was stopped\\.$")
                     .match(messages.first().text)
                     .hasMatch(),
                 qPrintable(messages.first().text));
        // The log names what was found there.
        QCOMPARE(lastLogRecord().value(8),
                 QString::fromLatin1(QCryptographicHash::hash("another binary", QCryptographicHash::Sha256).toHex()));
    } else {
        QCOMPARE(messages.first().text,
                 QString("The file %1 is not a binary that the project's packages held; only the binary as its "
                         "package held it is sent to the panel. The process was stopped.")
                     .arg(shown));
    }
}

// A package GNU tar made of a tree whose binary is a hard link of another
// file (tests/madebytools/make-packages.py): the binary is placed as a
// file of its own with one name, its digest taken as it was extracted,
// and it goes to the panel.
void UploadTest::binaryAHardLinkInItsPackage()
{
    QVERIFY(QFile::copy(QString(TOOL_PACKAGES_DIR) + "/hard-link-tar.hmi", fixture->path("Proj.hmi")));
    installRecordingStandIn(0);
    start();
    QCOMPARE(tableRows(WindowProbe::projectTable(*window)), QList<QStringList>{{"Proj"}});
    clickRow(0);
    pressUpload();

    QCOMPARE(recorder->messages().size(), 1);
    QCOMPARE(recorder->messages().first().text, QStringLiteral("HMI uploaded successfully."));
    QCOMPARE(recordedRuns(record).size(), 1);
    QCOMPARE(lastLogRecord().value(9), QStringLiteral("uploaded"));
    QCOMPARE(lastLogRecord().value(8),
             QString::fromLatin1(QCryptographicHash::hash("binary 1.2\n", QCryptographicHash::Sha256).toHex()));
}

void UploadTest::binaryReplacedDuringTheUpload_data()
{
    QTest::addColumn<QString>("how");      // the stand-in's step that puts the other bytes at the binary's name
    QTest::addColumn<QByteArray>("other"); // those bytes
    QTest::newRow("another file moved over it") << "replace" << QByteArray("another binary");
    // The same file on its disk, and as long: only its change time tells.
    QTest::newRow("written over in place, as long") << "overwrite" << QByteArray("BINARY");
}

// The script reads the binary by its name. Another user puts other bytes
// there while the script runs, just before it copies it: on Windows the
// program holds the binary, the change is refused and the binary the
// program read is what goes; on Linux, where a file cannot be held so,
// the change is found afterwards, and the upload is not recorded as a
// success.
void UploadTest::binaryReplacedDuringTheUpload()
{
    QFETCH(QString, how);
    QFETCH(QByteArray, other);
    const QString delivered = fixture->linePath() + "/delivered.bin";
    const QString otherPath = fixture->linePath() + "/other.bin";
    QFile otherFile(otherPath);
    QVERIFY(otherFile.open(QIODevice::WriteOnly));
    otherFile.write(other);
    otherFile.close();
    const QString project = startOnPanel();
    fixture->installStandIn("connect.bat", {how + " " + otherPath + " => " + project + "/bin/panel.bin",
                                            "deliver " + delivered, "exit 0"});
    clickRow(0);
    pressUpload();

    QFile copy(delivered);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    const QByteArray sent = copy.readAll();
    const QList<ShownBox> messages = recorder->messages();
    QCOMPARE(messages.size(), 1);
    const QStringList logged = lastLogRecord();
    QCOMPARE(logged.value(8), QString::fromLatin1(QCryptographicHash::hash("binary", QCryptographicHash::Sha256).toHex()));
#ifdef Q_OS_WIN
    QCOMPARE(sent, QByteArray("binary"));
    QVERIFY(QFileInfo::exists(otherPath));
    QCOMPARE(messages.first().text, QStringLiteral("HMI uploaded successfully."));
    QCOMPARE(logged.value(9), QStringLiteral("uploaded"));
#else
    QCOMPARE(sent, other);
    QCOMPARE(messages.first().icon, QMessageBox::Critical);
    QCOMPARE(messages.first().text,
             QStringLiteral("The binary changed while connect.bat was sending it: the panel may now hold another file "
                            "than the project's. Upload the project again before the panel is used."));
    QCOMPARE(logged.value(9), QStringLiteral("failed: the binary changed during the upload"));
#endif
}

// Another local user renames the project's folder aside while connect.bat
// runs and puts a folder with another binary in its place, on a line that
// every user may write (as the installer makes it). What the script reads
// is still the binary the checks held: on Windows the rename is refused,
// as the folders on the way to the held binary are held too; on Linux the
// script reads it through the folder the program holds.
void UploadTest::projectFolderSwappedDuringTheUpload()
{
#ifndef Q_OS_WIN
    if (!canRunAsAnotherUser())
        QSKIP("needs root, to act as another user");
#endif
    SharedLine line;
    QVERIFY(line.isValid());
    const QString delivered = line.linePath() + "/delivered.bin";
    const QString other = line.addFile("../other.bin", "another binary");
    line.addFile("Panel/manifest.xml", manifest("bin", "panel.bin"));
    line.addFile("Panel/bin/panel.bin", "binary");
    const QString project = line.path("Panel");
    fixture->installStandIn("connect.bat", {"nobody: replace " + project + " => " + project + ".aside",
                                            "nobody: mkdir " + project + "/bin",
                                            "nobody: copy " + other + " " + project + "/bin/panel.bin",
                                            "deliver " + delivered, "exit 0"});
    window = startWindow(line.name(), line.hmiPath());
    clickRow(0);
    pressUpload();

#ifdef Q_OS_WIN
    QVERIFY(!QFileInfo::exists(project + ".aside"));
#else
    QVERIFY(QFileInfo::exists(project + ".aside"));
#endif
    QFile copy(delivered);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("binary"));
    QCOMPARE(recorder->messages().size(), 1);
    QCOMPARE(recorder->messages().first().text, QStringLiteral("HMI uploaded successfully."));
    QFile log(line.linePath() + "/upload-log.csv");
    QVERIFY(log.open(QIODevice::ReadOnly));
    QString error;
    const QList<QStringList> records = readCsv(log.readAll(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QStringList logged = records.value(records.size() - 1);
    QCOMPARE(logged.value(8), QString::fromLatin1(QCryptographicHash::hash("binary", QCryptographicHash::Sha256).toHex()));
    QCOMPARE(logged.value(9), QStringLiteral("uploaded"));
    // The window's end, before its line goes.
    delete window;
    window = nullptr;
}

void UploadTest::lineThatWentAway_data()
{
    QTest::addColumn<bool>("emptyInItsPlace"); // a folder left where the line was, as a mount point is
    QTest::newRow("gone") << false;
    QTest::newRow("an empty folder in its place") << true;
}

// The line's folder is a share that goes away after a project was
// clicked: Upload refuses and says so, no record goes into a folder that
// now lies where the line was, and Close says so too and creates or
// removes nothing there.
void UploadTest::lineThatWentAway()
{
    QFETCH(bool, emptyInItsPlace);
    installRecordingStandIn(0);
    startOnPanel();
    clickRow(0);
    const QString away = fixture->linePath() + "-away";
    removeTree(away);
#ifdef Q_OS_WIN
    // Windows renames no folder the program holds: the line's folder
    // cannot be moved away under the running program. (A share that
    // vanishes still goes away, which Wine cannot show.)
    Q_UNUSED(emptyInItsPlace);
    QVERIFY(!QDir().rename(fixture->linePath(), away));
    pressUpload();
    QCOMPARE(recorder->messages().last().text, QStringLiteral("HMI uploaded successfully."));
    return;
#endif
    QVERIFY(QDir().rename(fixture->linePath(), away));
    if (emptyInItsPlace)
        QVERIFY(QDir().mkpath(fixture->linePath()));
    pressUpload();

    const QString shown = QDir::toNativeSeparators(fixture->linePath());
    QCOMPARE(recorder->messages().size(), 1);
    QCOMPARE(recorder->messages().first().text,
             "The line's folder " + shown + " is no longer there. The process was stopped, and it was not recorded.");
    QVERIFY(!QFile::exists(away + "/record.txt"));
    QVERIFY(!QFile::exists(away + "/upload-log.csv"));
    pressClose();
    QCOMPARE(recorder->messages().size(), 2);
    QCOMPARE(recorder->messages().last().text,
             "The line's folder " + shown + " is no longer there: nothing was removed from it, and its lock stays.");
    QCOMPARE(HmiFixture::entries(fixture->linePath()), QStringList());
    QVERIFY(QFileInfo::exists(away + "/Hmi/Panel/bin/panel.bin"));
    QVERIFY(QFileInfo::exists(away + "/Hmi/upload.lock"));
    QVERIFY(removeTree(away));
}

void UploadTest::projectNotExtractedWhole_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason"); // as the box gives it

    // 7-Zip drops a link with ".." in it, even one that stays inside, and
    // says so.
    QTest::newRow("a link 7-Zip refuses")
        << "link" << "7-Zip did not write a link it calls dangerous: Part/bin/manifest-link : ../manifest.xml";
    QTest::newRow("an error part-way") << "error" << "damaged or incomplete";
    QTest::newRow("ended part-way by the cancel") << "cancel" << "ended part-way by the cancel";
}

// Part is made by two packages, the later of which does not extract well:
// none of it is put in place, so the folder is the earlier package's,
// whole; but it is not what the packages were to make, and is not
// uploaded. A project of a package that extracted well beside them is.
void UploadTest::projectNotExtractedWhole()
{
    QFETCH(QString, how);
    QFETCH(QString, reason);
    QTemporaryDir staging;
    const auto write = [&](const QString &path, const QByteArray &bytes) {
        QDir().mkpath(QFileInfo(staging.filePath(path)).absolutePath());
        QFile file(staging.filePath(path));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("first/Part/manifest.xml", manifest("bin", "part.bin"));
    write("first/Part/bin/part.bin", "binary");
    write("good/Good/manifest.xml", manifest("bin", "good.bin"));
    write("good/Good/bin/good.bin", "good");
    write("second/Part/bin/part.bin", "newer");
    QVERIFY(makePackage(fixture->path("A-Part.hmi"), staging.filePath("first"), {"Part"}));
    QVERIFY(makePackage(fixture->path("Good.hmi"), staging.filePath("good"), {"Good"}));
    const QString running = fixture->linePath() + "/b-part.pid";
    if (how == "link") {
        TarWriter part;
        part.addFile("Part/bin/part.bin", "newer");
        part.addSymLink("Part/bin/manifest-link", "../manifest.xml");
        fixture->addFile("B-Part.hmi", part.finish());
    } else {
        QVERIFY(makePackage(fixture->path("B-Part.hmi"), staging.filePath("second"), {"Part"}));
        // The real 7-Zip, but for the second package's extraction.
        const QString real = QFileInfo(archiverPath).path() + "/7z-real.exe";
        fixture->removeAppFile(real);
        QVERIFY(QFile::copy(HmiFixture::appDir() + "/" + archiverPath, HmiFixture::appDir() + "/" + real));
        QStringList steps;
        if (how == "error")
            steps << "[B-Part.hmi][-bsp1] say ERROR: Data Error : Part/bin/part.bin" << "[B-Part.hmi][-bsp1] exit 2";
        else
            steps << "[B-Part.hmi][-bsp1] pid " + running << "[B-Part.hmi][-bsp1] sleep 30000";
        steps << "run " + HmiFixture::appDir() + "/" + real;
        fixture->installStandIn(archiverPath, steps);
    }
    QTimer cancelWhileSecondRuns;
    connect(&cancelWhileSecondRuns, &QTimer::timeout, this, [&] {
        QMessageBox *box = recorder->visibleWaitingBox();
        if (how != "cancel" || !box || QFileInfo(running).size() == 0)
            return;
        cancelWhileSecondRuns.stop();
        QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
    });
    cancelWhileSecondRuns.start(20);
    installRecordingStandIn(0);
    start();
    QCOMPARE(recorder->messages().size(), 0); // the extraction's box came before
    QCOMPARE(tableRows(WindowProbe::projectTable(*window)), (QList<QStringList>{{"Good"}, {"Part"}}));
    QCOMPARE(HmiFixture::entries(fixture->path("Part")), (QStringList{"bin", "bin/part.bin", "manifest.xml"}));
    QFile binary(fixture->path("Part/bin/part.bin"));
    QVERIFY(binary.open(QIODevice::ReadOnly));
    QCOMPARE(binary.readAll(), QByteArray("binary"));
    binary.close();

    clickRow(1);
    pressUpload();
    QVERIFY(!QFile::exists(record));
    QCOMPARE(recorder->messages().size(), 1);
    const ShownBox box = recorder->messages().first();
    QCOMPARE(box.title, QStringLiteral("Upload HMI"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.text, "The project Part cannot be uploaded:\n\nB-Part.hmi: it was not extracted whole: " + reason
                           + "\n\nThe process was stopped.");
    QStringList logged = lastLogRecord();
    QCOMPARE(logged.value(4), QStringLiteral("Part"));
    QCOMPARE(logged.value(5), QStringLiteral("A-Part.hmi; B-Part.hmi"));
    QCOMPARE(logged.value(9), QStringLiteral("not started: B-Part.hmi not extracted whole"));

    clickRow(0);
    pressUpload();
    QCOMPARE(recordedRuns(record).size(), 1);
    QCOMPARE(recorder->messages().last().text, QStringLiteral("HMI uploaded successfully."));
    logged = lastLogRecord();
    QCOMPARE(logged.value(4), QStringLiteral("Good"));
    QCOMPARE(logged.value(9), QStringLiteral("uploaded"));
}

void UploadTest::argumentsArriveVerbatim_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    // Characters that a batch file's command interpreter would read as
    // commands or variables: on Windows the upload is refused.
    QTest::addColumn<bool>("unsafeForBatch");

    QTest::newRow("blanks") << "bin folder" << "panel file.bin" << false;
    QTest::newRow("non-ASCII") << "bin \u00e9\u4e2d" << "p\u00e4nel \u00fc.bin" << false;
    QTest::newRow("interpreter's argument separators") << "bin,one;two=three" << "a,b;c=d.bin" << false;
    QTest::newRow("trailing separator with blanks") << "out bin/" << "panel.bin" << false;
    QTest::newRow("parentheses and apostrophes") << "bin (1)'s" << "panel's (2).bin" << false;
    QTest::newRow("leading dash") << "-rf" << "--help" << false;
    QTest::newRow("command separators") << "bin;touch injected;" << "a;touch injected.bin" << false;
    QTest::newRow("command substitution") << "$(touch injected)" << "`touch injected`$(touch injected).bin"
                                          << false;
    QTest::newRow("ampersand and percent") << "a & touch injected" << "%PATH%&touch injected&%x%.bin" << true;
    QTest::newRow("caret and exclamation marks") << "bin^" << "!PATH!.bin" << true;
#ifndef Q_OS_WIN
    // Windows file names cannot hold a double quote.
    QTest::newRow("quotes") << "it's \"bin\"" << "'panel\".bin" << true;
#endif
}

void UploadTest::argumentsArriveVerbatim()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(bool, unsafeForBatch);
    installRecordingStandIn(0);
    const QString project = fixture->addProject(
        "Panel", manifest(xmlText(folder).toUtf8(), xmlText(file).toUtf8()));
    fixture->addFile("Panel/" + folder + "/" + file, "binary");
    start();
    clickRow(0);
    pressUpload();

#ifdef Q_OS_WIN
    const bool refused = unsafeForBatch;
#else
    Q_UNUSED(unsafeForBatch);
    const bool refused = false;
#endif
    if (refused) {
        QVERIFY(!QFile::exists(record));
        QCOMPARE(recorder->boxes().size(), 1);
        QCOMPARE(recorder->boxes().first().title, QStringLiteral("Upload HMI"));
        QCOMPARE(recorder->boxes().first().icon, QMessageBox::Critical);
        QVERIFY(recorder->boxes().first().text.contains("cannot be passed to the upload script safely"));
    } else {
#ifdef Q_OS_WIN
        QCOMPARE(recordedRuns(record),
                 (QList<QStringList>{{QDir::toNativeSeparators(project + "/" + folder), file}}));
#else
        // Through the folder held with the binary, whose path the system
        // gives cleaned.
        QCOMPARE(recordedRuns(record), (QList<QStringList>{{QDir::cleanPath(project + "/" + folder), file}}));
#endif
        QCOMPARE(recorder->messages().last().text, QStringLiteral("HMI uploaded successfully."));
    }
    QVERIFY(!QFile::exists(QDir::current().filePath("injected")));
    QVERIFY(!QFile::exists(HmiFixture::appDir() + "/injected"));
    QVERIFY(!QFile::exists(project + "/injected"));
}

void UploadTest::keyboardSelectionUploadsThatProject()
{
    installRecordingStandIn(0);
    const QString alpha = fixture->addProject("Alpha", manifest("bin", "alpha.bin", "Alpha panel"));
    fixture->addFile("Alpha/bin/alpha.bin", "a");
    const QString beta = fixture->addProject("Beta", manifest("out", "beta.bin", "Beta panel"));
    fixture->addFile("Beta/out/beta.bin", "b");
    start();
    QTableWidget *table = WindowProbe::projectTable(*window);

    // Before any click: the keyboard selects Alpha, which is shown at once.
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->selectedItems().value(0)->text(), QStringLiteral("Alpha"));
    QCOMPARE(WindowProbe::descriptionView(*window)->toPlainText(), QStringLiteral("Alpha panel"));
    pressUpload();
    QCOMPARE(recordedRuns(record).value(0), (QStringList{QDir::toNativeSeparators(alpha + "/bin"), "alpha.bin"}));
    QCOMPARE(WindowProbe::descriptionView(*window)->toPlainText(), QStringLiteral("Alpha panel"));

    // After a click on Alpha, the keyboard moves on to Beta.
    clickRow(0);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(table->selectedItems().value(0)->text(), QStringLiteral("Beta"));
    pressUpload();
    QCOMPARE(recordedRuns(record).value(1), (QStringList{QDir::toNativeSeparators(beta + "/out"), "beta.bin"}));
    QCOMPARE(WindowProbe::descriptionView(*window)->toPlainText(), QStringLiteral("Beta panel"));
    QCOMPARE(recorder->messages().size(), 2);
}

void UploadTest::keyboardSelectionOfBrokenProject()
{
    installRecordingStandIn(0);
    fixture->addProject("Alpha", manifest("bin", "alpha.bin"));
    fixture->addFile("Alpha/bin/alpha.bin", "a");
    fixture->addProject("Broken", "<hmiproject><sourcedir/><description>half</description></hmiproject>");
    const QString gone = fixture->addProject("Gone");
    start();
    QTableWidget *table = WindowProbe::projectTable(*window);
    clickRow(0);

    // A manifest that fails to read: its box as it is selected, once, and
    // no upload.
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(recorder->messages().size(), 1);
    pressUpload();
    QVERIFY(!QFile::exists(record));
    QCOMPARE(recorder->messages().size(), 1);
    QCOMPARE(recorder->messages().first().text, QStringLiteral("Error parsing xml file"));
    QCOMPARE(WindowProbe::descriptionView(*window)->toPlainText(), QStringLiteral("half"));

    // A manifest that cannot be opened: the warning, and Alpha's binary is not sent instead.
    QVERIFY(QFile::remove(gone + "/manifest.xml"));
    QTest::keyClick(table, Qt::Key_Down);
    pressUpload();
    QVERIFY(!QFile::exists(record));
    QCOMPARE(recorder->messages().size(), 2);
    QVERIFY(recorder->messages().last().text.startsWith("Cannot read file manifest.xml:"));

    // A click reads the row once, when the button is released.
    clickRow(1);
    QCOMPARE(recorder->messages().size(), 3);
    QCOMPARE(recorder->messages().last().text, QStringLiteral("Error parsing xml file"));
}

void UploadTest::shippedScriptDelivers_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::newRow("plain") << "bin" << "panel.bin";
    QTest::newRow("blanks and non-ASCII") << "my bin \u00e9\u4e2d" << "panel file \u00fc.bin";
    QTest::newRow("interpreter's argument separators") << "bin,one;two=three" << "a,b;c=d.bin";
    QTest::newRow("trailing separator with blanks") << "out bin/" << "panel.bin";
    QTest::newRow("leading dash") << "-n" << "-panel.bin";
#ifndef Q_OS_WIN
    // Windows file names cannot hold these.
    QTest::newRow("blanks and quotes") << "my bin's \"dir\"" << "panel file's.bin";
    QTest::newRow("shell characters") << "$(touch injected);&" << "`touch injected`|*.bin";
#endif
}

void UploadTest::shippedScriptDelivers()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    // Into the line's folder, where every technician may write, not the
    // program's folder, which only administrators may change.
    const QString delivered = fixture->linePath() + "/delivered";
    removeTree(delivered);
    removeTree(HmiFixture::appDir() + "/delivered");
    fixture->addProject("Panel", manifest(xmlText(folder).toUtf8(), xmlText(file).toUtf8()));
    fixture->addFile("Panel/" + folder + "/" + file, "the binary");
    start();
    clickRow(0);
    pressUpload();

    QCOMPARE(recorder->messages().last().text, QStringLiteral("HMI uploaded successfully."));
    QFile copy(delivered + "/" + file);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), QByteArray("the binary"));
    // Windows keeps a folder while a file in it is open.
    copy.close();
    QCOMPARE(HmiFixture::entries(delivered), QStringList{file});
    QVERIFY(!QFileInfo::exists(HmiFixture::appDir() + "/delivered"));
    QVERIFY(!QFile::exists(QDir::current().filePath("injected")));
    QVERIFY(!QFile::exists(HmiFixture::appDir() + "/injected"));
    QVERIFY(removeTree(delivered));
}

// A run ended part-way (CTest's time-out, Ctrl+C) never put back the
// connect.bat its stand-in replaced; the next run uploads through the
// shipped script all the same. That run is this executable again.
void UploadTest::runAfterOneEndedPartWay()
{
    // As the ended run left it: a stand-in that would be cut off.
    fixture->installStandIn("connect.bat", {"sleep 60000"});
    QProcess next;
    next.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    // Into a file: Wine loses a console program's output into a pipe.
    QTemporaryDir folder;
    const QString log = folder.filePath("log.txt");
    next.start(QCoreApplication::applicationFilePath(), {"shippedScriptDelivers:plain", "-o", log + ",txt"});
    QVERIFY(next.waitForFinished(120000));
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray said = file.readAll();
    QVERIFY2(next.exitStatus() == QProcess::NormalExit && next.exitCode() == 0, said.constData());
    QVERIFY2(said.contains("PASS   : UploadTest::shippedScriptDelivers(plain)"), said.constData());
}

void UploadTest::shippedScriptFails_data()
{
    // Paths relative to the line's folder, which holds the HMI folder.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("no arguments") << QStringList() << 2;
    QTest::newRow("empty file name") << QStringList{"Hmi", ""} << 2;
    QTest::newRow("missing binary") << QStringList{"nonexistent", "panel.bin"} << 3;
    QTest::newRow("folder as binary") << QStringList{".", "Hmi"} << 3;
}

void UploadTest::shippedScriptFails()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    const QString delivered = fixture->linePath() + "/delivered";
    removeTree(delivered);
    if (!arguments.isEmpty())
        arguments[0] = QDir::toNativeSeparators(QDir(fixture->linePath()).filePath(arguments.at(0)));
    QProcess script;
    script.start(HmiFixture::appDir() + "/connect.bat", arguments);
    QVERIFY(script.waitForFinished());
    QCOMPARE(script.exitStatus(), QProcess::NormalExit);
    QCOMPARE(script.exitCode(), exitCode);
    QVERIFY(!QFileInfo::exists(delivered));
}

// The script gets the binary's size and SHA-256 in its environment, as
// the log records them; an older value in the program's own environment
// is not passed on.
void UploadTest::scriptGetsWhatTheLogRecords()
{
    const QString seen = fixture->linePath() + "/environment.txt";
    installRecordingStandIn(0, {"env UPLOAD_SHA256,UPLOAD_SIZE " + seen});
    qputenv("UPLOAD_SIZE", "999");
    startOnPanel();
    clickRow(0);
    pressUpload();
    qunsetenv("UPLOAD_SIZE");
    QCOMPARE(recorder->messages().last().text, QStringLiteral("HMI uploaded successfully."));
    const QStringList logged = lastLogRecord();
    QFile environment(seen);
    QVERIFY(environment.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(environment.readAll()),
             QString("UPLOAD_SHA256=%1\nUPLOAD_SIZE=%2\n").arg(logged.value(8), logged.value(7)));
    QCOMPARE(logged.value(7), QStringLiteral("6"));
}

// The program killed while the script works (a crash, the power gone):
// the record written as the upload started stays, whole and on a line of
// its own, and the next upload's records follow on lines of their own. The
// program runs in a process of its own (uploadProbe).
void UploadTest::uploadEndedWithTheProgram()
{
    // A line of its own: the probe lays out the usual one for itself.
    HmiFixture killedLine("Killed");
    const QString scriptPid = killedLine.linePath() + "/script.pid";
    killedLine.addProject("Panel", manifest("bin", "panel.bin"));
    killedLine.addFile("Panel/bin/panel.bin", "binary");
    const auto uploadInProbe = [&](bool killed) {
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("UPLOAD_TEST_PROBE_LINE", killedLine.line());
        environment.insert("UPLOAD_TEST_PROBE", "1");
        probe.setProcessEnvironment(environment);
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QCoreApplication::applicationFilePath(), {"uploadProbe"});
        QVERIFY(probe.waitForStarted());
        if (killed) {
            // Once the script runs, its record as it started is written.
            QTRY_VERIFY_WITH_TIMEOUT(processIdIn(scriptPid) > 0, 60000);
            probe.kill();
            QVERIFY(probe.waitForFinished(30000));
            // The script ends with the program, by itself.
            QTRY_VERIFY_WITH_TIMEOUT(!isProcessRunning(processIdIn(scriptPid)), 10000);
        } else {
            QVERIFY(probe.waitForFinished(120000));
            const QByteArray said = probe.readAll();
            QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0, said.constData());
        }
    };

    installRecordingStandIn(0, {"pid " + scriptPid, "sleep 60000"});
    uploadInProbe(true);
    QFile log(killedLine.linePath() + "/upload-log.csv");
    QVERIFY(log.open(QIODevice::ReadOnly));
    QByteArray bytes = log.readAll();
    log.close();
    QVERIFY(bytes.endsWith("\r\n"));
    QString error;
    QList<QStringList> records = readCsv(bytes, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(1).size(), 17);
    QCOMPARE(records.at(1).mid(9, 3), (QStringList{"started", "", ""}));
    QCOMPARE(records.at(1).at(4), QStringLiteral("Panel"));

    installRecordingStandIn(0);
    uploadInProbe(false);
    QVERIFY(log.open(QIODevice::ReadOnly));
    bytes = log.readAll();
    records = readCsv(bytes, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(bytes.count("\r\n"), 4);
    QCOMPARE(records.size(), 4);
    QCOMPARE(records.at(1).at(9), QStringLiteral("started"));
    QCOMPARE(records.at(2).at(9), QStringLiteral("started"));
    QCOMPARE(records.at(3).at(9), QStringLiteral("uploaded"));
    QCOMPARE(records.at(3).at(0), records.at(2).at(0));
}

// The program killed while connect.bat works, after the script started a
// transfer tool that outlives it: the script ends with the program, and
// the tool (on Windows with the program too; on Linux, where nothing tells
// it, by the next start on the line, before that start works there) never
// delivers an older binary after a newer upload.
void UploadTest::toolOfAKilledStartEndsBeforeTheNext()
{
    HmiFixture killedLine("Killed");
    const QString scriptPid = killedLine.linePath() + "/script.pid";
    const QString tool = killedLine.linePath() + "/tool";
    killedLine.addProject("Panel", manifest("bin", "panel.bin"));
    killedLine.addFile("Panel/bin/panel.bin", "binary");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("UPLOAD_TEST_PROBE_LINE", killedLine.line());
    environment.insert("UPLOAD_TEST_PROBE", "1");
    installRecordingStandIn(0, {"child 8000 " + tool, "await " + tool + ".pid", "pid " + scriptPid, "sleep 60000"});
    QProcess killed;
    killed.setProcessEnvironment(environment);
    killed.start(QCoreApplication::applicationFilePath(), {"uploadProbe"});
    QVERIFY(killed.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(processIdIn(scriptPid) > 0, 60000);
    const qint64 toolPid = processIdIn(tool + ".pid");
    QVERIFY(toolPid > 0);
    killed.kill();
    QVERIFY(killed.waitForFinished(30000));
    QTRY_VERIFY_WITH_TIMEOUT(!isProcessRunning(processIdIn(scriptPid)), 10000);
#ifdef Q_OS_WIN
    QTRY_VERIFY_WITH_TIMEOUT(!isProcessRunning(toolPid), 10000);
#endif

    installRecordingStandIn(0);
    QProcess next;
    next.setProcessEnvironment(environment);
    next.setProcessChannelMode(QProcess::MergedChannels);
    next.start(QCoreApplication::applicationFilePath(), {"uploadProbe"});
    QVERIFY(next.waitForFinished(120000));
    QVERIFY2(next.exitStatus() == QProcess::NormalExit && next.exitCode() == 0, next.readAll().constData());
    QVERIFY(!isProcessRunning(toolPid));
    QVERIFY(!QFileInfo::exists(tool));
}

// As toolOfAKilledStartEndsBeforeTheNext, with a second tool that closed
// every descriptor it was given (as a tool that detaches does): it holds
// nothing of the line's, and is ended with the group it shares with the
// first, which the next start finds through the line's claim.
void UploadTest::toolsOfAKilledStartEndWithTheirGroup()
{
#ifdef Q_OS_WIN
    QSKIP("Windows ends the job's processes with the program: toolOfAKilledStartEndsBeforeTheNext");
#else
    HmiFixture killedLine("Killed");
    const QString scriptPid = killedLine.linePath() + "/script.pid";
    const QString tool = killedLine.linePath() + "/tool";
    const QString apart = killedLine.linePath() + "/apart";
    killedLine.addProject("Panel", manifest("bin", "panel.bin"));
    killedLine.addFile("Panel/bin/panel.bin", "binary");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("UPLOAD_TEST_PROBE_LINE", killedLine.line());
    environment.insert("UPLOAD_TEST_PROBE", "1");
    installRecordingStandIn(0, {"child 60000 " + tool, "child-apart 60000 " + apart, "await " + tool + ".pid",
                                "await " + apart + ".pid", "pid " + scriptPid, "sleep 60000"});
    QProcess killed;
    killed.setProcessEnvironment(environment);
    killed.start(QCoreApplication::applicationFilePath(), {"uploadProbe"});
    QVERIFY(killed.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(processIdIn(scriptPid) > 0, 60000);
    const qint64 toolPid = processIdIn(tool + ".pid");
    const qint64 apartPid = processIdIn(apart + ".pid");
    QVERIFY(toolPid > 0 && apartPid > 0);
    // Ended here too where the test fails, so that they outlive nothing.
    const auto endTools = qScopeGuard([toolPid, apartPid] {
        for (const qint64 pid : {toolPid, apartPid}) {
            if (isProcessRunning(pid))
                killProcess(pid);
        }
    });
    killed.kill();
    QVERIFY(killed.waitForFinished(30000));
    QTRY_VERIFY_WITH_TIMEOUT(!isProcessRunning(processIdIn(scriptPid)), 10000);
    QVERIFY(isProcessRunning(apartPid));

    installRecordingStandIn(0);
    QProcess next;
    next.setProcessEnvironment(environment);
    next.setProcessChannelMode(QProcess::MergedChannels);
    next.start(QCoreApplication::applicationFilePath(), {"uploadProbe"});
    QVERIFY(next.waitForFinished(120000));
    QVERIFY2(next.exitStatus() == QProcess::NormalExit && next.exitCode() == 0, next.readAll().constData());
    QVERIFY(!isProcessRunning(toolPid));
    QVERIFY(!isProcessRunning(apartPid));
#endif
}

// Started by uploadEndedWithTheProgram: the window on its line, the one
// project uploaded.
void UploadTest::uploadProbe()
{
    const QString line = qEnvironmentVariable("UPLOAD_TEST_PROBE_LINE");
    if (line.isEmpty())
        QSKIP("uploadEndedWithTheProgram starts this in a process of its own");
    window = startWindow(line, HmiFixture::appDir() + "/" + line + "/Hmi");
    clickRow(0);
    pressUpload();
    QCOMPARE(recorder->messages().size(), 1);
    QCOMPARE(recorder->messages().first().text, QStringLiteral("HMI uploaded successfully."));
}

void UploadTest::shippedScriptChecksTheCopy_data()
{
    QTest::addColumn<QByteArray>("size");   // what the program hands over
    QTest::addColumn<QByteArray>("sha256");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");      // a line of what the script printed

    const QByteArray binary = QCryptographicHash::hash("binary", QCryptographicHash::Sha256).toHex();
    const QByteArray changed = QCryptographicHash::hash("binarx", QCryptographicHash::Sha256).toHex();
    QTest::newRow("the copy as the program read it") << QByteArray("6") << binary << 0
                                                     << "connect.bat: the copy has the SHA-256 the program took";
    QTest::newRow("a size that differs")
        << QByteArray("7") << binary << 7
        << "connect.bat: the delivered binary has 6 bytes, the program read 7 for the upload log";
    QTest::newRow("a binary changed after its digest was taken")
        << QByteArray("6") << changed << 7
        << QString::fromLatin1("connect.bat: the delivered binary's SHA-256 is " + binary + ", the program took "
                               + changed + " for the upload log");
}

// The shipped script checks the delivered copy against what the program
// read: its size, and its SHA-256 where the system has a tool for it.
void UploadTest::shippedScriptChecksTheCopy()
{
    QFETCH(QByteArray, size);
    QFETCH(QByteArray, sha256);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    const QString delivered = fixture->linePath() + "/delivered";
    removeTree(delivered);
    fixture->addFile("Panel/bin/panel.bin", "binary");
    QProcess script;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("UPLOAD_LINE_FOLDER", QDir::toNativeSeparators(fixture->linePath()));
    environment.insert("UPLOAD_SIZE", QString::fromLatin1(size));
    environment.insert("UPLOAD_SHA256", QString::fromLatin1(sha256));
    script.setProcessEnvironment(environment);
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(HmiFixture::appDir() + "/connect.bat",
                 {QDir::toNativeSeparators(fixture->path("Panel/bin")), "panel.bin"});
    QVERIFY(script.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(script.readAll()).replace("\r\n", "\n");
#ifdef Q_OS_WIN
    // Wine's certutil is a stub that prints nothing, or missing: there the
    // script says so, and checks the size alone. Windows' takes the digest.
    for (const QString &unchecked : {QStringLiteral("connect.bat: no certutil here: the SHA-256 is not checked"),
                                     QStringLiteral("connect.bat: certutil here gives no SHA-256: "
                                                    "the SHA-256 is not checked")}) {
        if (output.contains(unchecked + "\n")) {
            qInfo("%s (Wine)", qPrintable(unchecked));
            if (said.contains("SHA-256")) {
                exitCode = 0;
                said = unchecked;
            }
        }
    }
#endif
    QVERIFY2(output.contains(said + "\n"), qPrintable(output));
    QCOMPARE(script.exitCode(), exitCode);
    QVERIFY(removeTree(delivered));
}

void UploadTest::batchArgumentCheck_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("safe");

    QTest::newRow("folder with blanks") << "C:\\HMI\\Line 4\\Hmi\\Panel\\bin" << true;
    QTest::newRow("file name") << "panel.bin" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("parentheses, semicolons, commas") << "panel (1);a,b=c.bin" << true;
    QTest::newRow("non-ASCII") << "L\u00ednea \u4e2d.bin" << true;
    QTest::newRow("forward slashes") << "bin/panel.bin" << true;
    QTest::newRow("double quote") << "pa\"nel.bin" << false;
    QTest::newRow("percent") << "%PATH%.bin" << false;
    QTest::newRow("exclamation mark") << "!x!.bin" << false;
    QTest::newRow("caret") << "a^b" << false;
    QTest::newRow("ampersand") << "a & calc" << false;
    QTest::newRow("pipe") << "a|calc" << false;
    QTest::newRow("less than") << "a<b" << false;
    QTest::newRow("greater than") << "a>b" << false;
    QTest::newRow("line feed") << "a\ncalc" << false;
    QTest::newRow("carriage return") << "a\rcalc" << false;
    QTest::newRow("NUL") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b")) << false;
    QTest::newRow("tab") << "a\tb" << false;
    QTest::newRow("escape") << QString(QStringLiteral("a") + QChar(0x1b)) << false;
}

void UploadTest::batchArgumentCheck()
{
    QFETCH(QString, argument);
    QTEST(isSafeBatchArgument(argument), "safe");
}

void UploadTest::batchArgumentQuoting_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("batch");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("text");

    QTest::newRow("quoted program text") << "\"C:\\Panel Kit\\connect.bat\"" << true
                                         << QStringList{"C:\\HMI\\bin", "panel.bin"}
                                         << "\"C:\\HMI\\bin\" \"panel.bin\"";
    QTest::newRow("separators stay inside") << "C:/Kit/CONNECT.BAT" << true
                                            << QStringList{"C:\\a,b;c=d", "x y.bin"}
                                            << "\"C:\\a,b;c=d\" \"x y.bin\"";
    QTest::newRow("trailing backslash and empty") << "connect.cmd" << true
                                                  << QStringList{"C:\\bin\\", ""}
                                                  << "\"C:\\bin\\\" \"\"";
    QTest::newRow("archiver") << "C:/Kit/7z.exe" << false << QStringList{"x"} << "\"x\"";
    QTest::newRow("batch in the folder name") << "C:/a.bat/7z.exe" << false << QStringList() << "";
}

void UploadTest::batchArgumentQuoting()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QTEST(isBatchFile(program), "batch");
    QTEST(batchArgumentText(arguments), "text");
}

QTEST_MAIN(UploadTest)
#include "tst_upload.moc"
