#include "csvreader.h"
#include "historydialog.h"
#include "historymodel.h"
#include "hmifixture.h"
#include "messageboxrecorder.h"
#include "otheruser.h"
#include "packagesignature.h"
#include "removetree.h"
#include "window.h"
#include "windowprobe.h"
#include "windowsession.h"

#include <QLabel>
#include <QTableView>
#include <QtTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

// Packages signed with minisign itself (made by the build, tests/CMakeLists.txt):
// where the computer trusts a key, only a package with a signature that a
// trusted key verifies is extracted, and Upload sends only projects of such
// packages; without a trusted key nothing changes.
class SignaturesTest : public QObject, private WindowSession
{
    Q_OBJECT

private slots:
    void init() { setUpSession(); }
    void cleanup();

    void packagesAsSigned_data();
    void packagesAsSigned();
    void signedByShownAndRecorded();
    void projectNotFromASignedPackage();
    void controlCharactersOfATrustedCommentShownVisibly();
    void damagedKeyFile_data();
    void damagedKeyFile();
    void packageReplacedAfterItsCheck_data();
    void packageReplacedAfterItsCheck();
    void trustFailsClosed_data();
    void trustFailsClosed();
    void emptyKeysFolderChecksNothing();
    void unreadableKeysFolderFailsClosed();
    void keysProbe();
    void hmiFolderSwappedWhileSevenZipOpensIt_data();
    void hmiFolderSwappedWhileSevenZipOpensIt();

private:
    static QByteArray signedFile(const QString &name);
    static QString keyIdOf(const QString &publicKey);
    void trust(const QStringList &keys);
    static bool makeUnsignedLookalike(const QString &package);
    QString keysFolder() const { return HmiFixture::appDir() + "/trusted-keys"; }
};

void SignaturesTest::cleanup()
{
    // A link in the keys folder's place goes, not what it points to.
    if (QFileInfo(keysFolder()).isSymLink())
        QFile::remove(keysFolder());
    removeTree(keysFolder());
    tearDownSession();
}

