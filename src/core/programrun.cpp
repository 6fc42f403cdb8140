#include "programrun.h"

#include "batcharguments.h"
#include "folderhold.h"
#include "processtree.h"
#include "trace.h"

#include <QFileInfo>
#include <QTextCodec>

namespace {

// How many lines of the output tail a report shows.
const int reportedLines = 15;

} // namespace

namespace {

// Output as text: UTF-16 where it looks like it (a byte order mark, or a
// NUL in nearly every second byte, as Windows tools write it), the
// system's encoding otherwise.
QString decodeOutput(const QByteArray &bytes)
{
    if (bytes.startsWith("\xff\xfe"))
        return QTextCodec::codecForName("UTF-16LE")->toUnicode(bytes.mid(2));
    if (bytes.startsWith("\xfe\xff"))
        return QTextCodec::codecForName("UTF-16BE")->toUnicode(bytes.mid(2));
    const int pairs = bytes.size() / 2;
    int evenNuls = 0;
    int oddNuls = 0;
    for (int i = 0; i + 1 < bytes.size(); i += 2) {
        evenNuls += bytes.at(i) == 0;
        oddNuls += bytes.at(i + 1) == 0;
    }
    if (pairs >= 2 && oddNuls >= pairs * 9 / 10 && evenNuls <= pairs / 10)
        return QTextCodec::codecForName("UTF-16LE")->toUnicode(bytes);
    if (pairs >= 2 && evenNuls >= pairs * 9 / 10 && oddNuls <= pairs / 10)
        return QTextCodec::codecForName("UTF-16BE")->toUnicode(bytes);
    // With its length: Qt stops a byte array's text at its first NUL.
    return QString::fromLocal8Bit(bytes.constData(), bytes.size());
}

// The output's lines, readable whole: progress that redraws its line (a
// carriage return, backspaces) ends a line, and other control characters,
// NUL among them, are shown as their visible symbols instead of cutting
// the text short.
QStringList readableLines(const QByteArray &bytes)
{
    QString text = decodeOutput(bytes);
    for (QChar &c : text) {
        const ushort code = c.unicode();
        if (code == '\r' || code == '\b')
            c = QLatin1Char('\n');
        else if (code < 0x20 && code != '\n' && code != '\t')
            c = QChar(0x2400 + code);
        else if (code == 0x7f)
            c = QChar(0x2421);
    }
    return text.split(QLatin1Char('\n'));
}

// The last bytes of output, cut at an even distance from its start, so
// that UTF-16 stays in step.
QByteArray lastBytes(const QByteArray &bytes, int count)
{
    const int cut = bytes.size() - count;
    return cut <= 0 ? bytes : bytes.mid(cut + (cut % 2));
}

// A text of ProgramRun in the user's language, or as written for the log.
QString worded(const char *text, ProgramRun::Wording wording)
{
    return wording == ProgramRun::ForUser ? ProgramRun::tr(text) : QString::fromLatin1(text);
}

QString duration(int ms, ProgramRun::Wording wording)
{
    return ms >= 60000 ? worded(QT_TRANSLATE_NOOP("ProgramRun", "%1 minutes"), wording).arg(ms / 60000.0)
                       : worded(QT_TRANSLATE_NOOP("ProgramRun", "%1 seconds"), wording).arg(ms / 1000.0);
}

// The program and its arguments as one line, each in double quotes where
// it is empty or holds a blank.
QString commandText(const QString &program, const QStringList &arguments)
{
    QStringList parts;
    for (const QString &part : QStringList{program} + arguments)
        parts.append(part.isEmpty() || part.contains(QLatin1Char(' ')) ? QLatin1Char('"') + part + QLatin1Char('"')
                                                                       : part);
    return parts.join(QLatin1Char(' '));
}

} // namespace

const QVector<int> ProgramJob::startRetryWaits{250, 500, 1000};

ProgramRun ProgramRun::cancelledBeforeStart()
{
    ProgramRun run;
    run.runEnding = Cancelled;
    return run;
}

