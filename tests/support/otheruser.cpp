/*
 * Runs one test function again in a child process under a different user id, and lays out a folder
 * tree that user can write to. The child is this same executable started through setpriv, and its
 * result is read from its exit status and its printed output together.
 */
#include "otheruser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    // Set after the caller's variables, so that home wins over a HOME or XDG_RUNTIME_DIR given in
    // environment.
    variables.insert(QStringLiteral("HOME"), home);
    variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    probe.setProcessEnvironment(variables);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    const QString id = QString::number(user);
    probe.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=") + id, QStringLiteral("--regid=") + id,
                                            QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                                            function});
    const bool ended = probe.waitForFinished(60000);
    *output = probe.readAll();
    // Exit code 0 is not enough, because Qt Test also returns it for a skipped function. The PASS
    // line must show the function with empty brackets, so function has to be a plain name without
    // a data row.
    const QRegularExpression passed(QStringLiteral("^PASS   : \\w+::%1\\(\\)$").arg(function),
                                    QRegularExpression::MultilineOption);
    return ended && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0
           && passed.match(QString::fromUtf8(*output)).hasMatch();
}

SharedLine::SharedLine(const QString &name)
    : folder(QDir::tempPath() + QStringLiteral("/upload-shared-XXXXXX"))
    , line(name)
{
    // QTemporaryDir makes its folder for the owner alone, so it is opened to 0x7755: others may
    // enter and list it, but not write. What mkpath creates is subject to the umask, so the line
    // and HMI folders get 0x7777 explicitly.
    const QFileDevice::Permissions everyone(0x7777);
    made = folder.isValid() && QDir().mkpath(hmiPath())
           && QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7755))
           && QFile::setPermissions(linePath(), everyone) && QFile::setPermissions(hmiPath(), everyone);
}

QString SharedLine::linePath() const
{
    return folder.path() + QLatin1Char('/') + line;
}

QString SharedLine::hmiPath() const
{
    return linePath() + QStringLiteral("/Hmi");
}

QString SharedLine::path(const QString &relative) const
{
    return hmiPath() + QLatin1Char('/') + relative;
}

QString SharedLine::addFile(const QString &relative, const QByteArray &content)
{
    // Subfolders and files made here keep the process's default permissions; they are not opened
    // to everyone.
    const QString file = path(relative);
    QDir().mkpath(QFileInfo(file).path());
    QFile written(file);
    if (written.open(QIODevice::WriteOnly))
        written.write(content);
    return file;
}
