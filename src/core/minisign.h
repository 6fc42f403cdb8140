#ifndef MINISIGN_H
#define MINISIGN_H

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

// Signatures in minisign's format, made by minisign itself: a public key
// file as "minisign -G" writes it, and a signature "<file>.minisig" as
// "minisign -S -m <file>" writes it, with its trusted comment. Checked as
// minisign checks them: the key id, the signature over the file's
// BLAKE2b-512 (minisign's default, prehashed kind "ED"), and the global
// signature over the signature and the trusted comment. Ed25519 and
// BLAKE2b-512 come from OpenSSL's libcrypto, which never reads a
// configuration file here: a planted openssl.cnf could make every check
// pass.
class Minisign
{
    Q_DECLARE_TR_FUNCTIONS(Minisign)

public:
    struct PublicKey
    {
        QString name;     // the key file's name, "Engineering.pub"
        QByteArray keyId; // 8 bytes
        QByteArray key;   // 32 bytes of Ed25519
        // As minisign writes it in the key file: "3944AF2F7F485407".
        QString keyIdText() const;
    };

    struct Signature
    {
        QByteArray algorithm; // "ED" (prehashed) or "Ed" (legacy)
        QByteArray keyId;
        QByteArray signature;
        QByteArray trustedComment;
        QByteArray globalSignature;
    };

    // A key file's text as minisign writes it; an empty key and why not.
    static PublicKey readPublicKey(const QByteArray &text, const QString &name, QString *error);
    static Signature readSignature(const QByteArray &text, QString *error);

    // The BLAKE2b-512 that a prehashed signature signs, fed piece by piece.
    class Hash
    {
    public:
        Hash();
        ~Hash();
        Hash(const Hash &) = delete;
        Hash &operator=(const Hash &) = delete;
        void addData(const char *data, qint64 size);
        QByteArray result();

    private:
        void *context;
    };

    // Why the signature does not hold for a file of that BLAKE2b-512 under
    // that key, in a few words for the user; an empty text where it does.
    static QString verify(const Signature &signature, const QByteArray &fileHash, const PublicKey &key);

private:
    static bool verifyEd25519(const QByteArray &key, const QByteArray &message, const QByteArray &signature);
};

#endif // MINISIGN_H
