#include "hmifixture.h"
#include "linechooser.h"
#include "linefolders.h"
#include "linelock.h"
#include "messageboxrecorder.h"
#include "otheruser.h"
#include "removetree.h"
#include "windowprobe.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QLockFile>
#include <QScreen>
#include <QtTest>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// Starts the real executable, copied into an application folder of the
// test's own, and watches what it hands to the archiver at start-up; and
// one program at a time on a line.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void hmiFolderFromCommandLine_data();
    void hmiFolderFromCommandLine();
    void nameOfALine_data();
    void nameOfALine();
    void linesOffered_data();
    void linesOffered();
    void chosenLine();
    void namesShownAsTheyAre_data();
    void namesShownAsTheyAre();
    void longNameStaysOnTheScreen();
    void secondProgramOnTheLineIsRefused();
    void lockOfAKilledProgramDoesNotBlock();
    void lineWithoutHmiFolderIsNotLocked();
    void hmiFolderThatIsALinkIsRefused_data();
    void hmiFolderThatIsALinkIsRefused();
    void lockLeftByAnotherUser_data();
    void lockLeftByAnotherUser();
    void lockProbe();
    void leftoverOfAnotherUsersStartKeepsTheLine();
    void somethingElseInTheLocksPlace();
};

void StartupTest::hmiFolderFromCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("folder"); // what follows "<application folder>/"

    QTest::newRow("line") << QStringList{"Line4"} << "Line4/Hmi";
    QTest::newRow("line in a plant") << QStringList{"Plant/Line4"} << "Plant/Line4/Hmi";
    QTest::newRow("trailing separator") << QStringList{"Line4/"} << "Line4//Hmi";
    QTest::newRow("blanks") << QStringList{"Line 4"} << "Line 4/Hmi";
    QTest::newRow("non-ASCII") << QStringList{"L\u00ednea-\u00e9\u4e2d"} << "L\u00ednea-\u00e9\u4e2d/Hmi";
    QTest::newRow("toolkit options removed") << QStringList{"-style", "fusion", "Line4"} << "Line4/Hmi";
    // Options ask for the command line; after "--" a name is a line's.
    QTest::newRow("a line that begins with -") << QStringList{"--", "-Line4"} << "-Line4/Hmi";
    QTest::newRow("second argument ignored") << QStringList{"Line4", "Line5"} << "Line4/Hmi";
}

void StartupTest::hmiFolderFromCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, folder);

    QTemporaryDir appDir(HmiFixture::appDir() + "/app-XXXXXX");
    QVERIFY(appDir.isValid());
    const QString program = appDir.filePath("upload");
    QVERIFY(QFile::copy(UPLOAD_EXECUTABLE, program));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const QString record = appDir.filePath("record.txt");
    const QString archiver = appDir.filePath(archiverPath);
    writeStandIn(archiver, recordingSteps(record));

    const QString hmiPath = appDir.path() + "/" + folder;
    QVERIFY(QDir().mkpath(hmiPath));
    QFile package(hmiPath + "/p.hmi");
    QVERIFY(package.open(QIODevice::WriteOnly));
    package.close();

    QProcess upload;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LC_ALL", "C.UTF-8");
    upload.setProcessEnvironment(environment);
    upload.start(program, arguments);
    QVERIFY(upload.waitForStarted());
    // The package is listed first, then extracted.
    QTRY_COMPARE_WITH_TIMEOUT(recordedRuns(record).size(), 2, 20000);
    upload.kill();
    upload.waitForFinished();

    const QStringList run = recordedRuns(record).at(1);
    QCOMPARE(run.size(), 6);
#ifdef Q_OS_WIN
    QCOMPARE(run.at(2), hmiPath + "/p.hmi");
    QCOMPARE(run.at(3), "-o" + QDir::toNativeSeparators(hmiPath + "/" + stagingFolder));
#else
    // Handed over through the program's holds, which give the folder's
    // path as the system has it.
    QCOMPARE(run.at(2), QDir::cleanPath(hmiPath + "/p.hmi"));
    QCOMPARE(run.at(3), "-o" + QDir::cleanPath(hmiPath) + "/" + stagingFolder);
