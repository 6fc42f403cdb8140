/*
 * Restarts the running test executable through setpriv under another user and group id, asks it
 * for one test function, and judges the result by its exit and its printed text. The child gets
 * the system environment, then the caller's variables, then HOME and XDG_RUNTIME_DIR, so these two
 * win over the caller's.
 */
#include "otheruser.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

bool canRunAsAnotherUser()
{
#ifdef Q_OS_WIN
    return false;
#else
    return ::geteuid() == 0 && !QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty();
#endif
}

bool runTestAsAnotherUser(const QString &function, const QMap<QString, QString> &environment, const QString &home,
                          QByteArray *output, int user)
{
    QProcess probe;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (auto it = environment.cbegin(); it != environment.cend(); ++it)
        variables.insert(it.key(), it.value());
    variables.insert(QStringLiteral("HOME"), home);
    variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    probe.setProcessEnvironment(variables);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    const QString id = QString::number(user);
    probe.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id,
                                            QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                                            function});
    // False after 60 seconds or when setpriv does not start.
    const bool ended = probe.waitForFinished(60000);
    *output = probe.readAll();
    // Exit code 0 is not enough, since a skipped function gives it too. For "reads" a line such as
    // "PASS   : SomeTest::reads()" must be there; MultilineOption lets ^ and $ match at each line.
    const QRegularExpression passed(QStringLiteral("^PASS   : \\w+::%1\\(\\)$").arg(function),
                                    QRegularExpression::MultilineOption);
    return ended && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0
           && passed.match(QString::fromUtf8(*output)).hasMatch();
}
