#include "uploadlog.h"

#include "filehold.h"
#include "logchain.h"
#include "systemlog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Written to the disk, not only handed to the system.
bool flushToDisk(QFile &file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_WIN
    return ::_commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// A field as RFC 4180 writes it: in double quotes, with each one inside
// doubled, where it holds a separator or a double quote. Line breaks become
// blanks, so that every record is one line of the file. Names come from
// packages: a field that a spreadsheet would run as a formula (one that
// begins with =, +, -, @, a tab or a carriage return) begins with an
// apostrophe, which makes it text there (OWASP's advice for CSV files).
QString csvField(QString text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.at(0)))
        text.prepend(QLatin1Char('\''));
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // Quoted where it holds a separator that a spreadsheet may split at:
    // "," as RFC 4180 has it, ";" (German, French, Polish settings) or a
    // tab; a piece after one would otherwise be a cell of its own, and
    // could start a formula there.
    static const QString separators = QStringLiteral(",\";\t");
    if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return separators.contains(c); }))
        return text;
    return QLatin1Char('"') + text.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
}

// What has to come before a record so that it starts a line of its own
// after a write that was cut short: the end of a quoted field the cut
// left open, and the line end, or what of it is missing.
QByteArray closingOf(QFile &file)
{
    const qint64 size = file.size();
    file.seek(size - 1);
    char last = 0;
    if (!file.getChar(&last) || last == '\n')
        return QByteArray();
    // Every record is one line: only the last one can have been cut. Its
    // quotes are counted back to its start, however long it is.
    int quotes = 0;
    for (qint64 end = size; end > 0;) {
        const qint64 piece = qMin<qint64>(end, 64 * 1024);
        file.seek(end - piece);
        const QByteArray bytes = file.read(piece);
        const int lineStart = bytes.lastIndexOf('\n') + 1;
        quotes += bytes.mid(lineStart).count('"');
        if (lineStart > 0 || bytes.size() != piece)
            break;
        end -= piece;
    }
    if (quotes % 2)
        return QByteArrayLiteral("\"\r\n");
    // Cut between the carriage return and the line feed.
    return last == '\r' ? QByteArrayLiteral("\n") : QByteArrayLiteral("\r\n");
}

// Opens the log for reading and writing, creating it where it is missing,
// but never through a link: in a line folder that every technician may
// write, a link there would send one's records into a file of another's
// choosing. Only a plain file is a log.
bool openLog(QFile &file, const QString &path, QString *error)
{
#ifdef Q_OS_WIN
    HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                                GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        *error = qt_error_string(int(GetLastError()));
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info;
    const bool plain = GetFileInformationByHandle(handle, &info)
                       && !(info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY));
    const int descriptor = plain ? ::_open_osfhandle(intptr_t(handle), _O_RDWR | _O_BINARY) : -1;
    if (descriptor < 0) {
        CloseHandle(handle);
        *error = plain ? qt_error_string() : QCoreApplication::translate("UploadLog", "it is a link, which is never followed");
        return false;
    }
#else
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        *error = errno == ELOOP ? QCoreApplication::translate("UploadLog", "it is a link, which is never followed") : qt_error_string(errno);
        return false;
    }
    struct stat info;
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        *error = QCoreApplication::translate("UploadLog", "it is not a file");
        return false;
    }
#endif
    // Unbuffered: the record goes to the system in one write.
    if (!file.open(descriptor, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        *error = file.errorString();
        return false;
    }
    return true;
}

// Writes all of the bytes: where the disk fills part-way, the next write
// gives the system's reason.
bool writeAll(QFile &file, const QByteArray &bytes, QString *error)
{
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            *error = file.errorString();
            return false;
        }
        written += count;
    }
    return true;
}

const QLatin1String lineEnd("\r\n");

// Local time with its offset from UTC, also where that is none: "+00:00"
// says the clock was at UTC, which "Z" would not.
QString isoTime(const QDateTime &time)
{
    const int offset = time.offsetFromUtc();
    const int minutes = qAbs(offset) / 60;
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
           + QStringLiteral("%1%2:%3")
                 .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                 .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                 .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace


// New columns go at the end, so that readers of the older ones keep
// working.
QString UploadLog::headerLine()
{
    return olderHeaderLine() + QStringLiteral(",Signed by,Operator,System log,Chain");
}

bool UploadLog::isHeaderLine(const QByteArray &line)
{
    const QByteArray older = olderHeaderLine().toUtf8();
    return line == headerLine().toUtf8() || line == older || line == older + ",Signed by"
           || line == older + ",Signed by,Operator";
}

QString UploadLog::olderHeaderLine()
{
    return QStringLiteral("Time,User,Computer,Line,Project,Packages,Binary,Size,SHA-256,Result,Exit code,Seconds,Version");
}

QString UploadLog::timeText(const QDateTime &time)
{
    return isoTime(time);
}

QString UploadLog::secondsText(double seconds)
{
    return seconds < 0 ? QString() : QLocale::c().toString(seconds, 'f', 1);
}

QStringList UploadLog::fields(const UploadRecord &record)
{
    return {isoTime(record.time),
            record.user,
            record.computer,
            record.line,
            record.project,
            record.packages.join(QStringLiteral("; ")),
            record.binary,
            record.size < 0 ? QString() : QString::number(record.size),
            record.sha256,
            record.result,
            record.exitCode,
            secondsText(record.seconds),
            record.version,
            record.signedBy,
            record.operatorName};
}

QString UploadLog::recordLine(const UploadRecord &record)
{
    QStringList written;
    for (const QString &field : fields(record))
        written.append(csvField(field));
    return written.join(QLatin1Char(','));
}

bool UploadLog::append(const QString &path, const UploadRecord &record, QString *error)
{
    QFile file;
    if (!openLog(file, path, error))
        return false;
    const qint64 start = file.size();
    QByteArray text;
    if (start == 0) {
        text = "\xEF\xBB\xBF" + (headerLine() + lineEnd).toUtf8();
    } else {
        // A record cut short by a crash or a power loss keeps its own line.
        text = closingOf(file);
    }
    // Told to the system's log with the Chain the record gets; where that
    // fails, the record says why, and its Chain is of what it says.
    LogChain::Joint joint;
    const QByteArray fields = recordLine(record).toUtf8() + ',';
    QByteArray chain;
    if (!LogChain::joint(file, text, &joint, error) || !LogChain::linkAfter(file, text, joint, fields, &chain, error))
        return false;
    const QString notTold = SystemLog::tell(record, chain);
    const QByteArray systemLog = notTold.isEmpty() ? QByteArray() : csvField(QStringLiteral("failed: ") + notTold).toUtf8();
    if (!notTold.isEmpty() && !LogChain::linkAfter(file, text, joint, fields + systemLog, &chain, error))
        return false;
    text += fields + systemLog + ',' + chain + lineEnd.latin1();
    file.seek(start);
    bool written = writeAll(file, text, error);
    if (written && !flushToDisk(file)) {
        *error = qt_error_string();
        written = false;
    }
    // A record is in the log whole or not at all: a disk that filled
    // part-way leaves no piece of it for the next record to follow.
    if (!written)
        file.resize(start);
    return written;
}
