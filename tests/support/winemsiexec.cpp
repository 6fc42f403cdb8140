/*
 * Runs wine with msiexec, then wineserver -w in the same prefix to wait for the session's end. A
 * timeout or failed start in either step gives -1, so even a finished installation is reported as
 * -1 if the session outlasts its minute.
 */
#include "winemsiexec.h"

#include <QProcess>
#include <QProcessEnvironment>

int wineMsiexec(const QString &prefix, const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WINEPREFIX"), prefix);
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("wine"), QStringList{QStringLiteral("msiexec")} + arguments
                                               + QStringList{QStringLiteral("/qn")});
    if (!process.waitForFinished(600000)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    // exitCode means something only after a normal exit, so a crash becomes -1.
    const int exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    QProcess session;
    // Without the same WINEPREFIX, wineserver would wait for another prefix's session.
    session.setProcessEnvironment(environment);
    session.start(QStringLiteral("wineserver"), {QStringLiteral("-w")});
    if (!session.waitForFinished(60000)) {
        session.kill();
        session.waitForFinished();
        return -1;
    }
    return exitCode;
}
