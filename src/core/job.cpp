/*
 * Emits finished() once, with done already set for its slots.
 */
#include "job.h"

Job::Job(QObject *parent)
    : QObject(parent)
{
}

void Job::finish()
{
    if (done)
        return;
    done = true;
    emit finished();
}
