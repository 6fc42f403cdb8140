#ifndef SYSLOGSOCKET_H
#define SYSLOGSOCKET_H

#include <QByteArray>
#include <QList>
#include <QString>

// A syslog socket of the test's own, a Unix datagram socket bound in a
// folder of the test's, where the program sends while it lives (through
// SystemLog's seam), as syslog's /dev/log takes what programs send. Linux
// only: on Windows isOpen() is false.
class SyslogSocket
{
public:
    explicit SyslogSocket(const QString &path);
    ~SyslogSocket();
    SyslogSocket(const SyslogSocket &) = delete;
    SyslogSocket &operator=(const SyslogSocket &) = delete;

    bool isOpen() const { return descriptor >= 0; }
    // The datagrams sent since the last call.
    QList<QByteArray> received();
    // The datagrams as a syslog daemon writes them into its file: the
    // priority taken off, the computer's name after the time.
    static QByteArray asSyslogFile(const QList<QByteArray> &datagrams, const QString &computer);

private:
    QString socketPath;
    int descriptor = -1;
};

#endif // SYSLOGSOCKET_H