#endif
    QCOMPARE(run.at(4), QStringLiteral("-bsp1"));
    QCOMPARE(run.at(5), QStringLiteral("-spd"));
}

void StartupTest::nameOfALine_data()
{
    // Folders made under the application folder, the name the program is
    // started with, and whether it names a line there.
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("line");

    QTest::newRow("line") << QStringList{"Line4/Hmi"} << "Line4" << true;
    QTest::newRow("trailing separator") << QStringList{"Line4/Hmi"} << "Line4/" << true;
    QTest::newRow("line in a plant") << QStringList{"Plant/Line4/Hmi"} << "Plant/Line4" << true;
    QTest::newRow("misspelled") << QStringList{"Line4/Hmi"} << "Lnie4" << false;
    QTest::newRow("empty, with an HMI folder beside the program") << QStringList{"Hmi"} << "" << false;
    QTest::newRow("folder without an HMI folder") << QStringList{"Docs"} << "Docs" << false;
    QTest::newRow("out of the application folder") << QStringList() << "../.." << false;
    QTest::newRow("the application folder itself") << QStringList{"Hmi"} << "." << false;
}

void StartupTest::nameOfALine()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, name);
    QFETCH(bool, line);
    // The test's own application folder: lines lie beside the program.
    QStringList made;
    for (const QString &folder : folders) {
        const QString top = folder.section('/', 0, 0);
        QVERIFY2(!QFileInfo::exists(HmiFixture::appDir() + "/" + top), qPrintable(top));
        QVERIFY(QDir(HmiFixture::appDir()).mkpath(folder));
        made.append(HmiFixture::appDir() + "/" + top);
    }
    const bool named = LineFolders(name).isLine();
    for (const QString &folder : made)
        QVERIFY(removeTree(folder));
    QCOMPARE(named, line);
}

void StartupTest::linesOffered_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withLines");
    QTest::addColumn<QString>("text"); // %1: the folder lines are looked in

    const QString choose = "Choose the production line to work on:";
    const QString none = "No line lies beside the program. Lines are looked for in %1: each line is a folder "
                         "there that holds an Hmi folder with the line's packages.";
    QTest::newRow("no name") << "" << true << choose;
    QTest::newRow("misspelled") << "Lnie4" << true
                                << "No line named \"Lnie4\" lies beside the program.\n\n" + choose;
    QTest::newRow("no name, no line") << "" << false << none;
    QTest::newRow("out of the folder, no line") << "../.." << false
                                                << "No line named \"../..\" lies beside the program.\n\n" + none;
}

// The lines offered are exactly the folders beside the program that hold
// an HMI folder, by name; with none, the dialog says where they are looked
// for and offers nothing to open.
void StartupTest::linesOffered()
{
    QFETCH(QString, name);
    QFETCH(bool, withLines);
    QFETCH(QString, text);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QDir dir(folder.path());
    QVERIFY(dir.mkpath("Docs"));                 // no HMI folder
    QVERIFY(dir.mkpath("Plant/Line6/Hmi"));      // a line, but not beside the program
    QFile hmiFile(dir.filePath("Notes/Hmi"));    // an Hmi that is a file
    QVERIFY(dir.mkpath("Notes") && hmiFile.open(QIODevice::WriteOnly));
    hmiFile.close();
    if (withLines) {
        for (const QString &line : QStringList{"line 7", "Line4", "Line \u00e9\u4e2d", "Line5"})
            QVERIFY(dir.mkpath(line + "/Hmi"));
    }

    const QStringList before = HmiFixture::entries(folder.path());

    LineChooser chooser(name, folder.path());
    QCOMPARE(chooser.windowTitle(), QStringLiteral("Select line"));
    QCOMPARE(chooser.messageLabel()->text(), text.replace("%1", QDir::toNativeSeparators(folder.path())));
    QStringList offered;
    for (int row = 0; row < chooser.lineList()->count(); ++row)
        offered.append(chooser.lineList()->item(row)->text());
    QDialogButtonBox *buttons = chooser.buttonBox();
    if (withLines) {
        QCOMPARE(offered, (QStringList{"line 7", "Line \u00e9\u4e2d", "Line4", "Line5"}));
        QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    } else {
        QVERIFY(offered.isEmpty());
        QCOMPARE(buttons->standardButtons(), QDialogButtonBox::StandardButtons(QDialogButtonBox::Close));
    }
    // Whatever it shows, the dialog leaves the folder as it was.
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    QTest::keyClick(&chooser, Qt::Key_Escape);
    QCOMPARE(chooser.result(), int(QDialog::Rejected));
    QCOMPARE(HmiFixture::entries(folder.path()), before);
}

