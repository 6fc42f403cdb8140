#ifndef ARCHIVERWORDS_H
#define ARCHIVERWORDS_H

#include <QCoreApplication>
#include <QString>

class ProgramRun;

// What 7-Zip said it did not write of a package it extracted, read from
// its "ERROR: " lines and quoted in its own words: a link it calls
// dangerous (one with ".." in its target, even inside the package), a name
// too long for the disk (the program's own reason for such names), any
// other entry it could not write (a file through a link, a hard link to
// nothing). Paths are shown from the package's top, without the folder
// 7-Zip wrote into.
class ArchiverWords
{
    Q_DECLARE_TR_FUNCTIONS(ArchiverWords)

public:
    // The reason, or an empty text where 7-Zip said none of these.
    static QString unwritten(const ProgramRun &run);
};

#endif // ARCHIVERWORDS_H
