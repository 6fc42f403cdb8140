/*
 * Turns the trusted-keys folder into a Trust, and judges one package at a time against it.
 * trustedKeys reads the folder into keys or a single problem; statusText words that result for the
 * user, and check takes the same Trust for a package. Nothing is kept between calls, so a change
 * in the folder counts only once trustedKeys is called again. A caller has to ask Trust::required
 * before check, which does not look at it: with no keys, check refuses every package.
 */
#include "packagesignature.h"

#include "filehold.h"
#include "linefolders.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The result may be longer than limit, which is how callers learn that the file is too long; they
// must compare the size before parsing.
QByteArray readSmallFile(FileHold &file, int limit)
{
    QByteArray bytes;
    // One byte more than limit, so that a longer file shows itself: with 4096, a file of 4097
    // bytes or more ends the loop with size() above 4096, while one of exactly 4096 is read on to
    // its end.
    QByteArray piece(limit + 1, Qt::Uninitialized);
    for (qint64 got; bytes.size() <= limit && (got = file.read(piece.data(), piece.size())) > 0;)
        bytes.append(piece.constData(), int(got));
    return bytes;
}

} // namespace

QString PackageSignature::installerMarker()
{
    return QStringLiteral("key-source.ini");
}

QString PackageSignature::statusText(const Trust &trust)
{
    if (!trust.required)
        return QString();
    // Asked before the keys, as a problem may leave some keys already in the list.
    if (!trust.problem.isEmpty())
        return tr("Signed packages are required, and none is taken: %1.").arg(trust.problem);
    return tr("Signed packages are required: signed with %1.").arg(trust.keyFiles().join(QStringLiteral(", ")));
}

QStringList PackageSignature::Trust::keyFiles() const
{
    QStringList names;
    for (const Minisign::PublicKey &key : keys)
        names.append(key.name);
    return names;
}

namespace {

// "trusted-keys/Eng.pub", as the reasons name an entry of the folder.
QString entryName(const QString &name)
{
    return QStringLiteral("trusted-keys/") + name;
}

// The text ends without a full stop, because statusText puts it inside a sentence and check hands
// it on as the refusal.
QString notMended(const QString &what)
{
    return PackageSignature::tr("%1: no package is extracted until it is mended").arg(what);
}

// One entry of the keys folder read as a public key; else why not, in
// *problem.
Minisign::PublicKey readKey(const QDir &dir, const QString &name, QString *problem)
{
    // The comparison minds case, and a stray file counts too: "Eng.PUB" or "notes.txt" stops every
    // package.
    if (!name.endsWith(QLatin1String(".pub"))) {
        *problem = notMended(PackageSignature::tr("%1 is no public key file (.pub)").arg(entryName(name)));
        return Minisign::PublicKey();
    }
    // (Windows would only say "access denied" of a folder.)
    if (QFileInfo(dir.filePath(name)).isDir() && !QFileInfo(dir.filePath(name)).isSymLink()) {
        *problem = notMended(
            PackageSignature::tr("%1 cannot be read: %2").arg(entryName(name), FileHold::tr("it is a folder")));
        return Minisign::PublicKey();
    }
    FileHold file;
    if (!file.open(dir.absolutePath(), name, FileHold::WithAll)) {
        *problem = notMended(PackageSignature::tr("%1 cannot be read: %2").arg(entryName(name), file.errorString()));
        return Minisign::PublicKey();
    }
    const int limit = PackageSignature::maximumSignatureSize;
    const QByteArray text = readSmallFile(file, limit);
    QString error;
    // A text over the limit is not parsed but becomes an empty key, so it ends in the same problem
    // as a malformed one.
    const Minisign::PublicKey key
        = text.size() > limit ? Minisign::PublicKey() : Minisign::readPublicKey(text, name, &error);
    if (key.key.isEmpty())
        *problem = notMended(PackageSignature::tr("%1 is not exactly a minisign public key").arg(entryName(name)));
    return key;
}

} // namespace

