#include "csvreader.h"
#include "hmifixture.h"
#include "linelock.h"
#include "processcheck.h"
#include "removetree.h"
#include "uploadlog.h"
#include "uploadversion.h"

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
    void lostOutputIsNoSuccess_data();
    void lostOutputIsNoSuccess();
    void checkChangesNothing_data();
    void checkChangesNothing();
    void waitsForALineInUse_data();
    void waitsForALineInUse();
    void helpAndVersion_data();
    void helpAndVersion();
    void versionNamesItsBuild();
    void documentedDocumentsAreTheProgramsOwn();
    void documentedCommandsRunAsWritten();
    void nightlyTaskRunsAsWritten();
#ifndef Q_OS_WIN
    void pythonExampleRunsAsWritten_data();
    void pythonExampleRunsAsWritten();
#endif
    void verifyLogSaysWhatChanged_data();
    void verifyLogSaysWhatChanged();
    void verifyLogBesideTheChain_data();
    void verifyLogBesideTheChain();
    void whatTheScriptLeftEndsWithTheProgram();
    void checkSaysWhichKeysAreTrusted_data();
    void checkSaysWhichKeysAreTrusted();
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
    static QStringList tree(const QString &folder);
    static QString example(const QString &name);
    static QList<QPair<QString, QJsonObject>> documentedDocuments();
    static QStringList documentedFields();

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
    // Windows writes a line break of text as CR LF.
    ended.out = process.readAllStandardOutput().replace("\r\n", "\n");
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

