#include "hmifixture.h"
#include "removetree.h"
#include "uploadversion.h"
#include "winemsiexec.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// cmake --install lays out a complete application folder; and the Windows
// Installer package that scripts/windows makes of the Windows one: what it
// installs, upgrades and removes under Wine, the rights it carries, and
// its signatures. scripts/windows runs the package's tests, with the
// Windows application folder (UPLOAD_WINDOWS_APP) and the package
// (UPLOAD_WINDOWS_MSI).
class InstallTest : public QObject
{
    Q_OBJECT

private slots:
    void installLaysOutApplicationFolder();
    void packageDescribesRightsAndSiteFiles();
    void packageInstallsUpgradesAndRemoves();
    void packageSigning_data();
    void packageSigning();
    void packageHoldsItsProgramsVersion();
    void checksumsBesideTheRelease();

private:
    static bool packageGiven();
    static QByteArray run(const QString &program, const QStringList &arguments, int *exitCode = nullptr,
                          const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    static QByteArray runWineTool(const QString &program, const QStringList &arguments, int *exitCode,
                                  const QProcessEnvironment &environment);
    static QString msiTable(const QString &package, const QString &table);
    static QString buildPackage(const QString &app, const QString &version, const QString &package,
                                const QProcessEnvironment &environment, QByteArray *output = nullptr);
    static QStringList files(const QString &folder);
    static QByteArray digest(const QString &file);
};

bool InstallTest::packageGiven()
{
    return !qEnvironmentVariableIsEmpty("UPLOAD_WINDOWS_APP") && !qEnvironmentVariableIsEmpty("UPLOAD_WINDOWS_MSI");
}

QByteArray InstallTest::run(const QString &program, const QStringList &arguments, int *exitCode,
                            const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(600000))
        qWarning("%s did not end", qPrintable(program));
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAll();
}

// Wine's own tools ended with 1 now and then on a loaded machine (one run
// of this test in some ninety here, eight runs sharing two cores), in steps
// that hold in every other run: a query of the registry runs once more,
// after Wine's session in the prefix has ended, and what it said the first
// time is printed (cmake/wine-prefix does so for its steps). What the
// package did is asked twice, never assumed: a key it did not write is
// missing both times.
QByteArray InstallTest::runWineTool(const QString &program, const QStringList &arguments, int *exitCode,
                                    const QProcessEnvironment &environment)
{
    QByteArray said = run(program, arguments, exitCode, environment);
    if (*exitCode == 0)
        return said;
    qWarning("%s %s ended with %d: %s", qPrintable(program), qPrintable(arguments.join(' ')), *exitCode,
             said.constData());
    run("wineserver", {"-w"}, nullptr, environment);
    return run(program, arguments, exitCode, environment);
}

// A table of the package as msiinfo exports it, rows one per line.
QString InstallTest::msiTable(const QString &package, const QString &table)
{
    return QString::fromUtf8(run("msiinfo", {"export", package, table})).remove('\r');
}

// Builds a package of an application folder with the build's own script.
QString InstallTest::buildPackage(const QString &app, const QString &version, const QString &package,
                                  const QProcessEnvironment &environment, QByteArray *output)
{
    int exitCode = -1;
    const QByteArray said = run("sh", {SOURCE_DIR "/scripts/windows-package", app, version, package}, &exitCode,
                                environment);
    if (output)
        *output = said;
    return exitCode == 0 ? QString() : QString::fromUtf8(said);
}

// Every file below a folder, by its path inside it.
QStringList InstallTest::files(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(QDir(folder).relativeFilePath(it.next()));
    found.sort();
    return found;
}

