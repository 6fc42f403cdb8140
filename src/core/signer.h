#ifndef SIGNER_H
#define SIGNER_H

#include <QString>

// Who signed a package, as its signature's check found it: the trusted
// key's file and the signature's trusted comment. Empty where no
// signature was checked, or none holds.
struct Signer
{
    QString keyFile;        // "Engineering.pub"
    QString trustedComment; // what the engineer wrote when signing, as signed

    bool isEmpty() const { return keyFile.isEmpty(); }
    // As the upload log and the command line write it:
    // "Engineering.pub: <trusted comment>"; empty where none signed.
    QString text() const { return isEmpty() ? QString() : keyFile + QStringLiteral(": ") + trustedComment; }
};

#endif // SIGNER_H