// Every entry below a folder, hidden ones too, each file with its digest:
// what a run that changes nothing leaves as it was.
QStringList CommandLineTest::tree(const QString &folder)
{
    QStringList found;
    for (const QString &entry : HmiFixture::entries(folder)) {
        QFile file(folder + "/" + entry);
        if (QFileInfo(file.fileName()).isFile() && file.open(QIODevice::ReadOnly))
            found.append(entry + " " + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
        else
            found.append(entry);
    }
    return found;
}

// A block of docs/unattended.md, as the page gives it: the code that
// follows "<!-- example: NAME -->", indented or fenced, as written.
QString CommandLineTest::example(const QString &name)
{
    QFile file(DOCS_DIR "/unattended.md");
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString page = QString::fromUtf8(file.readAll());
    const int marker = page.indexOf("<!-- example: " + name + " -->");
    if (marker < 0)
        return QString();
    const QStringList lines = page.mid(marker).split('\n').mid(1);
    QStringList block;
    bool fenced = false;
    for (const QString &line : lines) {
        if (block.isEmpty() && !fenced && line.startsWith("```")) {
            fenced = true;
            continue;
        }
        if (fenced && line.startsWith("```"))
            break;
        if (fenced) {
            block.append(line);
        } else if (line.startsWith("    ")) {
            block.append(line.mid(4));
        } else if (!line.trimmed().isEmpty() || !block.isEmpty()) {
            break;
        }
    }
    return block.join('\n');
}

// The page's JSON documents, each with the command the text before it
// names (`upload ...`).
QList<QPair<QString, QJsonObject>> CommandLineTest::documentedDocuments()
{
    QFile file(DOCS_DIR "/unattended.md");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString page = QString::fromUtf8(file.readAll());
    QList<QPair<QString, QJsonObject>> documents;
    static const QRegularExpression block("```json\n(.*?)\n```", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression command("`(upload [^`]*)`");
    for (auto it = block.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QString named;
        for (auto commands = command.globalMatch(page.left(match.capturedStart())); commands.hasNext();)
            named = commands.next().captured(1);
        // The run documents; --verify-log's is of its own kind.
        if (!named.contains("--verify-log"))
            documents.append({named, QJsonDocument::fromJson(match.captured(1).toUtf8()).object()});
    }
    return documents;
}

// The fields every document has, as the page's first document shows them.
QStringList CommandLineTest::documentedFields()
{
    const QList<QPair<QString, QJsonObject>> documents = documentedDocuments();
    return documents.isEmpty() ? QStringList() : documents.first().second.keys();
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
// binary and why Upload would refuse it, and the packages refused; nothing
// recorded, nothing left.
void CommandLineTest::listsTheProjects()
{
    HmiFixture fixture;
    addSamplePackage(fixture, "Conveyor");
    fixture.addFile("Broken.hmi", "no package at all");
    // A project put in by hand whose binary is missing.
    fixture.addProject("Hand");
    const Ended ended = runProgram({"--line", "Line4", "--list", "--json"});
    QVERIFY2(ended.exitCode == 0, ended.err.constData());
    const QJsonObject document = QJsonDocument::fromJson(ended.out).object();
    QCOMPARE(document.value("refusedPackages").toArray(),
             (QJsonArray{QJsonObject{{"package", "Broken.hmi"}, {"reason", "damaged or incomplete"}}}));
    const QJsonArray projects = document.value("projects").toArray();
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
    QCOMPARE(conveyor.value("extracted"), QJsonValue(true));
    // Unsigned: no signer, as the upload's document has it.
    QCOMPARE(conveyor.value("signedBy"), QJsonValue());
    // No keys trusted: nothing is checked.
    QCOMPARE(QJsonDocument::fromJson(ended.out).object().value("signatures").toObject(),
             (QJsonObject{{"required", false}, {"keys", QJsonArray()}, {"problem", QJsonValue()}}));
    const QJsonObject hand = projects.at(1).toObject();
    QCOMPARE(hand.value("name").toString(), QStringLiteral("Hand"));
    QCOMPARE(hand.value("refused").toString(), QStringLiteral("the binary was not found"));
    QCOMPARE(hand.value("extracted"), QJsonValue(false));
    QVERIFY(!QFileInfo::exists(fixture.linePath() + "/upload-log.csv"));
    // What the package made is removed; the folder put in by hand (someone's
    // work) stays as it was, unlike the window's Close.
    QCOMPARE(HmiFixture::entries(fixture.hmiPath()), (QStringList{"Broken.hmi", "Conveyor.hmi", "Hand", "Hand/manifest.xml"}));

    // Read by a person: the folder said to be left as it is.
    const Ended plain = runProgram({"--line", "Line4", "--list"});
    QCOMPARE(plain.exitCode, 0);
    QVERIFY2(plain.out.contains("Hand  (not from a package of this run: placed by hand, and left as it is)"),
             plain.out.constData());
    QCOMPARE(HmiFixture::entries(fixture.hmiPath()), (QStringList{"Broken.hmi", "Conveyor.hmi", "Hand", "Hand/manifest.xml"}));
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
                                                 << "upload: Give one of --list, --check or --upload." << "" << false;
    // Refused before anything is extracted: the archiver records no run.
    QTest::newRow("--upload without --project") << QStringList{"--line", "Line4", "--upload"} << "archiver records" << 2
                                                << "upload: Give the project to upload with --project NAME." << ""
                                                << true;
    // An option given twice is wrong use, not "the last one wins".
    QTest::newRow("--project twice") << QStringList{"--line", "Line4", "--project", "Press", "--project", "Conveyor",
                                                    "--upload"}
                                     << "sample" << 2 << "upload: The option --project is given more than once." << ""
                                     << true;
    QTest::newRow("--line twice") << QStringList{"--line", "Line4", "--line", "Line5", "--list"} << "" << 2
                                  << "upload: The option --line is given more than once." << "" << true;
    QTest::newRow("--wait not a number") << QStringList{"--line", "Line4", "--list", "--wait", "soon"} << "" << 2
                                         << "upload: --wait takes a number of seconds: soon" << "" << true;
    QTest::newRow("--wait less than nothing") << QStringList{"--line", "Line4", "--list", "--wait", "-5"} << "" << 2
                                              << "upload: --wait takes a number of seconds: -5" << "" << true;
    // A misspelled project is wrong use whatever else the line holds: a
    // refused package of another project changes nothing.
    QTest::newRow("no such project beside a refused package")
        << QStringList{"--line", "Line4", "--project", "Belt", "--upload"} << "another package damaged" << 2
        << "There is no project Belt on the line." << "" << true;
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
    // The shortest wait is a wait too, said as such.
    QTest::newRow("the line in use past --wait 1")
        << upload + QStringList{"--wait", "1"} << "locked" << 1
        << "is in use by another program: waiting for it up to 1 second." << "" << true;
    // No record, no upload.
    QTest::newRow("its start cannot be recorded") << upload << "log a folder" << 3
                                                  << "The upload was not started: no upload goes to the panel "
                                                     "without its record."
                                                  << "" << true;
#ifndef Q_OS_WIN
    // Wine makes no links of its own folders.
    QTest::newRow("the project folder a link") << upload << "project link" << 3
                                               << "The project folder Conveyor is a link"
                                               << "not started: the project folder is a link" << true;
    QTest::newRow("the HMI folder a link") << upload << "hmi link" << 3
                                           << "a line's HMI folder must be a folder of its own." << "" << true;
#endif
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
    } else if (fixture == "another package damaged") {
        addSamplePackage(line, "Conveyor");
        line.addFile("Press.hmi", "no package at all");
    } else if (!fixture.isEmpty() && fixture != "project link") {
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
    } else if (fixture == "project link") {
        // Another user's link in a project's place, to a project of
        // theirs: never taken for the project.
        line.addFile("../theirs/Conveyor/manifest.xml", HmiFixture::minimalManifest());
        QVERIFY(QFile::link(line.linePath() + "/theirs/Conveyor", line.path("Conveyor")));
    } else if (fixture == "log a folder") {
        line.installStandIn("connect.bat", {"record " + line.linePath() + "/record.txt", "exit 0"});
        QVERIFY(QDir().mkpath(line.linePath() + "/upload-log.csv"));
    } else if (fixture == "hmi link") {
        // A link in the HMI folder's place (a share mounted by a link)
        // is never followed.
        QVERIFY(QDir(line.linePath()).rename("Hmi", "Elsewhere"));
        QVERIFY(QFile::link(line.linePath() + "/Elsewhere", line.hmiPath()));
    } else if (fixture == "archiver records") {
        line.installStandIn(archiverPath, recordingSteps(line.linePath() + "/archiver.txt"));
    }
    const QStringList before = HmiFixture::entries(line.hmiPath());
    if (fixture == "locked") {
        lock.reset(new LineLock(line.hmiPath()));
        QVERIFY(!lock->isHeldElsewhere());
    }
    const Ended ended = runProgram(json ? arguments + QStringList{"--json"} : arguments);
    QCOMPARE(ended.exitCode, exitCode);
    if (fixture == "archiver records")
        QVERIFY(!QFileInfo::exists(line.linePath() + "/archiver.txt"));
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
        // Every ending has the fields the documented upload has.
        QCOMPARE(document.keys(), documentedFields());
        QVERIFY(document.value("refusedPackages").isArray());
        if (arguments.contains("--project") && !arguments.contains("--lsit") && exitCode != 2)
            QCOMPARE(document.value("project").toString(), QStringLiteral("Conveyor"));
    }
    if (fixture == "log a folder")
        QVERIFY(!QFileInfo::exists(line.linePath() + "/record.txt"));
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

void CommandLineTest::lostOutputIsNoSuccess_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output"); // where standard output goes
    QTest::addColumn<QString>("result"); // the log's last result; empty: nothing recorded

    const QStringList upload{"--line", "Line4", "--project", "Conveyor", "--upload", "--json"};
#ifndef Q_OS_WIN
    QTest::newRow("an upload's document to a full disk") << upload << "/dev/full" << "uploaded";
    QTest::newRow("a plain list to a full disk") << QStringList{"--line", "Line4", "--list"} << "/dev/full" << "";
    QTest::newRow("--help to a full disk") << QStringList{"--help"} << "/dev/full" << "";
#endif
    // A reader that went away before the program wrote.
    QTest::newRow("an upload's document to a reader gone") << upload << "reader gone" << "uploaded";
    QTest::newRow("a wrong use's document to a reader gone") << QStringList{"--line", "Line4", "--lsit", "--json"}
                                                             << "reader gone" << "";
}

// What cannot be written to standard output ends with an exit code that
// is no success, after the work and its clean-up have ended as they would
// have: the upload is recorded, and nothing extracted is left.
void CommandLineTest::lostOutputIsNoSuccess()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(QString, result);
    HmiFixture fixture;
    addSamplePackage(fixture, "Conveyor");
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.setWorkingDirectory(HmiFixture::appDir());
    QProcess reader;
    if (output == "reader gone") {
        // The pipe's reading end closes with a program that reads nothing.
#ifdef Q_OS_WIN
        reader.setProgram("cmd.exe");
        reader.setArguments({"/c", "exit 0"});
#else
        reader.setProgram("true");
#endif
        process.setStandardOutputProcess(&reader);
        reader.start();
        QVERIFY(reader.waitForFinished(60000));
    } else {
        process.setStandardOutputFile(output);
    }
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(10 * 60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QByteArray err = process.readAllStandardError();
    QCOMPARE(process.exitCode(), arguments.contains("--lsit") ? 2 : 8);
    QVERIFY2(err.contains("upload: Standard output could not be written: "), err.constData());
    const QList<QStringList> records = logRecords(fixture);
    QCOMPARE(records.isEmpty() ? QString() : records.last().value(9), result);
    QCOMPARE(HmiFixture::entries(fixture.hmiPath()), QStringList{"Conveyor.hmi"});
}

void CommandLineTest::checkChangesNothing_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QJsonArray>("checked"); // each package as the document gives it, without its projects

    const QJsonObject conveyor{{"package", "Conveyor.hmi"}, {"taken", true}, {"reason", QJsonValue()},
                               {"signedBy", QJsonValue()}};
    const QJsonObject press{{"package", "Press.hmi"}, {"taken", true}, {"reason", QJsonValue()},
                            {"signedBy", QJsonValue()}};
    QTest::newRow("every package taken") << "sample" << 0 << QJsonArray{conveyor, press};
    QTest::newRow("a package refused")
        << "Press damaged" << 3
        << QJsonArray{conveyor, QJsonObject{{"package", "Press.hmi"}, {"taken", false},
                                            {"reason", "damaged or incomplete"}, {"signedBy", QJsonValue()}}};
    // A folder of the package's name from before (someone's work) is not
    // moved aside, a staging folder a killed start left is not removed,
    // and a folder placed by hand stays.
    QTest::newRow("folders from before") << "folders from before" << 0 << QJsonArray{conveyor, press};
}

