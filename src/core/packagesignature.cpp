#include "packagesignature.h"

#include "filehold.h"
#include "linefolders.h"

#include <QDir>

namespace {

QByteArray readSmallFile(FileHold &file, int limit)
{
    QByteArray bytes;
    QByteArray piece(limit + 1, Qt::Uninitialized);
    for (qint64 got; bytes.size() <= limit && (got = file.read(piece.data(), piece.size())) > 0;)
        bytes.append(piece.constData(), int(got));
    return bytes;
}

} // namespace

PackageSignature::Trust PackageSignature::trustedKeys(const QString &folder)
{
    Trust trust;
    const QDir dir(folder.isEmpty() ? LineFolders::trustedKeysFolder() : folder);
    const QStringList names = dir.entryList({QStringLiteral("*.pub")}, QDir::Files | QDir::Hidden, QDir::Name);
    trust.required = !names.isEmpty();
    for (const QString &name : names) {
        FileHold file;
        if (!file.open(dir.absolutePath(), name, FileHold::WithAll))
            continue;
        QString error;
        const Minisign::PublicKey key = Minisign::readPublicKey(readSmallFile(file, maximumSignatureSize), name, &error);
        if (error.isEmpty())
            trust.keys.append(key);
    }
    return trust;
}

PackageSignature::Check PackageSignature::check(const QString &hmiPath, const QString &package, const Trust &trust,
                                                FileHold *held)
{
    Check check;
    FileHold signatureFile;
    if (!signatureFile.open(hmiPath, package + QStringLiteral(".minisig"), FileHold::WithAll)) {
        check.refusal = signatureFile.problem() == FileHold::Missing ? tr("not signed")
                                                                     : tr("its signature cannot be read (%1)")
                                                                           .arg(signatureFile.errorString());
        return check;
    }
    const QByteArray text = readSmallFile(signatureFile, maximumSignatureSize);
    QString error;
    const Minisign::Signature signature = text.size() > maximumSignatureSize
                                              ? Minisign::Signature()
                                              : Minisign::readSignature(text, &error);
    if (signature.algorithm.isEmpty()) {
        check.refusal = error.isEmpty() ? tr("its signature file is no minisign signature") : error;
        return check;
    }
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
    if (!packageFile.rewind()) {
        check.refusal = tr("it cannot be read (%1)").arg(qt_error_string());
        return check;
    }
    Minisign::Hash hash;
    QByteArray piece(1024 * 1024, Qt::Uninitialized);
    qint64 got;
    while ((got = packageFile.read(piece.data(), piece.size())) > 0)
        hash.addData(piece.constData(), got);
    if (got < 0) {
        check.refusal = tr("it cannot be read (%1)").arg(qt_error_string());
        return check;
    }
    check.refusal = Minisign::verify(signature, hash.result(), *key);
    if (check.refusal.isEmpty())
        check.signedBy = key->name + QStringLiteral(": ") + QString::fromUtf8(signature.trustedComment);
    return check;
}
