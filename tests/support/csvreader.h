#ifndef CSVREADER_H
#define CSVREADER_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Reads CSV as RFC 4180 defines it, strictly: records end with CRLF, a
// field that holds a comma, a double quote or a line break is in double
// quotes, and a double quote inside one is doubled. A leading UTF-8 byte
// order mark is taken off. On text that breaks the rules, error says
// where and the records read so far are returned.
QList<QStringList> readCsv(const QByteArray &text, QString *error);

#endif // CSVREADER_H
