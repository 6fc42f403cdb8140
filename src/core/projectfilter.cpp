#include "projectfilter.h"

#include "historymodel.h"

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
