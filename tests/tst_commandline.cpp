#include "csvreader.h"
#include "hmifixture.h"
#include "linelock.h"
#include "processcheck.h"
#include "removetree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#endif

// The command line for plant IT, driven as a scheduled task or an MES
// drives it: the real program started as a process, without a display,
// its exit code, standard output and standard error read back.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void uploadsAsTheButtonDoes();
    void listsTheProjects();
    void failuresHaveTheirExitCodes_data();
    void failuresHaveTheirExitCodes();
    void cancelEndsTheScript();
    void helpAndVersion_data();
    void helpAndVersion();
    void verifyLogSaysWhatChanged_data();
    void verifyLogSaysWhatChanged();
    void eventLogUnderWine();
#ifdef Q_OS_WIN
    void consoleTwinAnswersCmd();
    void eventLogGetsEachRecord();
#endif

private:
    struct Ended
    {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    Ended runProgram(const QStringList &arguments) const;
    static QProcessEnvironment withoutDisplay();
    static void addSamplePackage(HmiFixture &fixture, const QString &project);
    static QList<QStringList> logRecords(const HmiFixture &fixture);

    QString program;
};

void CommandLineTest::initTestCase()
{
    // The program lies in the test's application folder, with the lines
    // the fixtures lay out beside it.
    program = HmiFixture::appDir() + "/" + QFileInfo(UPLOAD_CONSOLE_EXECUTABLE).fileName();
    QFile::remove(program);
    QVERIFY(QFile::copy(UPLOAD_CONSOLE_EXECUTABLE, program));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void CommandLineTest::cleanupTestCase()
{
    QFile::remove(program);
}

// No display at all: a service account or a server without X runs it.
QProcessEnvironment CommandLineTest::withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    return environment;
}

CommandLineTest::Ended CommandLineTest::runProgram(const QStringList &arguments) const
{
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.setWorkingDirectory(HmiFixture::appDir());
    process.start(program, arguments);
    Ended ended;
    if (!process.waitForStarted(60000) || !process.waitForFinished(20 * 60 * 1000))
        return ended;
    ended.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    ended.out = process.readAllStandardOutput();
    ended.err = process.readAllStandardError();
    return ended;
}

void CommandLineTest::addSamplePackage(HmiFixture &fixture, const QString &project)
{
    QVERIFY(QFile::copy(SAMPLE_LINE_DIR "/Hmi/" + project + ".hmi", fixture.path(project + ".hmi")));
}

QList<QStringList> CommandLineTest::logRecords(const HmiFixture &fixture)
{
    QFile log(fixture.linePath() + "/upload-log.csv");
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QString error;
    const QList<QStringList> records = readCsv(log.readAll(), &error);
    return error.isEmpty() ? records : QList<QStringList>();
}

// The sample line's project goes through the shipped connect.bat; the JSON
// is the log's record, and the HMI folder is as it was before.
void CommandLineTest::uploadsAsTheButtonDoes()
{
    HmiFixture fixture;
    addSamplePackage(fixture, "Conveyor");
    addSamplePackage(fixture, "Press");
    const Ended ended = runProgram({"--line", "Line4", "--project", "Conveyor", "--upload", "--json",
                                    "--operator", "mes-7"});
    QVERIFY2(ended.exitCode == 0, ended.err.constData());
    QJsonParseError parseError;
    const QJsonObject json = QJsonDocument::fromJson(ended.out, &parseError).object();
    QVERIFY2(parseError.error == QJsonParseError::NoError, ended.out.constData());

    const QList<QStringList> records = logRecords(fixture);
    QCOMPARE(records.size(), 3); // the header, started, uploaded
    QCOMPARE(records.first().mid(13), (QStringList{"Signed by", "Operator", "System log", "Chain"}));
    const QStringList record = records.last();
    QCOMPARE(record.value(9), QStringLiteral("uploaded"));
    QCOMPARE(json.value("time").toString(), record.value(0));
    QCOMPARE(json.value("user").toString(), record.value(1));
    QCOMPARE(json.value("computer").toString(), record.value(2));
    QCOMPARE(json.value("line").toString(), QStringLiteral("Line4"));
    QCOMPARE(json.value("line").toString(), record.value(3));
    QCOMPARE(json.value("project").toString(), record.value(4));
    QCOMPARE(json.value("packages").toArray(), QJsonArray{"Conveyor.hmi"});
    QCOMPARE(record.value(5), QStringLiteral("Conveyor.hmi"));
    QCOMPARE(json.value("binary").toString(), record.value(6));
    QCOMPARE(QString::number(qint64(json.value("size").toDouble())), record.value(7));
    QCOMPARE(json.value("sha256").toString(), record.value(8));
    QCOMPARE(json.value("result").toString(), record.value(9));
    QCOMPARE(QString::number(json.value("exitCode").toInt()), record.value(10));
    QCOMPARE(QString::number(json.value("seconds").toDouble(), 'f', 1), record.value(11));
    QCOMPARE(json.value("version").toString(), record.value(12));
    QCOMPARE(record.value(14), QStringLiteral("mes-7"));
    QCOMPARE(json.value("operator").toString(), QStringLiteral("mes-7"));
    QCOMPARE(json.value("refusedPackages").toArray(), QJsonArray());
    // What connect.bat printed went to standard error, beside the progress.
    QVERIFY2(ended.err.contains("connect.bat: delivered"), ended.err.constData());
    // What was extracted is gone, and so is the lock.
    QCOMPARE(HmiFixture::entries(fixture.hmiPath()), (QStringList{"Conveyor.hmi", "Press.hmi"}));
}

