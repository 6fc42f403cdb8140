#include "fileholder.h"
#include "folderremoval.h"
#include "hmifixture.h"
#include "otheruser.h"
#include "packagestaging.h"
#include "messageboxrecorder.h"
#include "removetree.h"
#include "windowprobe.h"
#include "windowsession.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A symbolic link, or on Windows also a junction.
bool isLink(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() || info.isJunction();
}

// What the system says of a file that another program holds.
QStringList heldReasons()
{
#ifdef Q_OS_WIN
    // Wine's own words for the same error come second.
    return {QStringLiteral("The process cannot access the file because it is being used by another process."),
            QStringLiteral("Sharing violation.")};
#else
    // The immutable flag that stands in for a hold.
    return {QStringLiteral("Operation not permitted")};
#endif
}

// Marks a file or folder read-only as Windows programs do, with the
// read-only attribute; on Linux takes away every write permission.
bool markReadOnly(const QString &path)
{
#ifdef Q_OS_WIN
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const DWORD attributes = GetFileAttributesW(native.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES
           && SetFileAttributesW(native.c_str(), attributes | FILE_ATTRIBUTE_READONLY);
#else
    const mode_t mode = QFileInfo(path).isDir() ? 0555 : 0444;
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
#endif
}

#ifdef Q_OS_WIN
bool isReadOnly(const QString &path)
{
    const DWORD attributes = GetFileAttributesW(QDir::toNativeSeparators(path).toStdWString().c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}
#endif

// A project whose folders and files are all read-only, packed with the
// real 7-Zip as the package of a Windows checkout is.
bool makeReadOnlyPackage(const QString &package)
{
    QTemporaryDir staging;
    const QString project = staging.filePath("Panel");
    const QStringList files{"manifest.xml", "bin/panel.bin", "images/a.png", "images/deep/b.png"};
    for (const QString &file : files) {
        const QString path = project + "/" + file;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        out.write(file == "manifest.xml" ? HmiFixture::minimalManifest() : QByteArray("data"));
    }
    for (const QString &entry : QStringList{"bin", "images/deep", "images"} + files) {
        if (!markReadOnly(project + "/" + entry))
            return false;
    }
    const bool made = makePackage(package, staging.path(), {"Panel"});
    // The staging folder's own clean-up takes only writable entries on Linux.
    QProcess::execute("chmod", {"-R", "u+w", project});
    return made;
}

const char *const cannotHold = "the stand-in cannot hold a file here (on Linux that needs root and a file system with immutable files)";

} // namespace

class CleanupTest : public QObject, private WindowSession
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void removesEveryFolderAndKeepsTheRest();
    void stagingFolderMadeAfterTheStart();
    void linksInsideAreRemovedNotFollowed();
    void namesThatAreNotUtf8AreRemoved();
    void folderThatCannotBeRemoved();
    void readOnlyEntriesAreRemoved_data();
    void readOnlyEntriesAreRemoved();
    void readOnlyProbe();
    void passingHoldIsWaitedFor_data();
    void passingHoldIsWaitedFor();
    void heldDeepInsideIsTriedOnce();
    void twoFailingFoldersGiveTwoBoxes();
    void missingHmiFolderClosesQuietly();
    void nothingThereCountsAsRemoved();
    void exitCodeIsZeroAfterClose_data();
    void exitCodeIsZeroAfterClose();
    void wholeRunLeavesHmiFolderAsItWas();
    void testRemovalsRefuseUnexpectedPaths_data();
    void testRemovalsRefuseUnexpectedPaths();

};

void CleanupTest::init()
{
    setUpSession();
}

void CleanupTest::cleanup()
{
    tearDownSession();
}

