#include "previewtable.h"

#include <QHeaderView>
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
    // The first column, the file names, takes what the others leave of the
    // table's width: every column is seen without scrolling sideways, and a
    // name too long for it is elided in its middle.
    view->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    return model;
}