// The projects, each with its packages, the description's first line, its
// binary and why Upload would refuse it; nothing recorded, nothing left.
void CommandLineTest::listsTheProjects()
{
    HmiFixture fixture;
    addSamplePackage(fixture, "Conveyor");
    // A project put in by hand whose binary is missing.
    fixture.addProject("Hand");
    const Ended ended = runProgram({"--line", "Line4", "--list", "--json"});
    QVERIFY2(ended.exitCode == 0, ended.err.constData());
    const QJsonArray projects = QJsonDocument::fromJson(ended.out).object().value("projects").toArray();
    QCOMPARE(projects.size(), 2);
    const QJsonObject conveyor = projects.at(0).toObject();
    QCOMPARE(conveyor.value("name").toString(), QStringLiteral("Conveyor"));
    QCOMPARE(conveyor.value("packages").toArray(), QJsonArray{"Conveyor.hmi"});
    QCOMPARE(conveyor.value("description").toString(), QStringLiteral("Operator panel for the Line 4 belt conveyor."));
    QCOMPARE(conveyor.value("binary").toString(), QDir::toNativeSeparators("Conveyor/bin/conveyor.bin"));
    QFile binary(SAMPLE_PROJECTS_DIR "/Conveyor/bin/conveyor.bin");
    QVERIFY(binary.open(QIODevice::ReadOnly));
    const QByteArray bytes = binary.readAll();
    QCOMPARE(qint64(conveyor.value("size").toDouble()), qint64(bytes.size()));
    QCOMPARE(conveyor.value("sha256").toString(),
             QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    QVERIFY(conveyor.value("refused").isNull());
    const QJsonObject hand = projects.at(1).toObject();
    QCOMPARE(hand.value("name").toString(), QStringLiteral("Hand"));
    QCOMPARE(hand.value("refused").toString(), QStringLiteral("the binary was not found"));
    QVERIFY(!QFileInfo::exists(fixture.linePath() + "/upload-log.csv"));
    // The folder put in by hand is removed as Close removes it.
    QCOMPARE(HmiFixture::entries(fixture.hmiPath()), QStringList{"Conveyor.hmi"});
}

void CommandLineTest::failuresHaveTheirExitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fixture"); // what the line holds
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("said");    // the one line of reason, on either stream
    QTest::addColumn<QString>("result");  // the log's last result; empty: nothing recorded
    QTest::addColumn<bool>("json");       // with --json: one document on standard output, the reason on error

    const QStringList upload{"--line", "Line4", "--project", "Conveyor", "--upload"};
    QTest::newRow("unknown option") << QStringList{"--line", "Line4", "--lsit"} << "" << 2
                                    << "upload: Unknown option 'lsit'." << "" << true;
    QTest::newRow("no such line") << QStringList{"--line", "Line9", "--list"} << "" << 2
                                  << "upload: There is no line Line9 beside the program (a folder that holds an Hmi "
                                     "folder)."
                                  << "" << true;
    QTest::newRow("no such project") << QStringList{"--line", "Line4", "--project", "Belt", "--upload"} << "sample"
                                     << 2 << "There is no project Belt on the line." << "" << false;
    QTest::newRow("neither --list nor --upload") << QStringList{"--line", "Line4"} << "" << 2
                                                 << "upload: Give either --list or --upload." << "" << false;
    QTest::newRow("a refused project") << upload << "binary missing" << 3
                                       << "The file conveyor.bin was not found. The process was stopped."
                                       << "not started: the binary was not found" << true;
    QTest::newRow("its package refused") << upload << "damaged package" << 3
                                         << "Conveyor.hmi: damaged or incomplete" << "" << false;
    QTest::newRow("a failing script") << upload << "script exits 7" << 4 << "An error ocurred during the process."
                                      << "failed" << false;
    QTest::newRow("a script cut off") << upload << "script silent" << 5 << "An error ocurred during the process."
                                      << "cut off after 10 seconds without any output" << true;
    QTest::newRow("the line in use") << upload << "locked" << 1 << "is in use by another program." << "" << true;
}

