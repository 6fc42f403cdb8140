/*
 * Tells upload records to the system's log and reads back those of one line on one computer. On
 * the way out, tell derives an event id from the result and sends the values of fields, as event
 * strings on Windows and as one quoted line to a local socket elsewhere. On the way back, readFile
 * finds the values by their keys and readEventLog by their positions, and both keep only what isOf
 * accepts. The order of the fields therefore binds writer and readers: keys, fields and the
 * positions in readEventLog have to change together.
 */
#include "systemlog.h"

#include "landingkey.h"
#include "uploadlog.h"
#include "uploadresult.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QVector>

#include <cstring>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

// The names of the syslog line's values, in the log's order, then the Chain.
const char *const keys[] = {"time",  "user",   "computer", "line",     "project",  "packages",
                            "binary", "size",  "sha256",   "result",   "exitCode", "seconds",
                            "version", "signedBy", "operator", "chain"};
// Sixteen: syslogMessage takes this many values from fields, and readEventLog passes over events
// with fewer strings.
const int keyCount = int(sizeof keys / sizeof *keys);

// Returned by reference, so that setSocketPath replaces the very text tell reads.
QString &socketPath()
{
    static QString path = QStringLiteral("/dev/log");
    return path;
}

// A value in double quotes: a backslash before a double quote and a
// backslash, control characters as \xHH, so that the record is one line
// whatever a package named.
QByteArray quoted(const QString &value)
{
    QByteArray text = "\"";
    for (const char c : value.toUtf8()) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            // Two digits each time, as valuesOf reads exactly two: a line feed becomes \x0a, not
            // \xa. Bytes from 0x80 on, the parts of longer UTF-8 characters, pass unchanged.
            text += "\\x" + QByteArray::number(byte, 16).rightJustified(2, '0');
        } else {
            text += c;
        }
    }
    return text + '"';
}

// The values of a syslog line from its marker on; empty where it is none.
QHash<QByteArray, QString> valuesOf(const QByteArray &line)
{
    QHash<QByteArray, QString> values;
    int at = line.indexOf("record event=\"");
    if (at < 0)
        return values;
    // Skips "record " but not what follows, so that event is read as the first key like the
    // others.
    at += 7;
    while (at < line.size()) {
        const int equals = line.indexOf("=\"", at);
        if (equals < 0)
            break;
        // Trimming takes off the space between the last value's closing quote and this key.
        const QByteArray key = line.mid(at, equals - at).trimmed();
        QByteArray value;
        int i = equals + 2;
        // Undoes quoted: an escaped character is consumed together with its backslash, so \" does
        // not end the value. A backslash the value itself held was doubled, so \\x41 comes back as
        // the text \x41 and not as the letter A.
        for (; i < line.size() && line.at(i) != '"'; ++i) {
            if (line.at(i) == '\\' && i + 1 < line.size()) {
                if (line.at(i + 1) == 'x' && i + 3 < line.size()) {
                    value += char(line.mid(i + 2, 2).toInt(nullptr, 16));
                    i += 3;
                } else {
                    value += line.at(++i);
                }
            } else {
                value += line.at(i);
            }
        }
        // Decoded only when all bytes are collected, as a character may span several. A value
        // without its closing quote runs to the line's end, and a key met twice keeps its last
        // value.
        values.insert(key, QString::fromUtf8(value));
        at = i + 1;
    }
    return values;
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Of the line on this computer. Line names compare as the file system
// compares them.
bool isOf(const SystemLog::Told &told, const QString &line, const QString &computer)
{
    return landingKey(told.line) == landingKey(line) && sameName(told.computer, computer) && !told.chain.isEmpty();
}

} // namespace

