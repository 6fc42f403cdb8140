#ifndef LEFTOVERREMOVAL_H
#define LEFTOVERREMOVAL_H

#include "threadjob.h"

#include <QStringList>

// Folders the extraction leaves behind removed on another thread: the
// staging folders a killed start left (each may hold a whole package), or
// what a failed batch wrote. Cancel does nothing: stopping a removal
// half-way helps nobody.
class LeftoverRemoval : public ThreadJob<bool>
{
public:
    explicit LeftoverRemoval(const QStringList &folders, QObject *parent = nullptr);
};

#endif // LEFTOVERREMOVAL_H
