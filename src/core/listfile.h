#ifndef LISTFILE_H
#define LISTFILE_H

#include <QString>
#include <QStringList>

// The packages named for 7-Zip in a list file ("-ai@<file>"), in UTF-8, one
// a line, so that any number and any name fit: a file of its own, closed
// before 7-Zip reads it (a temporary file that Qt keeps open is refused to
// 7-Zip on Windows), and removed with this.
class ListFile
{
public:
    ListFile() = default;
    ~ListFile();
    ListFile(const ListFile &) = delete;
    ListFile &operator=(const ListFile &) = delete;

    // Whether a name can be written as a line of its own.
    static bool fits(const QString &path);
    // Writes the paths; false where no list file could be written.
    bool write(const QStringList &paths);
    // The file's path, empty until it was written.
    QString path() const { return filePath; }

private:
    QString filePath;
};

#endif // LISTFILE_H
