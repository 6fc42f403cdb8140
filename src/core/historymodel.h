#ifndef HISTORYMODEL_H
#define HISTORYMODEL_H

#include "uploadhistory.h"

#include <QAbstractTableModel>

// The line's uploads as a table, newest first: time, user, project,
// packages, result, exit code and SHA-256 (shortened; whole in its
// tooltip). The sort role orders the time column as the log does, which
// appends each upload. An upload the log's chain cannot vouch for says so
// before its result.
class HistoryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Time, User, Project, Packages, Result, ExitCode, Sha256, SignedBy, ColumnCount };

    // entries: in the log's order, oldest first.
    explicit HistoryModel(QList<UploadHistory::Entry> entries, QObject *parent = nullptr);

    const UploadHistory::Entry &entry(int row) const { return entries.at(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The result as the table tells it, in the user's language, also of an
    // upload that never ended and of a record cut short.
    static QString resultText(const UploadHistory::Entry &entry);
    // A result as the log holds it (in English, as other programs read
    // it) in the user's words; one the program does not know as it
    // stands.
    static QString shownResult(const QString &logged);
    // What the log's chain says, in a line above the table: whole since
    // when, or where it was changed; empty for a log without a record.
    static QString chainText(const UploadHistory::ChainSummary &summary);

private:
    QList<UploadHistory::Entry> entries;
};

#endif // HISTORYMODEL_H