ProgramJob::ProgramJob(const QString &program, const QStringList &arguments, const RunLimits &limits,
                       const ProgramRun::Output &output, QObject *parent)
    : Job(parent)
    , output(output)
{
    run.runProgram = program;
    run.runArguments = arguments;
    run.runLimits = limits;
    limitTimer.setSingleShot(true);
    limitTimer.setTimerType(Qt::PreciseTimer);
    connect(&limitTimer, &QTimer::timeout, this, &ProgramJob::watchLimits);
}

ProgramJob::~ProgramJob()
{
    // A job given up before its end takes its program with it.
    if (process && process->state() != QProcess::NotRunning)
        endProcess();
    delete process;
}

void ProgramJob::setEnvironmentValue(const QString &name, const QString &value)
{
    if (environment.isEmpty())
        environment = QProcessEnvironment::systemEnvironment();
    if (value.isEmpty())
        environment.remove(name);
    else
        environment.insert(name, value);
}

void ProgramJob::start()
{
    traceBegin = Trace::now();
    // Cancelled before it started.
    if (isFinished())
        return;
    sinceStart.start();
    tryStart();
}

// A program file held for a moment (a scanner checking it, another
// program copying it in) or a system short of resources fails a start
// that works a little later. A program that never started has done
// nothing, so its start is tried again a few times with growing waits;
// a program file that is not there is not waited for.
void ProgramJob::tryStart()
{
    if (isFinished())
        return;
    delete process;
    process = new ProcessTree;
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    if (!environment.isEmpty())
        process->setProcessEnvironment(environment);
    const QStringList processArguments = startArguments(*process, run.runProgram, run.runArguments);
    connect(process, &QProcess::readyReadStandardOutput, this, &ProgramJob::readOutput);
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &ProgramJob::processEnded);
    sinceProgress.start();
    const Trace::Span span("process start", Trace::isOn() ? QFileInfo(run.runProgram).fileName() : QString());
    process->start(run.runProgram, processArguments, QIODevice::ReadOnly);
    // Starting takes milliseconds; the program is then put into its tree
    // before it can start anything itself.
    if (!process->waitForStarted(run.runLimits.silence)) {
        const bool failed = process->error() == QProcess::FailedToStart;
        run.runErrorString = process->errorString();
        // A start that took too long may still come: it ends here.
        endProcess();
        if (failed && startRetries < startRetryWaits.size() && QFileInfo(run.runProgram).isFile()) {
            QTimer::singleShot(startRetryWaits.at(startRetries++), this, &ProgramJob::tryStart);
            return;
        }
        end(ProgramRun::NotStarted);
        return;
    }
    process->adopt();
    limitTimer.start(qMin(run.runLimits.silence, run.runLimits.overall));
}

QString ProgramJob::lastLine() const
{
    const QStringList lines = readableLines(lastBytes(run.runOutputTail, 4096));
    for (int i = lines.size() - 1; i >= 0; --i) {
        const QString line = lines.at(i).trimmed();
        if (!line.isEmpty())
            return line;
    }
    return QString();
}

QString ProgramJob::progressText() const
{
    const QString line = lastLine();
    return line.isEmpty() ? quietText : line;
}

int ProgramJob::percent() const
{
    const QByteArray &tail = run.runOutputTail;
    for (int at = tail.lastIndexOf('%'); at > 0; at = tail.lastIndexOf('%', at - 1)) {
        int start = at;
        while (start > 0 && tail.at(start - 1) >= '0' && tail.at(start - 1) <= '9' && at - start < 3)
            --start;
        if (start < at)
            return qMin(100, tail.mid(start, at - start).toInt());
    }
    return -1;
}

void ProgramJob::readOutput()
{
    const QByteArray chunk = process->readAllStandardOutput();
    if (chunk.isEmpty())
        return;
    // Anything new counts as progress: 7-Zip's percentage, a script's line.
    sinceProgress.restart();
    keep(chunk);
}

void ProgramJob::keep(const QByteArray &chunk)
{
    if (output)
        output(chunk);
    run.runOutputTail += chunk;
    // Trimmed now and then rather than for every piece.
    if (run.runOutputTail.size() > 2 * ProgramRun::outputTailSize)
        run.runOutputTail = lastBytes(run.runOutputTail, ProgramRun::outputTailSize);
}

