#ifndef TARWRITER_H
#define TARWRITER_H

#include <QByteArray>

// Builds a tar archive entry by entry, with whatever names and link
// targets a test needs, including ones no archiver would store.
class TarWriter
{
public:
    void addFile(const QByteArray &name, const QByteArray &content);
    void addFolder(const QByteArray &name);
    void addSymLink(const QByteArray &name, const QByteArray &target);
    QByteArray finish() const;

private:
    void addEntry(const QByteArray &name, char type, const QByteArray &content,
                  const QByteArray &linkTarget);

    QByteArray data;
};

#endif // TARWRITER_H