// --check says what each package would give, extracting into staging
// only: the HMI folder is as it was, to the byte, and nothing is recorded.
void CommandLineTest::checkChangesNothing()
{
    QFETCH(QString, fixture);
    QFETCH(int, exitCode);
    QFETCH(QJsonArray, checked);
    HmiFixture line;
    addSamplePackage(line, "Conveyor");
    if (fixture == "Press damaged")
        line.addFile("Press.hmi", "no package at all");
    else
        addSamplePackage(line, "Press");
    if (fixture == "folders from before") {
        line.addFile("Conveyor/manifest.xml", "someone's work in progress");
        line.addFile(".upload-staging-killed/Conveyor/manifest.xml", "what a killed start left");
        line.addProject("Hand");
    }
    const QStringList before = tree(line.hmiPath());
    const Ended ended = runProgram({"--line", "Line4", "--check", "--json"});
    QCOMPARE(ended.exitCode, exitCode);
    QCOMPARE(tree(line.hmiPath()), before);
    QVERIFY(!QFileInfo::exists(line.linePath() + "/upload-log.csv"));
    const QJsonObject document = QJsonDocument::fromJson(ended.out).object();
    QCOMPARE(document.value("result").toString(), QString(exitCode == 0 ? "checked" : "refused packages"));
    QCOMPARE(document.keys(), documentedFields());
    QJsonArray withoutProjects;
    for (const QJsonValue &package : document.value("checked").toArray()) {
        QJsonObject shown = package.toObject();
        shown.remove("projects");
        withoutProjects.append(shown);
    }
    QCOMPARE(withoutProjects, checked);
    // The project the package would give, with the binary Upload would
    // send and its digest.
    QFile binary(SAMPLE_PROJECTS_DIR "/Conveyor/bin/conveyor.bin");
    QVERIFY(binary.open(QIODevice::ReadOnly));
    const QByteArray bytes = binary.readAll();
    QCOMPARE(document.value("checked").toArray().at(0).toObject().value("projects").toArray(),
             (QJsonArray{QJsonObject{
                 {"name", "Conveyor"},
                 {"binary", QDir::toNativeSeparators("Conveyor/bin/conveyor.bin")},
                 {"size", bytes.size()},
                 {"sha256", QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())}}}));

    // Read by a person, the same in lines.
    const Ended plain = runProgram({"--line", "Line4", "--check"});
    QCOMPARE(plain.exitCode, exitCode);
    QVERIFY2(plain.out.contains("Conveyor.hmi: would be extracted\n    Conveyor  "
                                + QDir::toNativeSeparators("Conveyor/bin/conveyor.bin").toUtf8() + "  "
                                + QByteArray::number(bytes.size()) + "  "),
             plain.out.constData());
    if (exitCode != 0)
        QVERIFY2(plain.out.contains("Press.hmi: refused: damaged or incomplete"), plain.out.constData());
    QCOMPARE(tree(line.hmiPath()), before);
}