void ProgramJob::processEnded()
{
    if (isFinished())
        return;
    readOutput();
    if (process->exitStatus() == QProcess::CrashExit) {
        end(ProgramRun::Crashed);
    } else {
        run.runExitCode = process->exitCode();
        end(ProgramRun::Exited);
    }
}

void ProgramJob::watchLimits()
{
    if (isFinished())
        return;
    // On a busy machine the timer may come before the news of output that
    // already waits in the pipe: that output counts.
    process->waitForReadyRead(0);
    readOutput();
    if (isFinished())
        return;
    const qint64 silenceLeft = run.runLimits.silence - sinceProgress.elapsed();
    const qint64 overallLeft = run.runLimits.overall - sinceStart.elapsed();
    if (silenceLeft > 0 && overallLeft > 0) {
        limitTimer.start(int(qMin(silenceLeft, overallLeft)));
        return;
    }
    run.runCutOffBy = overallLeft <= 0 ? ProgramRun::Overall : ProgramRun::Silence;
    endProcess();
    readOutput();
    end(ProgramRun::CutOff);
}

void ProgramJob::cancel()
{
    if (isFinished())
        return;
    // Not started yet: it never will be.
    if (!process) {
        end(ProgramRun::Cancelled);
        return;
    }
    endProcess();
    readOutput();
    end(ProgramRun::Cancelled);
}

// Ends the program and all it started. The end that this brings is the
// reason that ended the job (a cut-off), not an end of its own: the
// process no longer reports to the job.
void ProgramJob::endProcess()
{
    disconnect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
               &ProgramJob::processEnded);
    process->endAll();
}

void ProgramJob::end(ProgramRun::Ending ending)
{
    if (isFinished())
        return;
    limitTimer.stop();
    run.runEnding = ending;
    run.runElapsed = sinceStart.isValid() ? sinceStart.elapsed() : 0;
    run.runOutputTail = lastBytes(run.runOutputTail, ProgramRun::outputTailSize);
    if (Trace::isOn())
        Trace::step("run", traceBegin,
                    QFileInfo(run.runProgram).fileName() + QLatin1Char(' ') + run.runArguments.join(QLatin1Char(' ')));
    finish();
}

QString ProgramRun::endingText(Wording wording) const
{
    switch (runEnding) {
    case NotStarted:
        return worded(QT_TRANSLATE_NOOP("ProgramRun", "could not start: %1"), wording).arg(runErrorString);
    case Exited:
        return worded(QT_TRANSLATE_NOOP("ProgramRun", "ran to exit code %1"), wording).arg(runExitCode);
    case Crashed:
        return worded(QT_TRANSLATE_NOOP("ProgramRun", "crashed"), wording);
    case Cancelled:
        return worded(QT_TRANSLATE_NOOP("ProgramRun", "cancelled after %1 seconds"), wording)
            .arg(runElapsed / 1000.0, 0, 'f', 1);
    case CutOff:
        break;
    }
    return runCutOffBy == Silence
               ? worded(QT_TRANSLATE_NOOP("ProgramRun", "cut off after %1 without any output"), wording)
                     .arg(limitText(wording))
               : worded(QT_TRANSLATE_NOOP("ProgramRun", "cut off after %1 in all"), wording).arg(limitText(wording));
}

QString ProgramRun::limitText(Wording wording) const
{
    return duration(runCutOffBy == Silence ? runLimits.silence : runLimits.overall, wording);
}

QStringList ProgramRun::outputLines() const
{
    return readableLines(runOutputTail);
}

QString ProgramRun::report() const
{
    QStringList lines;
    const QStringList output = outputLines();
    for (int i = output.size() - 1; i >= 0 && lines.size() < reportedLines; --i) {
        const QString line = output.at(i).trimmed();
        if (!line.isEmpty())
            lines.prepend(line);
    }

    // Paths through the program's holds as the user knows them.
    QString text = tr("Started: %1\nEnded: %2\n").arg(FolderHold::shown(commandText(runProgram, runArguments)),
                                                    endingText());
    if (!lines.isEmpty())
        text += tr("Last output:") + QLatin1Char('\n') + lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return text;
}