void CleanupTest::removesEveryFolderAndKeepsTheRest()
{
    fixture->addProject("Panel");
    fixture->addFile("Panel/a/b/c/d/e/deep.txt", "x");
    fixture->addFile("Panel/.hidden", "x");
    fixture->addFile("Panel/.cache/state", "x");
    fixture->addFolder("Panel/empty");
#ifndef Q_OS_WIN
    QCOMPARE(::mkfifo(QFile::encodeName(fixture->path("Panel/pipe")).constData(), 0600), 0);
#endif
    fixture->addFile("NoManifest/readme.txt", "x");
    fixture->addFile("panel.hmi", "package");
    fixture->addFile("notes.txt", "x");
    fixture->addFile(".keep/kept.txt", "x");
    const QString elsewhere = fixture->linePath() + "/elsewhere";
    QDir().mkpath(elsewhere + "/inner");
    fixture->addSymLink(elsewhere, "Linked");
    fixture->addSymLink(fixture->path("notes.txt"), "notes-link.txt");
    fixture->removeAppFile(archiverPath);
    // Links in the HMI folder are kept, where the system could make them.
    QStringList kept{".keep", ".keep/kept.txt", "notes.txt", "panel.hmi"};
    for (const char *link : {"Linked", "notes-link.txt"}) {
        if (isLink(fixture->path(link)))
            kept << link;
    }
    kept.sort();

    start();
    pressClose();

    QCOMPARE(HmiFixture::entries(fixture->hmiPath()), kept);
    QVERIFY(QFileInfo::exists(elsewhere + "/inner"));
    QVERIFY(recorder->messages().isEmpty());

    const QList<ShownBox> boxes = recorder->boxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Select HMI"));
    QCOMPARE(boxes.first().text, QStringLiteral("Wait while we clean up temporary files."));
    QCOMPARE(boxes.first().buttons, QMessageBox::StandardButtons(QMessageBox::NoButton));
    QCOMPARE(boxes.first().icon, QMessageBox::NoIcon);
    QVERIFY(boxes.first().hiddenAgain);
    // How many folders are left, from the two at the start to none.
    QCOMPARE(boxes.first().progress.value(0), QStringLiteral("2 folders left to remove."));
    QCOMPARE(boxes.first().progress.constLast(), QStringLiteral("0 folders left to remove."));
    QVERIFY(!window->isVisible());
}

// A staging folder that appears after the start (another start's, killed
// part-way; one whose removal failed) is hidden and may hold a whole
// package's space: Close removes it too, and keeps the other hidden
// folders.
void CleanupTest::stagingFolderMadeAfterTheStart()
{
    fixture->addProject("Panel");
    fixture->addFile(".keep/kept.txt", "x");
    start();
    const QString staging = PackageStaging::prefix() + "4242-1";
    fixture->addFile(staging + "/0/Panel/bin/panel.bin", QByteArray(100000, 'b'));

    pressClose();

    QCOMPARE(HmiFixture::entries(fixture->hmiPath()), (QStringList{".keep", ".keep/kept.txt"}));
    QVERIFY(recorder->messages().isEmpty());
    QVERIFY(!window->isVisible());
}

