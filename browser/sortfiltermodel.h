#pragma once

#include <QSortFilterProxyModel>
#include <QString>

// The thumbnail list's proxy: a text filter on the display names (any case)
// and an order by name (case counts) or by date. The list keeps it empty and
// unsorted unless asked.
class SortFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Takes effect at the next invalidate().
    void setFilterText(const QString &text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QString filterText;
};