void CommandLineTest::waitsForALineInUse_data()
{
    QTest::addColumn<int>("seconds");  // --wait
    QTest::addColumn<bool>("released"); // the other program lets the line go
    QTest::addColumn<int>("exitCode");
    QTest::newRow("the line let go meanwhile") << 600 << true << 0;
    QTest::newRow("the time up") << 1 << false << 1;
}

// --wait waits for a line that another program works on, saying so on
// standard error, and goes on once it is free; or ends as a line in use.
void CommandLineTest::waitsForALineInUse()
{
    QFETCH(int, seconds);
    QFETCH(bool, released);
    QFETCH(int, exitCode);
    HmiFixture fixture;
    addSamplePackage(fixture, "Conveyor");
    QScopedPointer<LineLock> other(new LineLock(fixture.hmiPath()));
    QVERIFY(!other->isHeldElsewhere());
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.setWorkingDirectory(HmiFixture::appDir());
    process.start(program, {"--line", "Line4", "--list", "--json", "--wait", QString::number(seconds)});
    QVERIFY(process.waitForStarted(60000));
    QByteArray err;
    if (released) {
        // Said first at once, then as the wait goes on.
        QTRY_VERIFY_WITH_TIMEOUT((err += process.readAllStandardError()).contains("is in use by another program: waited"),
                                 5 * 60000);
        QVERIFY2(err.contains("is in use by another program: waiting for it up to 600 seconds."), err.constData());
        QVERIFY(process.state() == QProcess::Running);
        other.reset();
    }
    QVERIFY(process.waitForFinished(10 * 60000));
    err += process.readAllStandardError();
    QCOMPARE(process.exitCode(), exitCode);
    const QJsonObject document = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    QCOMPARE(document.value("result").toString(), QString(released ? "listed" : "line in use"));
    QCOMPARE(document.keys(), documentedFields());
    QCOMPARE(document.value("projects").toArray().size(), released ? 1 : 0);
    other.reset();
    QCOMPARE(HmiFixture::entries(fixture.hmiPath()), QStringList{"Conveyor.hmi"});
}

void CommandLineTest::helpAndVersion_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("printed");
    QTest::newRow("--help") << "--help" << "  6  cancelled (Ctrl+C, or the console closed)";
    QTest::newRow("--help names the code of lost output")
        << "--help" << "  8  what was to be printed could not be written to standard output";
    QTest::newRow("--help, the log's exit code") << "--help" << "  7  --verify-log: the upload log was changed";
    QTest::newRow("-h") << "-h" << "--line <LINE>";
    QTest::newRow("-?") << "-?" << "Exit codes:";
#ifdef Q_OS_WIN
    QTest::newRow("/?") << "/?" << "Exit codes:";
#endif
    QTest::newRow("--version") << "--version" << "upload " UPLOAD_VERSION_TEXT "\n";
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