// Each failure ends with its own exit code and says why in a line; what
// the window records, the command line records.
void CommandLineTest::failuresHaveTheirExitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, fixture);
    QFETCH(int, exitCode);
    QFETCH(QString, said);
    QFETCH(QString, result);
    QFETCH(bool, json);
    HmiFixture line;
    QScopedPointer<LineLock> lock;
    if (fixture == "damaged package") {
        line.addFile("Conveyor.hmi", "no package at all");
    } else if (!fixture.isEmpty()) {
        addSamplePackage(line, "Conveyor");
    }
    if (fixture == "binary missing") {
        // The manifest names a binary the package does not hold.
        QTemporaryDir staging;
        QVERIFY(QDir(staging.path()).mkpath("Conveyor"));
        QFile manifest(staging.filePath("Conveyor/manifest.xml"));
        QVERIFY(manifest.open(QIODevice::WriteOnly));
        QFile sample(SAMPLE_PROJECTS_DIR "/Conveyor/manifest.xml");
        QVERIFY(sample.open(QIODevice::ReadOnly));
        manifest.write(sample.readAll());
        manifest.close();
        QFile::remove(line.path("Conveyor.hmi"));
        QVERIFY(makePackage(line.path("Conveyor.hmi"), staging.path(), {"Conveyor"}));
    } else if (fixture == "script exits 7") {
        line.installStandIn("connect.bat", {"say delivering", "exit 7"});
    } else if (fixture == "script silent") {
        line.installStandIn("connect.bat", {"sleep 60000"});
    }
    const QStringList before = HmiFixture::entries(line.hmiPath());
    if (fixture == "locked") {
        lock.reset(new LineLock(line.hmiPath()));
        QVERIFY(!lock->isHeldElsewhere());
    }
    const Ended ended = runProgram(json ? arguments + QStringList{"--json"} : arguments);
    QCOMPARE(ended.exitCode, exitCode);
    QVERIFY2(ended.out.contains(said.toUtf8()) || ended.err.contains(said.toUtf8()),
             (ended.out + "\n---\n" + ended.err).constData());
    const QList<QStringList> records = logRecords(line);
    QCOMPARE(records.isEmpty() ? QString() : records.last().value(9), result);
    if (json) {
        QJsonParseError parseError;
        const QJsonObject document = QJsonDocument::fromJson(ended.out, &parseError).object();
        QVERIFY2(parseError.error == QJsonParseError::NoError, ended.out.constData());
        QCOMPARE(document.value("exit").toInt(), exitCode);
        if (!result.isEmpty())
            QCOMPARE(document.value("result").toString(), result);
    }
    // Nothing extracted stays, and no lock of its own.
    lock.reset();
    QCOMPARE(HmiFixture::entries(line.hmiPath()), before);
}

