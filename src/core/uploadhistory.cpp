#include "uploadhistory.h"

#include "uploadlog.h"

#include <QFile>
#include <QHash>
#include <QStringList>

namespace {

// The fields of the log, in order.
enum Field { Time, User, Computer, Line, Project, Packages, Binary, Size, Sha256, Result, ExitCode, Seconds, Version };
const int fieldCount = 13;

// How much of the file is read at a time.
const qint64 pieceSize = 1024 * 1024;

// "2026-12-14T09:41:07+01:00", as the log writes it; an invalid time for
// anything else.
QDateTime logTime(const QString &text)
{
    if (text.size() != 25 || text.at(10) != QLatin1Char('T') || (text.at(19) != QLatin1Char('+') && text.at(19) != QLatin1Char('-')))
        return QDateTime();
    bool ok = true;
    const auto number = [&](int at, int length) {
        bool read = false;
        const int value = text.midRef(at, length).toInt(&read);
        ok = ok && read;
        return value;
    };
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2));
    const int offset = (number(20, 2) * 60 + number(23, 2)) * 60 * (text.at(19) == QLatin1Char('-') ? -1 : 1);
    if (!ok || !date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

// A field as the log writes it, without the apostrophe that keeps a
// spreadsheet from taking it for a formula.
QString shownText(const QByteArray &field)
{
    QString text = QString::fromUtf8(field);
    if (text.size() >= 2 && text.at(0) == QLatin1Char('\'') && QStringLiteral("=+-@\t").contains(text.at(1)))
        text.remove(0, 1);
    return text;
}

// The fields of one line as RFC 4180 reads them; open says whether a
// quoted field was still open at the line's end.
QList<QByteArray> csvFields(const QByteArray &line, bool *open)
{
    QList<QByteArray> fields;
    QByteArray field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const char c = line.at(i);
        if (quoted) {
            if (c != '"')
                field += c;
            else if (i + 1 < line.size() && line.at(i + 1) == '"')
                field += line.at(++i);
            else
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.append(field);
    *open = quoted;
    return fields;
}

} // namespace

UploadHistory::UploadHistory(const QString &path)
    : logPath(path)
{
    read();
}

void UploadHistory::read()
{
    QFile file(logPath);
    if (!file.exists()) {
        readState = Missing;
        return;
    }
    // Read only, as other programs share it: a spreadsheet may hold it.
    if (!file.open(QIODevice::ReadOnly)) {
        readState = Unreadable;
        error = file.errorString();
        return;
    }
    QByteArray pending;
    qint64 number = 0;
    for (;;) {
        const QByteArray piece = file.read(pieceSize);
        if (piece.isEmpty()) {
            if (file.error() != QFile::NoError) {
                readState = Unreadable;
                error = file.errorString();
                kept.clear();
                return;
            }
            break;
        }
        pending += piece;
        int start = 0;
        for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n', start)) {
            addLine(pending.mid(start, end - start), ++number, true);
            start = end + 1;
        }
        pending.remove(0, start);
    }
    if (!pending.isEmpty())
        addLine(pending, ++number, false);
    pairStarted();
}

void UploadHistory::addLine(const QByteArray &rawLine, qint64 number, bool lineEnded)
{
    QByteArray line = rawLine.endsWith('\r') ? rawLine.left(rawLine.size() - 1) : rawLine;
    if (number == 1 && line.startsWith("\xEF\xBB\xBF"))
        line.remove(0, 3);
    if (line.trimmed().isEmpty() || (number == 1 && line == UploadLog::headerLine().toUtf8()))
        return;
    bool open = false;
    const QList<QByteArray> fields = csvFields(line, &open);
    Entry entry;
    entry.line = number;
    entry.time = QString::fromUtf8(fields.at(Time));
    entry.when = logTime(entry.time);
    if (!entry.when.isValid() || fields.size() > fieldCount) {
        entry.kind = Entry::NoRecord;
        entry.time.clear();
        entry.result = QString::fromUtf8(line.left(200));
        keep(entry);
        return;
    }
    if (open || fields.size() < fieldCount || !lineEnded)
        entry.kind = Entry::CutShort;
    const auto field = [&fields](int index) { return index < fields.size() ? shownText(fields.at(index)) : QString(); };
    entry.user = shared(field(User));
    entry.computer = shared(field(Computer));
    entry.project = shared(field(Project));
    entry.packages = shared(field(Packages));
    entry.result = shared(field(Result));
    entry.exitCode = shared(field(ExitCode));
    entry.sha256 = field(Sha256);
    keep(entry);
}

void UploadHistory::keep(Entry entry)
{
    kept.append(entry);
    if (kept.size() > maximumEntries) {
        kept.removeFirst();
        ++leftOut;
    }
}

// Each started record with the record of its result after it is one
// upload, told by its result; one without is an upload that never ended.
void UploadHistory::pairStarted()
{
    const auto key = [](const Entry &entry) {
        return QStringList{entry.time, entry.user, entry.computer, entry.project, entry.sha256}.join(QChar(0));
    };
    QHash<QString, int> results;
    QList<Entry> paired;
    for (int i = kept.size() - 1; i >= 0; --i) {
        Entry entry = kept.at(i);
        if (entry.kind == Entry::Whole && entry.result == QLatin1String("started")) {
            int &waiting = results[key(entry)];
            if (waiting > 0) {
                --waiting;
                continue;
            }
            entry.kind = Entry::NeverEnded;
        } else if (entry.kind == Entry::Whole) {
            ++results[key(entry)];
        }
        paired.prepend(entry);
    }
    kept = paired;
}

QString UploadHistory::shared(const QString &text)
{
    auto it = texts.constFind(text);
    if (it == texts.constEnd())
        it = texts.insert(text, text);
    return it.value();
}
