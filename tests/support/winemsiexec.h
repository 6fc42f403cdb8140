#ifndef WINEMSIEXEC_H
#define WINEMSIEXEC_H

#include <QString>
#include <QStringList>

// Runs Windows Installer under Wine in the prefix, without its windows
// (/qn added); Wine takes a Linux path for a package. Returns msiexec's
// exit code as Wine hands it on, or -1 when it did not end within ten
// minutes. It returns once Wine's session in the prefix has ended too:
// Wine's desktop, started here without an X display, would otherwise
// serve the next program started in the prefix, whose windows would then
// not be shown.
int wineMsiexec(const QString &prefix, const QStringList &arguments);

#endif // WINEMSIEXEC_H
