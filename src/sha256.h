#ifndef SHA256_H
#define SHA256_H

#include <QByteArray>
#include <QtGlobal>

// SHA-256 as FIPS 180-4 defines it, fed piece by piece. Where the processor
// has the SHA extensions (x86 processors since about 2017), the blocks
// are hashed with them, several times faster than in plain code; the
// upload log takes the digest of every binary before it is sent.
class Sha256
{
public:
    enum Implementation { Fastest, Plain };

    explicit Sha256(Implementation implementation = Fastest);

    void addData(const char *data, qint64 size);
    // The 32 bytes of the digest; the hash takes no more data after it.
    QByteArray result();

    // Whether Fastest uses the processor's SHA extensions here.
    static bool hasProcessorSupport();

private:
    void hashBlocks(const uchar *blocks, qint64 count);

    quint32 state[8];
    uchar pending[64];
    int pendingSize = 0;
    quint64 length = 0;
    bool accelerated;
};

#endif // SHA256_H
