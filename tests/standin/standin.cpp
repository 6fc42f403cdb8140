// A stand-in for the outside programs the program starts (the archiver,
// the upload script) in tests, on every system. It does what the test
// wrote, step by step, into the file <folder>/<base name>.standin beside
// it (7z.exe reads 7z.standin, connect.bat reads connect.standin), one
// step per line:
//
//   record <file>        append a line "@@run@@", then each argument on a
//                        line of its own (UTF-8); a path through one of the
//                        program's open descriptors ("/proc/<pid>/fd/<n>")
//                        as the path that descriptor has
//   record-raw <file>    the same with the arguments as given
//   pid <file>           write the process id
//   sleep <ms>
//   print <bytes>        write that many bytes to standard output and as
//                        many to standard error
//   say <text>           write the text and a line break to standard output
//
// In every step, {name} stands for the base name of the package (the
// argument ending in .hmi, else the third), and {listed:<i>} for the i-th
// line of a list file "-ai@<list>" as the program wrote it, and {staging}
// for the folder that holds the "-o" folder.
//   every <ms> <n> <text>
//                        n times: write the text, a blank and the count,
//                        and a line break, then sleep ms
//   bytes <hex>          write these bytes to standard output, as they are
//   trickle <size> <ms> <hex>
//                        the same in pieces of size bytes, ms apart
//   progress <percent>   write a percentage and as many backspaces, as
//                        7-Zip shows its progress ("  45%\b\b\b\b\b")
//   read                 read a line from standard input
//   child <ms> <file>    start a process of its own that may outlive it,
//                        as a shell's "&" does: the child writes its
//                        process id to <file>.pid, sleeps <ms>, then
//                        writes <file>
//   env <name>,<name> <file>
//                        append a line "<name>=<value>" to the file for each
//                        variable of its environment named ("<name> unset"
//                        where it has none)
//   await <file>         wait until the file is there and not empty (a
//                        child's <file>.pid: it runs), for a minute at most
//   gather <file> <n>    append a line to the file, then wait until it
//                        holds n lines (n runs have come this far), until
//                        a minute after the first line at most, saying
//                        "gathering" every second so that the silence
//                        limit does not end the wait
//   output <path>        create an empty file under the folder named by the
//                        argument "-o<folder>", if there is one
//   write <path> <text>  write the text, replacing what was there, into a
//                        file under the -o folder
//   stamp <file> <text>  append a line to <file>.<process id> (runs side by
//                        side do not share a file): the milliseconds since
//                        the epoch, the text and the package's base name
//   hold <ms> <path>     hold the file as a program using it does, then
//                        say "held": on Windows open sharing reading only
//                        (as a spreadsheet holds a file); on Linux, where
//                        an open file can be written and deleted, mark it
//                        immutable (root only). Let it go after ms, or
//                        with 0 once standard input ends.
//                        Exits with 3 when the file cannot be held.
//   run <program>        run the program with the stand-in's arguments, its
//                        output passed on, and exit with its exit code
//   call <program>       the same, and go on with the next step
//   copy <from> <to>     copy a file (paths without blanks)
//   replace <from> => <to>
//                        move a file over another, as "mv" does, and say
//                        "replaced", or "not replaced" and why
//   overwrite <from> => <to>
//                        write the bytes of a file into another in its
//                        place, the same file on its disk, as a program
//                        saving it does; say "overwritten", or "not
//                        overwritten" and why
//   deliver <to>         copy the file that the first two arguments name
//                        (a folder and a file name, as connect.bat gets
//                        them) to <to>
//   keep-list <file>     copy the list file that an argument -ai@<list>
//                        names to <file>, as 7-Zip reads the packages
//                        to list from it (paths through the program's
//                        descriptors as "record" writes them)
//   mkdir <path>         make a folder and those above it
//   nobody: <step>       run the step as another local user would: on
//                        Linux, where tests run as root, as the user nobody
//                        (setpriv); elsewhere as this user
//   crash                end by a crash
//   exit <code>          (without a code: the last called program's)
//
// A step written as "[text] step" runs only when one of the arguments
// contains the text; "[a][b] step" only when both are found. Without an exit step the stand-in exits with 0.
//
// On Windows a batch file stands in front of it where a .bat is expected
// and starts it as "<stand-in> --batch-arguments %*"; it then takes its
// arguments as the batch file's %~1, %~2, ... saw them.

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTextStream>
#include <QThread>

#include <cerrno>
#include <cstdio>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

