#include "console.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

QString lostOutput;

// A write to standard output that failed is kept, with the system's
// reason, for the exit code; standard error has nobody to tell.
void noteWritten(FILE *stream, bool written)
{
    if (stream == stdout && !written && lostOutput.isEmpty())
        lostOutput = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : QStringLiteral("write error");
}

bool put(FILE *stream, const QByteArray &bytes)
{
    errno = 0;
    const bool written = fwrite(bytes.constData(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
    return fflush(stream) == 0 && written && !ferror(stream);
}

void write(FILE *stream, const QString &line)
{
    const QString text = line + QLatin1Char('\n');
#ifdef Q_OS_WIN
    // A console shows UTF-8 bytes in its code page; a pipe or a file gets
    // the bytes.
    const HANDLE handle = GetStdHandle(stream == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        fflush(stream);
        DWORD written = 0;
        const bool shown = WriteConsoleW(handle, reinterpret_cast<const wchar_t *>(text.utf16()), DWORD(text.size()),
                                         &written, nullptr)
                           && written == DWORD(text.size());
        if (!shown)
            errno = EIO;
        noteWritten(stream, shown);
        return;
    }
#endif
    noteWritten(stream, put(stream, text.toUtf8()));
}

void writeBytes(FILE *stream, const QByteArray &bytes)
{
    noteWritten(stream, put(stream, bytes));
}

} // namespace

namespace Console {

void out(const QString &line)
{
    write(stdout, line);
}

void err(const QString &line)
{
    write(stderr, line);
}

void outBytes(const QByteArray &bytes)
{
    writeBytes(stdout, bytes);
}

void errBytes(const QByteArray &bytes)
{
    writeBytes(stderr, bytes);
}

bool outputLost()
{
    return !lostOutput.isEmpty();
}

QString outputError()
{
    return lostOutput;
}

} // namespace Console
