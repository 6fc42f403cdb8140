#ifndef PROGRAMRUN_H
#define PROGRAMRUN_H

#include "job.h"
#include "runlimits.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <functional>

class ProcessTree;

// One run of an outside program (the archiver, the upload script) and how
// it ended.
//
// The program gets no input: its standard input is at its end from the
// start, so a question it asks fails at once instead of waiting. Of its
// output (standard output and error, merged) only the last bytes are kept.
// A program cut off at a limit is killed together with every process it
// started. A program that ends by itself is judged by its own exit code;
// whatever it started and left running (a transfer tool, say) goes on.
class ProgramRun
{
    Q_DECLARE_TR_FUNCTIONS(ProgramRun)

public:
    enum Ending {
        NotStarted, // could not be started; errorString() says why
        Exited,     // ended by itself with exitCode()
        Crashed,    // ended by a crash or a signal
        CutOff,     // killed at a limit; cutOffBy() says which
        Cancelled   // killed because the user cancelled the work
    };
    enum Limit {
        Silence, // printed nothing new for too long
        Overall  // ran for too long in all
    };

    // How much of the program's output is kept: the last bytes.
    static const int outputTailSize = 64 * 1024;

    // Output receives all the program prints, piece by piece, as it comes.
    using Output = std::function<void(const QByteArray &)>;

    // A run that the user's cancel kept from starting.
    static ProgramRun cancelledBeforeStart();

    // Started, ended by itself within the limits, with exit code 0.
    bool succeeded() const { return runEnding == Exited && runExitCode == 0; }

    QString program() const { return runProgram; }
    QStringList arguments() const { return runArguments; }
    Ending ending() const { return runEnding; }
    Limit cutOffBy() const { return runCutOffBy; }
    int exitCode() const { return runExitCode; }
    // How long it ran, in milliseconds.
    qint64 elapsed() const { return runElapsed; }
    QString errorString() const { return runErrorString; }
    QByteArray outputTail() const { return runOutputTail; }

    // How it ended ("ran to exit code 2", "cut off after 10 seconds without
    // any output", ...): in the user's language, or in English for the
    // upload log, which other programs read; the lines of output kept,
    // readable whole (UTF-16 decoded, control characters shown as symbols);
    // for the user, what was started, how it ended and the last lines it
    // wrote.
    enum Wording { ForUser, ForLog };
    QString endingText(Wording wording = ForUser) const;
    // The limit that cut it off ("10 seconds", "15 minutes").
    QString limitText(Wording wording = ForUser) const;
    QStringList outputLines() const;
    QString report() const;

private:
    friend class ProgramJob;

    QString runProgram;
    QStringList runArguments;
    Ending runEnding = NotStarted;
    Limit runCutOffBy = Silence;
    int runExitCode = -1;
    qint64 runElapsed = 0;
    RunLimits runLimits;
    QString runErrorString;
    QByteArray runOutputTail;
};

// An outside program running while the program goes on: started, reading
// its output as it comes and watching its limits, until it has ended or
// has been cut off; then finished() is emitted once and result() tells.
class ProgramJob : public Job
{
    Q_OBJECT

public:
    // The waits, in milliseconds, before each new try of a start that failed.
    static const QVector<int> startRetryWaits;

    ProgramJob(const QString &program, const QStringList &arguments, const RunLimits &limits,
               const ProgramRun::Output &output = ProgramRun::Output(), QObject *parent = nullptr);
    ~ProgramJob() override;

    // A variable of the program's environment, beside the program's own
    // environment; an empty value takes the variable away.
    void setEnvironmentValue(const QString &name, const QString &value);

    // Starts the program. A start that fails is tried again a few times
    // within two seconds (startRetryWaits); a program that cannot
    // start at all, or whose file is not there, is then finished.
    void start() override;
    ProgramRun result() const { return run; }

    // What the program last said: its last line of output, and the last
    // percentage it printed (7-Zip's progress), or -1.
    QString lastLine() const;
    int percent() const;
    // Its last line, or until it has said anything, the text given here.
    void setQuietText(const QString &text) { quietText = text; }
    QString progressText() const override;

public slots:
    // Ends the program and all it started, as a cut-off does.
    void cancel() override;

private slots:
    void tryStart();
    void readOutput();
    void processEnded();
    void watchLimits();

private:
    void keep(const QByteArray &chunk);
    void endProcess();
    void end(ProgramRun::Ending ending);

    ProgramRun run;
    QString quietText;
    ProgramRun::Output output;
    QProcessEnvironment environment;
    ProcessTree *process = nullptr;
    QElapsedTimer sinceStart;
    QElapsedTimer sinceProgress;
    QTimer limitTimer;
    int startRetries = 0;
    qint64 traceBegin = 0;
};

#endif // PROGRAMRUN_H