// --version names the build beside the version: the commit the program
// was built from and its date, as the build took them from the clone; the
// upload log's Version says the same.
void CommandLineTest::versionNamesItsBuild()
{
    const Ended ended = runProgram({"--version"});
    QCOMPARE(ended.exitCode, 0);
    QVERIFY2(ended.out.startsWith("upload " UPLOAD_VERSION " (build "), ended.out.constData());
#ifndef Q_OS_WIN
    // Under Wine the clone's git is not at hand: the build's own text is
    // compared above.
    QProcess git;
    git.start("git", {"-C", SOURCE_DIR, "log", "-1", "--format=%h %cs"});
    QVERIFY(git.waitForFinished(60000));
    const QList<QByteArray> commit = git.readAllStandardOutput().trimmed().split(' ');
    QCOMPARE(commit.size(), 2);
    QVERIFY2(QRegularExpression("^upload " UPLOAD_VERSION " \\(build " + QRegularExpression::escape(commit.at(0))
                                + "(-modified)?, " + QRegularExpression::escape(commit.at(1)) + "\\)\n$")
                 .match(QString::fromUtf8(ended.out))
                 .hasMatch(),
             ended.out.constData());
#endif
    HmiFixture fixture;
    addSamplePackage(fixture, "Conveyor");
    QCOMPARE(runProgram({"--line", "Line4", "--project", "Conveyor", "--upload"}).exitCode, 0);
    QCOMPARE("upload " + logRecords(fixture).last().value(12).toUtf8() + "\n", ended.out);
}

// The page's documents are the program's own: the command the page names,
// run on the sample line, writes the same fields with the same values, but
// for those of the moment (when, by whom, where, how long, which build).
void CommandLineTest::documentedDocumentsAreTheProgramsOwn()
{
    const QList<QPair<QString, QJsonObject>> documents = documentedDocuments();
    QCOMPARE(documents.size(), 2);
    for (const auto &documented : documents) {
        HmiFixture fixture;
        addSamplePackage(fixture, "Conveyor");
        addSamplePackage(fixture, "Press");
        QVERIFY2(documented.first.startsWith("upload --line Line4 "), qPrintable(documented.first));
        const Ended ended = runProgram(documented.first.split(' ').mid(1));
        QCOMPARE(ended.exitCode, 0);
        QJsonObject written = QJsonDocument::fromJson(ended.out).object();
        QJsonObject shown = documented.second;
        QCOMPARE(written.keys(), shown.keys());
        QCOMPARE(written.value("version").toString(), QStringLiteral(UPLOAD_VERSION_TEXT));
        QVERIFY2(QRegularExpression("^" UPLOAD_VERSION " \\(build [0-9a-f]{7,}, \\d{4}-\\d\\d-\\d\\d\\)$")
                     .match(shown.value("version").toString())
                     .hasMatch(),
                 qPrintable(shown.value("version").toString()));
        for (const char *moment : {"time", "user", "computer", "seconds", "version"}) {
            QCOMPARE(written.value(moment).type(), shown.value(moment).type());
            written.remove(moment);
            shown.remove(moment);
        }
        // The page shows Windows' paths.
        QByteArray page = QJsonDocument(shown).toJson();
#ifndef Q_OS_WIN
        page.replace("\\\\", "/");
#endif
        QCOMPARE(QJsonDocument::fromJson(page).object(), written);
    }
}

// The commands of the page, as a technician types them in the program's
// folder: on Linux in sh (the folder on the search path), on Windows in
// cmd.exe, which runs upload.com from there.
void CommandLineTest::documentedCommandsRunAsWritten()
{
    HmiFixture fixture;
    addSamplePackage(fixture, "Conveyor");
    addSamplePackage(fixture, "Press");
    const QStringList commands = example("commands").split('\n');
    QVERIFY2(commands.size() >= 4, qPrintable(commands.join('\n')));
    for (const QString &command : commands) {
        QProcess shell;
        QProcessEnvironment environment = withoutDisplay();
        shell.setWorkingDirectory(HmiFixture::appDir());
#ifdef Q_OS_WIN
        shell.setNativeArguments("/c " + command);
        shell.setProcessEnvironment(environment);
        shell.start("cmd.exe", QStringList());
#else
        environment.insert("PATH", HmiFixture::appDir() + ":" + environment.value("PATH"));
        shell.setProcessEnvironment(environment);
        shell.start("sh", {"-c", command});
#endif
        QVERIFY(shell.waitForFinished(10 * 60000));
        const QByteArray out = shell.readAllStandardOutput();
        QVERIFY2(shell.exitCode() == 0, qPrintable(command + "\n" + out + shell.readAllStandardError()));
        if (command.contains("--json")) {
            QJsonParseError error;
            QJsonDocument::fromJson(out, &error);
            QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(command + "\n" + out));
        }
        QCOMPARE(HmiFixture::entries(fixture.hmiPath()), (QStringList{"Conveyor.hmi", "Press.hmi"}));
    }
    QCOMPARE(logRecords(fixture).size(), 5); // the header, two uploads started and ended
}