void CleanupTest::linksInsideAreRemovedNotFollowed()
{
    QTemporaryDir elsewhere;
    QDir().mkpath(elsewhere.filePath("folder/sub"));
    QFile file(elsewhere.filePath("folder/sub/data.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();

    fixture->addProject("Panel");
    fixture->addSymLink(elsewhere.filePath("folder"), "Panel/to-folder");
    fixture->addSymLink(elsewhere.filePath("folder/sub/data.txt"), "Panel/nested/to-file");
    fixture->addSymLink(elsewhere.filePath("nothing"), "Panel/dangling");
    fixture->addSymLink(fixture->path("Panel"), "Panel/to-itself");
    if (!isLink(fixture->path("Panel/to-folder")))
        QSKIP("this system cannot make a link to a folder here (Wine 8 makes no junctions)");

    start();
    pressClose();

    QVERIFY(!QFileInfo::exists(fixture->path("Panel")));
    QVERIFY(!QFileInfo(fixture->path("Panel")).isSymLink());
    QCOMPARE(HmiFixture::entries(elsewhere.path()),
             (QStringList{"folder", "folder/sub", "folder/sub/data.txt"}));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep me"));
    QVERIFY(recorder->messages().isEmpty());
}

// Names that are not UTF-8, which no name of Qt's holds (another user's,
// or what an earlier program placed), go with their project at Close,
// however deep and however long its paths.
void CleanupTest::namesThatAreNotUtf8AreRemoved()
{
#ifdef Q_OS_WIN
    QSKIP("Windows names are UTF-16, which the program's names hold whole");
#else
    fixture->addProject("Panel");
    const QString panel = fixture->path("Panel");
    const QByteArray cp932 = "\x83\x65\x83\x58\x83\x67";
    QVERIFY(addNamedInBytes(panel, cp932 + ".bin", false, "x"));
    QVERIFY(addNamedInBytes(panel, cp932, true));
    QVERIFY(addNamedInBytes(panel, cp932 + "/" + cp932 + "\xff", false, "x"));
    // Deeper than a path of 4,096 bytes reaches.
    QByteArray deep = cp932;
    for (int i = 0; i < 30; ++i) {
        deep += "/" + QByteArray(200, 'd');
        QVERIFY(addNamedInBytes(panel, deep, true));
    }
    QVERIFY(addNamedInBytes(panel, deep + "/f\xfe", false, "x"));
    fixture->addProject("Other");
    start();
    pressClose();

    QVERIFY2(recorder->messages().isEmpty(), qPrintable(recorder->messages().value(0).details));
    QCOMPARE(entriesInBytes(fixture->hmiPath()), QList<QByteArray>());
    QVERIFY(!window->isVisible());
#endif
}

void CleanupTest::folderThatCannotBeRemoved()
{
    fixture->addProject("Alpha");
    fixture->addFile("Alpha/sub/x.txt", "x");
    fixture->addFile("Alpha/a.txt", "x");
    const QString locked = fixture->addFile("Alpha/locked.txt", "x");
    fixture->addFile("Alpha/z.txt", "x");
    fixture->addProject("Beta");
    fixture->addFile("Beta/deep/er/file.txt", "x");
    FileHolder holder(*fixture, locked);
    if (!holder.held)
        QSKIP(cannotHold);

    start();
    pressClose();

    const QList<ShownBox> messages = recorder->messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QStringLiteral("Error"));
    QCOMPARE(messages.first().text, QStringLiteral("Can't delete temporary files"));
    QCOMPARE(messages.first().icon, QMessageBox::Information);
    QCOMPARE(messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The file that stayed and the system's reason: tried again for a
    // second, it was still held.
    const QString stayed = QString("Not removed: %1\nReason: ").arg(QDir::toNativeSeparators(locked));
    QVERIFY2(messages.first().details.startsWith(stayed)
                 && heldReasons().contains(messages.first().details.mid(stayed.size())),
             qPrintable(messages.first().details));
    // Folders first, then files in name order; the removal stopped at the locked file.
    QCOMPARE(HmiFixture::entries(fixture->hmiPath()),
             (QStringList{"Alpha", "Alpha/locked.txt", "Alpha/manifest.xml", "Alpha/z.txt"}));
    QVERIFY(!window->isVisible());
}

void CleanupTest::readOnlyEntriesAreRemoved_data()
{
    // The HMI folder itself read-only as well: what is made writable lies
    // inside a project folder, never the HMI folder (Linux).
    QTest::addColumn<bool>("hmiFolderReadOnly");
    QTest::newRow("the project's entries") << false;
#ifndef Q_OS_WIN
    QTest::newRow("the HMI folder too") << true;
#endif
}

// A package whose files and folders are read-only, as a Windows checkout
// leaves them, is extracted, listed and removed whole at Close. On Linux
// root may remove anything, so there the program runs as another user
// (nobody), in a process of its own (readOnlyProbe).
void CleanupTest::readOnlyEntriesAreRemoved()
{
    QFETCH(bool, hmiFolderReadOnly);
#ifdef Q_OS_WIN
    Q_UNUSED(hmiFolderReadOnly);
    QVERIFY(makeReadOnlyPackage(fixture->path("panel.hmi")));
    start();
    QCOMPARE(tableRows(WindowProbe::projectTable(*window)), (QList<QStringList>{{"Panel"}}));
    // 7-Zip keeps the attribute, on files and on folders. Wine 8 keeps
    // none on folders (attrib +r on a folder does nothing there), so under
    // Wine only the files show the case.
    QVERIFY(isReadOnly(fixture->path("Panel/bin/panel.bin")));
    QTemporaryDir probe;
    const bool foldersKeepIt = markReadOnly(probe.path()) && isReadOnly(probe.path());
    SetFileAttributesW(QDir::toNativeSeparators(probe.path()).toStdWString().c_str(), FILE_ATTRIBUTE_NORMAL);
    if (foldersKeepIt)
        QVERIFY(isReadOnly(fixture->path("Panel/images/deep")));
    else
        qInfo("this system keeps no read-only attribute on folders (Wine)");
    pressClose();
    QCOMPARE(HmiFixture::entries(fixture->hmiPath()), QStringList{"panel.hmi"});
    QVERIFY(recorder->messages().isEmpty());
#else
    if (!canRunAsAnotherUser())
        QSKIP("needs root, to start the program as another user");
    QTemporaryDir line(QDir::tempPath() + "/upload-readonly-XXXXXX");
    QVERIFY(line.isValid());
    const QString hmi = line.filePath("Hmi");
    QVERIFY(QDir().mkpath(hmi));
    // Extracted here: the other user may not reach the build's archiver
    // (a clone in a folder of root's own).
    QVERIFY(makeReadOnlyPackage(line.filePath("panel.hmi")));
    QProcess archiver;
    archiver.start(HmiFixture::appDir() + "/" + archiverPath,
                   {"x", "-y", line.filePath("panel.hmi"), "-o" + hmi});
    QVERIFY(archiver.waitForFinished(60000) && archiver.exitCode() == 0);
    QVERIFY(::chmod(QFile::encodeName(line.path()).constData(), 0755) == 0);
    QCOMPARE(QProcess::execute("chown", {"-R", "65534:65534", hmi}), 0);
    const QString report = line.filePath("report.txt");
    QFile(report).open(QIODevice::WriteOnly);
    QVERIFY(::chmod(QFile::encodeName(report).constData(), 0666) == 0);

    QByteArray said;
    QMap<QString, QString> environment{{"UPLOAD_TEST_READONLY_LINE", hmi}, {"UPLOAD_TEST_READONLY_REPORT", report}};
    if (hmiFolderReadOnly)
        environment.insert("UPLOAD_TEST_READONLY_HMI", "1");
    QVERIFY2(runTestAsAnotherUser("readOnlyProbe", environment, line.path(), &said), said.constData());

    QFile result(report);
    QVERIFY(result.open(QIODevice::ReadOnly));
    // With the HMI folder read-only, the project's folder cannot go, and
    // the HMI folder stays as it was; the lock stays with it.
    QCOMPARE(QString::fromUtf8(result.readAll()),
             hmiFolderReadOnly ? QString("listed: Panel\nread-only: bin, images, images/deep\nboxes: 1\n"
                                         "left: Panel, upload.lock\nHMI folder: 555\n")
                               : QString("listed: Panel\nread-only: bin, images, images/deep\nboxes: 0\nleft: \n"
                                         "HMI folder: 755\n"));
    QProcess::execute("chmod", {"-R", "u+w", hmi});
#endif
}

// Started by readOnlyEntriesAreRemoved as another user: starts on its line
// with the extracted project, makes its folders read-only (7-Zip on Linux
// does not keep a folder's mode), presses Close, and writes what it saw.
void CleanupTest::readOnlyProbe()
{
    const QString hmi = qEnvironmentVariable("UPLOAD_TEST_READONLY_LINE");
    if (hmi.isEmpty())
        QSKIP("readOnlyEntriesAreRemoved starts this as another user");
    window = new Window;
    window->setHmiPath(hmi);
    QString seen = "listed: " + tableRows(WindowProbe::projectTable(*window)).value(0).value(0) + "\n";
    QStringList readOnly;
    for (const QString &folder : QStringList{"bin", "images", "images/deep"}) {
        const QString path = hmi + "/Panel/" + folder;
        markReadOnly(path);
        // Whether this user is now really refused inside it.
        if (!QFileInfo(path).isWritable())
            readOnly.append(folder);
    }
    seen += "read-only: " + readOnly.join(", ") + "\n";
    if (qEnvironmentVariableIsSet("UPLOAD_TEST_READONLY_HMI"))
        markReadOnly(hmi);
    pressClose();
    seen += QString("boxes: %1\n").arg(recorder->messages().size());
    seen += "left: " + HmiFixture::entries(hmi).join(", ") + "\n";
#ifndef Q_OS_WIN
    struct stat info;
    if (::stat(QFile::encodeName(hmi).constData(), &info) == 0)
        seen += QString("HMI folder: %1\n").arg(info.st_mode & 0777, 3, 8);
#endif
    QFile report(qEnvironmentVariable("UPLOAD_TEST_READONLY_REPORT"));
    QVERIFY(report.open(QIODevice::WriteOnly | QIODevice::Truncate));
    report.write(seen.toUtf8());
}

void CleanupTest::passingHoldIsWaitedFor_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<bool>("readOnly");

    QTest::newRow("the binary") << "Panel/bin/panel.bin" << false;
    QTest::newRow("the manifest, read-only too") << "Panel/manifest.xml" << true;
}

// Another program holds a project's file for half a second from the moment
// Close starts, as a virus scanner or a tool that has just ended do: the
// removal waits for it, and nothing is reported.
void CleanupTest::passingHoldIsWaitedFor()
{
    QFETCH(QString, held);
    QFETCH(bool, readOnly);
    fixture->addProject("Panel");
    fixture->addFile("Panel/bin/panel.bin", "binary");
    fixture->addFile("Panel/images/a.png", "x");
    fixture->addProject("Other");
    if (readOnly)
        QVERIFY(markReadOnly(fixture->path(held)));
    start();

    FileHolder holder(*fixture, fixture->path(held), 500);
    if (!holder.held)
        QSKIP(cannotHold);
    pressClose();

    QVERIFY(recorder->messages().isEmpty());
    QCOMPARE(HmiFixture::entries(fixture->hmiPath()), QStringList());
    QVERIFY(!window->isVisible());
}

// A file held for the whole of Close deep inside a project is tried again
// for a second, once: the folders above it are not tried again for it,
// which would take a second more for each of them.
void CleanupTest::heldDeepInsideIsTriedOnce()
{
    fixture->addProject("Panel");
    const QString deep = fixture->addFile("Panel/a/b/c/d/e/f/g/h/held.bin", "x");
    FileHolder holder(*fixture, deep);
    if (!holder.held)
        QSKIP(cannotHold);
    start();

    QElapsedTimer close;
    close.start();
    pressClose();
    const qint64 took = close.elapsed();

    QCOMPARE(recorder->messages().size(), 1);
    QVERIFY2(recorder->messages().first().details.contains(QDir::toNativeSeparators(deep)),
             qPrintable(recorder->messages().first().details));
    // One second of waits for the file; nine more for its folders would
    // take ten.
    QVERIFY2(took < 5000, qPrintable(QString("Close took %1 ms").arg(took)));
}

void CleanupTest::twoFailingFoldersGiveTwoBoxes()
{
    const QString first = fixture->addFile("One/locked", "x");
    const QString second = fixture->addFile("Two/locked", "x");
    fixture->addFile("Three/free", "x");
    FileHolder firstHolder(*fixture, first);
    FileHolder secondHolder(*fixture, second);
    if (!firstHolder.held || !secondHolder.held)
        QSKIP(cannotHold);

    start();
    pressClose();
    QCOMPARE(recorder->messages().size(), 2);
    QVERIFY(!QFileInfo::exists(fixture->path("Three")));
    QVERIFY(!window->isVisible());
}

void CleanupTest::missingHmiFolderClosesQuietly()
{
    QVERIFY(removeTree(fixture->hmiPath()));
    start();
    pressClose();
    QVERIFY(recorder->messages().isEmpty());
    QCOMPARE(recorder->waitingBoxes().size(), 1);
    QVERIFY(!window->isVisible());
}

void CleanupTest::nothingThereCountsAsRemoved()
{
    // As for a folder that vanished between the listing and its removal.
    QVERIFY(FolderRemoval::remove(fixture->path("Vanished")).succeeded());
    fixture->addFile("Present/inner/file", "x");
    QVERIFY(FolderRemoval::remove(fixture->path("Present")).succeeded());
    QVERIFY(!QFileInfo::exists(fixture->path("Present")));
    QVERIFY(recorder->boxes().isEmpty());
}

void CleanupTest::exitCodeIsZeroAfterClose_data()
{
    QTest::addColumn<bool>("withFailure");
    QTest::newRow("clean") << false;
    QTest::newRow("after a failure box") << true;
}

void CleanupTest::exitCodeIsZeroAfterClose()
{
    QFETCH(bool, withFailure);
    fixture->addProject("Panel");
    const QString locked = fixture->addFile("Locked/file", "x");
    FileHolder holder(*fixture, withFailure ? locked : QString());
    if (withFailure && !holder.held)
        QSKIP(cannotHold);
    if (!withFailure)
        removeTree(fixture->path("Locked"));

    start();
    QTimer::singleShot(0, WindowProbe::closeButton(*window), &QPushButton::click);
    QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(recorder->messages().size(), withFailure ? 1 : 0);
    QVERIFY(!QFileInfo::exists(fixture->path("Panel")));
}

void CleanupTest::wholeRunLeavesHmiFolderAsItWas()
{
    QTemporaryDir staging;
    for (const char *project : {"Press", "Conveyor"}) {
        const QString folder = staging.filePath(project);
        QDir().mkpath(folder + "/bin/.hidden");
        QDir().mkpath(folder + "/images");
        QFile manifest(folder + "/manifest.xml");
        QVERIFY(manifest.open(QIODevice::WriteOnly));
        manifest.write(HmiFixture::minimalManifest());
        manifest.close();
        QFile binary(folder + "/bin/panel.bin");
        QVERIFY(binary.open(QIODevice::WriteOnly));
        binary.write("binary");
    }
    QVERIFY(makePackage(fixture->path("press.hmi"), staging.path(), {"Press"}));
    QVERIFY(makePackage(fixture->path("Conveyor.hmi"), staging.path(), {"Conveyor"}));
    fixture->addFile("readme.txt", "x");
    const QStringList before = HmiFixture::entries(fixture->hmiPath());

    window = new Window;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->setArgumentName(fixture->line());
    window->setHmiPath(fixture->hmiPath());
    QCOMPARE(tableRows(WindowProbe::projectTable(*window)), (QList<QStringList>{{"Conveyor"}, {"Press"}}));
    QVERIFY(QFileInfo::exists(fixture->path("Press/bin/panel.bin")));

    pressClose();
    QCOMPARE(HmiFixture::entries(fixture->hmiPath()), before);
    QVERIFY(recorder->messages().isEmpty());
}

// The tests' own clean-up never reaches beyond their folders.
void CleanupTest::testRemovalsRefuseUnexpectedPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("removed");

    QTest::newRow("empty") << QString() << false;
    QTest::newRow("current folder") << "." << false;
    QTest::newRow("relative") << "Line4" << false;
    QTest::newRow("application folder itself") << HmiFixture::appDir() << false;
    QTest::newRow("leading out with ..") << HmiFixture::appDir() + "/Line4/../../" << false;
    QTest::newRow("temporary folder itself") << QDir::tempPath() << false;
    QTest::newRow("link to a folder elsewhere") << "@link" << false;
    QTest::newRow("folder inside") << HmiFixture::appDir() + "/Line4/Hmi/Panel" << true;
}

void CleanupTest::testRemovalsRefuseUnexpectedPaths()
{
    QFETCH(QString, path);
    QFETCH(bool, removed);
    fixture->addProject("Panel");
    QTemporaryDir elsewhere(QDir::homePath() + "/upload-test-XXXXXX");
    QVERIFY(elsewhere.isValid());
    QDir().mkpath(elsewhere.filePath("inner"));
    if (path == "@link") {
        path = fixture->addSymLink(elsewhere.path(), "Panel/link");
        if (!QFileInfo(path).isSymLink())
            QSKIP("no symbolic links here");
    }
    const QStringList appBefore = HmiFixture::entries(HmiFixture::appDir());

    if (!removed)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^removeTree: refused"));
    QCOMPARE(removeTree(path), removed);
    if (removed) {
        QVERIFY(!QFileInfo::exists(path));
    } else {
        QCOMPARE(HmiFixture::entries(HmiFixture::appDir()), appBefore);
        QVERIFY(QFileInfo::exists(elsewhere.filePath("inner")));
    }
}

QTEST_MAIN(CleanupTest)
#include "tst_cleanup.moc"
