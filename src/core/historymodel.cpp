#include "historymodel.h"

#include <algorithm>

namespace {

// How many hex digits of the SHA-256 the table shows.
const int shownDigits = 12;

} // namespace

// Newest first: the log appends each upload, so that is its order read
// backwards.
HistoryModel::HistoryModel(QList<UploadHistory::Entry> logged, QObject *parent)
    : QAbstractTableModel(parent)
    , entries(std::move(logged))
{
    std::reverse(entries.begin(), entries.end());
}

int HistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : entries.size();
}

int HistoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString HistoryModel::resultText(const UploadHistory::Entry &entry)
{
    switch (entry.kind) {
    case UploadHistory::Entry::NeverEnded:
        return tr("started, never ended: the panel may hold part of the binary");
    case UploadHistory::Entry::CutShort:
        return entry.result.isEmpty() ? tr("record cut short") : tr("%1 (record cut short)").arg(entry.result);
    case UploadHistory::Entry::NoRecord:
        return tr("not a record of this log (line %1): %2").arg(entry.line).arg(entry.result);
    case UploadHistory::Entry::Whole:
        break;
    }
    return entry.result;
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= entries.size())
        return QVariant();
    const UploadHistory::Entry &entry = entries.at(index.row());
    if (role == Qt::UserRole)
        return index.column() == Time ? QVariant(entry.line) : data(index, Qt::DisplayRole);
    if (role == Qt::ToolTipRole) {
        if (index.column() == Sha256 && !entry.sha256.isEmpty())
            return entry.sha256;
        if (index.column() == Result || index.column() == Packages)
            return data(index, Qt::DisplayRole);
        return QVariant();
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (index.column()) {
    case Time:
        return entry.time;
    case User:
        return entry.user;
    case Project:
        return entry.project;
    case Packages:
        return entry.packages;
    case Result:
        return resultText(entry);
    case ExitCode:
        return entry.exitCode;
    case Sha256:
        return entry.sha256.size() > shownDigits ? entry.sha256.left(shownDigits) + QChar(0x2026) : entry.sha256;
    }
    return QVariant();
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Time:
        return tr("Time");
    case User:
        return tr("User");
    case Project:
        return tr("Project");
    case Packages:
        return tr("Packages");
    case Result:
        return tr("Result");
    case ExitCode:
        return tr("Exit code");
    case Sha256:
        return tr("SHA-256");
    }
    return QVariant();
}

ProjectFilter::ProjectFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(Qt::UserRole);
}

void ProjectFilter::setProject(const QString &name)
{
    project = name;
    invalidateFilter();
}

// Straight from the entries: a long log is filtered without a variant for
// each row.
bool ProjectFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceParent);
    const HistoryModel *history = qobject_cast<const HistoryModel *>(sourceModel());
    return project.isEmpty() || (history && history->entry(sourceRow).project == project);
}
