#ifndef PROCESSTREE_H
#define PROCESSTREE_H

#include <QProcess>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

// A process that can be ended together with every process it started,
// and that ends with the program.
//
// On Windows the program starts suspended and is put into a job object
// before it runs; the job is terminated as a whole, and Windows ends it
// when the program ends, however it ends (the job kills its processes
// when its last handle closes). On other systems the program leads a
// process group of its own, which is killed as a whole; it is told to die
// with the program (a killed program too), and what it leaves running in
// its group is ended at the program's end, or, where the program was
// killed, by the next start on the line (LineClaim). A process that
// leaves the group on purpose (a new session, a job breakaway) is beyond
// reach. What a program that ends by itself leaves running (a transfer
// tool it started on purpose) goes on while the program runs.
class ProcessTree : public QProcess
{
public:
    ProcessTree();
    ~ProcessTree() override;

    // Takes in the started program; call at once after it has started.
    void adopt();
    // Kills the program and all it started, and waits for the program.
    void endAll();

    // Ends what the programs started here left running.
    static void endLeftovers();
    // A descriptor every program started from now on shares with the
    // program (Linux): the line's claim, which outlives the program in
    // what it started.
    static void shareWithChildren(int descriptor);

protected:
    void setupChildProcess() override;

private:
#ifdef Q_OS_WIN
    HANDLE job = nullptr;
#else
    qint64 group = 0;
    qint64 parent = 0;
#endif
};

#endif // PROCESSTREE_H
