#include "landingkey.h"

QString landingKey(const QString &name)
{
#ifdef Q_OS_WIN
    // Windows' file systems compare names without case.
    return name.toLower();
#else
    return name;
#endif
}