// Runs side by side append to one file one after another: under Wine,
// appends of several processes at once lose lines. The turn is asked for
// again every 20 ms: QLockFile's own wait doubles its pause up to 6.4 s,
// and a run that waited so long on a busy machine fell silent past the
// program's limit and was cut off.
void appendTo(const QString &path, const QByteArray &data)
{
    QLockFile turn(path + QStringLiteral(".turn"));
    while (!turn.tryLock(0))
        QThread::msleep(20);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(data);
}

void crash()
{
#ifdef Q_OS_WIN
    RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
#else
    std::raise(SIGKILL);
#endif
}

#ifdef Q_OS_WIN
// The command line after the marker, split as the command interpreter
// splits a batch file's parameters (at blanks, commas, semicolons and equal
// signs outside double quotes), each without its surrounding quotes.
QStringList batchArguments()
{
    const QString line = QString::fromWCharArray(GetCommandLineW());
    const QString marker = QStringLiteral("--batch-arguments");
    const QString rest = line.mid(line.indexOf(marker) + marker.size());
    QStringList arguments;
    QString current;
    bool inQuotes = false;
    bool inArgument = false;
    const auto finish = [&] {
        if (current.startsWith(QLatin1Char('"')))
            current.remove(0, 1);
        if (current.endsWith(QLatin1Char('"')))
            current.chop(1);
        arguments.append(current);
        current.clear();
        inArgument = false;
    };
    for (const QChar c : rest) {
        if (c == QLatin1Char('"'))
            inQuotes = !inQuotes;
        else if (!inQuotes && QStringLiteral(" \t,;=").contains(c)) {
            if (inArgument)
                finish();
            continue;
        }
        current += c;
        inArgument = true;
    }
    if (inArgument)
        finish();
    return arguments;
}
#endif

// The arguments with the paths through the program's open descriptors
// ("/proc/<pid>/fd/<n>", also after "-o" or "-ai@") written as the paths
// those descriptors have now.
QStringList throughHolds(const QStringList &arguments)
{
#ifdef Q_OS_WIN
    return arguments;
#else
    static const QRegularExpression held(QStringLiteral("/proc/\\d+/fd/\\d+"));
    QStringList resolved;
    for (QString argument : arguments) {
        const QRegularExpressionMatch match = held.match(argument);
        if (match.hasMatch()) {
            const QString target = QFile::symLinkTarget(match.captured());
            if (!target.isEmpty())
                argument.replace(match.capturedStart(), match.capturedLength(), target);
        }
        resolved.append(argument);
    }
    return resolved;
#endif
}

// Holds a file as another program using it does, until release() is
// called; whether it could.
class FileHold
{
public:
    explicit FileHold(const QString &path)
    {
#ifdef Q_OS_WIN
        handle = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                             GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        held = handle != INVALID_HANDLE_VALUE;
#else
        descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        held = descriptor >= 0 && setImmutable(true);
#endif
    }
    void release()
    {
#ifdef Q_OS_WIN
        if (held)
            CloseHandle(handle);
#else
        if (held)
            setImmutable(false);
        if (descriptor >= 0)
            ::close(descriptor);
#endif
        held = false;
    }
    bool held = false;

private:
#ifdef Q_OS_WIN
    HANDLE handle = INVALID_HANDLE_VALUE;
#else
    bool setImmutable(bool immutable)
    {
        int flags = 0;
        if (::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) != 0)
            return false;
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        return ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    int descriptor = -1;
#endif
};

// Runs a program with the stand-in's arguments, its output passed on; its
// exit code, or 121 where it could not be started and 122 where it crashed.
int runToItsEnd(const QString &path, const QStringList &arguments)
{
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.setStandardInputFile(QProcess::nullDevice());
    // Wine on a busy machine now and then fails a start ("Internal
    // error"); the stand-in stands for one program that starts
    // nothing, so its own start of the real one is tried again, as
    // the program tries its starts again.
    program.start(path, arguments);
    bool started = program.waitForStarted();
    for (int wait = 250; !started && wait <= 1000; wait *= 2) {
        QThread::msleep(wait);
        program.start(path, arguments);
        started = program.waitForStarted();
    }
    if (!started || !program.waitForFinished(-1))
        return 121;
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : 122;
}

int runChild(unsigned long ms, const QString &file)
{
    appendTo(file + QStringLiteral(".pid"), QByteArray::number(QCoreApplication::applicationPid()) + '\n');
    QThread::msleep(ms);
    appendTo(file, "outlived\n");
    return 0;
}