// Ctrl+C while connect.bat works: the script and all it started are ended,
// the record says cancelled, and what was extracted is removed. On Linux
// the program gets SIGINT, as a terminal sends it; on Windows the console
// event Ctrl+C.
void CommandLineTest::cancelEndsTheScript()
{
    HmiFixture fixture;
    addSamplePackage(fixture, "Conveyor");
    const QString pid = fixture.linePath() + "/script.pid";
    fixture.installStandIn("connect.bat", {"pid " + pid, "every 500 1000 working"});
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.setWorkingDirectory(HmiFixture::appDir());
#ifdef Q_OS_WIN
    // Ctrl+C reaches the processes of one console: the test takes a console
    // of its own, which the program shares (Qt would give it a hidden one
    // of its own), and lets Ctrl+C pass itself by.
    FreeConsole();
    QVERIFY2(AllocConsole(), qPrintable(qt_error_string(int(GetLastError()))));
    // (a handler of its own: ignoring Ctrl+C outright would be inherited)
    SetConsoleCtrlHandler([](DWORD) -> BOOL { return TRUE; }, TRUE);
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments *arguments) {
        arguments->flags &= ~DWORD(CREATE_NO_WINDOW);
    });
#endif
    process.start(program, {"--line", "Line4", "--project", "Conveyor", "--upload", "--json"});
    QVERIFY(process.waitForStarted(60000));
    QTRY_VERIFY_WITH_TIMEOUT(processIdIn(pid) > 0, 5 * 60000);
    const qint64 script = processIdIn(pid);
    // Ended here too where the test fails, so that it outlives nothing.
    const auto endScript = qScopeGuard([script] {
        if (isProcessRunning(script))
            killProcess(script);
    });
#ifdef Q_OS_WIN
    // Wine 8 sends a console event to every process of the console (0)
    // but to no process group by its id ("Invalid handle"); Windows does
    // both.
    QVERIFY2(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0), qPrintable(qt_error_string(int(GetLastError()))));
#else
    QVERIFY(::kill(pid_t(process.processId()), SIGINT) == 0);
#endif
    QVERIFY(process.waitForFinished(5 * 60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 6);
    const QJsonObject json = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    QCOMPARE(json.value("result").toString(), QStringLiteral("cancelled"));
    QCOMPARE(logRecords(fixture).last().value(9), QStringLiteral("cancelled"));
    QTRY_VERIFY_WITH_TIMEOUT(!isProcessRunning(script), 30000);
    QCOMPARE(HmiFixture::entries(fixture.hmiPath()), QStringList{"Conveyor.hmi"});
}

void CommandLineTest::helpAndVersion_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("printed");
    QTest::newRow("--help") << "--help" << "  6  cancelled (Ctrl+C, or the console closed)";
    QTest::newRow("--help, the log's exit code") << "--help" << "  7  --verify-log: the upload log was changed";
    QTest::newRow("-h") << "-h" << "--line <LINE>";
    QTest::newRow("-?") << "-?" << "Exit codes:";
#ifdef Q_OS_WIN
    QTest::newRow("/?") << "/?" << "Exit codes:";
#endif
    QTest::newRow("--version") << "--version" << "upload " UPLOAD_VERSION;
}

void CommandLineTest::helpAndVersion()
{
    QFETCH(QString, option);
    QFETCH(QString, printed);
    const Ended ended = runProgram({option});
    QCOMPARE(ended.exitCode, 0);
    QVERIFY2(ended.out.contains(printed.toUtf8()), ended.out.constData());
    QVERIFY2(ended.err.isEmpty(), ended.err.constData());
}

namespace {

// What the system log holds of the log's records, as a syslog daemon
// writes it into the file plant IT names.
QByteArray syslogOf(const QList<QStringList> &records)
{
    QByteArray file;
    for (const QStringList &record : records.mid(1)) {
        file += "Dec 14 09:41:07 " + record.at(2).toUtf8() + " upload[4711]: record event=\"2\" time=\""
                + record.at(0).toUtf8() + "\" computer=\"" + record.at(2).toUtf8() + "\" line=\"" + record.at(3).toUtf8()
                + "\" project=\"" + record.at(4).toUtf8() + "\" result=\"" + record.at(9).toUtf8() + "\" chain=\""
                + record.at(16).toUtf8() + "\"\n";
    }
    return file;
}

} // namespace

