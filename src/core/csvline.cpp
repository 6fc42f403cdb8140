/*
 * Cuts a line of comma-separated text into fields, or only counts or locates them. A line without
 * a double quote takes a short path that looks at commas alone; any other goes through a loop with
 * one quoted or unquoted state. The splitting and the counting loop must change together, or their
 * counts part.
 */
#include "csvline.h"

#include <algorithm>
#include <cstring>

QList<QByteArray> CsvLine::fields(const QByteArray &line, bool *open)
{
    // Most fields need no quotes: then a line splits at its commas, each
    // field a view of the line, not a copy.
    *open = false;
    if (!line.contains('"')) {
        QList<QByteArray> fields;
        fields.reserve(line.count(',') + 1);
        int start = 0;
        for (int comma = line.indexOf(','); comma >= 0; comma = line.indexOf(',', start)) {
            // The views point into the caller's line, so they hold only while its bytes stay alive
            // and unchanged.
            fields.append(QByteArray::fromRawData(line.constData() + start, comma - start));
            start = comma + 1;
        }
        fields.append(QByteArray::fromRawData(line.constData() + start, line.size() - start));
        return fields;
    }
    // Quoted text is built up byte by byte, as the quotes drop out: a,"b""c,d" gives the two
    // fields a and b"c,d.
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
            // A quote opens quoting in the middle of a field too: x"y,z" is the one field xy,z.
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

// The same steps as fields(), counted.
int CsvLine::fieldCount(const char *line, int size, bool *open)
{
    *open = false;
    if (!std::memchr(line, '"', size_t(size)))
        return int(std::count(line, line + size, ',')) + 1;
    int count = 1;
    bool quoted = false;
    for (int i = 0; i < size; ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < size && line[i + 1] == '"')
                ++i;
            else if (c == '"')
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            ++count;
        }
    }
    *open = quoted;
    return count;
}

int CsvLine::starts(const char *line, int size, int *starts, int room)
{
    int count = 0;
    for (const char *at = line, *end = line + size;;) {
        if (count < room)
            starts[count] = int(at - line);
        // Counting goes on past room, so a result above room tells the caller that starts is
        // incomplete: a,b,c with room 2 stores 0 and 2 and returns 3.
        ++count;
        const char *comma = static_cast<const char *>(std::memchr(at, ',', size_t(end - at)));
        if (!comma)
            return count;
        at = comma + 1;
    }
}

QByteArray CsvLine::shown(const QByteArray &field)
{
    // '=1 becomes =1, but 'abc keeps its apostrophe. The shortened field is a view and must not
    // outlive the one passed in.
    if (field.size() >= 2 && field.at(0) == '\'' && QByteArray("=+-@\t").contains(field.at(1)))
        return QByteArray::fromRawData(field.constData() + 1, field.size() - 1);
    return field;
}
