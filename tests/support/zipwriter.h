#ifndef ZIPWRITER_H
#define ZIPWRITER_H

#include <QByteArray>
#include <QtGlobal>

// Builds a zip archive (Zip64 entries, deflated) entry by entry, with
// whatever size a test wants each entry to declare, true or not.
class ZipWriter
{
public:
    void addFile(const QByteArray &name, const QByteArray &content, quint64 declaredSize);
    QByteArray finish() const;

private:
    QByteArray data;
    QByteArray directory;
    int entries = 0;
};

#endif // ZIPWRITER_H
