#ifndef PROCESSTREE_H
#define PROCESSTREE_H

#include <QProcess>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

// A process that can be ended together with every process it started.
//
// On Windows the program starts suspended and is put into a job object
// before it runs; the job is terminated as a whole. On other systems the
// program leads a process group of its own, which is killed as a whole. A
// process that leaves the group on purpose (a new session, a job
// breakaway) is beyond reach. What a program that ends by itself leaves
// running (a transfer tool it started on purpose) goes on.
class ProcessTree : public QProcess
{
public:
    ProcessTree();
    ~ProcessTree() override;

    // Takes in the started program; call at once after it has started.
    void adopt();
    // Kills the program and all it started, and waits for the program.
    void endAll();

protected:
    void setupChildProcess() override;

private:
#ifdef Q_OS_WIN
    HANDLE job = nullptr;
#else
    qint64 group = 0;
#endif
};

#endif // PROCESSTREE_H
