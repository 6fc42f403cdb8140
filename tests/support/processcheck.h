#ifndef PROCESSCHECK_H
#define PROCESSCHECK_H

#include <QString>

// Whether a process with this id is still running (a finished process
// that nobody has reaped yet does not count).
bool isProcessRunning(qint64 pid);

// Ends the process with this id at once, as a kill does.
void killProcess(qint64 pid);

// The process id a program wrote into a file, read afresh; 0 where there
// is none (yet).
qint64 processIdIn(const QString &file);

#endif // PROCESSCHECK_H
