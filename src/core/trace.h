#ifndef TRACE_H
#define TRACE_H

#include <QString>
#include <QStringList>

// Where one start's time goes, for the bench: off unless the environment
// names a file in UPLOAD_TRACE, and then each step is appended to it as a
// line of "<begin> <end> <thread> <step> <detail>" separated by tabs, the times in microseconds
// of the system's monotonic clock (as the bench reads it before it starts
// the program). Off, a step costs a test of one flag.
class Trace
{
public:
    static bool isOn();
    // Now, on the clock the trace is written in.
    static qint64 now();
    // A step that began at begin (now()) and ends now.
    static void step(const char *what, qint64 begin, const QString &detail = QString());

    // A step that lasts as long as the span.
    class Span
    {
    public:
        explicit Span(const char *what, const QString &detail = QString());
        // The names joined by spaces, only where the trace is on.
        Span(const char *what, const QStringList &names);
        ~Span();
        Span(const Span &) = delete;
        Span &operator=(const Span &) = delete;

    private:
        const char *what;
        QString detail;
        qint64 begin;
    };
};

#endif // TRACE_H
