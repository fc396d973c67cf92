#pragma once

#include <QList>
#include <QStringList>

class QStandardItemModel;
class QTableView;

// The read-only file table of the batch dialogs: a new model of one column
// per header, owned by the view, rows selected whole, scrolled by pixels, the
// columns as wide as given except the first, which fills the rest of the
// table's width. Returns the model.
QStandardItemModel *setupPreviewTable(QTableView *view, const QStringList &headers, const QList<int> &widths);
