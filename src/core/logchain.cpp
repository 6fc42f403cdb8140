#include "logchain.h"

#include "csvline.h"
#include "uploadlog.h"

#include <QFile>

#include <cctype>
#include <cstring>

namespace {

bool isLowerHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

bool isBlank(const char *data, int size)
{
    for (int i = 0; i < size; ++i) {
        if (!std::isspace(static_cast<unsigned char>(data[i])))
            return false;
    }
    return true;
}

QByteArray hexOf(Sha256 &hash)
{
    return hash.result().toHex();
}

// The digest in lower-case hex into 64 bytes of the caller's.
bool hexInto(Sha256 &hash, char *text)
{
    static const char hex[] = "0123456789abcdef";
    char digest[32];
    if (!hash.result(digest))
        return false;
    for (int i = 0; i < 32; ++i) {
        text[2 * i] = hex[static_cast<unsigned char>(digest[i]) >> 4];
        text[2 * i + 1] = hex[digest[i] & 0xf];
    }
    return true;
}

// The file with the bytes that go in ahead of the record behind it, read
// from..to piece by piece into add.
template<typename Add>
bool readRange(QFile &file, const QByteArray &before, qint64 from, qint64 to, Add add, QString *error)
{
    const qint64 size = file.size();
    QByteArray piece(1024 * 1024, Qt::Uninitialized);
    for (qint64 at = from; at < qMin(to, size);) {
        if (!file.seek(at)) {
            *error = file.errorString();
            return false;
        }
        const qint64 got = file.read(piece.data(), qMin<qint64>(piece.size(), qMin(to, size) - at));
        if (got <= 0) {
            *error = file.errorString();
            return false;
        }
        add(piece.constData(), int(got));
        at += got;
    }
    if (to > size) {
        const qint64 start = qMax(from, size) - size;
        add(before.constData() + start, int(to - size - start));
    }
    return true;
}

} // namespace

// The line read so far has its room from the start: the check makes
// nothing on the heap for a record of a long log.
LogChain::LogChain()
{
    partial.reserve(maximumLineLength + 1);
}

int LogChain::chainAt(const char *line, int size)
{
    if (size > 0 && line[size - 1] == '\r')
        --size;
    if (size < linkSize + 1 || line[size - linkSize - 1] != ',')
        return -1;
    for (int i = size - linkSize; i < size; ++i) {
        if (!isLowerHex(line[i]))
            return -1;
    }
    bool open = false;
    if (CsvLine::fieldCount(line, size, &open) != fieldCount || open)
        return -1;
    return size - linkSize;
}

void LogChain::add(const char *data, qint64 size)
{
    const char *at = data;
    const char *end = data + size;
    while (at < end) {
        const char *lineFeed = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at)));
        if (!lineFeed) {
            addPart(at, int(end - at));
            return;
        }
        if (partial.isEmpty() && !longLine) {
            endLine(at, int(lineFeed - at), true);
        } else {
            addPart(at, int(lineFeed - at));
            endLine(partial.constData(), partial.size(), true);
            partial.resize(0);
        }
        at = lineFeed + 1;
    }
}

// A piece of a line whose end is still to come.
void LogChain::addPart(const char *data, int size)
{
    if (!longLine) {
        partial.append(data, size);
        if (partial.size() <= maximumLineLength)
            return;
        longLine = true;
        longStart = partial.left(200);
        data = partial.constData();
        size = partial.size();
    }
    if (!broken)
        hash.addData(data, size);
    partial.resize(0);
}

// A line read to its end (ended: to its line feed); a line too long to be
// a record has its start hashed already.
void LogChain::endLine(const char *data, int size, bool ended)
{
    ++number;
    const bool wasLong = longLine;
    longLine = false;
    if (number == 1) {
        endFirstLine(data, size, ended);
        return;
    }
    const bool blank = !wasLong && isBlank(data, size);
    if (!blank)
        ++found.records;
    const int chain = wasLong || size > maximumLineLength ? -1 : chainAt(data, size);
    if (chain >= 0 && toldLinks)
        toldLinks->remove(QByteArray::fromRawData(data + chain, linkSize));
    if (broken) {
        found.recordsAfter += !blank;
        return;
    }
    if (chain >= 0) {
        follow(data, size, chain);
        return;
    }
    hash.addData(data, size);
    if (ended)
        hash.addData("\n", 1);
    if (pendingLine)
        sincePending += !blank;
    else if (!blank) {
        pendingLine = number;
        pendingBytes = wasLong ? longStart : QByteArray(data, size);
    }
}

// The header, or whatever stands in its place: where the chain starts.
void LogChain::endFirstLine(const char *data, int size, bool ended)
{
    hash.addData(data, size);
    if (ended)
        hash.addData("\n", 1);
    hexInto(hash, link);
    hash.reset();
    hash.addData(link, linkSize);
    // A log that a version with the chain began holds no record without one.
    QByteArray header = QByteArray::fromRawData(data, size);
    if (header.startsWith("\xEF\xBB\xBF"))
        header = header.mid(3);
    if (header.endsWith('\r'))
        header.chop(1);
    started = header == UploadLog::headerLine().toUtf8();
    found.fromHeader = started;
}