void StartupTest::namesShownAsTheyAre_data()
{
    QTest::addColumn<QString>("line");  // a folder beside the program, with its Hmi
    QTest::addColumn<QString>("shown"); // in the list
    QTest::newRow("a right-to-left override") << "live-rtl\u202Egnp.exe" << "live-rtl<U+202E>gnp.exe";
#ifndef Q_OS_WIN
    // Windows names hold no line break.
    QTest::newRow("a line break") << "two\nrows" << "two\u240Arows";
#endif
}

// A line's name may come from anyone who can make a folder: what "Select
// line" offers, and the path at the top of the window, show it as it is;
// the line chosen is the folder's own name.
void StartupTest::namesShownAsTheyAre()
{
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath(line + "/Hmi"));
    LineChooser chooser(QString(), folder.path());
    QCOMPARE(chooser.lineList()->count(), 1);
    QCOMPARE(chooser.lineList()->item(0)->text(), shown);
    chooser.lineList()->setCurrentRow(0);
    QCOMPARE(chooser.line(), line);

    Window window;
    window.setHmiPath(folder.path() + "/" + line + "/Hmi");
    QCOMPARE(WindowProbe::folderLabel(window)->text(),
             QDir::toNativeSeparators(folder.path() + "/") + shown + QDir::toNativeSeparators("/Hmi"));
}

// A misspelled name of 300 characters: the dialog stays within the screen,
// the name shortened in its middle and whole in a tooltip.
void StartupTest::longNameStaysOnTheScreen()
{
    const QString name = "L" + QString(298, 'n') + "e";
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath("Line4/Hmi"));
    LineChooser chooser(name, folder.path());
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    const QRect screen = chooser.screen()->availableGeometry();
    QVERIFY2(chooser.frameGeometry().width() <= screen.width(),
             qPrintable(QString("%1 wide on a screen %2 wide").arg(chooser.frameGeometry().width()).arg(screen.width())));
    QVERIFY2(chooser.messageLabel()->text().startsWith("No line named \"L" + QString(29, 'n') + "\u2026"),
             qPrintable(chooser.messageLabel()->text()));
    QCOMPARE(chooser.messageLabel()->toolTip(), name);
    chooser.reject();
}

// A line is chosen with the keyboard or a double-click, and Open or Return
// hands over that line.
void StartupTest::chosenLine()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString &line : QStringList{"Line4", "Line5", "Line6"})
        QVERIFY(QDir(folder.path()).mkpath(line + "/Hmi"));

    LineChooser byKeys("", folder.path());
    byKeys.show();
    QVERIFY(QTest::qWaitForWindowExposed(&byKeys));
    QCOMPARE(byKeys.line(), QStringLiteral("Line4"));
    QTest::keyClick(byKeys.lineList(), Qt::Key_Down);
    QTest::keyClick(byKeys.lineList(), Qt::Key_Return);
    QCOMPARE(byKeys.result(), int(QDialog::Accepted));
    QCOMPARE(byKeys.line(), QStringLiteral("Line5"));

    LineChooser byClicks("Line", folder.path());
    byClicks.show();
    QVERIFY(QTest::qWaitForWindowExposed(&byClicks));
    QListWidget *list = byClicks.lineList();
    const QPoint third = list->visualItemRect(list->item(2)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, third);
    QCOMPARE(byClicks.line(), QStringLiteral("Line6"));
    QTest::mouseClick(byClicks.buttonBox()->button(QDialogButtonBox::Open), Qt::LeftButton);
    QCOMPARE(byClicks.result(), int(QDialog::Accepted));
    QCOMPARE(byClicks.line(), QStringLiteral("Line6"));
}

