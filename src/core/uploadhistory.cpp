#include "uploadhistory.h"

#include "filehold.h"
#include "uploadlog.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QVector>

#include <algorithm>

namespace {

// The fields of the log, in order; records written before the columns
// "Signed by" and "Operator" end with Version.
enum Field {
    Time, User, Computer, Line, Project, Packages, Binary, Size, Sha256, Result, ExitCode, Seconds, Version, SignedBy,
    Operator
};
const int fieldCount = 15;
const int olderFieldCount = 13;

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
QByteArray shownBytes(const QByteArray &field)
{
    if (field.size() >= 2 && field.at(0) == '\'' && QByteArray("=+-@\t").contains(field.at(1)))
        return QByteArray::fromRawData(field.constData() + 1, field.size() - 1);
    return field;
}

// The fields of one line as RFC 4180 reads them; open says whether a
// quoted field was still open at the line's end.
QList<QByteArray> csvFields(const QByteArray &line, bool *open)
{
    // Most fields need no quotes: then a line splits at its commas, each
    // field a view of the line, not a copy.
    *open = false;
    if (!line.contains('"')) {
        QList<QByteArray> fields;
        int start = 0;
        for (int comma = line.indexOf(','); comma >= 0; comma = line.indexOf(',', start)) {
            fields.append(QByteArray::fromRawData(line.constData() + start, comma - start));
            start = comma + 1;
        }
        fields.append(QByteArray::fromRawData(line.constData() + start, line.size() - start));
        return fields;
    }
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
    read(nullptr, nullptr);
}

UploadHistory UploadHistory::read(const QString &path, std::atomic<qint64> *done, const std::atomic<bool> *cancel)
{
    UploadHistory history;
    history.logPath = path;
    history.read(done, cancel);
    return history;
}

// Only a plain file that is not a link, as Upload writes it: a link in
// the line folder, which every technician may write, could show another
// file's lines or an endless device, and a named pipe would block for
// good. Read only, shared with every other program (a spreadsheet may
// hold it open, the next upload append to it).
void UploadHistory::read(std::atomic<qint64> *done, const std::atomic<bool> *cancel)
{
    const QFileInfo info(logPath);
    if (!info.exists() && !info.isSymLink()) {
        readState = Missing;
        return;
    }
    FileHold file;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty() || !file.open(folder, info.fileName(), FileHold::WithAll)) {
        readState = Unreadable;
        error = file.problem() == FileHold::Link
                    ? QCoreApplication::translate("UploadLog", "it is a link, which is never followed")
                    : file.errorString();
        return;
    }
    fileSize = file.identity().size;
    readFrom(file, done, cancel);
}

void UploadHistory::readFrom(FileHold &file, std::atomic<qint64> *done, const std::atomic<bool> *cancel)
{
    QByteArray pending;
    QByteArray piece(int(pieceSize), Qt::Uninitialized);
    qint64 number = 0;
    qint64 total = 0;
    // Inside a line already kept cut: the rest of it is passed over.
    bool skipping = false;
    for (;;) {
        if (cancel && *cancel) {
            kept.clear();
            return;
        }
        const qint64 got = file.read(piece.data(), pieceSize);
        if (got < 0) {
            readState = Unreadable;
            error = qt_error_string();
            kept.clear();
            return;
        }
        if (got == 0)
            break;
        total += got;
        if (done)
            *done = total;
        pending.append(piece.constData(), int(got));
        int start = 0;
        for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n', start)) {
            if (skipping)
                skipping = false;
            else
                addLine(QByteArray::fromRawData(pending.constData() + start, end - start), ++number, true);
            start = end + 1;
        }
        pending.remove(0, start);
        if (pending.size() > maximumLineLength) {
            if (!skipping)
                addCutLine(pending.left(200), ++number);
            skipping = true;
            pending.clear();
        }
    }
    if (!pending.isEmpty() && !skipping)
        addLine(pending, ++number, false);
    pairStarted();
}

// A line longer than any record: kept as no record, its start shown.
void UploadHistory::addCutLine(const QByteArray &start, qint64 number)
{
    Entry entry;
    entry.kind = Entry::NoRecord;
    entry.line = number;
    entry.result = tr("%1... (a line longer than any record, cut)").arg(QString::fromUtf8(start));
    keep(entry);
}

void UploadHistory::addLine(const QByteArray &rawLine, qint64 number, bool lineEnded)
{
    if (rawLine.size() > maximumLineLength) {
        addCutLine(rawLine.left(200), number);
        return;
    }
    QByteArray line = rawLine.endsWith('\r') ? QByteArray::fromRawData(rawLine.constData(), rawLine.size() - 1) : rawLine;
    if (number == 1 && line.startsWith("\xEF\xBB\xBF"))
        line = QByteArray::fromRawData(line.constData() + 3, line.size() - 3);
    if (line.trimmed().isEmpty()
        || (number == 1 && UploadLog::isHeaderLine(line)))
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
    if (open || fields.size() < olderFieldCount || !lineEnded)
        entry.kind = Entry::CutShort;
    const auto field = [&fields](int index) { return index < fields.size() ? shownBytes(fields.at(index)) : QByteArray(); };
    entry.user = shared(field(User));
    entry.computer = shared(field(Computer));
    entry.project = shared(field(Project));
    entry.packages = shared(field(Packages));
    entry.result = shared(field(Result));
    entry.exitCode = shared(field(ExitCode));
    // The same binary goes up again and again: its digest is one text too.
    entry.sha256 = shared(field(Sha256));
    entry.signedBy = shared(field(SignedBy));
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
namespace {

// What a started record and the record of its result share.
struct UploadKey
{
    QString time;
    QString user;
    QString computer;
    QString project;
    QString sha256;
    bool operator==(const UploadKey &other) const
    {
        return time == other.time && sha256 == other.sha256 && project == other.project && user == other.user
               && computer == other.computer;
    }
};

uint qHash(const UploadKey &key, uint seed = 0)
{
    return qHash(key.time, seed) ^ qHash(key.sha256, seed) ^ qHash(key.project, seed);
}

} // namespace

void UploadHistory::pairStarted()
{
    const auto key = [](const Entry &entry) {
        return UploadKey{entry.time, entry.user, entry.computer, entry.project, entry.sha256};
    };
    // From the newest back; the started records paired with a result are
    // dropped in place, so that a long log is not held twice.
    QHash<UploadKey, int> results;
    QVector<bool> dropped(kept.size(), false);
    for (int i = kept.size() - 1; i >= 0; --i) {
        Entry &entry = kept[i];
        if (entry.kind == Entry::Whole && entry.result == QLatin1String("started")) {
            int &waiting = results[key(entry)];
            if (waiting > 0) {
                --waiting;
                dropped[i] = true;
                continue;
            }
            entry.kind = Entry::NeverEnded;
        } else if (entry.kind == Entry::Whole) {
            ++results[key(entry)];
        }
    }
    int at = 0;
    kept.erase(std::remove_if(kept.begin(), kept.end(), [&](const Entry &) { return dropped.at(at++); }), kept.end());
}

// Repeated names (users, projects, results) are one text, made once.
QString UploadHistory::shared(const QByteArray &bytes)
{
    auto it = texts.constFind(bytes);
    if (it == texts.constEnd())
        it = texts.insert(QByteArray(bytes.constData(), bytes.size()), QString::fromUtf8(bytes));
    return it.value();
}