SystemLog::EventId SystemLog::eventId(const QString &result)
{
    // Refusals are sorted out before the switch; a kind that no case names ends as OtherResult.
    const UploadResult ending = UploadResult::fromLog(result);
    if (ending.isRefusal())
        return NotStarted;
    switch (ending.kind()) {
    case UploadResult::Started:
        return Started;
    case UploadResult::Uploaded:
        return Uploaded;
    case UploadResult::Failed:
    case UploadResult::ChangedDuring:
        return Failed;
    case UploadResult::Cancelled:
        return Cancelled;
    case UploadResult::SilentCutOff:
    case UploadResult::OverallCutOff:
        return CutOff;
    case UploadResult::Crashed:
        return Crashed;
    default:
        break;
    }
    return OtherResult;
}

QStringList SystemLog::fields(const UploadRecord &record, const QByteArray &chain)
{
    // The Chain goes last, where both keys and readEventLog expect it.
    return UploadLog::fields(record) << QString::fromLatin1(chain);
}

QByteArray SystemLog::syslogMessage(const UploadRecord &record, const QByteArray &chain)
{
    // The event id leads, so that the text begins with the marker readFile searches for.
    QByteArray message = "record event=\"" + QByteArray::number(eventId(record.result)) + '"';
    const QStringList values = fields(record, chain);
    for (int i = 0; i < keyCount; ++i)
        message += ' ' + QByteArray(keys[i]) + '=' + quoted(values.at(i));
    return message;
}

void SystemLog::setSocketPath(const QString &path)
{
    socketPath() = path;
}

QString SystemLog::tell(const UploadRecord &record, const QByteArray &chain)
{
    const EventId id = eventId(record.result);
#ifdef Q_OS_WIN
    // The source the installer registers; without it (a zip, a test) the
    // events are the Application log's all the same, shown without their
    // message.
    HANDLE source = RegisterEventSourceW(nullptr, L"upload");
    if (!source)
        return qt_error_string(int(GetLastError()));
    // Has to outlive the ReportEventW call: the array below holds only pointers into these texts.
    const QStringList values = fields(record, chain);
    QVector<const wchar_t *> strings;
    for (const QString &value : values)
        strings.append(reinterpret_cast<const wchar_t *>(value.utf16()));
    const WORD type = id == Started || id == Uploaded  ? EVENTLOG_INFORMATION_TYPE
                      : id == Cancelled || id == NotStarted ? EVENTLOG_WARNING_TYPE
                                                            : EVENTLOG_ERROR_TYPE;
    const bool told = ReportEventW(source, type, 0, DWORD(id), nullptr, WORD(strings.size()), 0, strings.data(), nullptr);
    // Fetched before the source is released, as that call may set another last error.
    const QString error = told ? QString() : qt_error_string(int(GetLastError()));
    DeregisterEventSource(source);
    return error;
#else
    // As the C library's syslog() sends it (facility user, the time in the
    // C locale), but to a socket of its own and without waiting: a syslog
    // that does not take the line at once does not hold the upload back.
    const int severity = id == Started || id == Uploaded ? 6 : id == Cancelled || id == NotStarted ? 4 : 3;
    const QDateTime now = QDateTime::currentDateTime();
    const QString month = QLocale::c().monthName(now.date().month(), QLocale::ShortFormat);
    const QString clock = now.toString(QStringLiteral("HH:mm:ss"));
    // The day is padded with a space to two places, as in "Dec  4 09:41:07".
    const QByteArray stamp = month.toLatin1() + ' ' + QByteArray::number(now.date().day()).rightJustified(2, ' ') + ' '
                             + clock.toLatin1();
    // The priority is the facility times eight plus the severity: user is 1, so a started upload
    // gets 8 + 6 = 14 and the line begins with <14>.
    const QByteArray datagram = '<' + QByteArray::number(8 + severity) + '>' + stamp + " upload["
                                + QByteArray::number(qint64(::getpid())) + "]: " + syslogMessage(record, chain);
    const QByteArray path = QFile::encodeName(socketPath());
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // A name that just fills sun_path is refused too, as its ending zero needs a place; the zeroed
    // address supplies that zero after the copy.
    if (size_t(path.size()) >= sizeof address.sun_path)
        return QStringLiteral("%1: the name is too long").arg(socketPath());
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return qt_error_string(errno);
    // MSG_DONTWAIT makes a full queue an error instead of a wait, and MSG_NOSIGNAL keeps a closed
    // peer from raising SIGPIPE.
    const bool told = ::sendto(socket, datagram.constData(), size_t(datagram.size()), MSG_DONTWAIT | MSG_NOSIGNAL,
                               reinterpret_cast<const sockaddr *>(&address), sizeof address)
                      == datagram.size();
    // Made before the socket is closed, as close may change errno.
    const QString error = told ? QString() : socketPath() + QStringLiteral(": ") + qt_error_string(errno);
    ::close(socket);
    return error;
#endif
}