void StartupTest::secondProgramOnTheLineIsRefused()
{
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    fixture.installStandIn(archiverPath, recordingSteps(record));
    fixture.addFile("panel.hmi", "package");
    fixture.addProject("Panel");
    MessageBoxRecorder recorder;
    Window *first = startWindow(fixture);
    const QList<QStringList> runsOfFirst = recordedRuns(record);
    QCOMPARE(runsOfFirst.size(), 2);
    QVERIFY(recorder.messages().isEmpty());
    const QStringList before = HmiFixture::entries(fixture.hmiPath());

    recorder.clear();
    Window *second = startWindow(fixture);
    // One box, and nothing extracted, listed or removed.
    QCOMPARE(recorder.boxes().size(), 1);
    const ShownBox box = recorder.boxes().first();
    QCOMPARE(box.title, QStringLiteral("Select HMI"));
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.text, "The line " + QDir::toNativeSeparators(fixture.hmiPath())
                           + " is already open in another window of this program.\n\n"
                             "Close that window first, then start the program again.");
    QCOMPARE(recordedRuns(record), runsOfFirst);
    QCOMPARE(WindowProbe::projectTable(*second)->rowCount(), 0);
    QVERIFY(!second->isVisible());
    // The program ends with an error as soon as its event loop runs.
    QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QApplication::exec(), 1);
    QMetaObject::invokeMethod(second, "closeApplication");
    QCOMPARE(HmiFixture::entries(fixture.hmiPath()), before);
    delete second;

    // The first window goes on as before, and its Close frees the line.
    QCOMPARE(tableRows(WindowProbe::projectTable(*first)), QList<QStringList>{{"Panel"}});
    QTest::mouseClick(WindowProbe::closeButton(*first), Qt::LeftButton);
    QVERIFY(!QFileInfo::exists(fixture.path("Panel")));
    delete first;
    recorder.clear();
    Window *third = startWindow(fixture);
    QVERIFY(recorder.messages().isEmpty());
    delete third;
}

void StartupTest::lockOfAKilledProgramDoesNotBlock()
{
    // The real program takes the line, then is killed where it stands.
    QTemporaryDir appDir(HmiFixture::appDir() + "/app-XXXXXX");
    QVERIFY(appDir.isValid());
    const QString program = appDir.filePath(QFileInfo(UPLOAD_EXECUTABLE).fileName());
    QVERIFY(QFile::copy(UPLOAD_EXECUTABLE, program));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString record = appDir.filePath("record.txt");
    writeStandIn(appDir.filePath(archiverPath), recordingSteps(record));
    const QString hmiPath = appDir.filePath("Line4/Hmi");
    QVERIFY(QDir().mkpath(hmiPath + "/Panel"));
    QFile(hmiPath + "/Panel/manifest.xml").open(QIODevice::WriteOnly);
    QFile(hmiPath + "/panel.hmi").open(QIODevice::WriteOnly);

    QProcess upload;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    upload.setProcessEnvironment(environment);
    upload.start(program, {"Line4"});
    QVERIFY(upload.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(recordedRuns(record).size(), 2, 20000);
    QVERIFY(QFileInfo::exists(hmiPath + "/upload.lock"));
    upload.kill();
    QVERIFY(upload.waitForFinished());
    QVERIFY(QFileInfo::exists(hmiPath + "/upload.lock"));
    QVERIFY(QFile::remove(hmiPath + "/panel.hmi"));

    // The next program on the line finds the lock stale and takes over.
    MessageBoxRecorder recorder;
    Window window;
    window.setArgumentName("Line4");
    window.setHmiPath(hmiPath);
    QVERIFY2(recorder.messages().isEmpty(), qPrintable(recorder.messages().value(0).text));
    QCOMPARE(tableRows(WindowProbe::projectTable(window)), QList<QStringList>{{"Panel"}});
}

void StartupTest::lineWithoutHmiFolderIsNotLocked()
{
    MessageBoxRecorder recorder;
    const QString hmiPath = HmiFixture::appDir() + "/NoSuchLine/Hmi";
    Window first;
    first.setHmiPath(hmiPath);
    Window second;
    second.setHmiPath(hmiPath);
    QVERIFY(recorder.boxes().size() == 2); // the two waiting boxes, nothing else
    QVERIFY(recorder.messages().isEmpty());
    QVERIFY(!QFileInfo::exists(HmiFixture::appDir() + "/NoSuchLine"));
}

void StartupTest::hmiFolderThatIsALinkIsRefused_data()
{
    QTest::addColumn<bool>("targetThere"); // the folder the link names exists
    QTest::newRow("a link to a folder") << true;
    QTest::newRow("a link to a folder that is not there (a share offline)") << false;
}

// A link in the HMI folder's place (a share mounted by a link) is refused
// at start-up, saying where it leads, and nothing is read or extracted
// through it.
void StartupTest::hmiFolderThatIsALinkIsRefused()
{
#ifdef Q_OS_WIN
    QSKIP("Wine makes no links of folders");
#else
    QFETCH(bool, targetThere);
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    fixture.installStandIn(archiverPath, recordingSteps(record));
    fixture.addFile("panel.hmi", "package");
    const QString elsewhere = fixture.linePath() + "/Elsewhere";
    QVERIFY(QDir().rename(fixture.hmiPath(), elsewhere));
    if (!targetThere)
        QVERIFY(removeTree(elsewhere));
    QVERIFY(QFile::link(elsewhere, fixture.hmiPath()));

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());
    QCOMPARE(recorder.messages().size(), 1);
    QCOMPARE(recorder.messages().first().text,
             QString("The line %1 cannot be opened.\n\n%1 is a link to %2; a line's HMI folder must be a folder of its "
                     "own.")
                 .arg(fixture.hmiPath(), elsewhere));
    QVERIFY(!QFile::exists(record));
    if (targetThere)
        QCOMPARE(HmiFixture::entries(elsewhere), QStringList{"panel.hmi"});
    QVERIFY(QFileInfo(fixture.hmiPath()).isSymLink());
#endif
}

