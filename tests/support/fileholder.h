#ifndef FILEHOLDER_H
#define FILEHOLDER_H

#include <QProcess>
#include <QString>

class HmiFixture;

// Another program holds a file, as the stand-in holds it (see its hold
// step): on Windows open sharing reading only, so that it can be neither
// written nor deleted; on Linux, where an open file can still be both,
// marked immutable (root only). Held for ms, or with 0 for as long as the
// holder lives.
class FileHolder
{
public:
    FileHolder(HmiFixture &fixture, const QString &path, int ms = 0);
    ~FileHolder();

    // Lets go of the file, and waits until the holder has.
    void release();

    bool held = false;

private:
    QProcess process;
};

#endif // FILEHOLDER_H