void CommandLineTest::verifyLogSaysWhatChanged_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("result"); // the JSON's
    QTest::addColumn<QString>("said"); // in the lines a person reads; %1 the log, %2 the third record's time, %3 the syslog file

    const QStringList line{"--line", "Line4", "--verify-log"};
    QTest::newRow("a whole log") << "none" << line << 0 << "whole"
                                 << "The upload log %1 is whole: every record chains since %2 (records: 4).";
    QTest::newRow("a result changed")
        << "result" << line << 7 << "changed"
        << "The upload log %1 was changed at line 3, the record of %2 (Conveyor). Records after it, which cannot be "
           "trusted: 2.";
    QTest::newRow("the tail cut off, told by the system log")
        << "tail" << line + QStringList{"--system-log", "syslog"} << 7 << "changed"
        << "The system log (%3) holds records of this line that the upload log does not (2):";
    QTest::newRow("the system log holds nothing more")
        << "none" << line + QStringList{"--system-log", "syslog"} << 0 << "whole"
        << "The system log (%3) holds no record of this line that the upload log does not (records of the line "
           "there: 4).";
    QTest::newRow("a folder in the log's place") << "folder" << line << 7 << "unreadable"
                                                 << "The upload log %1 cannot be read: ";
    QTest::newRow("no such line") << "none" << QStringList{"--line", "Line9", "--verify-log"} << 2 << "no such line"
                                  << "There is no line Line9 beside the program";
    QTest::newRow("with --upload") << "none" << line + QStringList{"--upload"} << 2 << "wrong use"
                                   << "upload: Give --verify-log alone, without --list or --upload.";
}

// Plant IT checks a line's log made by real uploads, then changed: the
// exit code says whether it is whole, the lines and the JSON where it was
// changed, and what the system log holds that it does not.
void CommandLineTest::verifyLogSaysWhatChanged()
{
    QFETCH(QString, change);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, result);
    QFETCH(QString, said);
    HmiFixture fixture;
    addSamplePackage(fixture, "Conveyor");
    for (int i = 0; i < 2; ++i)
        QCOMPARE(runProgram({"--line", "Line4", "--project", "Conveyor", "--upload"}).exitCode, 0);
    const QString logPath = fixture.linePath() + "/upload-log.csv";
    const QList<QStringList> records = logRecords(fixture);
    QCOMPARE(records.size(), 5);
    const int at = options.indexOf("--system-log");
    if (at >= 0) {
        options[at + 1] = fixture.linePath() + "/syslog";
        QFile syslog(options.at(at + 1));
        QVERIFY(syslog.open(QIODevice::WriteOnly));
        syslog.write(syslogOf(records));
    }
    QFile log(logPath);
    QVERIFY(log.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = log.readAll().split('\n');
    log.close();
    if (change == "result") {
        lines[2].replace(",uploaded,", ",failed,");
    } else if (change == "tail") {
        lines = lines.mid(0, 3) << QByteArray();
    } else if (change == "folder") {
        QVERIFY(QFile::remove(logPath));
        QVERIFY(QDir().mkpath(logPath));
    }
    if (change != "folder") {
        QVERIFY(log.open(QIODevice::WriteOnly | QIODevice::Truncate));
        log.write(lines.join('\n'));
        log.close();
    }

    const Ended plain = runProgram(options);
    QCOMPARE(plain.exitCode, exitCode);
    const QString shown = QString(said)
                              .replace("%1", QDir::toNativeSeparators(logPath))
                              .replace("%2", records.at(2).at(0))
                              .replace("%3", QDir::toNativeSeparators(fixture.linePath() + "/syslog"));
    QVERIFY2(plain.out.contains(shown.toUtf8()) || plain.err.contains(shown.toUtf8()),
             qPrintable(shown + "\n---\n" + plain.out + plain.err));
    const Ended json = runProgram(options + QStringList{"--json"});
    QCOMPARE(json.exitCode, exitCode);
    QJsonParseError parseError;
    const QJsonObject document = QJsonDocument::fromJson(json.out, &parseError).object();
    QVERIFY2(parseError.error == QJsonParseError::NoError, json.out.constData());
    QCOMPARE(document.value("result").toString(), result);
    QCOMPARE(document.value("exit").toInt(), exitCode);
    if (change == "result") {
        const QJsonObject changed = document.value("changed").toObject();
        QCOMPARE(changed.value("line").toInt(), 3);
        QCOMPARE(changed.value("time").toString(), records.at(2).at(0));
        QCOMPARE(changed.value("project").toString(), QStringLiteral("Conveyor"));
        QCOMPARE(document.value("recordsAfter").toInt(), 2);
    } else if (change == "tail") {
        QVERIFY(document.value("changed").isNull());
        const QJsonArray missing = document.value("systemLog").toObject().value("notInFile").toArray();
        QCOMPARE(missing.size(), 2);
        QCOMPARE(missing.at(1).toObject().value("chain").toString(), records.at(4).at(16));
        QCOMPARE(missing.at(1).toObject().value("result").toString(), QStringLiteral("uploaded"));
        QVERIFY2(plain.out.contains(records.at(4).at(16).toUtf8()), plain.out.constData());
    } else if (result == "whole") {
        QCOMPARE(document.value("records").toInt(), 4);
        QCOMPARE(document.value("chainedSince").toString(), records.at(1).at(0));
    }
    // Only read: the log is as it was.
    if (change != "folder") {
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll(), lines.join('\n'));
    }
}

