#ifndef PACKAGESIGNATURE_H
#define PACKAGESIGNATURE_H

#include "minisign.h"
#include "signer.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class FileHold;

// Packages signed with minisign, where the line PC trusts a key: the
// public key files (".pub", as "minisign -G" writes them) in the folder
// "trusted-keys" beside the program. Without that folder, or with it
// empty, nothing is checked and nothing changes. With anything in it, a
// package is extracted only with a signature "<package>.minisig" beside it
// that a trusted key verifies; and trust that a site turned on only fails
// closed: an entry there that is not exactly a minisign public key in a
// plain file (a link, a folder, a file that cannot be read, a key on a
// share that is offline, a marker the installer left where it found no
// key) refuses every package, naming that entry.
class PackageSignature
{
    Q_DECLARE_TR_FUNCTIONS(PackageSignature)

public:
    struct Trust
    {
        // Something lies in the folder: every package must be signed.
        bool required = false;
        QList<Minisign::PublicKey> keys;
        // Why no package can be taken while the folder is as it is
        // ("trusted-keys/Eng.pub cannot be read: ..."); empty where its
        // keys are whole.
        QString problem;
        // The key files, for the user: "Eng.pub", "Plant.pub".
        QStringList keyFiles() const;
    };

    // The trusted keys of the folder (the application folder's
    // "trusted-keys" by default).
    static Trust trustedKeys(const QString &folder = QString());

    // For the user, where packages must be signed: by which keys, or why
    // none is taken; empty where nothing is checked.
    static QString statusText(const Trust &trust);

    // The file the installer leaves in the folder where it was given a key
    // source (TRUSTEDKEYSOURCE): with no key beside it, the source held
    // none it could read.
    static QString installerMarker();

    struct Check
    {
        QString refusal; // why the package is not extracted; empty where it is signed
        Signer signer;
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