void StartupTest::lockLeftByAnotherUser_data()
{
    QTest::addColumn<QString>("holder");      // the program the lock names: ended, running, elsewhere
    QTest::addColumn<bool>("folderWritable"); // by every user, as a line's HMI folder is
    QTest::addColumn<bool>("beingTakenOver"); // another program holds the guard of its removal
    QTest::addColumn<bool>("newLock");        // a program that starts writes its lock between the two reads
    QTest::addColumn<QString>("told");        // the box, or empty when the line was taken over

    const QString openElsewhere = "The line %1 is already open in another window of this program.";
    QTest::newRow("taken over") << "ended" << true << false << false << QString();
    QTest::newRow("cannot be removed, and told so")
        << "ended" << false << false << false
        << "The line %1 cannot be opened.\n\nThe lock file %1/upload.lock was left by a program that has ended "
           "(process %2 on %3), and it could not be taken over: ";
    // The other program will hold the line: this one leaves the lock alone.
    QTest::newRow("another program is taking it over now") << "ended" << true << true << false << openElsewhere;
    // Its process answers, but refuses this user's signal: it runs.
    QTest::newRow("its program runs, as another user") << "running" << true << false << false << openElsewhere;
    // Whether a program of another computer runs cannot be told from here.
    QTest::newRow("its program is on another computer") << "elsewhere" << true << false << false << openElsewhere;
    // Read again once the guard is held: the new program's lock stays.
    QTest::newRow("a new program's lock, written after it was read")
        << "ended" << true << false << true << openElsewhere;
}

