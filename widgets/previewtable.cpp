#include "previewtable.h"

#include <QStandardItemModel>
#include <QTableView>

QStandardItemModel *setupPreviewTable(QTableView *view, const QStringList &headers, const QList<int> &widths)
{
    auto *model = new QStandardItemModel(0, int(headers.size()), view);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAutoScroll(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    model->setHorizontalHeaderLabels(headers);
    for (int column = 0; column < widths.size(); ++column)
        view->setColumnWidth(column, widths.at(column));
    return model;
}