#ifdef Q_OS_WIN
// The subsystem a Windows program's header names: 2 the window's, 3 the
// console's.
static int subsystemOf(const QString &program)
{
    QFile file(program);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.read(4096);
    if (bytes.size() < 0x40)
        return -1;
    const quint32 header = qFromLittleEndian<quint32>(bytes.constData() + 0x3c);
    // The optional header follows the signature and the file header; its
    // Subsystem lies 68 bytes in.
    const qint64 at = qint64(header) + 4 + 20 + 68;
    return at + 2 <= bytes.size() ? qFromLittleEndian<quint16>(bytes.constData() + at) : -1;
}

// Typed in cmd.exe, "upload" runs the console twin upload.com, which
// Windows tries before upload.exe: it prints where cmd shows it, and
// cmd's exit code is the program's.
void CommandLineTest::consoleTwinAnswersCmd()
{
    const QString window = HmiFixture::appDir() + "/upload.exe";
    QFile::remove(window);
    QVERIFY(QFile::copy(UPLOAD_EXECUTABLE, window));
    QCOMPARE(subsystemOf(program), 3);
    QCOMPARE(subsystemOf(window), 2);
    HmiFixture fixture;
    addSamplePackage(fixture, "Conveyor");
    for (const auto &run : QList<QPair<QString, int>>{{"upload --help", 0},
                                                    {"upload --line Line4 --project Conveyor --upload --json", 0},
                                                    {"upload --line Line4 --lsit", 2}}) {
        QProcess cmd;
        cmd.setProcessEnvironment(withoutDisplay());
        cmd.setWorkingDirectory(HmiFixture::appDir());
        cmd.setNativeArguments("/c " + run.first);
        cmd.start("cmd.exe", QStringList());
        QVERIFY(cmd.waitForStarted(60000));
        QVERIFY(cmd.waitForFinished(10 * 60000));
        const QByteArray out = cmd.readAllStandardOutput();
        QCOMPARE(cmd.exitCode(), run.second);
        if (run.first.endsWith("--help"))
            QVERIFY2(out.contains("Exit codes:"), out.constData());
        if (run.first.endsWith("--json"))
            QCOMPARE(QJsonDocument::fromJson(out).object().value("result").toString(), QStringLiteral("uploaded"));
    }
    QFile::remove(window);
}
#endif

#ifdef Q_OS_WIN
// Whether this is Wine: its ntdll exports wine_get_version.
static bool isWine()
{
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// Each record goes to the Application event log too, and --verify-log
// reads it back from there: every record of the line is in the file.
void CommandLineTest::eventLogGetsEachRecord()
{
    if (isWine())
        QSKIP("Wine keeps no event log (ReadEventLogW is not implemented); eventLogUnderWine reads what the program "
              "reports there from the Linux side");
    HmiFixture fixture;
    addSamplePackage(fixture, "Conveyor");
    QCOMPARE(runProgram({"--line", "Line4", "--project", "Conveyor", "--upload"}).exitCode, 0);
    const QList<QStringList> records = logRecords(fixture);
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(2).at(15), QString());
    const Ended ended = runProgram({"--line", "Line4", "--verify-log", "--json"});
    QCOMPARE(ended.exitCode, 0);
    const QJsonObject systemLog = QJsonDocument::fromJson(ended.out).object().value("systemLog").toObject();
    QVERIFY2(systemLog.value("read").toBool(), ended.out.constData());
    QVERIFY(systemLog.value("records").toInt() >= 2);
    QCOMPARE(systemLog.value("notInFile").toArray().size(), 0);
}
#endif