QByteArray SignaturesTest::signedFile(const QString &name)
{
    QFile file(QStringLiteral(SIGNED_DIR) + "/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// As minisign writes it in the key file's first line.
QString SignaturesTest::keyIdOf(const QString &publicKey)
{
    return QString::fromLatin1(signedFile(publicKey).split('\n').value(0).split(' ').last().trimmed());
}

// A package with the signed one's project, manifest, names and sizes,
// but another binary, that nobody signed.
bool SignaturesTest::makeUnsignedLookalike(const QString &package)
{
    QTemporaryDir staging;
    if (!QDir(staging.path()).mkpath("Signed/bin"))
        return false;
    const QByteArray binary = signedFile("Signed/bin/conveyor.bin");
    for (const auto &file : {qMakePair(QString("manifest.xml"), signedFile("Signed/manifest.xml")),
                             qMakePair(QString("bin/conveyor.bin"),
                                       QByteArray("not what was signed").leftJustified(binary.size(), ' '))}) {
        QFile written(staging.filePath("Signed/" + file.first));
        if (!written.open(QIODevice::WriteOnly) || written.write(file.second) != file.second.size())
            return false;
    }
    return makePackage(package, staging.path(), {"Signed"});
}

void SignaturesTest::trust(const QStringList &keys)
{
    QDir().mkpath(keysFolder());
    for (const QString &key : keys) {
        QFile file(keysFolder() + "/" + key);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(signedFile(key));
    }
}

void SignaturesTest::packagesAsSigned_data()
{
    QTest::addColumn<QString>("signature"); // what lies beside the package as Signed.hmi.minisig
    QTest::addColumn<QString>("change");    // made to the package after it was signed
    QTest::addColumn<bool>("trusted");      // the computer trusts trusted.pub
    QTest::addColumn<QString>("reason");    // why it is not extracted; empty: extracted

    QTest::newRow("signed with a trusted key") << "Signed.hmi.minisig" << "" << true << "";
    QTest::newRow("signed, with CRLF line ends") << "crlf" << "" << true << "";
    QTest::newRow("signed the old way (-l)")
        << "legacy.minisig" << "" << true
        << "it is signed the old way, which needs the whole package in memory: sign it again without -l";
    QTest::newRow("one byte changed") << "Signed.hmi.minisig" << "byte" << true
                                      << "the signature does not match the package";
    QTest::newRow("another package's signature") << "Signed.hmi.minisig" << "other package" << true
                                                 << "the signature does not match the package";
    QTest::newRow("its trusted comment changed") << "comment" << "" << true
                                                 << "the signature's trusted comment was changed";
    QTest::newRow("not signed") << "" << "" << true << "not signed";
    QTest::newRow("signed with a key this computer does not trust")
        << "untrusted.minisig" << "" << true << "signed by a key this computer does not trust (key id %1)";
    QTest::newRow("a signature file that is no signature") << "garbage" << "" << true
                                                           << "its signature file is no minisign signature";
    // Without a trusted key, nothing is checked.
    QTest::newRow("not signed, no key trusted") << "" << "" << false << "";
    QTest::newRow("signed with a key not trusted, no key trusted") << "untrusted.minisig" << "" << false << "";
}

void SignaturesTest::packagesAsSigned()
{
    QFETCH(QString, signature);
    QFETCH(QString, change);
    QFETCH(bool, trusted);
    QFETCH(QString, reason);
    if (trusted)
        trust({"trusted.pub"});
    QByteArray package = signedFile("Signed.hmi");
    QVERIFY(!package.isEmpty());
    if (change == "byte")
        package[package.size() / 2] = char(package.at(package.size() / 2) ^ 1);
    if (change == "other package") {
        QTemporaryDir staging;
        QVERIFY(QDir(staging.path()).mkpath("Signed"));
        QFile manifest(staging.filePath("Signed/manifest.xml"));
        QVERIFY(manifest.open(QIODevice::WriteOnly));
        manifest.write(HmiFixture::minimalManifest());
        manifest.close();
        QVERIFY(makePackage(fixture->path("Signed.hmi"), staging.path(), {"Signed"}));
    } else {
        fixture->addFile("Signed.hmi", package);
    }
    QByteArray minisig;
    if (signature == "crlf") {
        minisig = signedFile("Signed.hmi.minisig").replace("\n", "\r\n");
    } else if (signature == "comment") {
        minisig = signedFile("Signed.hmi.minisig").replace("line 4 conveyor", "line 5 conveyor");
    } else if (signature == "garbage") {
        minisig = "untrusted comment: this is no signature\nRWQ=\n";
    } else if (!signature.isEmpty()) {
        minisig = signedFile(signature);
        QVERIFY(!minisig.isEmpty());
    }
    if (!signature.isEmpty())
        fixture->addFile("Signed.hmi.minisig", minisig);
    // The start-up's boxes are what this is about.
    window = startWindow(*fixture);

    QVERIFY(QFileInfo::exists(fixture->path("Signed.hmi")));
    // A signature is never taken for a package, nor removed.
    QCOMPARE(QFileInfo::exists(fixture->path("Signed.hmi.minisig")), !signature.isEmpty());
    if (reason.isEmpty()) {
        QVERIFY2(recorder->messages().isEmpty(), qPrintable(recorder->messages().value(0).text));
        QCOMPARE(tableRows(WindowProbe::projectTable(*window)), QList<QStringList>{{"Signed"}});
        return;
    }
    QCOMPARE(recorder->messages().size(), 1);
    QCOMPARE(recorder->messages().first().text,
             "These packages were not extracted:\n\nSigned.hmi: " + reason.arg(keyIdOf("other.pub")));
    QCOMPARE(tableRows(WindowProbe::projectTable(*window)), QList<QStringList>());
    QVERIFY(!QFileInfo::exists(fixture->path("Signed")));
}

// The details say who signed the package and what the signature says of
// it; the upload log and the history say it too.
void SignaturesTest::signedByShownAndRecorded()
{
    trust({"trusted.pub", "other.pub"});
    fixture->addFile("Signed.hmi", signedFile("Signed.hmi"));
    fixture->addFile("Signed.hmi.minisig", signedFile("Signed.hmi.minisig"));
    const QString record = fixture->linePath() + "/record.txt";
    fixture->installStandIn("connect.bat", recordingSteps(record));
    start();
    clickRow(0);
    QLabel *label = WindowProbe::signatureLabel(*window);
    QVERIFY(label->isVisibleTo(window));
    QCOMPARE(label->text(), QStringLiteral("Signed with trusted.pub: released 2026-12-14, line 4 conveyor"));
    pressUpload();
    QCOMPARE(recorder->messages().last().text, QStringLiteral("HMI uploaded successfully."));

    QFile log(fixture->linePath() + "/upload-log.csv");
    QVERIFY(log.open(QIODevice::ReadOnly));
    QString error;
    const QList<QStringList> records = readCsv(log.readAll(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(records.first().value(13), QStringLiteral("Signed by"));
    QCOMPARE(records.last().value(9), QStringLiteral("uploaded"));
    QCOMPARE(records.last().value(13), QStringLiteral("trusted.pub: released 2026-12-14, line 4 conveyor"));
    // The window records no operator: its user is the technician.
    QCOMPARE(records.last().value(14), QString());

    HistoryDialog history(log.fileName(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(history.isFilled(), 30000);
    QCOMPARE(history.table()->model()->index(0, HistoryModel::SignedBy).data().toString(),
             QStringLiteral("trusted.pub: released 2026-12-14, line 4 conveyor"));
}

// A trusted comment is the signer's own text: an escape sequence, a bell
// or a backspace in it reaches neither the window nor the upload log as
// such, but as visible symbols.
void SignaturesTest::controlCharactersOfATrustedCommentShownVisibly()
{
    trust({"trusted.pub"});
    fixture->addFile("Signed.hmi", signedFile("Signed.hmi"));
    fixture->addFile("Signed.hmi.minisig", signedFile("controls.minisig"));
    fixture->installStandIn("connect.bat", recordingSteps(fixture->linePath() + "/record.txt"));
    start();
    clickRow(0);
    const QString shown = QString::fromUtf8("red\u241b[31m bell\u2407 back\u2408");
    QCOMPARE(WindowProbe::signatureLabel(*window)->text(), "Signed with trusted.pub: " + shown);
    pressUpload();
    QCOMPARE(recorder->messages().last().text, QStringLiteral("HMI uploaded successfully."));
    QFile log(fixture->linePath() + "/upload-log.csv");
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray bytes = log.readAll();
    QVERIFY(!bytes.contains('\x1b') && !bytes.contains('\x07') && !bytes.contains('\x08'));
    QString error;
    const QList<QStringList> records = readCsv(bytes, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(records.last().value(13), "trusted.pub: " + shown);
}

// Where packages must be signed, a project folder that no signed package of
// this start made (put there by hand, left by an earlier start) is listed
// but not uploaded: it would pass around every signature.
void SignaturesTest::projectNotFromASignedPackage()
{
    trust({"trusted.pub"});
    fixture->addProject("Hand");
    fixture->addFile("Hand/bin/panel.bin", "binary");
    const QString record = fixture->linePath() + "/record.txt";
    fixture->installStandIn("connect.bat", recordingSteps(record));
    start();
    QCOMPARE(tableRows(WindowProbe::projectTable(*window)), QList<QStringList>{{"Hand"}});
    clickRow(0);
    QCOMPARE(WindowProbe::signatureLabel(*window)->text(),
             QStringLiteral("Not from a signed package: it is not sent to the panel."));
    pressUpload();
    QVERIFY(!QFile::exists(record));
    QCOMPARE(recorder->messages().size(), 1);
    QCOMPARE(recorder->messages().first().text,
             QStringLiteral("The project Hand does not come from a signed package of this start; this computer sends "
                            "only such projects to the panel. The process was stopped."));
    QFile log(fixture->linePath() + "/upload-log.csv");
    QVERIFY(log.open(QIODevice::ReadOnly));
    QString error;
    QCOMPARE(readCsv(log.readAll(), &error).last().value(9), QStringLiteral("not started: not from a signed package"));
}

// A key file that is no key still says that this computer takes only
// signed packages: it verifies none, and no package goes around it.
void SignaturesTest::damagedKeyFile_data()
{
    QTest::addColumn<bool>("signedPackage"); // the package beside it is signed, with trusted.pub's key
    QTest::newRow("an unsigned package") << false;
    QTest::newRow("a signed package") << true;
}

void SignaturesTest::damagedKeyFile()
{
    QFETCH(bool, signedPackage);
    QDir().mkpath(keysFolder());
    QFile bad(keysFolder() + "/bad.pub");
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("untrusted comment: no key at all\nthis is garbage\n");
    bad.close();
    fixture->addFile("Signed.hmi", signedFile("Signed.hmi"));
    if (signedPackage)
        fixture->addFile("Signed.hmi.minisig", signedFile("Signed.hmi.minisig"));
    window = startWindow(*fixture);

    QVERIFY(QFileInfo::exists(fixture->path("Signed.hmi")));
    QCOMPARE(recorder->messages().size(), 1);
    // Why it was refused is the box's to say; that it names the package is
    // what is asked here.
    QVERIFY2(recorder->messages().first().text.contains("Signed.hmi"), qPrintable(recorder->messages().first().text));
    QCOMPARE(tableRows(WindowProbe::projectTable(*window)), QList<QStringList>());
    QVERIFY(!QFileInfo::exists(fixture->path("Signed")));
}

void SignaturesTest::packageReplacedAfterItsCheck_data()
{
    QTest::addColumn<QString>("when"); // the runs of 7-Zip before which another user changes the package
    QTest::addColumn<QString>("how");  // the stand-in's step: moved over it, or written over in place
    QTest::newRow("moved over it before its listing") << "-slt" << "replace";
    QTest::newRow("moved over it before its extraction") << "-bsp1" << "replace";
    // The same file on its disk, as long, its entries of the same names
    // and sizes: only its change time tells.
    QTest::newRow("written over in place before its listing") << "-slt" << "overwrite";
    QTest::newRow("written over in place before its extraction") << "-bsp1" << "overwrite";
}

// Another user puts an unsigned package in the signed one's place once its
// signature has been checked. What reaches the project list is what was
// verified: on Windows the program holds the package from before its
// check to its extraction's end, so the change is refused; on Linux the
// package is found replaced, and none of it is put in place.
void SignaturesTest::packageReplacedAfterItsCheck()
{
    QFETCH(QString, when);
    QFETCH(QString, how);
    trust({"trusted.pub"});
    const QByteArray signedPackage = signedFile("Signed.hmi");
    fixture->addFile("Signed.hmi", signedPackage);
    fixture->addFile("Signed.hmi.minisig", signedFile("Signed.hmi.minisig"));
    const QString other = fixture->linePath() + "/other.hmi";
    QVERIFY(makeUnsignedLookalike(other));
    if (how == "overwrite") {
        // As long as the signed package: 7-Zip reads past the zeros after
        // the archive's end.
        QFile padded(other);
        QVERIFY2(padded.size() <= signedPackage.size(), qPrintable(QString::number(padded.size())));
        QVERIFY(padded.resize(signedPackage.size()));
    }
    const QString real = QFileInfo(archiverPath).path() + "/7z-real.exe";
    fixture->removeAppFile(real);
    QVERIFY(QFile::copy(HmiFixture::appDir() + "/" + archiverPath, HmiFixture::appDir() + "/" + real));
    fixture->installStandIn(archiverPath, {"[" + when + "] " + how + " " + other + " => " + fixture->path("Signed.hmi"),
                                           "run " + HmiFixture::appDir() + "/" + real});
    window = startWindow(*fixture);

#ifdef Q_OS_WIN
    QVERIFY2(recorder->messages().isEmpty(), qPrintable(recorder->messages().value(0).text));
    QVERIFY(QFileInfo::exists(other));
    QCOMPARE(tableRows(WindowProbe::projectTable(*window)), QList<QStringList>{{"Signed"}});
    QFile binaryFile(fixture->path("Signed/bin/conveyor.bin"));
    QVERIFY(binaryFile.open(QIODevice::ReadOnly));
    QCOMPARE(binaryFile.readAll(), signedFile("Signed/bin/conveyor.bin"));
#else
    QCOMPARE(QFileInfo::exists(other), how == "overwrite");
    QCOMPARE(recorder->messages().size(), 1);
    QCOMPARE(recorder->messages().first().text,
             QStringLiteral("These packages were not extracted:\n\nSigned.hmi: it changed while it was extracted (the "
                            "package file was replaced)"));
    QCOMPARE(tableRows(WindowProbe::projectTable(*window)), QList<QStringList>());
    QVERIFY(!QFileInfo::exists(fixture->path("Signed")));
#endif
}

void SignaturesTest::trustFailsClosed_data()
{
    QTest::addColumn<QString>("keys");    // what lies in trusted-keys beside trusted.pub
    QTest::addColumn<QString>("problem"); // why no package is taken; empty: the keys are whole

    QTest::newRow("two whole keys") << "other.pub" << "";
#ifdef Q_OS_WIN
    // Qt's link on Windows is a shortcut: a plain file, and no key.
    QTest::newRow("a shortcut to a key that is not there (a share offline)")
        << "link" << "trusted-keys/Eng.pub is not exactly a minisign public key";
#else
    QTest::newRow("a link to a key that is not there (a share offline)")
        << "link" << "trusted-keys/Eng.pub cannot be read: it is a link";
#endif
    QTest::newRow("a folder named as a key") << "folder" << "trusted-keys/Eng.pub cannot be read: it is a folder";
#ifndef Q_OS_WIN
    // Opened without waiting for a writer that never comes: the start goes
    // on, and says what it found.
    QTest::newRow("a named pipe named as a key") << "pipe" << "trusted-keys/Eng.pub cannot be read: it is no plain file";
#endif
#ifndef Q_OS_WIN
    // The keys folder itself a link: to a share that is offline, or to a
    // folder of keys (Wine makes no links of folders).
    QTest::newRow("the keys folder a link to a folder that is not there")
        << "folder link offline" << "trusted-keys is not a folder of its own";
    QTest::newRow("the keys folder a link to a folder of keys")
        << "folder link" << "trusted-keys is not a folder of its own";
#endif
    QTest::newRow("a key with a junk line after it")
        << "junk line" << "trusted-keys/Eng.pub is not exactly a minisign public key";
    QTest::newRow("only the key's base64 line")
        << "base64 only" << "trusted-keys/Eng.pub is not exactly a minisign public key";
    QTest::newRow("a damaged key file") << "garbage" << "trusted-keys/Eng.pub is not exactly a minisign public key";
    QTest::newRow("another file") << "readme" << "trusted-keys/README.txt is no public key file (.pub)";
    QTest::newRow("the installer's marker beside the keys it brought") << "marker and keys" << "";
    QTest::newRow("the installer's marker of a key source without keys")
        << "marker"
        << "trusted-keys/key-source.ini: the installer found no key it could read in the key source it was given";
}

// A site that turned signatures on stays so, whatever happens to its keys:
// an entry of the keys folder that is not exactly a minisign public key in
// a plain file refuses every package, the signed ones too, with a reason
// that names it, and the window says so.
void SignaturesTest::trustFailsClosed()
{
    QFETCH(QString, keys);
    QFETCH(QString, problem);
    trust({"trusted.pub"});
    const QByteArray key = signedFile("other.pub");
    const QString eng = keysFolder() + "/Eng.pub";
    if (keys == "other.pub" || keys == "marker and keys")
        trust({"other.pub"});
    if (keys.startsWith("marker"))
        QVERIFY(QFile(keysFolder() + "/key-source.ini").open(QIODevice::WriteOnly));
    if (keys == "marker")
        QVERIFY(QFile::remove(keysFolder() + "/trusted.pub"));
    else if (keys == "link")
        QVERIFY(QFile::link(fixture->linePath() + "/offline/Eng.pub", eng));
    else if (keys == "folder")
        QVERIFY(QDir().mkpath(eng));
    else if (keys == "folder link" || keys == "folder link offline") {
        const QString target = fixture->linePath() + "/keys";
        if (keys == "folder link")
            QVERIFY(QDir().rename(keysFolder(), target));
        else
            QVERIFY(removeTree(keysFolder()));
        QVERIFY(QFile::link(target, keysFolder()));
    }
#ifndef Q_OS_WIN
    else if (keys == "pipe")
        QVERIFY(::mkfifo(QFile::encodeName(eng).constData(), 0644) == 0);
#endif
    else if (keys == "readme")
        QVERIFY(QFile(keysFolder() + "/README.txt").open(QIODevice::WriteOnly));
    else if (!keys.startsWith("marker") && !keys.startsWith("folder link") && keys != "other.pub" && keys != "pipe") {
        QFile file(eng);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(keys == "junk line"     ? key + "junk\n"
                   : keys == "base64 only" ? key.split('\n').value(1) + "\n"
                                           : QByteArray("\x01garbage\n"));
    }
    fixture->addFile("Signed.hmi", signedFile("Signed.hmi"));
    fixture->addFile("Signed.hmi.minisig", signedFile("Signed.hmi.minisig"));
    QTemporaryDir staging;
    QVERIFY(QDir(staging.path()).mkpath("Unsigned"));
    QVERIFY(QFile(staging.filePath("Unsigned/manifest.xml")).open(QIODevice::WriteOnly));
    QVERIFY(makePackage(fixture->path("Unsigned.hmi"), staging.path(), {"Unsigned"}));
    window = startWindow(*fixture);

    QLabel *status = WindowProbe::trustLabel(*window);
    QVERIFY(status->isVisibleTo(window));
    QCOMPARE(recorder->messages().size(), 1);
    if (problem.isEmpty()) {
        QCOMPARE(status->text(), QStringLiteral("Signed packages are required: signed with other.pub, trusted.pub."));
        QCOMPARE(recorder->messages().first().text,
                 QStringLiteral("These packages were not extracted:\n\nUnsigned.hmi: not signed"));
        QCOMPARE(tableRows(WindowProbe::projectTable(*window)), QList<QStringList>{{"Signed"}});
        return;
    }
    const QString reason = problem + ": no package is extracted until it is mended";
    QCOMPARE(status->text(), "Signed packages are required, and none is taken: " + reason + ".");
    QCOMPARE(recorder->messages().first().text,
             "These packages were not extracted:\n\nSigned.hmi: " + reason + "\nUnsigned.hmi: " + reason);
    QCOMPARE(tableRows(WindowProbe::projectTable(*window)), QList<QStringList>());
    QVERIFY(!QFileInfo::exists(fixture->path("Signed")));
}

// The installer makes the keys folder also where it was given no key:
// empty, it turns nothing on, and packages are taken as they are.
void SignaturesTest::emptyKeysFolderChecksNothing()
{
    QVERIFY(QDir().mkpath(keysFolder()));
    fixture->addFile("Signed.hmi", signedFile("Signed.hmi"));
    window = startWindow(*fixture);

    QVERIFY2(recorder->messages().isEmpty(), qPrintable(recorder->messages().value(0).text));
    QCOMPARE(tableRows(WindowProbe::projectTable(*window)), QList<QStringList>{{"Signed"}});
    QVERIFY(!WindowProbe::trustLabel(*window)->isVisibleTo(window));
}

// A keys folder the program's account cannot read (rights set by a site,
// or a share that refuses the account) refuses every package too. Linux:
// the program runs as another user, who may not read the folder.
void SignaturesTest::unreadableKeysFolderFailsClosed()
{
#ifdef Q_OS_WIN
    QSKIP("Wine gives every folder to its one user");
#else
    if (!canRunAsAnotherUser())
        QSKIP("needs root, to start the program as another user");
    // A program folder of the probe's own that every user may look into
    // (the build's own may be closed to other users), with keys only its
    // owner may read.
    QTemporaryDir home;
    QVERIFY(QFile::setPermissions(home.path(), QFileDevice::Permissions(0x7777)));
    const QString keys = home.filePath("trusted-keys");
    QVERIFY(QDir().mkpath(keys));
    QVERIFY(QFile::copy(QStringLiteral(SIGNED_DIR) + "/trusted.pub", keys + "/trusted.pub"));
    QVERIFY(QFile::setPermissions(keys, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QByteArray said;
    QVERIFY2(runTestAsAnotherUser("keysProbe",
                                  {{"UPLOAD_TEST_KEYS_PROBE", home.filePath("said.txt")}, {"UPLOAD_TEST_KEYS", keys}},
                                  home.path(), &said),
             said.constData());
    QFile result(home.filePath("said.txt"));
    QVERIFY(result.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(result.readAll()),
             QStringLiteral("Signed packages are required, and none is taken: trusted-keys cannot be read: no package "
                            "is extracted until it is mended."));
#endif
}

// Started by unreadableKeysFolderFailsClosed as another user: writes what
// the program says of the keys it trusts.
void SignaturesTest::keysProbe()
{
    const QString said = qEnvironmentVariable("UPLOAD_TEST_KEYS_PROBE");
    if (said.isEmpty())
        QSKIP("unreadableKeysFolderFailsClosed starts this as another user");
    QFile file(said);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(PackageSignature::statusText(PackageSignature::trustedKeys(qEnvironmentVariable("UPLOAD_TEST_KEYS")))
                   .toUtf8());
}

void SignaturesTest::hmiFolderSwappedWhileSevenZipOpensIt_data()
{
    QTest::addColumn<QString>("when"); // the run of 7-Zip before which the HMI folder is swapped
    QTest::addColumn<bool>("putBack"); // the real one put back once 7-Zip has run
    QTest::newRow("before its listing") << "-slt" << true;
    QTest::newRow("before its extraction") << "-bsp1" << true;
    // The other folder stays at the HMI folder's name: the project lands
    // in the folder the program holds, and is listed from there.
    QTest::newRow("before its extraction, the other folder left in its place") << "-bsp1" << false;
}

// Another local user, on a line every user may reach and write (as the
// installer makes it), renames the HMI folder aside just before 7-Zip opens the
// signed package, puts a folder in its place that holds an unsigned
// package of the same name, and puts the real one back once 7-Zip has
// run. 7-Zip reads the package the program checked: on Windows the
// rename is refused (the program holds the folder); on Linux 7-Zip is
// handed the package and the staging folder through the program's open
// descriptors.
void SignaturesTest::hmiFolderSwappedWhileSevenZipOpensIt()
{
    QFETCH(QString, when);
    QFETCH(bool, putBack);
#ifndef Q_OS_WIN
    if (!canRunAsAnotherUser())
        QSKIP("needs root, to act as another user");
#endif
    trust({"trusted.pub"});
    SharedLine line;
    QVERIFY(line.isValid());
    line.addFile("Signed.hmi", signedFile("Signed.hmi"));
    line.addFile("Signed.hmi.minisig", signedFile("Signed.hmi.minisig"));
    const QString unsigned_ = line.linePath() + "/unsigned.hmi";
    QVERIFY(makeUnsignedLookalike(unsigned_));
    const QString hmi = line.hmiPath();
    const QString real = QFileInfo(archiverPath).path() + "/7z-real.exe";
    fixture->removeAppFile(real);
    QVERIFY(QFile::copy(HmiFixture::appDir() + "/" + archiverPath, HmiFixture::appDir() + "/" + real));
    const QString on = "[" + when + "] ";
    QStringList steps{on + "nobody: replace " + hmi + " => " + hmi + ".aside", on + "nobody: mkdir " + hmi,
                      on + "nobody: copy " + unsigned_ + " " + hmi + "/Signed.hmi",
                      "call " + HmiFixture::appDir() + "/" + real};
    if (putBack) {
        steps << on + "nobody: replace " + hmi + " => " + hmi + ".other"
              << on + "nobody: replace " + hmi + ".aside => " + hmi;
    }
    fixture->installStandIn(archiverPath, steps << "exit");
    window = startWindow(line.name(), hmi);

    // Where the real HMI folder lies now.
    QString heldHmi = hmi;
#ifdef Q_OS_WIN
    QVERIFY(!QFileInfo::exists(hmi + ".aside"));
#else
    if (putBack) {
        QVERIFY(QFileInfo::exists(hmi + ".other/Signed.hmi"));
    } else {
        // Nothing of this start lands in the other user's folder.
        QCOMPARE(HmiFixture::entries(hmi), QStringList{"Signed.hmi"});
        heldHmi = hmi + ".aside";
    }
#endif
    QVERIFY2(recorder->messages().isEmpty(), qPrintable(recorder->messages().value(0).text));
    QCOMPARE(tableRows(WindowProbe::projectTable(*window)), QList<QStringList>{{"Signed"}});
    QFile binary(heldHmi + "/Signed/bin/conveyor.bin");
    QVERIFY(binary.open(QIODevice::ReadOnly));
    QCOMPARE(binary.readAll(), signedFile("Signed/bin/conveyor.bin"));
    binary.close();
    // The window's end, before its line goes.
    delete window;
    window = nullptr;
}

QTEST_MAIN(SignaturesTest)
#include "tst_signatures.moc"
