/*
 * Parses minisign's key and signature texts and checks Ed25519 signatures with libcrypto. A key
 * goes through readPublicKey(), a signature through readSignature(), the package's bytes through
 * Hash, and verify() brings the three results together. Failures travel as values: the readers set
 * *error and return empty fields, Hash gives an empty digest, and verify() returns a reason, where
 * an empty text means success.
 */
#include "minisign.h"

#include <QList>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace {

// libcrypto set up once, without its configuration file.
void initialiseCrypto()
{
    // A static local, so the call runs once even when threads arrive together. It has to precede
    // the first digest or key operation, on which libcrypto would initialise itself with its
    // defaults, configuration file included.
    static const bool initialised = OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr) == 1;
    Q_UNUSED(initialised);
}

// A base64 line decoded strictly: only the alphabet, the padding where it
// belongs, and exactly the length expected once decoded.
QByteArray strictBase64(const QByteArray &line, int size)
{
    // Four characters for each three bytes begun: 42 bytes take 56, 64 take 88 and 74 take 100.
    const int length = (size + 2) / 3 * 4;
    if (line.size() != length)
        return QByteArray();
    for (int i = 0; i < line.size(); ++i) {
        const char c = line.at(i);
        const bool alphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+'
                              || c == '/';
        // Padding may stand only in the last (3 - size % 3) % 3 places: none for 42 bytes, one for
        // 74, two for 64.
        const bool padding = c == '=' && i >= line.size() - (3 - size % 3) % 3;
        if (!alphabet && !padding)
            return QByteArray();
    }
    const QByteArray decoded = QByteArray::fromBase64(line, QByteArray::AbortOnBase64DecodingErrors);
    // A letter where padding belongs passes the loop but decodes to too much: 100 characters
    // without "=" give 75 bytes, not 74.
    return decoded.size() == size ? decoded : QByteArray();
}

// The lines of a small text file, with LF or CRLF ends.
QList<QByteArray> textLines(const QByteArray &text)
{
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    // The final line end leaves one empty piece, which is no line. Just one is dropped, so a blank
    // line at the end still counts and the readers refuse the text.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

QString Minisign::PublicKey::keyIdText() const
{
    // A little-endian number, in hex without leading zeros, as minisign
    // writes it in the key file's first line.
    quint64 id = 0;
    // From the last byte down, as the highest comes last: the bytes 01 02 give 0x02, then 0x0201.
    for (int i = keyId.size() - 1; i >= 0; --i)
        id = (id << 8) | quint8(keyId.at(i));
    return QString::number(id, 16).toUpper();
}

Minisign::PublicKey Minisign::readPublicKey(const QByteArray &text, const QString &name, QString *error)
{
    const QList<QByteArray> lines = textLines(text);
    PublicKey key;
    // The 42 bytes are 2 of algorithm, 8 of key id and 32 of key. A text of another shape decodes
    // to nothing and is refused below.
    const QByteArray decoded = lines.size() == 2 && lines.at(0).startsWith("untrusted comment: ")
                                   ? strictBase64(lines.at(1), 42)
                                   : QByteArray();
    if (decoded.size() != 42 || !decoded.startsWith("Ed")) {
        *error = tr("it is no minisign public key");
        return key;
    }
    key.name = name;
    key.keyId = decoded.mid(2, 8);
    key.key = decoded.mid(10, 32);
    return key;
}

Minisign::Signature Minisign::readSignature(const QByteArray &text, QString *error)
{
    const QList<QByteArray> lines = textLines(text);
    Signature signature;
    static const QByteArray trusted = "trusted comment: ";
    if (lines.size() != 4 || !lines.at(0).startsWith("untrusted comment: ") || !lines.at(2).startsWith(trusted)) {
        *error = tr("its signature file is no minisign signature");
        return signature;
    }
    const QByteArray decoded = strictBase64(lines.at(1), 74);
    const QByteArray global = strictBase64(lines.at(3), 64);
    if (decoded.isEmpty() || global.isEmpty()) {
        *error = tr("its signature file is no minisign signature");
        return signature;
    }
    // The kind is not judged here but in verify(), so that a legacy signature gets a reason of its
    // own.
    signature.algorithm = decoded.left(2);
    signature.keyId = decoded.mid(2, 8);
    signature.signature = decoded.mid(10, 64);
    // Without its prefix, since the global signature covers the comment's text alone.
    signature.trustedComment = lines.at(2).mid(trusted.size());
    signature.globalSignature = global;
    return signature;
}

Minisign::Hash::Hash()
    : context(EVP_MD_CTX_new())
{
    initialiseCrypto();
    // A failure leaves context null: addData() then does nothing and result() is empty, which
    // verify() refuses by its size.
    if (context && EVP_DigestInit_ex(static_cast<EVP_MD_CTX *>(context), EVP_blake2b512(), nullptr) != 1) {
        EVP_MD_CTX_free(static_cast<EVP_MD_CTX *>(context));
        context = nullptr;
    }
}

Minisign::Hash::~Hash()
{
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX *>(context));
}