SystemLog::Reading SystemLog::readFile(const QString &path, const QString &line, const QString &computer)
{
    Reading reading;
    reading.source = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reading.error = file.errorString();
        return reading;
    }
    while (!file.atEnd()) {
        const QByteArray text = file.readLine();
        if (!text.contains("record event=\""))
            continue;
        const QHash<QByteArray, QString> values = valuesOf(text);
        // A key the line lacks gives an empty text; without a Chain, isOf then drops the record.
        Told told{values.value("time"),    values.value("computer"), values.value("line"),
                  values.value("project"), values.value("result"),   values.value("chain").toLatin1()};
        if (isOf(told, line, computer))
            reading.records.append(told);
    }
    // Set even where no record matched, so that a caller can tell an empty finding from a file
    // that could not be opened.
    reading.read = true;
    return reading;
}

bool SystemLog::hasEventLog()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

SystemLog::Reading SystemLog::readEventLog(const QString &line, const QString &computer)
{
    Reading reading;
    reading.source = tr("the Application event log");
#ifdef Q_OS_WIN
    HANDLE log = OpenEventLogW(nullptr, L"Application");
    if (!log) {
        reading.error = qt_error_string(int(GetLastError()));
        return reading;
    }
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (;;) {
        DWORD got = 0;
        DWORD needed = 0;
        if (!ReadEventLogW(log, EVENTLOG_SEQUENTIAL_READ | EVENTLOG_FORWARDS_READ, 0, buffer.data(), DWORD(buffer.size()),
                           &got, &needed)) {
            const DWORD error = GetLastError();
            // The next event is larger than the buffer: nothing was consumed, so the same read is
            // repeated with the size asked for.
            if (error == ERROR_INSUFFICIENT_BUFFER) {
                buffer.resize(int(needed));
                continue;
            }
            // Reaching the end is the normal way out. After another error the records found so far
            // stay in the reading, but read remains false.
            if (error != ERROR_HANDLE_EOF)
                reading.error = qt_error_string(int(error));
            break;
        }
        // One read fills the buffer with several events of differing length. The offset moves on
        // before any check, so that a skipped event cannot stall the loop.
        for (DWORD at = 0; at < got;) {
            const EVENTLOGRECORD *event = reinterpret_cast<const EVENTLOGRECORD *>(buffer.constData() + at);
            at += event->Length;
            // The source's name follows the fixed part of the event directly, ended by a zero.
            const wchar_t *sourceName = reinterpret_cast<const wchar_t *>(event + 1);
            if (QString::fromWCharArray(sourceName) != QLatin1String("upload") || event->NumStrings < keyCount)
                continue;
            QStringList strings;
            // The strings lie one behind the other, each ended by a zero, hence the step of length
            // plus one.
            const wchar_t *string = reinterpret_cast<const wchar_t *>(reinterpret_cast<const char *>(event)
                                                                      + event->StringOffset);
            for (int i = 0; i < event->NumStrings; ++i) {
                strings.append(QString::fromWCharArray(string));
                string += wcslen(string) + 1;
            }
            const Told told{strings.at(0), strings.at(2), strings.at(3), strings.at(4), strings.at(9),
                            strings.at(15).toLatin1()};
            if (isOf(told, line, computer))
                reading.records.append(told);
        }
    }
    CloseEventLog(log);
    reading.read = reading.error.isEmpty();
#else
    Q_UNUSED(line);
    Q_UNUSED(computer);
    reading.error = tr("there is none on this system");
#endif
    return reading;
}
