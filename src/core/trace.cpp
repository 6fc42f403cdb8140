/*
 * Appends timed steps to the file named in the environment. A Span takes the time when built and
 * hands it to step when destroyed; both depend on the one file that traceFile opens.
 */
#include "trace.h"

#include <QMutex>
#include <QThread>

#include <chrono>
#include <cstdio>

namespace {

std::FILE *openTrace()
{
    const QByteArray path = qgetenv("UPLOAD_TRACE");
    return path.isEmpty() ? nullptr : std::fopen(path.constData(), "a");
}

std::FILE *traceFile()
{
    // Opened at the first use and kept: a later change of the variable has no effect, and a failed
    // open leaves the trace off.
    static std::FILE *file = openTrace();
    return file;
}

} // namespace

bool Trace::isOn()
{
    return traceFile() != nullptr;
}

qint64 Trace::now()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Trace::step(const char *what, qint64 begin, const QString &detail)
{
    std::FILE *file = traceFile();
    if (!file)
        return;
    static QMutex writing;
    // Taken before the lock, so that waiting for another thread's line is not counted.
    const qint64 end = now();
    const QMutexLocker locker(&writing);
    std::fprintf(file, "%lld\t%lld\t%p\t%s\t%s\n", static_cast<long long>(begin), static_cast<long long>(end),
                 static_cast<void *>(QThread::currentThread()), what,
                 QString(detail).replace(QLatin1Char('\n'), QLatin1Char(' ')).toUtf8().constData());
    std::fflush(file);
}

Trace::Span::Span(const char *what, const QString &detail)
    : what(what)
    , detail(detail)
    , begin(isOn() ? now() : 0)
{
}

Trace::Span::Span(const char *what, const QStringList &names)
    : what(what)
    , begin(isOn() ? now() : 0)
{
    // Zero means the trace was off.
    if (begin)
        detail = names.join(QLatin1Char(' '));
}

Trace::Span::~Span()
{
    if (begin)
        step(what, begin, detail);
}
