#ifndef PROCESSCHECK_H
#define PROCESSCHECK_H

#include <QtGlobal>

// Whether a process with this id is still running (a finished process
// that nobody has reaped yet does not count).
bool isProcessRunning(qint64 pid);

#endif // PROCESSCHECK_H
