#ifndef WINEMSIEXEC_H
#define WINEMSIEXEC_H

#include <QString>
#include <QStringList>

// Runs Windows Installer under Wine in the prefix, without its windows
// (/qn added); Wine takes a Linux path for a package. Returns msiexec's
// exit code as Wine hands it on, or -1 when it did not end within ten
// minutes.
int wineMsiexec(const QString &prefix, const QStringList &arguments);

#endif // WINEMSIEXEC_H
