// The extraction against the best a user can do by hand, in turns on the
// same data: a shell loop of 7zz x one package after another, and the
// parallel loop (ls *.hmi | xargs -P <cores> 7zz x), against the program's
// command line (--list: the lock, the listing, the checks, staging, the
// projects placed and listed, and removed again) and its window (start-up
// to the filled list, in this process). One traced run of the command line
// then tells where its time went.

#include "cases.h"

#include "removetree.h"
#include "window.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>

#include <chrono>

namespace {

const char *oneByOne = "for p in \"$1\"/*.hmi; do 7zz x -y \"$p\" -o\"$1\" >/dev/null || exit 1; done";
const char *parallel = "ls \"$1\"/*.hmi | xargs -P \"$(nproc)\" -I{} 7zz x -y -o\"$1\" {} >/dev/null";

qint64 steadyMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The program's command line on the bench's line, in a process of its own
// (this program's child mode, which runs the same CommandLine::run as
// upload does), traced into trace where one is given.
void runCommandLine(const QString &trace = QString())
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!trace.isEmpty())
        environment.insert(QStringLiteral("UPLOAD_TRACE"), trace);
    program.setProcessEnvironment(environment);
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setStandardErrorFile(QProcess::nullDevice());
    program.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--child"), QStringLiteral("cli"), QStringLiteral("--line"), QStringLiteral("Bench"),
                   QStringLiteral("--list")});
    program.waitForFinished(-1);
}

void runLoop(const char *loop)
{
    runQuietly(QStringLiteral("sh"), {QStringLiteral("-c"), QString::fromLatin1(loop), QStringLiteral("sh"), hmiPath()});
}

struct Step
{
    int count = 0;
    qint64 sum = 0;
    qint64 first = -1;
    qint64 last = 0;
};

// The trace's steps, each with how often it came, its time summed over
// threads and runs, and when the first began and the last ended after the
// process was started.
QString breakdown(const QString &trace, qint64 launched, qint64 ended)
{
    QFile file(trace);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("  (no trace)\n");
    QMap<QString, Step> steps;
    QStringList order;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 4)
            continue;
        QString name = QString::fromUtf8(fields.at(3));
        // 7-Zip's runs by what they do: a listing, an extraction, a batch.
        if (name == QLatin1String("run") && fields.size() > 4)
            name += QLatin1Char(' ') + QString::fromUtf8(fields.at(4).split(' ').value(1))
                    + (line.contains("-ai@") ? QStringLiteral(" (several)") : QString());
        if (!steps.contains(name))
            order.append(name);
        Step &step = steps[name];
        const qint64 begin = fields.at(0).toLongLong() - launched;
        const qint64 end = fields.at(1).toLongLong() - launched;
        ++step.count;
        step.sum += end - begin;
        step.first = step.first < 0 ? begin : qMin(step.first, begin);
        step.last = qMax(step.last, end);
    }
    QString text = QStringLiteral("  %1 %2 %3 %4 %5\n")
                       .arg(QStringLiteral("step"), -30)
                       .arg(QStringLiteral("count"), 6)
                       .arg(QStringLiteral("sum ms"), 9)
                       .arg(QStringLiteral("from ms"), 9)
                       .arg(QStringLiteral("to ms"), 9);
    for (const QString &name : qAsConst(order)) {
        const Step &step = steps.value(name);
        text += QStringLiteral("  %1 %2 %3 %4 %5\n")
                    .arg(name, -30)
                    .arg(step.count, 6)
                    .arg(step.sum / 1000.0, 9, 'f', 1)
                    .arg(step.first / 1000.0, 9, 'f', 1)
                    .arg(step.last / 1000.0, 9, 'f', 1);
    }
    text += QStringLiteral("  %1 %2 %3 %4 %5\n")
                .arg(QStringLiteral("process ended"), -30)
                .arg(QString(), 6)
                .arg(QString(), 9)
                .arg(QString(), 9)
                .arg((ended - launched) / 1000.0, 9, 'f', 1);
    return text;
}

QString tracedRun(const QString &store)
{
    const QString trace = QCoreApplication::applicationDirPath() + QStringLiteral("/bench-trace.txt");
    layOutPackages(store);
    QFile::remove(trace);
    const qint64 launched = steadyMicroseconds();
    runCommandLine(trace);
    const QString text = breakdown(trace, launched, steadyMicroseconds());
    QFile::remove(trace);
    return text;
}

} // namespace

FloorRow measureAgainstFloors(const QString &store, const QString &size, int runs)
{
    QList<double> program, window, single, side;
    const auto timed = [&store](const std::function<void()> &work) {
        layOutPackages(store);
        QElapsedTimer timer;
        timer.start();
        work();
        return timer.nsecsElapsed() / 1e6;
    };
    for (int i = 0; i < runs; ++i) {
        program.append(timed([] { runCommandLine(); }));
        side.append(timed([] { runLoop(parallel); }));
        window.append(timed([] { startBenchWindow(); }));
        single.append(timed([] { runLoop(oneByOne); }));
    }
    FloorRow row;
    row.size = size;
    row.program = median(program);
    row.window = median(window);
    row.oneByOne = median(single);
    row.parallel = median(side);
    row.breakdown = tracedRun(store);
    return row;
}

void printFloors(const QList<FloorRow> &rows)
{
    out << QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6 | %7 | %8\n")
               .arg(QStringLiteral("packages"), -40)
               .arg(QStringLiteral("one by one"), 10)
               .arg(QStringLiteral("parallel"), 9)
               .arg(QStringLiteral("--list"), 8)
               .arg(QStringLiteral("/parallel"), 9)
               .arg(QStringLiteral("/one by one"), 11)
               .arg(QStringLiteral("window"), 8)
               .arg(QStringLiteral("/parallel"), 9);
    for (const FloorRow &row : rows) {
        out << QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6 | %7 | %8\n")
                   .arg(row.size, -40)
                   .arg(row.oneByOne, 10, 'f', 1)
                   .arg(row.parallel, 9, 'f', 1)
                   .arg(row.program, 8, 'f', 1)
                   .arg(row.program / row.parallel, 9, 'f', 2)
                   .arg(row.program / row.oneByOne, 11, 'f', 2)
                   .arg(row.window, 8, 'f', 1)
                   .arg(row.window / row.parallel, 9, 'f', 2);
    }
    out << "\nwhere the command line's time went, one traced run each (times from the process's start):\n";
    for (const FloorRow &row : rows)
        out << row.size << ":\n" << row.breakdown;
    out.flush();
}

void benchFloors(int runs, bool large)
{
    QList<FloorRow> rows;
    const QString store = QCoreApplication::applicationDirPath() + QStringLiteral("/BenchPackages");
    for (int count : {1, 2, 20}) {
        makePackages(store, count);
        rows << measureAgainstFloors(store, QStringLiteral("%1 of 3 MB").arg(count), runs);
        printFloors({rows.last()});
    }
    makeSmallPackagesIn(store, 500);
    rows << measureAgainstFloors(store, QStringLiteral("500 small"), runs);
    printFloors({rows.last()});
    removeTree(store);
    if (large) {
        const QString big = QCoreApplication::applicationDirPath() + QStringLiteral("/BenchLarge");
        makeLargePackage(big);
        rows << measureAgainstFloors(big, QStringLiteral("1 of %1 MB").arg(QFileInfo(big + "/Large.hmi").size() / 1000000),
                                     runs);
        removeTree(big);
    }
    out << "\n";
    printFloors(rows);
    removeTree(workDir());
}
