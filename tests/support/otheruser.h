#ifndef OTHERUSER_H
#define OTHERUSER_H

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

// Whether this test may start itself as another user: it runs as root on
// Linux and setpriv is there.
bool canRunAsAnotherUser();

// Runs one test function of this test executable as another user (by
// default nobody) in a process of its own, with these environment variables
// and HOME in home (a folder that user may use); what it printed goes to
// output. Whether the function passed.
bool runTestAsAnotherUser(const QString &function, const QMap<QString, QString> &environment, const QString &home,
                          QByteArray *output, int user = 65534);

// A line that every local user may reach and write, as the installer makes
// the line folders, in the system's temporary folder: the build's own
// folders may be closed to other users (a clone made by mktemp -d). Its
// HMI folder is given to the window; it is removed when it goes.
class SharedLine
{
public:
    explicit SharedLine(const QString &name = QStringLiteral("Line4"));

    bool isValid() const { return made; }
    QString name() const { return line; }
    QString linePath() const;
    QString hmiPath() const;
    // An entry in the HMI folder.
    QString path(const QString &relative) const;
    QString addFile(const QString &relative, const QByteArray &content = QByteArray());

private:
    QTemporaryDir folder;
    QString line;
    bool made = false;
};

#endif // OTHERUSER_H