// The Windows build's events, as Wine reports them: Wine keeps no event
// log, but prints the strings ReportEventW gets on its debug channel
// eventlog, on the standard error that the Windows process inherited from
// Unix (a Windows parent never sees it). So the Linux build starts the
// Windows program under Wine itself; scripts/windows gives it the
// application folder and the Wine prefix.
void CommandLineTest::eventLogUnderWine()
{
#ifdef Q_OS_WIN
    QSKIP("the Linux build starts the Windows one under Wine (scripts/windows)");
#else
    const QString windowsApp = qEnvironmentVariable("UPLOAD_WINDOWS_APP");
    if (windowsApp.isEmpty() || qEnvironmentVariableIsEmpty("UPLOAD_WINE_PREFIX"))
        QSKIP("no Windows application folder and Wine prefix given: scripts/windows runs this test");
    QTemporaryDir work(HmiFixture::appDir() + "/wine-XXXXXX");
    QVERIFY(work.isValid());
    const QString app = work.filePath("app");
    QCOMPARE(QProcess::execute("cp", {"-R", windowsApp, app}), 0);
    QFile::remove(app + "/Line4/upload-log.csv");
    QProcessEnvironment environment = withoutDisplay();
    environment.insert("WINEPREFIX", qEnvironmentVariable("UPLOAD_WINE_PREFIX"));
    environment.insert("WINEDEBUG", "+eventlog");
    environment.remove("WINEPATH");
    const auto wine = [&](const QStringList &arguments, QByteArray *out, QByteArray *err) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(app);
        process.start("wine", QStringList{app + "/upload.com"} + arguments);
        if (!process.waitForStarted(60000) || !process.waitForFinished(10 * 60000))
            return -1;
        *out = process.readAllStandardOutput();
        *err = process.readAllStandardError();
        return process.exitCode();
    };
    QByteArray out;
    QByteArray err;
    QCOMPARE(wine({"--line", "Line4", "--project", "Conveyor", "--upload", "--operator", "mes-7"}, &out, &err), 0);
    QFile log(app + "/Line4/upload-log.csv");
    QVERIFY(log.open(QIODevice::ReadOnly));
    QString error;
    const QList<QStringList> records = readCsv(log.readAll(), &error);
    QCOMPARE(records.size(), 3);
    QStringList expected;
    for (const QStringList &record : records.mid(1))
        expected += record.mid(0, 15) << record.at(16);
    // Told: the record's own System log field is empty.
    QCOMPARE(records.at(2).at(15), QString());
    // "012c:trace:eventlog:ReportEventW L"Conveyor\\bin\\conveyor.bin"", a
    // line for each string (an information's trace, a warning's warn, an
    // error's err).
    QStringList told;
    const QRegularExpression string("^[0-9a-f]+:(?:trace|warn|err):eventlog:ReportEventW L\"(.*)\"$");
    for (const QByteArray &line : err.split('\n')) {
        const QRegularExpressionMatch match = string.match(QString::fromUtf8(line).trimmed());
        if (match.hasMatch())
            told.append(match.captured(1).replace("\\\\", "\\").replace("\\\"", "\""));
    }
    QCOMPARE(told, expected);
    QCOMPARE(told.at(9), QStringLiteral("started"));
    QCOMPARE(told.at(25), QStringLiteral("uploaded"));
    QCOMPARE(told.at(30), QStringLiteral("mes-7"));
    // Wine 8's ReadEventLogW is a stub that says the log is at its end at
    // once: the Event Log is read and holds none of the line's records
    // (Windows holds both), and the file's chain is checked all the same.
    QCOMPARE(wine({"--line", "Line4", "--verify-log", "--json"}, &out, &err), 0);
    const QJsonObject document = QJsonDocument::fromJson(out).object();
    QCOMPARE(document.value("result").toString(), QStringLiteral("whole"));
    QCOMPARE(document.value("records").toInt(), 2);
    const QJsonObject systemLog = document.value("systemLog").toObject();
    QCOMPARE(systemLog.value("source").toString(), QStringLiteral("the Application event log"));
    QVERIFY2(systemLog.value("read").toBool(), out.constData());
    QCOMPARE(systemLog.value("records").toInt(), 0);
    QProcess::execute("wineserver", {"-w"});
#endif
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
