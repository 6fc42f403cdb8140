/*
 * Takes the place of the system log's socket during a test: it binds a datagram socket at a path,
 * points SystemLog there and hands back what arrives. The destructor points SystemLog back to
 * /dev/log.
 */
#include "syslogsocket.h"

#include "systemlog.h"

#include <QFile>

#ifndef Q_OS_WIN
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

SyslogSocket::SyslogSocket(const QString &path)
    : socketPath(path)
{
#ifndef Q_OS_WIN
    // bind fails when the path already exists, even if it is only a leftover socket file.
    QFile::remove(path);
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof address.sun_path)
        return;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    descriptor = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (descriptor >= 0 && ::bind(descriptor, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(descriptor);
        descriptor = -1;
    }
    SystemLog::setSocketPath(path);
#endif
}

SyslogSocket::~SyslogSocket()
{
#ifndef Q_OS_WIN
    SystemLog::setSocketPath(QStringLiteral("/dev/log"));
    if (descriptor >= 0)
        ::close(descriptor);
    QFile::remove(socketPath);
#endif
}

QList<QByteArray> SyslogSocket::received()
{
    QList<QByteArray> datagrams;
#ifndef Q_OS_WIN
    QByteArray buffer(256 * 1024, Qt::Uninitialized);
    for (;;) {
        // Each recv takes one datagram off the queue, so a later call returns only newer ones.
        // MSG_DONTWAIT makes an empty queue end the loop instead of blocking.
        const ssize_t got = ::recv(descriptor, buffer.data(), size_t(buffer.size()), MSG_DONTWAIT);
        if (got < 0)
            break;
        datagrams.append(buffer.left(int(got)));
    }
#endif
    return datagrams;
}

QByteArray SyslogSocket::asSyslogFile(const QList<QByteArray> &datagrams, const QString &computer)
{
    QByteArray file;
    for (const QByteArray &datagram : datagrams) {
        // With computer "pc", "<14>Dec 14 09:41:07 app: hi" becomes "Dec 14 09:41:07 pc app: hi".
        // Without a '>' indexOf gives -1, so mid(0) keeps the whole datagram.
        const QByteArray text = datagram.mid(datagram.indexOf('>') + 1);
        // "Dec 14 09:41:07 " is 16 characters.
        file += text.left(16) + computer.toUtf8() + ' ' + text.mid(16) + '\n';
    }
    return file;
}
