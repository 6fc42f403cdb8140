#ifndef PACKAGESIGNATURE_H
#define PACKAGESIGNATURE_H

#include "minisign.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class FileHold;

// Packages signed with minisign, where the line PC trusts a key: the
// public key files (".pub", as "minisign -G" writes them) in the folder
// "trusted-keys" beside the program. With none there, nothing is checked
// and nothing changes. With one or more, a package is extracted only with
// a signature "<package>.minisig" beside it that a trusted key verifies.
class PackageSignature
{
    Q_DECLARE_TR_FUNCTIONS(PackageSignature)

public:
    struct Trust
    {
        // Key files lie in the folder: every package must be signed.
        bool required = false;
        QList<Minisign::PublicKey> keys;
    };

    // The trusted keys of the folder (the application folder's
    // "trusted-keys" by default). A key file that cannot be read still
    // requires signatures, and verifies none.
    static Trust trustedKeys(const QString &folder = QString());

    struct Check
    {
        QString refusal;  // why the package is not extracted; empty where it is signed
        QString signedBy; // "Engineering.pub: <trusted comment>"
    };

    // Reads the package once for its BLAKE2b-512 and checks the signature
    // beside it with the trusted keys. Neither file is read through a link;
    // the package is read from its hold where it is held (as 7-Zip reads
    // it after), else opened by its name.
    static Check check(const QString &hmiPath, const QString &package, const Trust &trust,
                       FileHold *held = nullptr);

    // The longest signature file minisign writes, with room to spare.
    static const int maximumSignatureSize = 4096;
};

#endif // PACKAGESIGNATURE_H
