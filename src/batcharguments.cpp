/*
 * Recognises batch files by their extension, tests arguments and joins them in quotes. The joining
 * escapes nothing, so arguments need to pass the test first.
 */
#include "batcharguments.h"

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
    // A path in quotes ends in a quote, which would hide its extension: "run.bat" with its quotes
    // is compared as run.bat.
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2);
    return path.endsWith(QLatin1String(".bat"), Qt::CaseInsensitive)
           || path.endsWith(QLatin1String(".cmd"), Qt::CaseInsensitive);
}

QString batchArgumentText(const QStringList &arguments)
{
    QStringList quoted;
    for (const QString &argument : arguments)
        quoted.append(QLatin1Char('"') + argument + QLatin1Char('"'));
    return quoted.join(QLatin1Char(' '));
}
