#ifndef JOB_H
#define JOB_H

#include <QObject>
#include <QString>

// Long work, in one shape for every kind (an outside program, the
// extraction, the binary's digest, a folder's removal), as KDE Ark's jobs
// have it: start() begins it and returns at once, cancel() stops it as a
// cut-off does, progressText() tells how it goes (read by the front end
// from a timer), and finished() comes once, after which the job's own
// result tells how it ended. The job never knows who waits for it: the
// window runs it behind a waiting box (WaitLoop), a console with its own
// wait.
class Job : public QObject
{
    Q_OBJECT

public:
    explicit Job(QObject *parent = nullptr);

    virtual void start() = 0;
    bool isFinished() const { return done; }
    // What the work does now, in a line the user reads; empty where it has
    // nothing new to say.
    virtual QString progressText() const { return QString(); }

public slots:
    virtual void cancel() = 0;

signals:
    void finished();

protected:
    // Says finished() the first time only.
    void finish();

private:
    bool done = false;
};

#endif // JOB_H
