#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// cmake --install lays out a complete application folder.
class InstallTest : public QObject
{
    Q_OBJECT

private slots:
    void installLaysOutApplicationFolder();
};

void InstallTest::installLaysOutApplicationFolder()
{
#ifdef Q_OS_WIN
    QSKIP("cmake --install runs on the build machine: scripts/windows installs the Windows folder, "
          "and the end-to-end run under Wine starts the program from there");
#endif
    QTemporaryDir prefix;
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(CMAKE_COMMAND, {"--install", BUILD_DIR, "--prefix", prefix.path()});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());

    for (const char *program : {"upload", "Korvanta/bins/Compressor/7Zip/7z.exe", "connect.bat"}) {
        const QFileInfo info(prefix.filePath(program));
        QVERIFY2(info.isFile(), program);
        QVERIFY2(info.isExecutable(), program);
    }
    for (const char *package : {"Line4/Hmi/Conveyor.hmi", "Line4/Hmi/Press.hmi"})
        QVERIFY2(QFileInfo(prefix.filePath(package)).size() > 0, package);
    QVERIFY(QFileInfo::exists(prefix.filePath("share/icons/hicolor/scalable/apps/upload.svg")));

    QFile desktop(prefix.filePath("share/applications/upload.desktop"));
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    const QByteArray entry = desktop.readAll();
    QVERIFY(entry.startsWith("[Desktop Entry]"));
    QVERIFY(entry.contains("\nExec=\"" + QFile::encodeName(prefix.path()) + "/upload\" Line4\n"));
    QVERIFY(entry.contains("\nIcon=" + QFile::encodeName(prefix.path())
                           + "/share/icons/hicolor/scalable/apps/upload.svg\n"));
}

QTEST_GUILESS_MAIN(InstallTest)
#include "tst_install.moc"