// A child in the stand-in's own process group (Unix) or job (Windows);
// apart: one that closes every descriptor it was given, as a tool that
// detaches does.
void startChild(unsigned long ms, const QString &file, bool apart = false)
{
#ifdef Q_OS_WIN
    Q_UNUSED(apart);
    QProcess::startDetached(QCoreApplication::applicationFilePath(),
                            QStringList{QStringLiteral("--child"), QString::number(ms), file});
#else
    // Qt's detached processes leave the process group; a forked one stays.
    if (::fork() == 0) {
        if (apart) {
            for (int descriptor = 3; descriptor < 4096; ++descriptor)
                ::close(descriptor);
        }
        ::_exit(runChild(ms, file));
    }
#endif
}

// Runs one step as another local user would: on Linux, where the test runs
// as root, as the user nobody; elsewhere (Wine knows one user) as this
// one. What it says goes to this run's output.
void asAnotherUser(const QString &step, const QStringList &arguments)
{
    QTemporaryFile steps(QDir::temp().filePath(QStringLiteral("standin-step-XXXXXX")));
    steps.setAutoRemove(true);
    if (!steps.open())
        return;
    steps.write(step.toUtf8() + '\n');
    steps.close();
    QFile::setPermissions(steps.fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup);
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    QString program = QCoreApplication::applicationFilePath();
    QStringList given = QStringList{QStringLiteral("--steps"), steps.fileName()} + arguments;
#ifndef Q_OS_WIN
    if (::geteuid() == 0) {
        given = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                            QStringLiteral("--clear-groups"), program}
                + given;
        program = QStringLiteral("setpriv");
    }
#endif
    run.start(program, given);
    run.waitForFinished(60000);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == QLatin1String("--child"))
        return runChild(arguments.value(2).toULong(), arguments.value(3));

    const QFileInfo self(QCoreApplication::applicationFilePath());
    QString stepsPath = self.absolutePath() + QLatin1Char('/') + self.completeBaseName() + QStringLiteral(".standin");
    QStringList raw = arguments.mid(1);
    // A step of another user's ("nobody: ..."): its own steps file.
    if (raw.value(0) == QLatin1String("--steps")) {
        stepsPath = raw.value(1);
        raw = raw.mid(2);
    }
    QFile steps(stepsPath);
    if (!steps.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "stand-in: no steps in %s\n", qPrintable(steps.fileName()));
        return 120;
    }

#ifdef Q_OS_WIN
    if (raw.value(0) == QLatin1String("--batch-arguments"))
        raw = batchArguments();
