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
