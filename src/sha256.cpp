/*
 * Computes a SHA-256 digest from data that arrives in pieces. addData hashes whole 64-byte blocks
 * straight from the caller's memory and keeps the remainder in pending until later data fills it;
 * result pads that remainder, hashes it and writes out the state. Both block functions update the
 * same eight words in the same way, so the choice made in the constructor changes only the speed.
 * result leaves the padded state behind, so it is called once, after the last addData.
 */
#include "sha256.h"

#include <QtEndian>

#include <cstring>

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define SHA256_WITH_SHA_EXTENSIONS
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace {

const quint32 roundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

const quint32 initialState[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// n must lie between 1 and 31: with 0 the left shift would be by 32, which is undefined for a
// 32-bit value.
inline quint32 rotr(quint32 x, int n)
{
    return (x >> n) | (x << (32 - n));
}

void hashPlain(quint32 *state, const uchar *blocks, qint64 count)
{
    for (qint64 b = 0; b < count; ++b, blocks += 64) {
        quint32 w[64];
        for (int t = 0; t < 16; ++t)
            w[t] = qFromBigEndian<quint32>(blocks + 4 * t);
        for (int t = 16; t < 64; ++t) {
            const quint32 s0 = rotr(w[t - 15], 7) ^ rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
            const quint32 s1 = rotr(w[t - 2], 17) ^ rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
            w[t] = w[t - 16] + s0 + w[t - 7] + s1;
        }
        quint32 a = state[0], b2 = state[1], c = state[2], d = state[3];
        quint32 e = state[4], f = state[5], g = state[6], h = state[7];
        for (int t = 0; t < 64; ++t) {
            const quint32 t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g))
                               + roundConstants[t] + w[t];
            const quint32 t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b2) ^ (a & c) ^ (b2 & c));
            // The shift runs from h down so that each variable passes on its value before it is
            // overwritten; e takes the old d, and a comes last because b2 needs the old a.
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b2;
            b2 = a;
            a = t1 + t2;
        }
        state[0] += a;
        state[1] += b2;
        state[2] += c;
        state[3] += d;
        state[4] += e;
        state[5] += f;
        state[6] += g;
        state[7] += h;
    }
}

#ifdef SHA256_WITH_SHA_EXTENSIONS
// The same with the processor's SHA instructions: two rounds an
// instruction on the state held as ABEF and CDGH, the message schedule four
// words at a time.
__attribute__((target("sha,sse4.1,ssse3"))) void hashWithExtensions(quint32 *state, const uchar *blocks,
                                                                    qint64 count)
{
    // Reverses the bytes within each 32-bit word, since the message is big-endian and the load
    // little-endian: bytes 01 02 03 04 become 0x01020304.
    const __m128i byteOrder = _mm_set_epi64x(0x0c0d0e0f08090a0bULL, 0x0405060700010203ULL);
    // The SHA instructions want the state as a, b, e, f and c, d, g, h from the highest lane down.
    // The pairwise swapped a to d and the reversed e to h are joined by their halves to get there.
    __m128i tmp = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(state)), 0xB1);
    __m128i cdgh = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(state + 4)), 0x1B);
    __m128i abef = _mm_alignr_epi8(tmp, cdgh, 8);
    cdgh = _mm_blend_epi16(cdgh, tmp, 0xF0);

    for (qint64 b = 0; b < count; ++b, blocks += 64) {
        const __m128i abefSaved = abef;
        const __m128i cdghSaved = cdgh;
        __m128i words[4];
        for (int i = 0; i < 4; ++i)
            words[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(blocks + 16 * i)),
                                        byteOrder);
        for (int r = 0; r < 16; ++r) {
            // words is a ring of the last 16 schedule words, and words[r % 4] is the oldest group:
            // at r = 4, W[0..3] is replaced by W[16..19]. The first four passes use the message
            // words as loaded.
            if (r >= 4) {
                // W[t] = s1(W[t-2]) + W[t-7] + s0(W[t-15]) + W[t-16], four at a time.
                __m128i next = _mm_sha256msg1_epu32(words[r % 4], words[(r + 1) % 4]);
                next = _mm_add_epi32(next, _mm_alignr_epi8(words[(r + 3) % 4], words[(r + 2) % 4], 4));
                words[r % 4] = _mm_sha256msg2_epu32(next, words[(r + 3) % 4]);
            }
            __m128i k = _mm_add_epi32(words[r % 4],
                                      _mm_loadu_si128(reinterpret_cast<const __m128i *>(roundConstants + 4 * r)));
            // Each call does two rounds with the low two words of k and returns the new ABEF,
            // while the old ABEF serves as the new CDGH. The names therefore swap roles after the
            // first call and are right again after the second.
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, k);
            k = _mm_shuffle_epi32(k, 0x0E);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, k);
        }
        abef = _mm_add_epi32(abef, abefSaved);
        cdgh = _mm_add_epi32(cdgh, cdghSaved);
    }

    tmp = _mm_shuffle_epi32(abef, 0x1B);
    cdgh = _mm_shuffle_epi32(cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(state), _mm_blend_epi16(tmp, cdgh, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(state + 4), _mm_alignr_epi8(cdgh, tmp, 8));
}
#endif

} // namespace