// The nightly task of the page as written: the cron line on Linux, run by
// sh as cron runs it, and the scheduled task's command under Windows,
// through cmd /c as the task runs it. Each makes the folder it writes to
// and keeps standard error out of the document. The program's place and
// the folder of the output are the test's own.
void CommandLineTest::nightlyTaskRunsAsWritten()
{
    HmiFixture fixture;
    addSamplePackage(fixture, "Conveyor");
    QTemporaryDir work(HmiFixture::appDir() + "/task-XXXXXX");
    QVERIFY(work.isValid());
    const QString output = work.filePath("logs/upload"); // not there yet
    QProcess shell;
    shell.setProcessEnvironment(withoutDisplay());
    shell.setWorkingDirectory(work.path());
#ifdef Q_OS_WIN
    const QString task = example("scheduled task");
    const QRegularExpressionMatch command = QRegularExpression(" /TR \"(.*)\"$").match(task);
    QVERIFY2(command.hasMatch(), qPrintable(task));
    QString run = command.captured(1).replace("\\\"", "\"");
    // schtasks takes at most 261 characters for /TR.
    QVERIFY2(run.size() <= 261, qPrintable(run));
    QVERIFY(run.startsWith("cmd /c "));
    QVERIFY(run.contains("C:\\Program Files\\upload\\upload.com") && run.contains("C:\\ProgramData\\upload"));
    run.replace("C:\\Program Files\\upload\\upload.com", QDir::toNativeSeparators(program));
    run.replace("C:\\ProgramData\\upload", QDir::toNativeSeparators(output));
    shell.setNativeArguments(run.mid(QString("cmd ").size()));
    shell.start("cmd.exe", QStringList());
    const QString json = output + "/Line4.json";
    const QString text = output + "/Line4.txt";
#else
    const QString cron = example("cron");
    const QRegularExpressionMatch line = QRegularExpression("^0 2 \\* \\* \\*\\s+(.*)$").match(cron);
    QVERIFY2(line.hasMatch(), qPrintable(cron));
    QString run = line.captured(1);
    QVERIFY(run.contains("/opt/upload/upload ") && run.contains("/var/log/upload"));
    run.replace("/opt/upload/upload ", "'" + program + "' ");
    run.replace("/var/log/upload", "'" + output + "'");
    shell.start("sh", {"-c", run});
    const QString json = output + "/Line4.json";
    const QString text = output + "/Line4.txt";
#endif
    QVERIFY(shell.waitForFinished(10 * 60000));
    QCOMPARE(shell.exitCode(), 0);
    QFile document(json);
    QVERIFY2(document.open(QIODevice::ReadOnly), qPrintable(json));
    QJsonParseError error;
    const QJsonObject written = QJsonDocument::fromJson(document.readAll(), &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QCOMPARE(written.value("result").toString(), QStringLiteral("uploaded"));
    QFile said(text);
    QVERIFY(said.open(QIODevice::ReadOnly));
    QVERIFY(said.readAll().contains("connect.bat: delivered"));
    QCOMPARE(logRecords(fixture).last().value(9), QStringLiteral("uploaded"));
}

#ifndef Q_OS_WIN
void CommandLineTest::pythonExampleRunsAsWritten_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("printed");
    QTest::newRow("uploaded") << "Conveyor" << "sample" << 0 << "uploaded bb28f5c7";
    QTest::newRow("no such project") << "Belt" << "sample" << 2
                                     << "upload ended with 2: no such project: There is no project Belt on the line.";
    QTest::newRow("its package refused") << "Conveyor" << "damaged package" << 3
                                         << "refused: no such project (Conveyor.hmi: damaged or incomplete)";
    QTest::newRow("the line in use") << "Conveyor" << "locked" << 1 << "Line4 is in use: try again later";
}

