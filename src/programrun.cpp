#include "programrun.h"

#include "batcharguments.h"

#include <QElapsedTimer>
#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <unistd.h>
#endif

namespace {

// How many lines of the output tail a report shows.
const int reportedLines = 15;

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

#ifdef Q_OS_WIN

ProcessTree::ProcessTree()
{
    job = CreateJobObjectW(nullptr, nullptr);
    // Suspended, so that it starts nothing before it is in the job.
    setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments *arguments) { arguments->flags |= CREATE_SUSPENDED; });
}

ProcessTree::~ProcessTree()
{
    if (job)
        CloseHandle(job);
}

void ProcessTree::adopt()
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const PROCESS_INFORMATION *info = pid();
    QT_WARNING_POP
    if (!info)
        return;
    AssignProcessToJobObject(job, info->hProcess);
    ResumeThread(info->hThread);
}

void ProcessTree::endAll()
{
    TerminateJobObject(job, 1);
    waitForFinished(-1);
}

void ProcessTree::setupChildProcess() {}

#else

ProcessTree::ProcessTree() = default;

ProcessTree::~ProcessTree() = default;

void ProcessTree::adopt()
{
    group = processId();
    // Also from this side, in case the child has not got that far yet.
    ::setpgid(pid_t(group), pid_t(group));
}

void ProcessTree::endAll()
{
    ::kill(-pid_t(group), SIGKILL);
    kill();
    waitForFinished(-1);
}

void ProcessTree::setupChildProcess()
{
    ::setpgid(0, 0);
}

#endif

QString commandText(const QString &program, const QStringList &arguments)
{
    QStringList parts{program};
    for (const QString &argument : arguments)
        parts.append(argument.isEmpty() || argument.contains(QLatin1Char(' '))
                         ? QLatin1Char('"') + argument + QLatin1Char('"')
                         : argument);
    return parts.join(QLatin1Char(' '));
}

} // namespace

ProgramRun ProgramRun::run(const QString &program, const QStringList &arguments, int timeLimit,
                           const Output &output)
{
    ProgramRun result;
    result.runProgram = program;
    result.runArguments = arguments;
    result.runTimeLimit = timeLimit;

    ProcessTree process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    QStringList processArguments = arguments;
#ifdef Q_OS_WIN
    // The command interpreter, not the C runtime, reads a batch file's
    // arguments, and it needs them quoted its own way.
    if (isBatchFile(program)) {
        process.setNativeArguments(batchArgumentText(arguments));
        processArguments.clear();
    }
#endif
    QElapsedTimer clock;
    clock.start();
    process.start(program, processArguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(timeLimit)) {
        result.runErrorString = process.errorString();
        return result;
    }
    process.adopt();

    const auto keepTail = [&](const QByteArray &chunk) {
        if (output && !chunk.isEmpty())
            output(chunk);
        result.runOutputTail += chunk;
        // Trimmed now and then rather than for every piece.
        if (result.runOutputTail.size() > 2 * outputTailSize)
            result.runOutputTail = result.runOutputTail.right(outputTailSize);
    };
    bool cutOff = false;
    while (process.state() != QProcess::NotRunning) {
        const qint64 left = timeLimit - clock.elapsed();
        if (left <= 0) {
            cutOff = true;
            break;
        }
        // Without an open output channel there is only the end to wait for.
        if (!process.waitForReadyRead(int(left)) && process.state() != QProcess::NotRunning
            && !process.bytesAvailable()) {
            process.waitForFinished(int(qMax<qint64>(1, timeLimit - clock.elapsed())));
        }
        keepTail(process.readAll());
    }

    if (cutOff) {
        process.endAll();
        result.runEnding = CutOff;
    } else if (process.exitStatus() == QProcess::CrashExit) {
        result.runEnding = Crashed;
    } else {
        result.runEnding = Exited;
        result.runExitCode = process.exitCode();
    }
    keepTail(process.readAll());
    result.runOutputTail = result.runOutputTail.right(outputTailSize);
    return result;
}

QString ProgramRun::report() const
{
    QString ending;
    switch (runEnding) {
    case NotStarted:
        ending = QStringLiteral("could not start: %1").arg(runErrorString);
        break;
    case Exited:
        ending = QStringLiteral("ran to exit code %1").arg(runExitCode);
        break;
    case Crashed:
        ending = QStringLiteral("crashed");
        break;
    case CutOff:
        ending = QStringLiteral("cut off after %1 seconds").arg(runTimeLimit / 1000.0);
        break;
    }

    QStringList lines;
    const QStringList output = QString::fromLocal8Bit(runOutputTail).split(QLatin1Char('\n'));
    for (int i = output.size() - 1; i >= 0 && lines.size() < reportedLines; --i) {
        const QString line = output.at(i).trimmed();
        if (!line.isEmpty())
            lines.prepend(line);
    }

    QString text = QStringLiteral("Started: %1\nEnded: %2\n")
                       .arg(commandText(runProgram, runArguments), ending);
    if (!lines.isEmpty())
        text += QStringLiteral("Last output:\n") + lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return text;
}