PackageSignature::Trust PackageSignature::trustedKeys(const QString &folder)
{
    Trust trust;
    const QString path = folder.isEmpty() ? LineFolders::trustedKeysFolder() : folder;
    const QFileInfo info(path);
    // Where even the folder that holds it cannot be looked into, nobody
    // can tell whether a site turned signatures on: they stay required.
    if (!QFileInfo(info.absolutePath()).isDir()) {
        trust.required = true;
        trust.problem = notMended(tr("trusted-keys cannot be read"));
        return trust;
    }
    if (!info.exists() && !info.isSymLink())
        return trust;
    // Holds for the early returns below; once the entries can be listed, their number decides. A
    // link that points nowhere gets here as well, since exists() follows links.
    trust.required = true;
    if (info.isSymLink() || !info.isDir()) {
        trust.problem = notMended(tr("trusted-keys is not a folder of its own"));
        return trust;
    }
    const QDir dir(path);
    // On Linux a folder needs the execute right before the files in it can be opened, not only the
    // read right to list them.
    if (!info.isReadable() || !info.isExecutable()) {
        trust.problem = notMended(tr("trusted-keys cannot be read"));
        return trust;
    }
    // Hidden and system entries are listed so that they count as well. Sorting by name settles
    // which bad entry is reported and the order of names in statusText.
    const QStringList names
        = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    // The installer makes the folder, empty where no keys were given.
    trust.required = !names.isEmpty();
    for (const QString &name : names) {
        if (name == installerMarker())
            continue;
        const Minisign::PublicKey key = readKey(dir, name, &trust.problem);
        // The first bad entry ends the reading. Keys read before it stay in trust.keys, but check
        // looks at problem first and never uses them.
        if (!trust.problem.isEmpty())
            return trust;
        trust.keys.append(key);
    }
    // The installer was given a key source and brought no key from it.
    if (names.contains(installerMarker()) && trust.keys.isEmpty()) {
        trust.problem = notMended(
            tr("%1: the installer found no key it could read in the key source it was given").arg(entryName(installerMarker())));
    }
    return trust;
}

PackageSignature::Check PackageSignature::check(const QString &hmiPath, const QString &package, const Trust &trust,
                                                FileHold *held)
{
    Check check;
    if (!trust.problem.isEmpty()) {
        check.refusal = trust.problem;
        return check;
    }
    FileHold signatureFile;
    if (!signatureFile.open(hmiPath, package + QStringLiteral(".minisig"), FileHold::WithAll)) {
        // Only a missing file means "not signed"; one that is there but does not open is reported
        // with its reason.
        check.refusal = signatureFile.problem() == FileHold::Missing ? tr("not signed")
                                                                     : tr("its signature cannot be read (%1)")
                                                                           .arg(signatureFile.errorString());
        return check;
    }
    const QByteArray text = readSmallFile(signatureFile, maximumSignatureSize);
    QString error;
    // A file that is too long leaves error empty, and so gets the general refusal below.
    const Minisign::Signature signature = text.size() > maximumSignatureSize
                                              ? Minisign::Signature()
                                              : Minisign::readSignature(text, &error);
    if (signature.algorithm.isEmpty()) {
        check.refusal = error.isEmpty() ? tr("its signature file is no minisign signature") : error;
        return check;
    }
    // Points into trust.keys, not to a copy. The key id only selects the key; verify decides
    // below.
    const Minisign::PublicKey *key = nullptr;
    for (const Minisign::PublicKey &trusted : trust.keys) {
        if (trusted.keyId == signature.keyId)
            key = &trusted;
    }
    if (!key) {
        check.refusal = tr("signed by a key this computer does not trust (key id %1)")
                            .arg(Minisign::PublicKey{QString(), signature.keyId, QByteArray()}.keyIdText());
        return check;
    }

    // The package's one pass: its BLAKE2b-512.
    FileHold opened;
    if (!held && !opened.open(hmiPath, package, FileHold::WithAll)) {
        check.refusal = tr("it cannot be read (%1)").arg(opened.errorString());
        return check;
    }
    FileHold &packageFile = held ? *held : opened;
    // A held file may have been read before, and the hash must start at its first byte. Afterwards
    // the hold stands at the end of the file.
    if (!packageFile.rewind()) {
        check.refusal = tr("it cannot be read (%1)").arg(qt_error_string());
        return check;
    }
    Minisign::Hash hash;
    QByteArray piece(1024 * 1024, Qt::Uninitialized);
    qint64 got;
    while ((got = packageFile.read(piece.data(), piece.size())) > 0)
        hash.addData(piece.constData(), got);
    // Zero is the end of the file, a negative count a failed read. Without this test, the hash of
    // a part would go to verify as if it were the whole package's.
    if (got < 0) {
        check.refusal = tr("it cannot be read (%1)").arg(qt_error_string());
        return check;
    }
    // An empty text means the signature holds; only then is the signer filled in.
    check.refusal = Minisign::verify(signature, hash.result(), *key);
    if (check.refusal.isEmpty())
        check.signer = {key->name, QString::fromUtf8(signature.trustedComment)};
    return check;
}
