#ifndef SIGNATUREJOB_H
#define SIGNATUREJOB_H

#include "packagesignature.h"
#include "threadjob.h"

#include <QList>
#include <QPair>
#include <QString>

class FileHold;

// Where this computer trusts signing keys, each package read once for its
// signature, on other threads, through its hold, as 7-Zip reads it after:
// a check for each package, in the order given.
class SignatureJob : public ThreadJob<QList<PackageSignature::Check>>
{
public:
    // packages: each package's name and its hold (none where it could not
    // be opened).
    SignatureJob(const QString &hmiPath, const QList<QPair<QString, FileHold *>> &packages,
                 const PackageSignature::Trust &trust, QObject *parent = nullptr);
};

#endif // SIGNATUREJOB_H
