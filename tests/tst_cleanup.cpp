#include "hmifixture.h"
#include "messageboxrecorder.h"
#include "removetree.h"
#include "windowprobe.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

// Makes a file that nobody, root included, may delete, for as long as the
// guard lives: on Linux the immutable flag, on Windows a handle that
// shares no deletion, as another program holding the file open has.
class Undeletable
{
public:
    explicit Undeletable(const QString &path)
        : path(path)
    {
        if (path.isEmpty())
            return;
#ifdef Q_OS_WIN
        handle = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                             GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        made = handle != INVALID_HANDLE_VALUE;
#else
        made = QProcess::execute("chattr", {"+i", path}) == 0;
#endif
    }
    ~Undeletable()
    {
        if (!made)
            return;
#ifdef Q_OS_WIN
        CloseHandle(handle);
#else
        QProcess::execute("chattr", {"-i", path});
#endif
    }
    bool made = false;

private:
    QString path;
#ifdef Q_OS_WIN
    HANDLE handle = INVALID_HANDLE_VALUE;
#endif
};

// A symbolic link, or on Windows also a junction.
bool isLink(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() || info.isJunction();
}

const char *const noUndeletableFile = "this file system cannot make a file undeletable";

} // namespace

class CleanupTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void removesEveryFolderAndKeepsTheRest();
    void linksInsideAreRemovedNotFollowed();
    void folderThatCannotBeRemoved();
    void twoFailingFoldersGiveTwoBoxes();
    void missingHmiFolderClosesQuietly();
    void nothingThereCountsAsRemoved();
    void exitCodeIsZeroAfterClose_data();
    void exitCodeIsZeroAfterClose();
    void wholeRunLeavesHmiFolderAsItWas();
    void testRemovalsRefuseUnexpectedPaths_data();
    void testRemovalsRefuseUnexpectedPaths();

private:
    void start();
    void pressClose();

    HmiFixture *fixture = nullptr;
    MessageBoxRecorder *recorder = nullptr;
    Window *window = nullptr;
};

void CleanupTest::init()
{
    fixture = new HmiFixture;
    recorder = new MessageBoxRecorder;
}

void CleanupTest::cleanup()
{
    delete window;
    window = nullptr;
    delete recorder;
    delete fixture;
}

void CleanupTest::start()
{
    window = startWindow(*fixture);
    recorder->clear();
}

void CleanupTest::pressClose()
{
    QTest::mouseClick(WindowProbe::closeButton(*window), Qt::LeftButton);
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
    fixture->removeAppFile("Korvanta/bins/Compressor/7Zip/7z.exe");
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

void CleanupTest::folderThatCannotBeRemoved()
{
    fixture->addProject("Alpha");
    fixture->addFile("Alpha/sub/x.txt", "x");
    fixture->addFile("Alpha/a.txt", "x");
    const QString locked = fixture->addFile("Alpha/locked.txt", "x");
    fixture->addFile("Alpha/z.txt", "x");
    fixture->addProject("Beta");
    fixture->addFile("Beta/deep/er/file.txt", "x");
    Undeletable guard(locked);
    if (!guard.made)
        QSKIP(noUndeletableFile);

    start();
    pressClose();

    const QList<ShownBox> messages = recorder->messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QStringLiteral("Error"));
    QCOMPARE(messages.first().text, QStringLiteral("Can't delete temporary files"));
    QCOMPARE(messages.first().icon, QMessageBox::Information);
    QCOMPARE(messages.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // Folders first, then files in name order; the removal stopped at the locked file.
    QCOMPARE(HmiFixture::entries(fixture->hmiPath()),
             (QStringList{"Alpha", "Alpha/locked.txt", "Alpha/manifest.xml", "Alpha/z.txt"}));
    QVERIFY(!window->isVisible());
}

void CleanupTest::twoFailingFoldersGiveTwoBoxes()
{
    const QString first = fixture->addFile("One/locked", "x");
    const QString second = fixture->addFile("Two/locked", "x");
    fixture->addFile("Three/free", "x");
    Undeletable firstGuard(first);
    Undeletable secondGuard(second);
    if (!firstGuard.made || !secondGuard.made)
        QSKIP(noUndeletableFile);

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
    QVERIFY(WindowProbe::removeFolder(fixture->path("Vanished")));
    fixture->addFile("Present/inner/file", "x");
    QVERIFY(WindowProbe::removeFolder(fixture->path("Present")));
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
    Undeletable guard(withFailure ? locked : QString());
    if (withFailure && !guard.made)
        QSKIP(noUndeletableFile);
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
