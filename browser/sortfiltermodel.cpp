/*
 * A proxy that filters rows by a case-insensitive substring of the filter role. It sorts dates
 * chronologically and strings by case-sensitive comparison.
 */
#include "sortfiltermodel.h"

#include <QDateTime>

void SortFilterModel::setFilterText(const QString &text)
{
    filterText = text;
}

bool SortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Empty text accepts every row.
    if (filterText.isEmpty())
        return true;
    const QString text = sourceModel()->index(sourceRow, 0, sourceParent).data(filterRole()).toString();
    return text.contains(filterText, Qt::CaseInsensitive);
}

bool SortFilterModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant l = sourceModel()->data(left, sortRole());
    const QVariant r = sourceModel()->data(right, sortRole());
    if (!l.isValid())
        return QSortFilterProxyModel::lessThan(left, right);
    // The case is chosen by the left value's type, and the right value is converted to match.
    // Under this comparison, "Zebra" sorts before "apple".
    switch (l.metaType().id()) {
    case QMetaType::QDateTime:
        return l.toDateTime() < r.toDateTime();
    case QMetaType::QString:
        return QString::compare(l.toString(), r.toString(), Qt::CaseSensitive) < 0;
    default:
        return QSortFilterProxyModel::lessThan(left, right);
    }
}
