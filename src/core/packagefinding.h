#ifndef PACKAGEFINDING_H
#define PACKAGEFINDING_H

#include <QString>

// What the extraction found of one package that the user is told of: the
// package, what became of it, why (in the user's words), and how its run
// ended for the details where it failed.
struct PackageFinding
{
    enum Kind {
        Failed,  // not extracted completely: its projects may be missing or incomplete
        Refused  // not extracted at all, for the reason given
    };

    QString package;
    Kind kind = Failed;
    QString reason;
    QString details;
};

#endif // PACKAGEFINDING_H
