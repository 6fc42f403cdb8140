#ifndef PROGRAMRUN_H
#define PROGRAMRUN_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// One run of an outside program (the archiver, the upload script), bounded
// in time, and how it ended.
//
// The program gets no input: its standard input is at its end from the
// start, so a question it asks fails at once instead of waiting. Of its
// output (standard output and error, merged) only the last bytes are kept.
// A program cut off at its limit is killed together with every process it
// started. A program that ends by itself is judged by its own exit code;
// whatever it started and left running (a transfer tool, say) goes on.
class ProgramRun
{
public:
    enum Ending {
        NotStarted, // could not be started; errorString() says why
        Exited,     // ended by itself with exitCode()
        Crashed,    // ended by a crash or a signal
        CutOff      // still running at the time limit, and killed
    };

    // How much of the program's output is kept: the last bytes.
    static const int outputTailSize = 64 * 1024;

    // Output receives all the program prints, piece by piece, as it comes.
    using Output = std::function<void(const QByteArray &)>;

    static ProgramRun run(const QString &program, const QStringList &arguments, int timeLimit,
                          const Output &output = Output());

    // Started, ended by itself within the limit, with exit code 0.
    bool succeeded() const { return runEnding == Exited && runExitCode == 0; }

    QString program() const { return runProgram; }
    QStringList arguments() const { return runArguments; }
    Ending ending() const { return runEnding; }
    int exitCode() const { return runExitCode; }
    QString errorString() const { return runErrorString; }
    QByteArray outputTail() const { return runOutputTail; }

    // For the user: what was started, how it ended, the last lines it wrote.
    QString report() const;

private:
    QString runProgram;
    QStringList runArguments;
    Ending runEnding = NotStarted;
    int runExitCode = -1;
    int runTimeLimit = 0;
    QString runErrorString;
    QByteArray runOutputTail;
};

#endif // PROGRAMRUN_H
