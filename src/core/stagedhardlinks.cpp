#include "stagedhardlinks.h"

#include "filehold.h"

#include <QFile>

#include <cstring>

namespace {

// As much as there is up to size: a read may give less than asked.
qint64 readUpTo(FileHold &file, char *data, qint64 size)
{
    qint64 total = 0;
    while (total < size) {
        const qint64 got = file.read(data + total, size - total);
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        total += got;
    }
    return total;
}

bool sameContent(FileHold &one, FileHold &other)
{
    const FileHold::Identity first = one.identity();
    const FileHold::Identity second = other.identity();
    if (first.device == second.device && first.index == second.index)
        return true;
    if (first.size != second.size || !one.rewind() || !other.rewind())
        return false;
    QByteArray a(64 * 1024, Qt::Uninitialized);
    QByteArray b(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 got = readUpTo(one, a.data(), a.size());
        if (got < 0 || readUpTo(other, b.data(), b.size()) != got
            || memcmp(a.constData(), b.constData(), size_t(got)) != 0)
            return false;
        if (got < a.size())
            return true;
    }
}

} // namespace

QStringList StagedHardLinks::differences(const QString &staging, const QMap<QString, QString> &links)
{
    QStringList found;
    for (auto it = links.cbegin(); it != links.cend(); ++it) {
        FileHold link;
        FileHold target;
        if (link.open(staging, it.key()) && target.open(staging, it.value())
            && link.identity().size == target.identity().size && !sameContent(link, target))
            found.append(tr("%1 is not a copy of %2").arg(it.key(), it.value()));
    }
    return found;
}

QString StagedHardLinks::separate(const QString &staging, const QMap<QString, QString> &links)
{
    for (auto it = links.cbegin(); it != links.cend(); ++it) {
        {
            FileHold link;
            if (!link.open(staging, it.key()) || link.linkCount() == 1)
                continue;
        }
        const QString link = staging + QLatin1Char('/') + it.key();
        const QString target = staging + QLatin1Char('/') + it.value();
        // The permissions (on Windows the read-only attribute) are the
        // file's, which both names share: the name goes, and both get them
        // back once each is a file of its own. Only the file's own: Qt's
        // "User" ones are this account's access (all of it for root),
        // which setPermissions() would give the owner.
        const QFileDevice::Permissions permissions
            = QFile::permissions(link) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        QFile::setPermissions(link, permissions | QFileDevice::WriteOwner | QFileDevice::WriteUser);
        const bool separated = QFile::remove(link) && QFile::copy(target, link);
        QFile::setPermissions(target, permissions);
        QFile::setPermissions(link, permissions);
        if (!separated)
            return tr("its hard link %1 could not be made a file of its own").arg(it.key());
    }
    return QString();
}
