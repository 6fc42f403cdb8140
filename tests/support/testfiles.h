#ifndef TESTFILES_H
#define TESTFILES_H

#include <QByteArray>
#include <QString>

// Writes the file, with the folders on its way, in place of what is
// there; a file that cannot be opened fails the test that called it.
void writeFile(const QString &path, const QByteArray &content);

#endif // TESTFILES_H