// User 12345's program was killed and left its lock; the program starts as
// another user (nobody), in a process of its own (lockProbe).
void StartupTest::lockLeftByAnotherUser()
{
#ifdef Q_OS_WIN
    QSKIP("users and file owners are set up the Linux way here");
#else
    QFETCH(QString, holder);
    QFETCH(bool, folderWritable);
    QFETCH(bool, beingTakenOver);
    QFETCH(bool, newLock);
    QFETCH(QString, told);
    if (!canRunAsAnotherUser())
        QSKIP("needs root, to start the program as a second user");
    QTemporaryDir line(QDir::tempPath() + "/upload-lock-XXXXXX");
    QVERIFY(line.isValid());
    const QString hmi = line.filePath("Hmi");
    QVERIFY(QDir().mkpath(hmi));
    QFile::setPermissions(line.path(), QFileDevice::Permissions(0x7755));
    QFile::setPermissions(hmi, folderWritable ? QFileDevice::Permissions(0x7777) : QFileDevice::Permissions(0x7755));

    // A process that has ended, or one of user 12345 that runs, and the
    // lock its program left.
    QProcess program;
    if (holder == "running")
        program.start("setpriv", {"--reuid=12345", "--regid=12345", "--clear-groups", "sleep", "60"});
    else
        program.start("true", QStringList());
    QVERIFY(program.waitForStarted());
    const qint64 pid = program.processId();
    if (holder != "running")
        QVERIFY(program.waitForFinished());
    const QString host = holder == "elsewhere" ? QString("another-computer") : QSysInfo::machineHostName();
    QFile lock(hmi + "/upload.lock");
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + "\nupload\n" + host.toUtf8() + "\n");
    lock.close();
    QVERIFY(::chown(QFile::encodeName(lock.fileName()).constData(), 12345, 12345) == 0);
    QVERIFY(::chmod(QFile::encodeName(lock.fileName()).constData(), 0644) == 0);
    QLockFile guard(lock.fileName() + ".rmlock");
    if (beingTakenOver)
        QVERIFY(guard.tryLock(0));

    const QString report = line.filePath("report.txt");
    QFile(report).open(QIODevice::WriteOnly);
    QVERIFY(::chmod(QFile::encodeName(report).constData(), 0666) == 0);
    QByteArray said;
    // The new program: this test's own process, which runs.
    QMap<QString, QString> environment{{"UPLOAD_TEST_LOCK_LINE", hmi}, {"UPLOAD_TEST_LOCK_REPORT", report}};
    const QByteArray newLockText = QByteArray::number(QCoreApplication::applicationPid()) + "\nupload\n"
                                   + QSysInfo::machineHostName().toUtf8() + "\n";
    if (newLock)
        environment.insert("UPLOAD_TEST_LOCK_NEW", QString::fromUtf8(newLockText));
    QVERIFY2(runTestAsAnotherUser("lockProbe", environment, line.path(), &said), said.constData());

    QFile result(report);
    QVERIFY(result.open(QIODevice::ReadOnly));
    const QString seen = QString::fromUtf8(result.readAll());
    if (told.isEmpty()) {
        QCOMPARE(seen, QString("held\n"));
    } else {
        QString expected = told.arg(QDir::toNativeSeparators(hmi));
        if (expected.contains("%2"))
            expected = expected.arg(pid).arg(host);
        QVERIFY2(seen.startsWith("not held\n" + expected), qPrintable(seen));
        if (newLock) {
            QVERIFY(lock.open(QIODevice::ReadOnly));
            QCOMPARE(lock.readAll(), newLockText);
        } else {
            QVERIFY(QFileInfo(lock.fileName()).ownerId() == 12345);
        }
    }
    program.kill();
    program.waitForFinished();
#endif
}

