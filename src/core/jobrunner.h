#ifndef JOBRUNNER_H
#define JOBRUNNER_H

#include <functional>

class Job;

// Runs a job to its end in the front end's wait: behind the window's
// waiting box, whose Cancel cancels it, or a console's. The core hands
// its long work to one, never waiting itself.
using JobRunner = std::function<void(Job &)>;

#endif // JOBRUNNER_H
