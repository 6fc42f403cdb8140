#ifndef RUNLIMITS_H
#define RUNLIMITS_H

// How long an outside program may run. A program is cut off when it has
// printed nothing new for the limit on silence (7-Zip prints its progress,
// a site's upload script may print what it does), and whatever it prints,
// at the overall limit.
struct RunLimits
{
    int silence = 10 * 1000;
    int overall = 15 * 60 * 1000;
};

#endif // RUNLIMITS_H
