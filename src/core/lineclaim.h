#ifndef LINECLAIM_H
#define LINECLAIM_H

#include <QCoreApplication>
#include <QString>

class FolderHold;

// A start's claim on its line, which the programs it starts share with it
// and keep while they run, also where the start itself was killed. A next
// start on the line ends what a killed start left running there (an
// upload script still delivering) before it works on the line, and never
// takes the line over while such a program runs.
//
// On Linux the claim is a shared lock (flock) on the held HMI folder's
// descriptor, which every program the start runs inherits
// (ProcessTree::shareWithChildren): a next start that cannot lock the
// folder alone looks for the processes that hold it, ends those it may,
// and refuses the line while one is left. On Windows every program the
// start runs ends with it (its job object), and there is nothing to claim.
class LineClaim
{
    Q_DECLARE_TR_FUNCTIONS(LineClaim)

public:
    // Claims the held HMI folder; where a program another start left
    // cannot be ended, why the line cannot be worked on.
    static QString take(const FolderHold &hmi);

    // How long the programs ended are waited for, in milliseconds.
    static const int endWait = 10000;
};

#endif // LINECLAIM_H
