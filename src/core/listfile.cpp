/*
 * Writes the paths into one list file under a random name in the temporary folder, and deletes
 * that file in the destructor.
 */
#include "listfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

ListFile::~ListFile()
{
    if (!filePath.isEmpty())
        QFile::remove(filePath);
}

bool ListFile::fits(const QString &path)
{
    return !path.contains(QLatin1Char('\n')) && !path.contains(QLatin1Char('\r'));
}

bool ListFile::write(const QStringList &paths)
{
    const QByteArray list = paths.join(QLatin1Char('\n')).toUtf8() + '\n';
    for (int attempt = 0; attempt < 100; ++attempt) {
        QFile file(QDir::temp().filePath(QStringLiteral("upload-packages-%1-%2.txt")
                                              .arg(QCoreApplication::applicationPid())
                                              .arg(QRandomGenerator::global()->generate())));
        // NewOnly fails where the name is taken, so an existing file is never overwritten; the
        // next attempt draws another number.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            continue;
        const bool written = file.write(list) == list.size() && file.flush();
        file.close();
        if (written) {
            // Set only after a whole write: until then path() is empty and the destructor deletes
            // nothing.
            filePath = file.fileName();
            return true;
        }
        file.remove();
    }
    return false;
}
