#ifndef PROJECTFILTER_H
#define PROJECTFILTER_H

#include <QSortFilterProxyModel>
#include <QString>

// The uploads of one project, or of all.
class ProjectFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ProjectFilter(QObject *parent = nullptr);

    // An empty name shows every project's uploads.
    void setProject(const QString &name);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString project;
};

#endif // PROJECTFILTER_H
