#ifndef CSVLINE_H
#define CSVLINE_H

#include <QByteArray>
#include <QList>

// One line of the upload log split as RFC 4180 reads it, the same for the
// history, the chain's check and the record that joins the chain: each of
// them must find the same fields in the same bytes.
class CsvLine
{
public:
    // The fields of the line; open says whether a quoted field was still
    // open at its end.
    static QList<QByteArray> fields(const QByteArray &line, bool *open);
    // How many fields fields() finds, without making them.
    static int fieldCount(const char *line, int size, bool *open);
    // Where the fields of a line without a double quote begin (the first
    // room of them), without making them; how many fields it has.
    static int starts(const char *line, int size, int *starts, int room);
    // A field as the log writes it, without the apostrophe that keeps a
    // spreadsheet from taking it for a formula.
    static QByteArray shown(const QByteArray &field);
};

#endif // CSVLINE_H
