/*
 * Writes to standard output or standard error and flushes after each write, so nothing waits in a
 * buffer while the other stream moves on. Text gets a newline added; bytes get none.
 */
#include "console.h"

#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

void write(FILE *stream, const QString &line)
{
    const QString text = line + QLatin1Char('\n');
#ifdef Q_OS_WIN
    // A console shows UTF-8 bytes in its code page; a pipe or a file gets
    // the bytes.
    const HANDLE handle = GetStdHandle(stream == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD mode = 0;
    // GetConsoleMode succeeds only on a console, so a pipe or a file falls through to the UTF-8
    // bytes below.
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        // WriteConsoleW goes past stdio, so what stdio still holds is put out first to keep the
        // order.
        fflush(stream);
        DWORD written = 0;
        WriteConsoleW(handle, reinterpret_cast<const wchar_t *>(text.utf16()), DWORD(text.size()), &written, nullptr);
        return;
    }
#endif
    const QByteArray bytes = text.toUtf8();
    fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    fflush(stream);
}

void writeBytes(FILE *stream, const QByteArray &bytes)
{
    fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    fflush(stream);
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

} // namespace Console
