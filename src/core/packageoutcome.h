#ifndef PACKAGEOUTCOME_H
#define PACKAGEOUTCOME_H

#include "signer.h"

#include <QString>
#include <QStringList>

// What became of one package of a start: taken (extracted whole, or in a
// check, it would be), or why not; who signed it; the project folders its
// listing named.
struct PackageOutcome
{
    QString package;
    bool taken = false;
    QString reason;
    Signer signer;
    QStringList folders;
};

#endif // PACKAGEOUTCOME_H