// The MES script of the page, run as written (the program's place the
// test's own) with Python: whatever the ending, it reads the document
// without an error of its own.
void CommandLineTest::pythonExampleRunsAsWritten()
{
    QFETCH(QString, project);
    QFETCH(QString, fixture);
    QFETCH(int, exitCode);
    QFETCH(QString, printed);
    HmiFixture line;
    if (fixture == "damaged package")
        line.addFile("Conveyor.hmi", "no package at all");
    else
        addSamplePackage(line, "Conveyor");
    QScopedPointer<LineLock> lock;
    if (fixture == "locked")
        lock.reset(new LineLock(line.hmiPath()));
    QString script = example("python");
    const QString windowsPlace = "r\"C:\\Program Files\\upload\\upload.com\"";
    QVERIFY2(script.contains(windowsPlace), qPrintable(script));
    script.replace(windowsPlace, "r\"" + program + "\"");
    QTemporaryDir work;
    QFile file(work.filePath("mes_upload.py"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(script.toUtf8());
    file.close();
    QProcess python;
    python.setProcessEnvironment(withoutDisplay());
    python.start("python3", {file.fileName(), "Line4", project, "mes-7"});
    QVERIFY(python.waitForFinished(10 * 60000));
    const QByteArray err = python.readAllStandardError();
    QVERIFY2(!err.contains("Traceback"), err.constData());
    QCOMPARE(python.exitCode(), exitCode);
    const QByteArray out = python.readAllStandardOutput();
    QVERIFY2(out.startsWith(printed.toUtf8()), out.constData());
}
#endif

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
                                   << "upload: Give --verify-log alone, without --list, --check or --upload.";
    QTest::newRow("with --check") << "none" << line + QStringList{"--check"} << 2 << "wrong use"
                                  << "upload: Give --verify-log alone, without --list, --check or --upload.";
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

// A tool that connect.bat started and left running (a transfer handed on
// to the background) ends with the program: nothing of a run outlives it.
void CommandLineTest::whatTheScriptLeftEndsWithTheProgram()
{
    HmiFixture fixture;
    addSamplePackage(fixture, "Conveyor");
    const QString tool = fixture.linePath() + "/tool";
    fixture.installStandIn("connect.bat", {"child 60000 " + tool, "await " + tool + ".pid", "exit 0"});
    const Ended ended = runProgram({"--line", "Line4", "--project", "Conveyor", "--upload"});
    const qint64 toolPid = processIdIn(tool + ".pid");
    // Ended here too where the test fails, so that it outlives nothing.
    const auto endTool = qScopeGuard([toolPid] {
        if (toolPid > 0 && isProcessRunning(toolPid))
            killProcess(toolPid);
    });
    QCOMPARE(ended.exitCode, 0);
    QVERIFY(toolPid > 0);
    QTRY_VERIFY_WITH_TIMEOUT(!isProcessRunning(toolPid), 30000);
    // It never got to its end.
    QVERIFY(!QFileInfo::exists(tool));
}

void CommandLineTest::verifyLogBesideTheChain_data()
{
    QTest::addColumn<QString>("log");            // "uploads" (two, by the program), "tail cut", "older", "none"
    QTest::addColumn<QStringList>("systemLogs"); // files of syslog lines: "told" what syslog got, "missing"
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("result");         // the JSON's
    QTest::addColumn<int>("notInFile");
    QTest::addColumn<QString>("said");           // %1 the log, %2 the system log files as named

    QTest::newRow("a log older versions wrote")
        << "older" << QStringList() << 0 << "unchained" << 0
        << "The upload log %1 was written before its records were chained: it cannot be checked.";
    QTest::newRow("no log yet") << "none" << QStringList() << 0 << "no log" << 0 << "There is no upload log %1.";
    QTest::newRow("a system log file that is not there")
        << "uploads" << QStringList{"missing"} << 0 << "whole" << 0 << "The system log (%2) could not be read: ";
    // A rotated file and the file it was copied from: each record once.
    QTest::newRow("the tail cut off, told by two system log files")
        << "tail cut" << QStringList{"told", "told"} << 7 << "changed" << 2
        << "The system log (%2) holds records of this line that the upload log does not (2):";
    QTest::newRow("a whole log, told by two system log files")
        << "uploads" << QStringList{"told", "told"} << 0 << "whole" << 0
        << "The system log (%2) holds no record of this line that the upload log does not (records of the line "
           "there: 8).";
}

// What the chain alone cannot say: a log from before it, none at all, and
// the system log in more than one file or in none that can be read.
void CommandLineTest::verifyLogBesideTheChain()
{
    QFETCH(QString, log);
    QFETCH(QStringList, systemLogs);
    QFETCH(int, exitCode);
    QFETCH(QString, result);
    QFETCH(int, notInFile);
    QFETCH(QString, said);
    HmiFixture fixture;
    const QString logPath = fixture.linePath() + "/upload-log.csv";
    QList<QStringList> records;
    if (log == "uploads" || log == "tail cut") {
        addSamplePackage(fixture, "Conveyor");
        for (int i = 0; i < 2; ++i)
            QCOMPARE(runProgram({"--line", "Line4", "--project", "Conveyor", "--upload"}).exitCode, 0);
        records = logRecords(fixture);
        QCOMPARE(records.size(), 5);
    } else if (log == "older") {
        QFile older(logPath);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("\xEF\xBB\xBF" + UploadLog::olderHeaderLine().toUtf8()
                    + "\r\n2026-12-01T08:00:00+01:00,anna,PC-7,Line4,Conveyor,Conveyor.hmi,Conveyor\\bin\\conveyor.bin,6,"
                      "9a3a45d01531a20e89ac6ae10b0b0beb0492acd7216a368aa062d1a5fecaf9cd,uploaded,0,1.2,1.3.0\r\n");
    }
    QStringList options{"--line", "Line4", "--verify-log"};
    QStringList named;
    for (int i = 0; i < systemLogs.size(); ++i) {
        const QString file = fixture.linePath() + QString("/syslog.%1").arg(i);
        if (systemLogs.at(i) == "told") {
            QFile syslog(file);
            QVERIFY(syslog.open(QIODevice::WriteOnly));
            syslog.write(syslogOf(records));
        }
        options << "--system-log" << file;
        named.append(QDir::toNativeSeparators(file));
    }
    if (log == "tail cut") {
        QFile file(logPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((lines.mid(0, 3) << QByteArray()).join('\n'));
    }
    QByteArray before;
    {
        QFile file(logPath);
        if (file.open(QIODevice::ReadOnly))
            before = file.readAll();
    }

    const Ended plain = runProgram(options);
    QCOMPARE(plain.exitCode, exitCode);
    const QString shown
        = QString(said).replace("%1", QDir::toNativeSeparators(logPath)).replace("%2", named.join(", "));
    QVERIFY2(plain.out.contains(shown.toUtf8()), qPrintable(shown + "\n---\n" + plain.out + plain.err));
    const Ended json = runProgram(options + QStringList{"--json"});
    QCOMPARE(json.exitCode, exitCode);
    QJsonParseError parseError;
    const QJsonObject document = QJsonDocument::fromJson(json.out, &parseError).object();
    QVERIFY2(parseError.error == QJsonParseError::NoError, json.out.constData());
    QCOMPARE(document.value("result").toString(), result);
    QCOMPARE(document.value("exit").toInt(), exitCode);
    const QJsonValue systemLog = document.value("systemLog");
    if (systemLogs.isEmpty()) {
#ifndef Q_OS_WIN
        QVERIFY(systemLog.isNull());
#endif
    } else {
        QCOMPARE(systemLog.toObject().value("source").toString(), named.join(", "));
        QCOMPARE(systemLog.toObject().value("read").toBool(), !systemLogs.contains("missing"));
        QCOMPARE(systemLog.toObject().value("reason").isNull(), !systemLogs.contains("missing"));
        QCOMPARE(systemLog.toObject().value("notInFile").toArray().size(), notInFile);
    }
    if (log == "tail cut") {
        const QJsonArray missing = systemLog.toObject().value("notInFile").toArray();
        QCOMPARE(missing.at(0).toObject().value("chain").toString(), records.at(3).at(16));
        QCOMPARE(missing.at(1).toObject().value("chain").toString(), records.at(4).at(16));
    }
    // Only read.
    QFile file(logPath);
    QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), before);
}

void CommandLineTest::checkSaysWhichKeysAreTrusted_data()
{
    QTest::addColumn<QStringList>("keys"); // the keys folder beside the program; empty: none there
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("keyFiles");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("said"); // the line a person reads first

    QTest::newRow("no keys folder") << QStringList() << 0 << QStringList() << "" << "Signed.hmi: would be extracted";
    QTest::newRow("two keys") << QStringList{"trusted.pub", "other.pub"} << 0 << QStringList{"other.pub", "trusted.pub"}
                              << "" << "Signed packages are required: signed with other.pub, trusted.pub.";
    const QString problem = "trusted-keys/Eng.pub is not exactly a minisign public key: no package is extracted until "
                            "it is mended";
    QTest::newRow("a damaged key beside a whole one")
        << QStringList{"trusted.pub", "Eng.pub"} << 3 << QStringList() << problem
        << "Signed packages are required, and none is taken: " + problem + ".";
}

// --check tells plant IT whether this computer requires signed packages,
// and by which key files: in the JSON's "signatures", and first in what a
// person reads.
void CommandLineTest::checkSaysWhichKeysAreTrusted()
{
    QFETCH(QStringList, keys);
    QFETCH(int, exitCode);
    QFETCH(QStringList, keyFiles);
    QFETCH(QString, problem);
    QFETCH(QString, said);
    HmiFixture fixture;
    const QString keysFolder = HmiFixture::appDir() + "/trusted-keys";
    const auto removeKeys = qScopeGuard([keysFolder] { removeTree(keysFolder); });
    for (const QString &key : keys) {
        QVERIFY(QDir().mkpath(keysFolder));
        QFile file(keysFolder + "/" + key);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QFile source(SIGNED_DIR "/" + key);
        file.write(key == "Eng.pub" ? QByteArray("\x01garbage\n") : source.open(QIODevice::ReadOnly) ? source.readAll()
                                                                                               : QByteArray());
    }
    for (const char *name : {"Signed.hmi", "Signed.hmi.minisig"})
        QVERIFY(QFile::copy(SIGNED_DIR "/" + QString(name), fixture.path(name)));

    const Ended plain = runProgram({"--line", "Line4", "--check"});
    QCOMPARE(plain.exitCode, exitCode);
    QVERIFY2(plain.out.startsWith(said.toUtf8()), plain.out.constData());
    const Ended json = runProgram({"--line", "Line4", "--check", "--json"});
    QCOMPARE(json.exitCode, exitCode);
    const QJsonObject document = QJsonDocument::fromJson(json.out).object();
    const QJsonObject signatures = document.value("signatures").toObject();
    QCOMPARE(signatures.value("required").toBool(), !keys.isEmpty());
    QCOMPARE(signatures.value("keys").toArray(), QJsonArray::fromStringList(keyFiles));
    QCOMPARE(signatures.value("problem").toString(), problem);
    QCOMPARE(signatures.value("problem").isNull(), problem.isEmpty());
    const QJsonObject checked = document.value("checked").toArray().first().toObject();
    QCOMPARE(checked.value("taken").toBool(), exitCode == 0);
    QCOMPARE(checked.value("signedBy").toString(),
             QString(keyFiles.isEmpty() ? "" : "trusted.pub: released 2026-12-14, line 4 conveyor"));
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
