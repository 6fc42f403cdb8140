// An outside program that prints without end: the runner against output
// thrown away by the system.

#include "cases.h"

#include "programrun.h"
#include "windowprobe.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

namespace {

const char *const floodCommand = "head -c 500000000 /dev/zero";

} // namespace

// The runner on a program that prints 500 MB, in a process of its own so
// that its peak memory is its own; prints that peak in kB.
int childFlood()
{
    runToEnd(QStringLiteral("sh"), {QStringLiteral("-c"), QString::fromLatin1(floodCommand)});
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            out << line.mid(6).trimmed() << "\n";
    }
    out.flush();
    return 0;
}

Row benchFlood(int runs, QString *peak)
{
    const QString self = QCoreApplication::applicationFilePath();
    const double program = measure(runs, [] {}, [&] {
        QProcess child;
        child.start(self, {QStringLiteral("--child"), QStringLiteral("flood")});
        child.waitForFinished(-1);
        *peak = QString::fromLatin1(child.readAllStandardOutput().trimmed());
    });
    const double baseline = measure(runs, [] {}, [] {
        runQuietly(QStringLiteral("sh"), {QStringLiteral("-c"), QString::fromLatin1(floodCommand)});
    });
    return {QStringLiteral("program printing 500 MB, runner vs output to /dev/null"), QStringLiteral("-"),
            program, baseline};
}
