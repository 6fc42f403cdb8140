#include "uploadhistory.h"

#include "csvline.h"
#include "filehold.h"
#include "uploadlog.h"
#include "uploadresult.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// The fields of the log, in order; records written before the columns
// "Signed by", "Operator", "System log" and "Chain" end with Version.
namespace Field {
enum {
    Time, User, Computer, Line, Project, Packages, Binary, Size, Sha256, Result, ExitCode, Seconds, Version, SignedBy,
    Operator, SystemLog, Chain
};
}
const int fieldCount = LogChain::fieldCount;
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

UploadHistory UploadHistory::checkChain(const QString &path, QSet<QByteArray> *told)
{
    UploadHistory history;
    history.logPath = path;
    history.keepEntries = false;
    history.told = told;
    history.read(nullptr, nullptr);
    return history;
}

// Only a plain file that is not a link, as Upload writes it: a link in
// the line folder, which every technician may write, could show another
// file's lines or an endless device, and a named pipe would block for
// good. Read only, shared with every other program (a spreadsheet may
// hold it open, the next upload append to it).
void UploadHistory::read(std::atomic<qint64> *done, const std::atomic<bool> *cancel)
{
    FileHold file;
    if (!open(file))
        return;
    fileSize = file.identity().size;
    readFrom(file, done, cancel);
}

bool UploadHistory::open(FileHold &file)
{
    const QFileInfo info(logPath);
    if (!info.exists() && !info.isSymLink()) {
        readState = Missing;
        return false;
    }
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty() || !file.open(folder, info.fileName(), FileHold::WithAll)) {
        readState = Unreadable;
        error = file.problem() == FileHold::Link
                    ? QCoreApplication::translate("UploadLog", "it is a link, which is never followed")
                    : file.errorString();
        return false;
    }
    return true;
}

void UploadHistory::readFrom(FileHold &file, std::atomic<qint64> *done, const std::atomic<bool> *cancel)
{
    // The chain is checked on the way, piece by piece.
    LogChain chain;
    chain.setTold(told);
    QByteArray piece(int(pieceSize), Qt::Uninitialized);
    QByteArray pending;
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
        chain.add(piece.constData(), got);
        if (!keepEntries)
            continue;
        pending.append(piece.constData(), int(got));
        int start = 0;
        for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n', start)) {
            if (skipping)
                skipping = false;
            else
                addLine(pending.constData() + start, end - start, ++number, true);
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
        addLine(pending.constData(), pending.size(), ++number, false);
    summary.finding = chain.finish();
    markChain();
    pairStarted();
    countUploads();
}

// Uploads: a line that is no record is none.
void UploadHistory::countUploads()
{
    for (const Entry &entry : qAsConst(kept)) {
        if (entry.kind == Entry::NoRecord)
            continue;
        if (entry.chain == Entry::Chained)
            ++summary.chained;
        else if (entry.chain == Entry::BeforeChain)
            ++summary.beforeChain;
        else if (entry.chain == Entry::AfterChange && entry.line > summary.finding.changedLine)
            ++summary.afterChange;
    }
}

// Each entry by its line: before the first record that chains (in a log
// that older versions began), up to the last that holds, or after the
// chain broke.
void UploadHistory::markChain()
{
    const LogChain::Finding &found = summary.finding;
    const bool changed = found.state == LogChain::Finding::Changed;
    for (Entry &entry : kept) {
        if (changed && entry.line == found.changedLine)
            entry.chain = Entry::ChangedHere;
        else if (changed && entry.line > found.changedLine)
            entry.chain = Entry::AfterChange;
        else if (found.state == LogChain::Finding::Unchained
                 || (!found.fromHeader && (!found.firstChained || entry.line < found.firstChained)))
            entry.chain = Entry::BeforeChain;
        else if (changed && entry.line > found.lastChained)
            entry.chain = Entry::AfterChange;
    }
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

// A record's fields are looked at where they lie in the line, without a
// copy on the heap for each of them (only a field in double quotes is
// made anew): a long log has hundreds of thousands of records.
void UploadHistory::addLine(const char *data, int size, qint64 number, bool lineEnded)
{
    if (size > maximumLineLength) {
        addCutLine(QByteArray(data, 200), number);
        return;
    }
    if (size > 0 && data[size - 1] == '\r')
        --size;
    if (number == 1 && size >= 3 && std::memcmp(data, "\xEF\xBB\xBF", 3) == 0) {
        data += 3;
        size -= 3;
    }
    if (std::all_of(data, data + size, [](char c) { return std::isspace(static_cast<unsigned char>(c)); })
        || (number == 1 && UploadLog::isHeaderLine(QByteArray::fromRawData(data, size))))
        return;
    bool open = false;
    const bool quoted = std::memchr(data, '"', size_t(size)) != nullptr;
    QList<QByteArray> unquoted;
    int starts[fieldCount + 1];
    int count = 0;
    if (quoted) {
        unquoted = CsvLine::fields(QByteArray(data, size), &open);
        count = unquoted.size();
    } else {
        count = CsvLine::starts(data, size, starts, fieldCount + 1);
    }
    // The field as it stands in the line: valid until the next one.
    static const QByteArray none;
    const auto raw = [&](int index) -> const QByteArray & {
        if (quoted || index >= count)
            return index < count ? unquoted.at(index) : none;
        const int end = index + 1 < count ? starts[index + 1] - 1 : size;
        field.setRawData(data + starts[index], uint(end - starts[index]));
        return field;
    };
    Entry entry;
    entry.line = number;
    entry.time = QString::fromUtf8(raw(Field::Time));
    entry.when = logTime(entry.time);
    if (!entry.when.isValid() || count > fieldCount) {
        entry.kind = Entry::NoRecord;
        entry.time.clear();
        entry.result = QString::fromUtf8(data, qMin(size, 200));
        keep(entry);
        return;
    }
    if (open || count < olderFieldCount || !lineEnded)
        entry.kind = Entry::CutShort;
    const auto shownField = [&](int index) { return shared(CsvLine::shown(raw(index))); };
    entry.user = shownField(Field::User);
    entry.computer = shownField(Field::Computer);
    entry.project = shownField(Field::Project);
    entry.packages = shownField(Field::Packages);
    entry.result = shownField(Field::Result);
    entry.exitCode = shownField(Field::ExitCode);
    // The same binary goes up again and again: its digest is one text too.
    entry.sha256 = shownField(Field::Sha256);
    entry.signedBy = shownField(Field::SignedBy);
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
    // The results waiting for their start, the nearest last; an upload
    // is trusted as far as the least trusted of its two records.
    QHash<UploadKey, QVector<int>> results;
    QVector<bool> dropped(kept.size(), false);
    const QString started = UploadResult(UploadResult::Started).logText();
    for (int i = kept.size() - 1; i >= 0; --i) {
        Entry &entry = kept[i];
        if (entry.kind == Entry::Whole && entry.result == started) {
            QVector<int> &waiting = results[key(entry)];
            if (!waiting.isEmpty()) {
                Entry &result = kept[waiting.takeLast()];
                result.chain = qMax(result.chain, entry.chain);
                dropped[i] = true;
                continue;
            }
            entry.kind = Entry::NeverEnded;
        } else if (entry.kind == Entry::Whole) {
            results[key(entry)].append(i);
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