void Minisign::Hash::addData(const char *data, qint64 size)
{
    if (context)
        EVP_DigestUpdate(static_cast<EVP_MD_CTX *>(context), data, size_t(size));
}

QByteArray Minisign::Hash::result()
{
    QByteArray digest(64, Qt::Uninitialized);
    unsigned int size = 0;
    // Finalising ends the digest, so one Hash serves one file and result() is called once.
    if (!context || EVP_DigestFinal_ex(static_cast<EVP_MD_CTX *>(context), reinterpret_cast<unsigned char *>(digest.data()), &size) != 1
        || size != 64)
        return QByteArray();
    return digest;
}

QString Minisign::verify(const Signature &signature, const QByteArray &fileHash, const PublicKey &key)
{
    // The order picks the reason told: the kind first, then the key id, since a signature by
    // another key would otherwise be reported as a changed package.
    if (signature.algorithm == "Ed")
        return tr("it is signed the old way, which needs the whole package in memory: sign it again without -l");
    if (signature.algorithm != "ED")
        return tr("its signature is of a kind this program does not know");
    if (signature.keyId != key.keyId)
        return tr("it is signed by a key this computer does not trust (key id %1)").arg(
            PublicKey{QString(), signature.keyId, QByteArray()}.keyIdText());
    if (fileHash.size() != 64 || !verifyEd25519(key.key, fileHash, signature.signature))
        return tr("the signature does not match the package");
    // Signed here are the 64 signature bytes followed by the comment, which ties the comment to
    // this very signature.
    if (!verifyEd25519(key.key, signature.signature + signature.trustedComment, signature.globalSignature))
        return tr("the signature's trusted comment was changed");
    return QString();
}

bool Minisign::verifyEd25519(const QByteArray &key, const QByteArray &message, const QByteArray &signature)
{
    initialiseCrypto();
    EVP_PKEY *publicKey = EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                                      reinterpret_cast<const unsigned char *>(key.constData()),
                                                      size_t(key.size()));
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    // Ed25519 hashes by itself, hence no digest type and the whole message in one call. A key that
    // is not 32 bytes long gives no publicKey and so false. The comparison with 1 matters: errors
    // may be negative, which would count as true.
    const bool verified = publicKey && context
                          && EVP_DigestVerifyInit(context, nullptr, nullptr, nullptr, publicKey) == 1
                          && EVP_DigestVerify(context, reinterpret_cast<const unsigned char *>(signature.constData()),
                                              size_t(signature.size()),
                                              reinterpret_cast<const unsigned char *>(message.constData()),
                                              size_t(message.size()))
                                 == 1;
    EVP_MD_CTX_free(context);
    EVP_PKEY_free(publicKey);
    return verified;
}
