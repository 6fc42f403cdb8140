/*
 * Checks and prepares arguments for a program that may be a batch file. A caller first asks
 * unsafeBatchArgument(), then starts the program with the list startArguments() returns. Both turn
 * on isBatchFile() under Windows and let everything through elsewhere, so callers need no platform
 * switch.
 */
#include "batcharguments.h"

#include <QProcess>

bool isSafeBatchArgument(const QString &argument)
{
    static const QString refused = QStringLiteral("\"%!^&|<>");
    for (const QChar c : argument) {
        if (refused.contains(c) || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool isBatchFile(const QString &program)
{
    QString path = program;
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2);
    return path.endsWith(QLatin1String(".bat"), Qt::CaseInsensitive)
           || path.endsWith(QLatin1String(".cmd"), Qt::CaseInsensitive);
}

// An empty argument becomes "" and so keeps its place among the parameters.
QString batchArgumentText(const QStringList &arguments)
{
    QStringList quoted;
    for (const QString &argument : arguments)
        quoted.append(QLatin1Char('"') + argument + QLatin1Char('"'));
    return quoted.join(QLatin1Char(' '));
}

#ifdef Q_OS_WIN
// Windows starts a batch file through the command interpreter, which reads
// its arguments its own way.

QString unsafeBatchArgument(const QString &program, const QStringList &arguments)
{
    // An empty argument passes the check, so a refused one is never empty and cannot be confused
    // with the null result.
    if (isBatchFile(program)) {
        for (const QString &argument : arguments) {
            if (!isSafeBatchArgument(argument))
                return argument;
        }
    }
    return QString();
}

QStringList startArguments(QProcess &process, const QString &program, const QStringList &arguments)
{
    if (!isBatchFile(program))
        return arguments;
    process.setNativeArguments(batchArgumentText(arguments));
    return QStringList();
}

#else
// Elsewhere a program gets its arguments as a list, each as it is.

QString unsafeBatchArgument(const QString &program, const QStringList &arguments)
{
    Q_UNUSED(program);
    Q_UNUSED(arguments);
    return QString();
}

QStringList startArguments(QProcess &process, const QString &program, const QStringList &arguments)
{
    Q_UNUSED(process);
    Q_UNUSED(program);
    return arguments;
}

#endif