// Started by lockLeftByAnotherUser as another user: starts on its line and
// writes whether it holds the line, and the boxes it showed.
void StartupTest::lockProbe()
{
    const QString hmi = qEnvironmentVariable("UPLOAD_TEST_LOCK_LINE");
    if (hmi.isEmpty())
        QSKIP("lockLeftByAnotherUser starts this as a second user");
    // A program that starts while this one takes the line over: it finds
    // no lock once this one's read is done, and writes its own.
    const QByteArray newLock = qEnvironmentVariable("UPLOAD_TEST_LOCK_NEW").toUtf8();
    if (!newLock.isEmpty()) {
        LineLock::setTakeOverPause([&] {
            QFile::remove(hmi + "/upload.lock");
            QFile written(hmi + "/upload.lock");
            if (written.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                written.write(newLock);
        });
    }
    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(hmi);
    LineLock::setTakeOverPause(nullptr);
    QFile lock(hmi + "/upload.lock");
    const bool held = lock.open(QIODevice::ReadOnly)
                      && lock.readLine().trimmed().toLongLong() == QCoreApplication::applicationPid();
    QFile report(qEnvironmentVariable("UPLOAD_TEST_LOCK_REPORT"));
    QVERIFY(report.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QString seen = held ? "held\n" : "not held\n";
    for (const ShownBox &box : recorder.messages())
        seen += box.text + "\n";
    report.write(seen.toUtf8());
}

// A killed start of user 12345 left a program running on the line (an
// upload script still delivering), which holds the line's claim (a shared
// lock on the HMI folder). The program starts as another user (nobody,
// in lockProbe), who can neither end that program nor see it: it waits
// for it a while, then refuses the line, and ends nothing.
void StartupTest::leftoverOfAnotherUsersStartKeepsTheLine()
{
#ifdef Q_OS_WIN
    QSKIP("Windows ends every program of a start with it: none is left to hold the line");
#else
    if (!canRunAsAnotherUser())
        QSKIP("needs root, to start the program as a second user");
    QTemporaryDir line(QDir::tempPath() + "/upload-claim-XXXXXX");
    QVERIFY(line.isValid());
    const QString hmi = line.filePath("Hmi");
    QVERIFY(QDir().mkpath(hmi));
    QFile::setPermissions(line.path(), QFileDevice::Permissions(0x7755));
    QFile::setPermissions(hmi, QFileDevice::Permissions(0x7777));
    QProcess leftover;
    leftover.start("setpriv",
                   {"--reuid=12345", "--regid=12345", "--clear-groups", "flock", "--shared", hmi, "sleep", "120"});
    QVERIFY(leftover.waitForStarted());
    // Once it holds the claim, the folder cannot be locked alone.
    const int folder = ::open(QFile::encodeName(hmi).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(folder >= 0);
    const auto claimed = [folder] {
        if (::flock(folder, LOCK_EX | LOCK_NB) != 0)
            return true;
        ::flock(folder, LOCK_UN);
        return false;
    };
    QTRY_VERIFY(claimed());
    ::close(folder);

    const QString report = line.filePath("report.txt");
    QFile(report).open(QIODevice::WriteOnly);
    QVERIFY(::chmod(QFile::encodeName(report).constData(), 0666) == 0);
    QByteArray said;
    QVERIFY2(runTestAsAnotherUser("lockProbe", {{"UPLOAD_TEST_LOCK_LINE", hmi}, {"UPLOAD_TEST_LOCK_REPORT", report}},
                                  line.path(), &said),
             said.constData());

    QFile result(report);
    QVERIFY(result.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(result.readAll()),
             QString("not held\nThe line %1 cannot be opened.\n\nA program that an earlier start of this program on "
                     "the line left running still works there (a process of another user), and it cannot be ended "
                     "from here. Start the program again once it has ended.\n")
                 .arg(hmi));
    QCOMPARE(leftover.state(), QProcess::Running);
    QVERIFY(!QFileInfo::exists(hmi + "/upload.lock"));
    leftover.kill();
    leftover.waitForFinished();
#endif
}

void StartupTest::somethingElseInTheLocksPlace()
{
    // A folder named like the lock: no program holds the line, and the box
    // says what is in the way instead of another window.
    HmiFixture fixture;
    const QString record = fixture.linePath() + "/record.txt";
    fixture.installStandIn(archiverPath, recordingSteps(record));
    fixture.addFile("panel.hmi", "package");
    fixture.addFolder("upload.lock");

    MessageBoxRecorder recorder;
    Window window;
    window.setHmiPath(fixture.hmiPath());
    QCOMPARE(recorder.messages().size(), 1);
    QCOMPARE(recorder.messages().first().text,
             QString("The line %1 cannot be opened.\n\n%2 is in the place of this program's lock file, and it is "
                     "not a file that this program writes. Remove it, then start the program again.")
                 .arg(QDir::toNativeSeparators(fixture.hmiPath()),
                      QDir::toNativeSeparators(fixture.path("upload.lock"))));
    QVERIFY(!QFile::exists(record));
    QVERIFY(QFileInfo(fixture.path("upload.lock")).isDir());
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