Sha256::Sha256(Implementation implementation)
    : accelerated(implementation == Fastest && hasProcessorSupport())
{
    std::memcpy(state, initialState, sizeof state);
}

bool Sha256::hasProcessorSupport()
{
#ifdef SHA256_WITH_SHA_EXTENSIONS
    static const bool supported = [] {
        unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
        if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx))
            return false;
        // Worked out now, because the next query overwrites ecx.
        const bool sse = (ecx & bit_SSSE3) && (ecx & bit_SSE4_1);
        if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx))
            return false;
        return sse && (ebx & (1u << 29)); // SHA
    }();
    return supported;
#else
    return false;
#endif
}

void Sha256::hashBlocks(const uchar *blocks, qint64 count)
{
#ifdef SHA256_WITH_SHA_EXTENSIONS
    if (accelerated) {
        hashWithExtensions(state, blocks, count);
        return;
    }
#endif
    hashPlain(state, blocks, count);
}

void Sha256::addData(const char *data, qint64 size)
{
    const uchar *bytes = reinterpret_cast<const uchar *>(data);
    length += quint64(size);
    if (pendingSize > 0) {
        // With 60 bytes pending and 10 arriving, 4 complete the block, which is hashed, and the
        // other 6 become the new remainder.
        const int taken = int(qMin<qint64>(64 - pendingSize, size));
        std::memcpy(pending + pendingSize, bytes, size_t(taken));
        pendingSize += taken;
        bytes += taken;
        size -= taken;
        if (pendingSize < 64)
            return;
        hashBlocks(pending, 1);
        pendingSize = 0;
    }
    const qint64 whole = size / 64;
    if (whole > 0)
        hashBlocks(bytes, whole);
    pendingSize = int(size - whole * 64);
    std::memcpy(pending, bytes + whole * 64, size_t(pendingSize));
}

QByteArray Sha256::result()
{
    // A one bit, zeros up to 56 bytes into a block, and the length in bits.
    const quint64 bits = length * 8;
    uchar tail[128] = {0x80};
    // The padding and the 8 length bytes must end on a block boundary. With 3 bytes pending, 53 +
    // 8 fill up one block; with 56 the length no longer fits, so 64 + 8 fill up two. At most 72
    // bytes of tail are used.
    const int padding = pendingSize < 56 ? 56 - pendingSize : 120 - pendingSize;
    qToBigEndian<quint64>(bits, tail + padding);
    const quint64 keptLength = length;
    addData(reinterpret_cast<const char *>(tail), padding + 8);
    length = keptLength;
    QByteArray digest(32, Qt::Uninitialized);
    for (int i = 0; i < 8; ++i)
        qToBigEndian<quint32>(state[i], digest.data() + 4 * i);
    return digest;
}
