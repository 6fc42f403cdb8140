#ifndef OTHERUSER_H
#define OTHERUSER_H

#include <QByteArray>
#include <QMap>
#include <QString>

// Whether this test may start itself as another user: it runs as root on
// Linux and setpriv is there.
bool canRunAsAnotherUser();

// Runs one test function of this test executable as another user (by
// default nobody) in a process of its own, with these environment variables
// and HOME in home (a folder that user may use); what it printed goes to
// output. Whether the function passed.
bool runTestAsAnotherUser(const QString &function, const QMap<QString, QString> &environment, const QString &home,
                          QByteArray *output, int user = 65534);

#endif // OTHERUSER_H
