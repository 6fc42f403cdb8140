/*
 * Computes SHA-256 through a State chosen at compile time: CNG on Windows, OpenSSL elsewhere. Both
 * versions offer the same restart, add and finish, to which Sha256 only forwards. A failed step
 * sets a flag that turns later adds into no-ops and makes finish return false, until a restart
 * succeeds. Data goes in first, then one result is taken, and reset() comes before any further
 * data.
 */
#include "sha256.h"

#include <limits>

#ifdef Q_OS_WIN
#include <windows.h>
#include <bcrypt.h>

struct Sha256::State
{
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    BCRYPT_HASH_HANDLE hash = nullptr;
    bool failed = false;

    State()
    {
        failed = BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, 0) != 0;
        restart();
    }
    ~State()
    {
        // The hash was created from the provider, so it goes first.
        if (hash)
            BCryptDestroyHash(hash);
        if (algorithm)
            BCryptCloseAlgorithmProvider(algorithm, 0);
    }
    void restart()
    {
        if (hash)
            BCryptDestroyHash(hash);
        // Cleared so that a failed create can't leave the destroyed handle to be destroyed again.
        hash = nullptr;
        failed = !algorithm || BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0) != 0;
    }
    void add(const char *data, ULONG size)
    {
        // Once failed, the short circuit keeps a null hash from reaching the library.
        failed = failed || BCryptHashData(hash, reinterpret_cast<PUCHAR>(const_cast<char *>(data)), size, 0) != 0;
    }
    bool finish(char *digest)
    {
        return !failed && BCryptFinishHash(hash, reinterpret_cast<PUCHAR>(digest), 32, 0) == 0;
    }
};

#else
#include <openssl/evp.h>

struct Sha256::State
{
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    bool failed = !context || EVP_DigestInit_ex(context, EVP_sha256(), nullptr) != 1;

    ~State() { EVP_MD_CTX_free(context); }
    // The same digest again, without looking it up anew.
    void restart() { failed = !context || EVP_DigestInit_ex(context, nullptr, nullptr) != 1; }
    void add(const char *data, unsigned int size)
    {
        failed = failed || EVP_DigestUpdate(context, data, size) != 1;
    }
    bool finish(char *digest)
    {
        return !failed && EVP_DigestFinal_ex(context, reinterpret_cast<unsigned char *>(digest), nullptr) == 1;
    }
};

#endif

Sha256::Sha256()
    : state(new State)
{
}

// Defaulted here, where State is complete, as unique_ptr needs to delete it.
Sha256::~Sha256() = default;

void Sha256::addData(const char *data, qint64 size)
{
    // Both libraries take the length in 32 bits.
    const qint64 piece = std::numeric_limits<int>::max();
    // For example, 5368709120 bytes go in as two pieces of 2147483647 and one of 1073741826; a
    // size of 0 adds nothing.
    for (qint64 at = 0; at < size; at += piece)
        state->add(data + at, static_cast<unsigned int>(qMin(piece, size - at)));
}

QByteArray Sha256::result()
{
    QByteArray digest(32, Qt::Uninitialized);
    return state->finish(digest.data()) ? digest : QByteArray();
}

bool Sha256::result(char *digest)
{
    return state->finish(digest);
}

void Sha256::reset()
{
    state->restart();
}