QByteArray InstallTest::digest(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
}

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

    for (const QString &program : {QStringLiteral("upload"), archiverPath, QStringLiteral("connect.bat")}) {
        const QFileInfo info(prefix.filePath(program));
        QVERIFY2(info.isFile(), qPrintable(program));
        QVERIFY2(info.isExecutable(), qPrintable(program));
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

// What wixl cannot say is in the package: the rights (Wine enforces none,
// so they are read back from the package here), and the site's files,
// which the package never takes away or lays over.
void InstallTest::packageDescribesRightsAndSiteFiles()
{
    if (!packageGiven())
        QSKIP("no Windows package given: scripts/windows runs this test");
    const QString package = qEnvironmentVariable("UPLOAD_WINDOWS_MSI");

    const QString rights = msiTable(package, "MsiLockPermissionsEx");
    // The program's folder: SYSTEM and the administrators change it, every
    // user reads and runs it; nothing above it is inherited.
    QVERIFY2(rights.contains("\nProgramFolderRights\tINSTALLDIR\tCreateFolder\t"
                             "D:PAI(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)\t\n"),
             qPrintable(rights));
    // The line folder: every local user (BU) may change it and what is
    // made in it (object and container inherit).
    QVERIFY2(rights.contains("\nLineFolderRights\tLINE4\tCreateFolder\t"
                             "D:PAI(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1301bf;;;BU)\t\n"),
             qPrintable(rights));
    const QString folders = msiTable(package, "CreateFolder");
    QVERIFY(folders.contains("\nINSTALLDIR\tProgramFolder\n"));
    QVERIFY(folders.contains("\nLINE4\tSampleLineFolder\n"));
    QVERIFY(folders.contains("\nTRUSTEDKEYS\tTrustedKeysFolder\n"));
    // The keys for signed packages: the program folder's rights, the
    // site's keys kept, and a folder's .pub files copied in where
    // TRUSTEDKEYSOURCE names one (MoveFile, option 0: copy).
    QVERIFY2(msiTable(package, "MoveFile").contains("\nTrustedKeys\tTrustedKeysFolder\t*.pub\t\tTRUSTEDKEYSOURCE\tTRUSTEDKEYS\t0\n"),
             qPrintable(msiTable(package, "MoveFile")));
    QVERIFY(msiTable(package, "InstallExecuteSequence").contains("\nMoveFiles\t\t3800\n"));

    // Permanent (16) and never laid over (128), 64-bit (256); the sample
    // line only on a first install.
    const QString components = msiTable(package, "Component");
    QVERIFY2(QRegularExpression("\nUploadScript\t\\{[-0-9A-F]+\\}\tINSTALLDIR\t400\t\tConnectBat\n")
                 .match(components).hasMatch(), qPrintable(components));
    // The sample line only where asked for on a first install, without a
    // component code: never kept track of, so never repaired back.
    for (const QString &line : QStringList{"TrustedKeysFolder\t\\{[-0-9A-F]+\\}\tTRUSTEDKEYS\t400\t\t\n",
                                          "SampleLineFolder\t\tLINE4\t400\tSAMPLELINE = 1 AND NOT Installed AND "
                                          "NOT WIX_UPGRADE_DETECTED\t\n",
                                          "SampleLine\t\tLINE4HMI\t400\tSAMPLELINE = 1 AND NOT Installed AND "
                                          "NOT WIX_UPGRADE_DETECTED\tConveyorHmi\n"})
        QVERIFY2(QRegularExpression("\n" + line).match(components).hasMatch(), qPrintable(line));
    // Every other component is the program's, removed with it.
    int programComponents = 0;
    for (const QString &row : components.split('\n').mid(3)) {
        const QStringList fields = row.split('\t');
        if (fields.size() < 4 || fields.at(0).startsWith("Sample") || fields.at(0) == "UploadScript"
            || fields.at(0) == "TrustedKeysFolder")
            continue;
        QVERIFY2(fields.at(3).toInt() & 256 && !(fields.at(3).toInt() & 16), qPrintable(row));
        ++programComponents;
    }
    QVERIFY(programComponents > 10);

    // One upgrade code, the same version replaced, an older one refused.
    const QString upgrade = msiTable(package, "Upgrade");
    QVERIFY2(upgrade.contains("{7177F59C-DB7A-42B4-A4B8-6E5AFD53EAF7}\t\t" UPLOAD_VERSION "\t\t513\t\tWIX_UPGRADE_DETECTED"),
             qPrintable(upgrade));
    QVERIFY2(msiTable(package, "LaunchCondition")
                 .contains("NOT WIX_DOWNGRADE_DETECTED\tA newer version of upload is already installed on this computer. "
                           "Remove it first to install this older one.\n"),
             qPrintable(msiTable(package, "LaunchCondition")));
    const QString properties = msiTable(package, "Property");
    for (const char *property : {"\nALLUSERS\t1\n", "\nARPPRODUCTICON\tupload.ico\n", "\nProductName\tupload\n",
                                 "\nProductVersion\t" UPLOAD_VERSION "\n",
                                 // The build, as the program's --version says it.
                                 "\nARPCOMMENTS\tupload " UPLOAD_VERSION_TEXT "\n"})
        QVERIFY2(properties.contains(property), property);
    // Where it was installed, for the Uninstall entry.
    QVERIFY2(msiTable(package, "CustomAction").contains("\nSetInstallLocation\t51\tARPINSTALLLOCATION\t[INSTALLDIR]\t"),
             qPrintable(msiTable(package, "CustomAction")));
    QVERIFY(msiTable(package, "Shortcut").contains("\tupload\tStartMenuEntry\t[INSTALLDIR]upload.exe\t\t"));

    // The Application event log's source: its messages in upload.exe, an
    // expandable value (#%), its three types (error, warning,
    // information); the key removed whole with the program (*).
    const QString registry = msiTable(package, "Registry");
    const QString eventKey = "SYSTEM\\CurrentControlSet\\Services\\EventLog\\Application\\upload";
    for (const QString &row : {"\t2\t" + eventKey + "\\\tEventMessageFile\t#%[INSTALLDIR]upload.exe\tEventSource\n",
                               "\t2\t" + eventKey + "\\\tTypesSupported\t#7\tEventSource\n",
                               "\nEventSourceKey\t2\t" + eventKey + "\t*\t\tEventSource\n"})
        QVERIFY2(registry.contains(row), qPrintable(registry));
    QVERIFY2(QRegularExpression("\nEventSource\t\\{[-0-9A-F]+\\}\tINSTALLDIR\t260\t\t").match(components).hasMatch(),
             qPrintable(components));
}

// Under Wine: a silent install where INSTALLDIR says, an upgrade from an
// older package that keeps the site's data, an older package refused over
// a newer one, and a removal that takes the program and keeps the data.
void InstallTest::packageInstallsUpgradesAndRemoves()
{
    if (!packageGiven())
        QSKIP("no Windows package given: scripts/windows runs this test");
    const QString app = qEnvironmentVariable("UPLOAD_WINDOWS_APP");
    const QString package = qEnvironmentVariable("UPLOAD_WINDOWS_MSI");
    QTemporaryDir work(HmiFixture::appDir() + "/package-XXXXXX");
    QVERIFY(work.isValid());

    // An older build: the same folder with another upload.exe, which the
    // upgrade must replace, that says an older version (its texts of the
    // version, in UTF-16, made one of the same length; bytes added at its
    // end would leave its resources unread).
    const QString oldApp = work.filePath("old-app");
    QVERIFY(run("cp", {"-R", app, oldApp}).isEmpty());
    const QString oldVersion = "0" + QString(UPLOAD_VERSION).mid(1);
    for (const QString &name : {QStringLiteral("upload.exe"), QStringLiteral("upload.com")}) {
        QFile oldProgram(oldApp + "/" + name);
        QVERIFY(oldProgram.open(QIODevice::ReadWrite));
        QByteArray bytes = oldProgram.readAll();
        const QString version = UPLOAD_VERSION;
        bytes.replace(QByteArray(reinterpret_cast<const char *>(version.utf16()), version.size() * 2),
                      QByteArray(reinterpret_cast<const char *>(oldVersion.utf16()), oldVersion.size() * 2));
        QVERIFY(oldProgram.seek(0));
        QCOMPARE(oldProgram.write(bytes), qint64(bytes.size()));
        oldProgram.close();
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("UPLOAD_SIGN_PKCS12");
    const QString oldPackage = work.filePath("upload-" + oldVersion + ".msi");
    const QString failure = buildPackage(oldApp, oldVersion, oldPackage, environment);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    // A Wine prefix of the test's own, so that nothing stays installed in
    // the suite's.
    const QString prefix = work.filePath("wine");
    environment.insert("WINEPREFIX", prefix);
    environment.insert("WINEDEBUG", "-all");
    int exitCode = -1;
    QByteArray said = run("sh", {SOURCE_DIR "/cmake/wine-prefix", prefix}, &exitCode, environment);
    QVERIFY2(exitCode == 0, said.constData());
    const QString installed = prefix + "/drive_c/Plant tools/upload";
    const auto msiexec = [&](const QStringList &arguments) { return wineMsiexec(prefix, arguments); };
    const auto windowsPath = [](const QString &path) { return "Z:" + QDir::toNativeSeparators(path).replace('/', '\\'); };

    // The sample line only where asked for.
    const QString bare = work.filePath("wine-bare");
    environment.insert("WINEPREFIX", bare);
    said = run("sh", {SOURCE_DIR "/cmake/wine-prefix", bare}, &exitCode, environment);
    QVERIFY2(exitCode == 0, said.constData());
    QCOMPARE(wineMsiexec(bare, {"/i", windowsPath(oldPackage)}), 0);
    QVERIFY(QFileInfo(bare + "/drive_c/Program Files/upload/upload.exe").isFile());
    QVERIFY2(!QFileInfo::exists(bare + "/drive_c/Program Files/upload/Line4"), "a sample line not asked for");
    // Removed by its product code, as plant IT does without the package.
    const QString productCode = QRegularExpression("\nProductCode\t(\\{[-0-9A-F]+\\})\n")
                                    .match(msiTable(oldPackage, "Property"))
                                    .captured(1);
    QVERIFY(!productCode.isEmpty());
    QCOMPARE(wineMsiexec(bare, {"/x", productCode}), 0);
    QVERIFY(!QFileInfo::exists(bare + "/drive_c/Program Files/upload/upload.exe"));
    run("wineserver", {"-w"}, nullptr, environment);
    environment.insert("WINEPREFIX", prefix);

    QCOMPARE(msiexec({"/i", windowsPath(oldPackage), "SAMPLELINE=1", "INSTALLDIR=C:\\Plant tools\\upload"}), 0);
    QCOMPARE(digest(installed + "/upload.exe"), digest(oldApp + "/upload.exe"));
    QVERIFY(QFileInfo(installed + "/Line4/Hmi/Conveyor.hmi").isFile());

    // The site's data: a log, a package of its own (and one of the sample
    // removed), a line of its own, its connect.bat.
    const auto write = [](const QString &path, const QByteArray &content, QIODevice::OpenMode mode) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(mode) && file.write(content) == content.size();
    };
    QVERIFY(write(installed + "/Line4/upload-log.csv", "Time,User\n2026-12-15T02:00:00,tech\n", QIODevice::WriteOnly));
    QVERIFY(write(installed + "/Line4/Hmi/Site.hmi", "the site's package", QIODevice::WriteOnly));
    QVERIFY(QFile::remove(installed + "/Line4/Hmi/Press.hmi"));
    QVERIFY(write(installed + "/Line9/Hmi/Mixer.hmi", "another line", QIODevice::WriteOnly));
    QVERIFY(write(installed + "/connect.bat", "rem the panel of this site\r\n", QIODevice::Append));
    QVERIFY(QDir(installed + "/Line4/Hmi").mkpath("Conveyor"));   // extracted, as a crashed start leaves it
    // A repair puts nothing of the sample back into a line the site made
    // its own.
    // (Wine's msiexec ends /f with 1: the repair as its properties say it)
    QCOMPARE(msiexec({"/i", windowsPath(oldPackage), "REINSTALL=ALL", "REINSTALLMODE=amus", "SAMPLELINE=1"}), 0);
    QVERIFY2(!QFileInfo::exists(installed + "/Line4/Hmi/Press.hmi"), "a repair put the sample back");
    const QStringList siteFiles = {"Line4/Hmi/Conveyor.hmi", "Line4/Hmi/Site.hmi", "Line4/upload-log.csv",
                                   "Line9/Hmi/Mixer.hmi", "connect.bat"};
    QHash<QString, QByteArray> siteDigests;
    for (const QString &file : siteFiles)
        siteDigests.insert(file, digest(installed + "/" + file));

    // The upgrade: no INSTALLDIR given, it finds the folder of the first;
    // the site's key for signed packages comes from a folder of its own,
    // as group policy hands it.
    QVERIFY(write(work.filePath("keys/site.pub"), "untrusted comment: minisign public key 1\nRWQ\n", QIODevice::WriteOnly));
    QCOMPARE(msiexec({"/i", windowsPath(package), "SAMPLELINE=1", "TRUSTEDKEYSOURCE=" + windowsPath(work.filePath("keys"))}), 0);
    QCOMPARE(digest(installed + "/trusted-keys/site.pub"), digest(work.filePath("keys/site.pub")));
    // The marker of a key source given, which names it: where the source
    // holds no key (missing, unreadable), the program refuses every
    // package on it.
    QFile marker(installed + "/trusted-keys/key-source.ini");
    QVERIFY(marker.open(QIODevice::ReadOnly));
    QVERIFY2(marker.readAll().contains(windowsPath(work.filePath("keys")).toUtf8()), "the marker names no source");
    marker.close();
    QCOMPARE(digest(installed + "/upload.exe"), digest(app + "/upload.exe"));
    // The console twin for the command line comes with it.
    QCOMPARE(digest(installed + "/upload.com"), digest(app + "/upload.com"));
    for (const QString &file : siteFiles)
        QVERIFY2(digest(installed + "/" + file) == siteDigests.value(file), qPrintable(file));
    QVERIFY2(!QFileInfo::exists(installed + "/Line4/Hmi/Press.hmi"), "the sample laid over the site's line again");
    QVERIFY(QFileInfo(installed + "/Line4/Hmi/Conveyor").isDir());
    const QByteArray uninstallKey = runWineTool(
        "wine", {"reg", "query", "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall", "/s"}, &exitCode,
        environment);
    QVERIFY2(exitCode == 0, uninstallKey.constData());
    QCOMPARE(uninstallKey.count("DisplayName    REG_SZ    upload\r\n"), 1);
    QVERIFY2(uninstallKey.contains("DisplayVersion    REG_SZ    " UPLOAD_VERSION "\r\n"), uninstallKey.constData());
    QVERIFY2(uninstallKey.contains("Publisher    REG_SZ    "), uninstallKey.constData());
    QVERIFY2(uninstallKey.contains("InstallLocation    REG_SZ    C:\\Plant tools\\upload\\\r\n"), uninstallKey.constData());
    // The entry's comments name the build the installed program says.
    QByteArray version = run("wine", {"C:\\Plant tools\\upload\\upload.com", "--version"}, &exitCode, environment);
    QVERIFY2(exitCode == 0, version.constData());
    version = version.trimmed();
    QVERIFY2(version.startsWith("upload " UPLOAD_VERSION " (build "), version.constData());
    QVERIFY2(uninstallKey.contains("Comments    REG_SZ    " + version + "\r\n"), uninstallKey.constData());
    // The event source, with the installed program as its message file.
    const QStringList eventSource{"reg", "query", "HKLM\\SYSTEM\\CurrentControlSet\\Services\\EventLog\\Application\\upload"};
    const QByteArray source = runWineTool("wine", eventSource, &exitCode, environment);
    QVERIFY2(exitCode == 0, source.constData());
    QVERIFY2(source.contains("EventMessageFile    REG_EXPAND_SZ    C:\\Plant tools\\upload\\upload.exe\r\n"),
             source.constData());
    QVERIFY2(source.contains("TypesSupported    REG_DWORD    0x7\r\n"), source.constData());

    // The older package over the newer one is refused: Windows Installer
    // ends with 1603, which Wine hands on cut to its lowest byte (67).
    const int refused = msiexec({"/i", windowsPath(oldPackage)});
    QVERIFY2(refused == 1603 || refused == (1603 & 0xff), qPrintable(QString::number(refused)));
    QCOMPARE(digest(installed + "/upload.exe"), digest(app + "/upload.exe"));

    // The removal takes the program's files and keeps the site's.
    QCOMPARE(msiexec({"/x", windowsPath(package)}), 0);
    QStringList left = files(installed);
    // The keys, and the marker of the source they came from, are the
    // site's: trust that a site turned on stays on.
    QCOMPARE(left, siteFiles + QStringList({"trusted-keys/key-source.ini", "trusted-keys/site.pub"}));
    for (const QString &file : siteFiles)
        QVERIFY2(digest(installed + "/" + file) == siteDigests.value(file), qPrintable(file));
    QVERIFY(QFileInfo(installed + "/Line4/Hmi/Conveyor").isDir());
    // The event source goes with the program.
    const QByteArray gone = run("wine", eventSource, &exitCode, environment);
    QVERIFY2(exitCode != 0, gone.constData());
    run("wineserver", {"-w"}, nullptr, environment);
}

void InstallTest::packageSigning_data()
{
    QTest::addColumn<bool>("certificate");
    QTest::newRow("with a certificate") << true;
    QTest::newRow("without one") << false;
}

// Given a certificate, the build signs upload.exe, upload.com, 7z.exe and
// the package, and no password shows in what it says; without one, nothing
// is signed, and the build says so.
void InstallTest::packageSigning()
{
    QFETCH(bool, certificate);
    if (!packageGiven())
        QSKIP("no Windows application folder given: scripts/windows runs this test");
    QTemporaryDir work(HmiFixture::appDir() + "/signing-XXXXXX");
    QVERIFY(work.isValid());
    const QString app = work.filePath("app");
    QVERIFY(run("cp", {"-R", qEnvironmentVariable("UPLOAD_WINDOWS_APP"), app}).isEmpty());
    // Copies of the programs as unsigned as the build makes them.
    const QStringList programs = {"upload.exe", "upload.com", archiverPath};
    for (const QString &program : programs)
        run("osslsigncode", {"remove-signature", "-in", app + "/" + program, "-out", app + "/" + program + ".unsigned"});
    for (const QString &program : programs) {
        if (QFile::exists(app + "/" + program + ".unsigned")) {
            QVERIFY(QFile::remove(app + "/" + program));
            QVERIFY(QFile::rename(app + "/" + program + ".unsigned", app + "/" + program));
        }
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("UPLOAD_SIGN_PKCS12");
    environment.remove("UPLOAD_SIGN_PASSWORD_FILE");
    environment.remove("UPLOAD_SIGN_TIMESTAMP_URL");
    const QByteArray password = "a throwaway password 7Qx";
    const QString certificateFile = work.filePath("cert.pem");
    if (certificate) {
        // A throwaway self-signed code-signing certificate.
        int exitCode = -1;
        const QByteArray made = run("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                                                "-subj", "/CN=upload test signer", "-keyout", work.filePath("key.pem"),
                                                "-out", certificateFile, "-addext", "extendedKeyUsage=codeSigning"},
                                    &exitCode);
        QVERIFY2(exitCode == 0, made.constData());
        QFile passwordFile(work.filePath("password"));
        QVERIFY(passwordFile.open(QIODevice::WriteOnly));
        passwordFile.write(password + "\n");
        passwordFile.close();
        const QByteArray packed = run("openssl", {"pkcs12", "-export", "-inkey", work.filePath("key.pem"), "-in",
                                                  certificateFile, "-out", work.filePath("signer.p12"), "-passout",
                                                  "file:" + work.filePath("password")},
                                      &exitCode);
        QVERIFY2(exitCode == 0, packed.constData());
        environment.insert("UPLOAD_SIGN_PKCS12", work.filePath("signer.p12"));
        environment.insert("UPLOAD_SIGN_PASSWORD_FILE", work.filePath("password"));
    }
    const QString package = work.filePath("upload.msi");
    QByteArray said;
    const QString failure = buildPackage(app, UPLOAD_VERSION, package, environment, &said);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY2(!said.contains(password), said.constData());
    QCOMPARE(said.contains("windows-package: no code-signing certificate given (UPLOAD_SIGN_PKCS12): nothing is signed\n"),
             !certificate);

    for (const QString &file : QStringList{app + "/" + programs.at(0), app + "/" + programs.at(1),
                                           app + "/" + programs.at(2), package}) {
        int exitCode = -1;
        const QStringList trusted = certificate ? QStringList{"-CAfile", certificateFile} : QStringList();
        const QByteArray verified = run("osslsigncode", QStringList{"verify"} + trusted + QStringList{"-in", file},
                                        &exitCode);
        if (certificate) {
            QVERIFY2(exitCode == 0 && verified.contains("Signature verification: ok"), verified.constData());
            QVERIFY2(verified.contains("upload test signer"), verified.constData());
        } else {
            QVERIFY2(exitCode != 0 && verified.contains("Unable to extract existing signature"), verified.constData());
        }
    }
}

// A package is made only of the version its program says: a package
// named 1.4.1 of a 1.4.0 build would install a program whose --version and
// log say otherwise.
void InstallTest::packageHoldsItsProgramsVersion()
{
    if (!packageGiven())
        QSKIP("no Windows application folder given: scripts/windows runs this test");
    QTemporaryDir work(HmiFixture::appDir() + "/version-XXXXXX");
    QVERIFY(work.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("UPLOAD_SIGN_PKCS12");
    const QString package = work.filePath("upload-9.9.9.msi");
    const QString failure = buildPackage(qEnvironmentVariable("UPLOAD_WINDOWS_APP"), "9.9.9", package, environment);
    QVERIFY2(failure.contains("windows-package: upload.exe in ") && failure.contains(" is version " UPLOAD_VERSION_TEXT
                                                                                     ", not 9.9.9: build 9.9.9"),
             qPrintable(failure));
    QVERIFY(!QFileInfo::exists(package));
}

// The build hands on SHA256SUMS beside the zip and the package, which
// sha256sum checks.
void InstallTest::checksumsBesideTheRelease()
{
    if (!packageGiven())
        QSKIP("no Windows package given: scripts/windows runs this test");
    const QString folder = QFileInfo(qEnvironmentVariable("UPLOAD_WINDOWS_MSI")).path();
    QProcess check;
    check.setWorkingDirectory(folder);
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start("sha256sum", {"-c", "SHA256SUMS"});
    QVERIFY(check.waitForFinished(60000));
    const QByteArray said = check.readAll();
    QVERIFY2(check.exitCode() == 0, said.constData());
    QCOMPARE(said, "upload-" UPLOAD_VERSION ".msi: OK\nupload-windows.zip: OK\n");
}

QTEST_GUILESS_MAIN(InstallTest)
#include "tst_install.moc"
