#ifndef TARWRITER_H
#define TARWRITER_H

#include <QByteArray>

// Builds a tar archive entry by entry, with whatever names and link
// targets a test needs, including ones no archiver would store.
class TarWriter
{
public:
    void addFile(const QByteArray &name, const QByteArray &content, int mode = 0644);
    void addFolder(const QByteArray &name);
    void addSymLink(const QByteArray &name, const QByteArray &target);
    // Another name of a file added before, as GNU tar stores it.
    void addHardLink(const QByteArray &name, const QByteArray &target, int mode = 0644);
    QByteArray finish() const;

private:
    void addEntry(const QByteArray &name, char type, const QByteArray &content,
                  const QByteArray &linkTarget, int mode = -1);

    QByteArray data;
};

#endif // TARWRITER_H