// A record with a Chain: it holds where it is the digest of the Chain
// before and all since. Compared in place, without a text on the heap
// for each record of a long log.
void LogChain::follow(const char *line, int size, int chain)
{
    hash.addData(line, chain - 1);
    char made[linkSize];
    if (!hexInto(hash, made) || std::memcmp(made, line + chain, linkSize) != 0) {
        breakAt(number, QByteArray(line, size));
        return;
    }
    std::memcpy(link, made, linkSize);
    hash.reset();
    hash.addData(link, linkSize);
    started = true;
    found.lastChained = number;
    if (!found.firstChained) {
        found.firstChained = number;
        bool open = false;
        found.firstChainedTime = QString::fromUtf8(CsvLine::fields(QByteArray(line, size), &open).value(0));
    }
    pendingLine = 0;
    pendingBytes.clear();
    sincePending = 0;
}

void LogChain::breakAt(qint64 line, const QByteArray &bytes)
{
    broken = true;
    found.state = Finding::Changed;
    found.changedLine = line;
    QByteArray record = bytes;
    if (record.endsWith('\r'))
        record.chop(1);
    bool open = false;
    const QList<QByteArray> fields = CsvLine::fields(record, &open);
    if (fields.size() > 4) {
        found.changedTime = QString::fromUtf8(fields.at(0));
        found.changedProject = QString::fromUtf8(CsvLine::shown(fields.at(4)));
    }
}

LogChain::Finding LogChain::finish()
{
    if (!partial.isEmpty() || longLine) {
        endLine(partial.constData(), partial.size(), false);
        partial.resize(0);
    }
    // A record after the last Chain, where the chain runs, stands outside it.
    if (!broken && started && pendingLine) {
        breakAt(pendingLine, pendingBytes);
        found.recordsAfter = sincePending;
    }
    if (!broken && !started && found.records > 0)
        found.state = Finding::Unchained;
    return found;
}

bool LogChain::joint(QFile &file, const QByteArray &before, Joint *joint, QString *error)
{
    const qint64 size = file.size();
    const qint64 end = size + before.size();
    // The file ends with a line feed once before is behind it: each line is
    // looked at from the last back, [lineStart, lineEnd) with its line feed.
    qint64 lineEnd = end;
    QByteArray buffer; // the bytes from bufferStart on, up to lineEnd at most
    qint64 bufferStart = end;
    bool tooLong = false;
    for (;;) {
        const qint64 searchEnd = qMin(lineEnd - 2, bufferStart + buffer.size() - 1);
        const int found = searchEnd >= bufferStart ? buffer.lastIndexOf('\n', int(searchEnd - bufferStart)) : -1;
        if (found < 0) {
            if (bufferStart == 0) {
                // The first line: the chain starts from its digest.
                Sha256 hash;
                if (!readRange(file, before, 0, lineEnd, [&](const char *data, int count) { hash.addData(data, count); },
                               error))
                    return false;
                joint->link = hexOf(hash);
                joint->from = lineEnd;
                if (joint->link.isEmpty())
                    *error = QStringLiteral("the system's SHA-256 could not be used");
                return !joint->link.isEmpty();
            }
            const qint64 pieceStart = qMax<qint64>(0, bufferStart - 64 * 1024);
            QByteArray piece;
            if (!readRange(file, before, pieceStart, bufferStart,
                           [&](const char *data, int count) { piece.append(data, count); }, error))
                return false;
            // No line feed from bufferStart to the line's end: it is that long at least.
            tooLong = tooLong || lineEnd - 1 - bufferStart > maximumLineLength;
            // A line too long for a record is looked through, not kept.
            buffer = tooLong ? piece : piece + buffer;
            bufferStart = pieceStart;
            continue;
        }
        const qint64 lineStart = bufferStart + found + 1;
        const qint64 length = lineEnd - 1 - lineStart;
        if (!tooLong && length <= maximumLineLength) {
            const char *line = buffer.constData() + found + 1;
            const int chain = chainAt(line, int(length));
            if (chain >= 0) {
                joint->link = QByteArray(line + chain, linkSize);
                joint->from = lineEnd;
                return true;
            }
        }
        lineEnd = lineStart;
        tooLong = false;
        buffer.truncate(found + 1);
    }
}

bool LogChain::linkAfter(QFile &file, const QByteArray &before, const Joint &joint, const QByteArray &record,
                         QByteArray *link, QString *error)
{
    Sha256 hash;
    hash.addData(joint.link.constData(), joint.link.size());
    if (!readRange(file, before, joint.from, file.size() + before.size(),
                   [&](const char *data, int count) { hash.addData(data, count); }, error))
        return false;
    hash.addData(record.constData(), record.size());
    *link = hexOf(hash);
    if (link->isEmpty()) {
        *error = QStringLiteral("the system's SHA-256 could not be used");
        return false;
    }
    return true;
}