#endif
    // What the program hands over through its holds (on Linux its open
    // descriptors, "/proc/<pid>/fd/<n>") is read, recorded and matched
    // as the files and folders it stands for; "run" and "deliver" use
    // the arguments as given, as a real program would.
    const QStringList given = throughHolds(raw);
    QString outputFolder;
    for (const QString &argument : given) {
        if (argument.startsWith(QLatin1String("-o")))
            outputFolder = argument.mid(2);
    }
    // The package: the argument that names one, or the third.
    QString packageArgument = given.value(2);
    for (const QString &argument : given) {
        if (argument.endsWith(QLatin1String(".hmi"), Qt::CaseInsensitive))
            packageArgument = argument;
    }
    const QString packageName = QFileInfo(packageArgument).completeBaseName();
    // The packages of a list file "-ai@<list>", as given.
    QStringList listed;
    for (const QString &argument : raw) {
        QFile list(argument.mid(4));
        if (argument.startsWith(QLatin1String("-ai@")) && list.open(QIODevice::ReadOnly))
            listed = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // The exit code of the last program called.
    int called = 0;
    QTextStream in(&steps);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        QString line = in.readLine();
        bool wanted = true;
        while (line.startsWith(QLatin1Char('['))) {
            const int end = line.indexOf(QLatin1Char(']'));
            const QString text = line.mid(1, end - 1);
            line = line.mid(end + 1).trimmed();
            bool found = false;
            for (const QString &argument : given)
                found = found || argument.contains(text);
            wanted = wanted && found;
        }
        if (!wanted)
            continue;
        line.replace(QLatin1String("{name}"), packageName);
        line.replace(QLatin1String("{staging}"), QFileInfo(outputFolder).path());
        for (int i = 0; i < listed.size(); ++i)
            line.replace(QStringLiteral("{listed:%1}").arg(i), listed.at(i));
        if (line.startsWith(QLatin1String("nobody: "))) {
            asAnotherUser(line.mid(8), raw);
            continue;
        }
        const QString step = line.section(QLatin1Char(' '), 0, 0);
        const QString rest = line.section(QLatin1Char(' '), 1);

        if (step == QLatin1String("record") || step == QLatin1String("record-raw")) {
            QByteArray data("@@run@@\n");
            for (const QString &argument : step == QLatin1String("record") ? given : raw)
                data += argument.toUtf8() + '\n';
            appendTo(rest, data);
        } else if (step == QLatin1String("pid")) {
            appendTo(rest, QByteArray::number(QCoreApplication::applicationPid()) + '\n');
        } else if (step == QLatin1String("sleep")) {
            QThread::msleep(rest.toULong());
        } else if (step == QLatin1String("print")) {
            const QByteArray block(64 * 1024, 'x');
            for (qint64 left = rest.toLongLong(); left > 0; left -= block.size()) {
                const size_t size = size_t(qMin<qint64>(left, block.size()));
                std::fwrite(block.constData(), 1, size, stdout);
                std::fwrite(block.constData(), 1, size, stderr);
            }
            std::fflush(stdout);
            std::fflush(stderr);
        } else if (step == QLatin1String("say")) {
            std::fputs(qPrintable(rest + QLatin1Char('\n')), stdout);
            std::fflush(stdout);
        } else if (step == QLatin1String("every")) {
            const unsigned long ms = rest.section(QLatin1Char(' '), 0, 0).toULong();
            const int count = rest.section(QLatin1Char(' '), 1, 1).toInt();
            const QString text = rest.section(QLatin1Char(' '), 2);
            for (int i = 1; i <= count; ++i) {
                std::fputs(qPrintable(QStringLiteral("%1 %2\n").arg(text).arg(i)), stdout);
                std::fflush(stdout);
                QThread::msleep(ms);
            }
        } else if (step == QLatin1String("bytes") || step == QLatin1String("trickle")) {
#ifdef Q_OS_WIN
            // As they are: text mode would put a carriage return before
            // every line feed byte.
            _setmode(_fileno(stdout), _O_BINARY);
#endif
            const bool trickle = step == QLatin1String("trickle");
            const QByteArray bytes = QByteArray::fromHex(rest.section(QLatin1Char(' '), trickle ? 2 : 0).toLatin1());
            const int piece = trickle ? rest.section(QLatin1Char(' '), 0, 0).toInt() : bytes.size();
            for (int at = 0; at < bytes.size(); at += qMax(1, piece)) {
                std::fwrite(bytes.constData() + at, 1, size_t(qMin(qMax(1, piece), bytes.size() - at)), stdout);
                std::fflush(stdout);
                if (trickle)
                    QThread::msleep(rest.section(QLatin1Char(' '), 1, 1).toULong());
            }
        } else if (step == QLatin1String("progress")) {
            const QByteArray shown = QStringLiteral("%1%").arg(rest, 4).toLatin1();
            std::fputs((shown + QByteArray(shown.size(), '\b')).constData(), stdout);
            std::fflush(stdout);
        } else if (step == QLatin1String("read")) {
            char buffer[256];
            if (!std::fgets(buffer, sizeof buffer, stdin))
                std::fprintf(stderr, "stand-in: no input\n");
        } else if (step == QLatin1String("env")) {
            QByteArray lines;
            for (const QString &name : rest.section(QLatin1Char(' '), 0, 0).split(QLatin1Char(','))) {
                lines += qEnvironmentVariableIsSet(qPrintable(name))
                             ? name.toUtf8() + '=' + qgetenv(qPrintable(name)) + '\n'
                             : name.toUtf8() + " unset\n";
            }
            appendTo(rest.section(QLatin1Char(' '), 1), lines);
        } else if (step == QLatin1String("await")) {
            for (int waited = 0; waited < 60000 && QFileInfo(rest).size() == 0; waited += 20)
                QThread::msleep(20);
        } else if (step == QLatin1String("gather")) {
            const QString file = rest.section(QLatin1Char(' '), 0, 0);
            const int wanted = rest.section(QLatin1Char(' '), 1, 1).toInt();
            appendTo(file, QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + '\n');
            // The minute counts from the first run's line, so that runs
            // that never all come end together.
            qint64 first = 0;
            const auto lines = [&file, &first] {
                QFile gathered(file);
                if (!gathered.open(QIODevice::ReadOnly))
                    return 0;
                const QByteArray all = gathered.readAll();
                first = all.left(all.indexOf('\n')).toLongLong();
                return int(all.count('\n'));
            };
            for (int tick = 0; lines() < wanted && QDateTime::currentMSecsSinceEpoch() - first < 60000; ++tick) {
                if (tick % 50 == 0) {
                    std::fputs("gathering\n", stdout);
                    std::fflush(stdout);
                }
                QThread::msleep(20);
            }
        } else if (step == QLatin1String("child") || step == QLatin1String("child-apart")) {
            startChild(rest.section(QLatin1Char(' '), 0, 0).toULong(), rest.section(QLatin1Char(' '), 1),
                       step == QLatin1String("child-apart"));
        } else if (step == QLatin1String("output") && !outputFolder.isEmpty()) {
            // Empty, as a listing without a size declares it.
            const QString path = outputFolder + QLatin1Char('/') + rest;
            QDir().mkpath(QFileInfo(path).absolutePath());
            appendTo(path, QByteArray());
        } else if (step == QLatin1String("write") && !outputFolder.isEmpty()) {
            const QString path = outputFolder + QLatin1Char('/') + rest.section(QLatin1Char(' '), 0, 0);
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(rest.section(QLatin1Char(' '), 1).toUtf8());
        } else if (step == QLatin1String("stamp")) {
            appendTo(rest.section(QLatin1Char(' '), 0, 0) + QLatin1Char('.')
                         + QString::number(QCoreApplication::applicationPid()),
                     QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + ' '
                         + rest.section(QLatin1Char(' '), 1).toUtf8() + ' ' + packageName.toUtf8() + '\n');
        } else if (step == QLatin1String("hold")) {
            FileHold hold(rest.section(QLatin1Char(' '), 1));
            if (!hold.held)
                return 3;
            std::fputs("held\n", stdout);
            std::fflush(stdout);
            const unsigned long ms = rest.section(QLatin1Char(' '), 0, 0).toULong();
            if (ms > 0) {
                QThread::msleep(ms);
            } else {
                char buffer[256];
                while (std::fgets(buffer, sizeof buffer, stdin)) {
                }
            }
            hold.release();
        } else if (step == QLatin1String("run")) {
            return runToItsEnd(rest, raw);
        } else if (step == QLatin1String("call")) {
            called = runToItsEnd(rest, raw);
        } else if (step == QLatin1String("replace")) {
            const QString from = rest.section(QStringLiteral(" => "), 0, 0);
            const QString to = rest.section(QStringLiteral(" => "), 1);
#ifdef Q_OS_WIN
            const bool moved = MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
                                           reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
                                           MOVEFILE_REPLACE_EXISTING);
            const QString error = moved ? QString() : qt_error_string(int(GetLastError()));
#else
            const bool moved = std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
            const QString error = moved ? QString() : qt_error_string(errno);
#endif
            std::fputs(qPrintable(moved ? QStringLiteral("replaced\n") : QStringLiteral("not replaced: ") + error + '\n'),
                       stdout);
            std::fflush(stdout);
        } else if (step == QLatin1String("overwrite")) {
            QFile from(rest.section(QStringLiteral(" => "), 0, 0));
            QFile to(rest.section(QStringLiteral(" => "), 1));
            // Read and written, not truncated first: the same file throughout.
            const bool written = from.open(QIODevice::ReadOnly) && to.open(QIODevice::ReadWrite);
            const QByteArray bytes = written ? from.readAll() : QByteArray();
            const bool overwritten = written && to.write(bytes) == bytes.size() && to.resize(bytes.size());
            const QString error = from.error() != QFile::NoError ? from.errorString() : to.errorString();
            std::fputs(qPrintable(overwritten ? QStringLiteral("overwritten\n")
                                              : QStringLiteral("not overwritten: ") + error + '\n'),
                       stdout);
            std::fflush(stdout);
        } else if (step == QLatin1String("deliver")) {
            QFile::remove(rest);
            QFile::copy(QDir(raw.value(0)).filePath(raw.value(1)), rest);
        } else if (step == QLatin1String("mkdir")) {
            QDir().mkpath(rest);
        } else if (step == QLatin1String("copy")) {
            QFile::copy(rest.section(QLatin1Char(' '), 0, 0), rest.section(QLatin1Char(' '), 1));
        } else if (step == QLatin1String("keep-list")) {
            for (const QString &argument : given) {
                if (argument.startsWith(QLatin1String("-ai@"))) {
                    QFile list(argument.mid(4));
                    if (list.open(QIODevice::ReadOnly)) {
                        QByteArray names;
                        for (const QString &name : throughHolds(QString::fromUtf8(list.readAll()).split('\n')))
                            names += name.toUtf8() + '\n';
                        names.chop(1);
                        appendTo(rest, names);
                    }
                }
            }
        } else if (step == QLatin1String("crash")) {
            crash();
        } else if (step == QLatin1String("exit")) {
            return rest.isEmpty() ? called : rest.toInt();
        }
    }
    return 0;
}
