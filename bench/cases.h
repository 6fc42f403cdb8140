#ifndef CASES_H
#define CASES_H

#include "benchmark.h"

// The cases of the bench, a file for each group.

// startup.cpp: each run a fresh process of this program.
int childStartup(bool upload);
Row benchStartup(int runs);

// extraction.cpp: start-up on packages.
void makePackages(const QString &store, int count);
void makeSmallPackagesIn(const QString &store, int count);
void layOutPackages(const QString &store);
Row measureStartupOnPackages(const QString &store, const QString &loop, int runs, const QString &name, int count);
Row benchExtraction(int count, int runs);
Row benchSmallPackages(int count, int runs);
Row benchEncryptedExtraction(int count, int runs);
void benchRunsAtOnce(const QString &store, int runs);
void benchRunsAtOnce(int runs);

// floors.cpp: the extraction against the one-by-one and the parallel loop
// of 7zz x, with where the command line's time went.
struct FloorRow
{
    QString size;
    double program = 0;
    double window = 0;
    double oneByOne = 0;
    double parallel = 0;
    QString breakdown;
};
FloorRow measureAgainstFloors(const QString &store, const QString &size, int runs);
void printFloors(const QList<FloorRow> &rows);
void benchFloors(int runs, bool large);

// runner.cpp: an outside program that prints without end.
int childFlood();
Row benchFlood(int runs, QString *peak);

// details.cpp: the project list and a click on a project.
Row benchProjectList(int count, int runs);
Row benchClick(int variables, int images, int runs);

// pictures.cpp: a click on a project with pictures.
int childPictures();
Row benchPictures(const QString &kind, int runs);
void benchHostilePictures(int runs);

// close.cpp: Close.
void makeTree(int files);
Row benchClose(int files, int runs);

// longwork.cpp: the window stays alive during long work.
void benchLongWork(int runs);
void makeLargePackage(const QString &store);

// upload.cpp: the upload with its log, and Cancel.
void benchUploadLog(int runs);
void benchCancel(int runs);

// history.cpp: the line's upload history.
void benchHistory(int runs);

// signatures.cpp: extraction with signed packages.
void benchSignatures(int runs);

#endif // CASES_H
