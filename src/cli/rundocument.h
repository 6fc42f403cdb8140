#ifndef RUNDOCUMENT_H
#define RUNDOCUMENT_H

#include "packagesignature.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The one JSON document a run of the command line writes with --json: the
// same fields in every ending (listed, uploaded, refused, wrong use, the
// line in use, ...), so that a program that reads it never misses one. A
// value that is absent is null, or an empty list for the lists, the same
// for a field in every ending; paths are written as the system writes them.
class RunDocument
{
public:
    RunDocument();

    // One of the fields; setting another is a mistake of the program.
    void set(const QString &field, const QJsonValue &value);
    QJsonValue value(const QString &field) const { return document.value(field); }
    // Whether packages must be signed, and by which keys.
    void setTrust(const PackageSignature::Trust &trust);

    // The document with the command line's exit code, indented, for
    // standard output.
    QByteArray text(int exitCode) const;

    // Every field with its absent value.
    static QJsonObject empty();
    // Absent values: an empty text, a size of -1.
    static QJsonValue textValue(const QString &text);
    static QJsonValue sizeValue(qint64 size);

private:
    QJsonObject document;
};

#endif // RUNDOCUMENT_H
