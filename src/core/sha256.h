#ifndef SHA256_H
#define SHA256_H

#include <QByteArray>
#include <QtGlobal>

#include <memory>

// SHA-256 as FIPS 180-4 defines it, fed piece by piece, from the library
// that the system keeps and audits for it: Windows' own CNG (bcrypt.dll,
// FIPS-validated) there, OpenSSL's libcrypto elsewhere. Both use the
// processor's SHA instructions where it has them; the upload log takes the
// digest of every binary before it is sent.
class Sha256
{
public:
    Sha256();
    ~Sha256();

    void addData(const char *data, qint64 size);
    // The 32 bytes of the digest; the hash takes no more data after it.
    // Empty where the system's library could not be used.
    QByteArray result();
    // The same into 32 bytes of the caller's, without a copy on the heap;
    // false where the library could not be used.
    bool result(char *digest);
    // Starts a new digest, as a new Sha256 would, without setting the
    // library up again: the upload log's chain takes one for each record.
    void reset();

private:
    struct State;
    std::unique_ptr<State> state;
};

#endif // SHA256_H
