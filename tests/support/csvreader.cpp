/*
 * Turns the bytes into text and walks it once, character by character, with two flags as its
 * state: one for being inside quotes, one for a field that began with a quote. Commas close a
 * field and CRLF closes a record; the first broken rule ends the walk. The error pointer must not
 * be null, and its string is empty after a read without an error.
 */
#include "csvreader.h"

QList<QStringList> readCsv(const QByteArray &bytes, QString *error)
{
    error->clear();
    const QString text = QString::fromUtf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;     // inside a quoted field
    bool wasQuoted = false;  // the field began with a quote
    int i = 0;
    // The position is the zero-based index into the decoded text, where a byte order mark taken
    // off does not count.
    const auto fail = [&](const QString &what) {
        *error = QStringLiteral("%1 at character %2").arg(what).arg(i);
        return records;
    };
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Two quotes in a row stand for one and the field goes on: "a""b" is read as a"b.
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    i += 2;
                    continue;
                }
                quoted = false;
            } else {
                field += c;
            }
            ++i;
            continue;
        }
        if (c == QLatin1Char('"')) {
            if (!field.isEmpty() || wasQuoted)
                return fail(QStringLiteral("a double quote inside an unquoted field"));
            quoted = wasQuoted = true;
        } else if (c == QLatin1Char(',')) {
            record.append(field);
            field.clear();
            wasQuoted = false;
        } else if (c == QLatin1Char('\r')) {
            if (i + 1 >= text.size() || text.at(i + 1) != QLatin1Char('\n'))
                return fail(QStringLiteral("a carriage return without a line feed"));
            record.append(field);
            records.append(record);
            record.clear();
            field.clear();
            wasQuoted = false;
            // Steps over the carriage return; the step at the loop's end takes the line feed.
            ++i;
        } else if (c == QLatin1Char('\n')) {
            return fail(QStringLiteral("a line feed without a carriage return"));
        } else {
            if (wasQuoted)
                return fail(QStringLiteral("text after a quoted field"));
            field += c;
        }
        ++i;
    }
    if (quoted)
        return fail(QStringLiteral("a quoted field that does not end"));
    if (!field.isEmpty() || !record.isEmpty())
        return fail(QStringLiteral("a last record without its line end"));
    return records;
}
