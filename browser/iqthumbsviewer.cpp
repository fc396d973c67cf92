/*
 * Two models back the list: a QStandardItemModel with one row per item, whose roles copy the
 * item's fields, and a SortFilterModel proxy that the view shows and selects in. itemMap joins
 * each row's IdRole to its shared item, and every lookup goes through it. Rows start with the
 * loading tile. loadVisibleThumbs picks a window of source rows around the viewport, and
 * loadThumbsRange fills that window's unloaded rows through setRowTile. The static loadingBusy,
 * together with each list's restartLoading, keeps nested passes from running their loops at the
 * same time. The cursor helpers and removals work in source rows, while the view's own calls take
 * proxy indexes.
 */
#include "iqthumbsviewer.h"

#include "iqfileitem.h"
#include "sortfiltermodel.h"
#include "thumbnailtile.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTime>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

// With the visible rows 20 to 29, a forward pass reaches (2 + 1) × 9 = 27 rows further, to row 56.
const int IQThumbsViewer::prefetchFactor = 2;
const int IQThumbsViewer::defaultIconSide = 120;
const int IQThumbsViewer::thumbMargin = thumbnailTileMargin;
const QColor IQThumbsViewer::backgroundColor(34, 34, 34);
const QColor IQThumbsViewer::textColor(Qt::white);

// It is compared against the next scroll value to choose the loading direction, even when the
// value came from another list.
int IQThumbsViewer::previousScrollValue = 0;
bool IQThumbsViewer::loadingBusy = false;
QSize IQThumbsViewer::itemSizeHint(-1, -1);

namespace {

// addItems lets the event loop run after every 100th appended row.
constexpr int rowsBetweenEvents = 100;
const QColor rowBackground(39, 39, 39);

} // namespace

IQThumbsViewer::IQThumbsViewer(QWidget *parent)
    : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setResizeMode(QListView::Adjust);
    setWordWrap(false);
    // startDrag() does nothing: no drag ever leaves the list.
    setDragEnabled(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(false);
    setSpacing(0);
    setTextElideMode(Qt::ElideMiddle);

    // The source model is parented to the view, while the proxy is deleted by hand in the
    // destructor.
    sourceModel = new QStandardItemModel(this);
    sourceModel->setSortRole(NameRole);
    proxyModel = new SortFilterModel;
    proxyModel->setSourceModel(sourceModel);
    proxyModel->setSortCaseSensitivity(Qt::CaseInsensitive);
    proxyModel->setSortRole(NameRole);
    proxyModel->setFilterRole(Qt::DisplayRole);
    // From here on, the view, its selection and its current index all use proxy indexes.
    setModel(proxyModel);

    // Each scroll-bar move, including those made by wheelEvent and scrollTo, starts a loading
    // pass.
    connect(verticalScrollBar(), SIGNAL(valueChanged(int)), this, SLOT(loadVisibleThumbs(int)));
    // setModel replaces the selection model, so this connection has to come after it.
    connect(selectionModel(), SIGNAL(selectionChanged(QItemSelection, QItemSelection)), this,
            SLOT(onSelectionChanged(QItemSelection)));
    // Only randomRow() draws from it.
    std::srand(unsigned(QTime::currentTime().msec()));

    // This sets the icon size and spacing, and it clears the loaded range before the first pass.
    clear();
}

IQThumbsViewer::~IQThumbsViewer()
{
    // Nothing reaches the page while it is being taken down. The proxy has no
    // parent: let go of it before it goes, so that the view never holds a
    // deleted model.
    blockSignals(true);
    setModel(nullptr);
    delete proxyModel;
}

// This keeps itemMap, so a later addItems only adds to it.
void IQThumbsViewer::clear()
{
    sourceModel->clear();
    // A filter left from before would otherwise hide the new rows.
    proxyModel->setFilterText(QString());
    proxyModel->invalidate();
    setIconSize(QSize(iconSide, iconSide));
    setSpacing(fontMetrics().height());
    if (scrollToTopOnClear)
        scrollToTop();
    // A stop request made earlier would otherwise keep every later loadVisibleThumbs from running.
    restartLoading = false;
    // Without this reset, the equality check in loadVisibleThumbs could skip the first pass over
    // the new rows.
    resetLoadedRange();
}

void IQThumbsViewer::setLoadingIcon(const QString &path)
{
    loadingPixmap = makeIconPixmap(path);
}

void IQThumbsViewer::setErrorIcon(const QString &path)
{
    errorPixmap = makeIconPixmap(path);
}

int IQThumbsViewer::tileSide() const
{
    return int(devicePixelRatioF() * iconSide);
}

QPixmap IQThumbsViewer::makeThumbnailPixmap(const std::shared_ptr<IQThumbnailItem> &item) const
{
    const int side = tileSide();
    // A missing item or an unreadable picture gives a null pixmap, which setRowTile turns into the
    // error tile.
    const QImage picture = item ? item->thumbnail(QSize(side, side)) : QImage();
    if (picture.isNull())
        return QPixmap();
    return paintThumbnailTile(picture, QSize(side, side));
}

QPixmap IQThumbsViewer::makeIconPixmap(const QString &path) const
{
    const int side = tileSide();
    return paintThumbnailTile(QImage(path), QSize(side, side));
}

// The sort and filter roles are copied into the row, so the proxy never has to look up items.
QStandardItem *IQThumbsViewer::makeRow(const IQThumbnailItem &item, const QIcon &loadingIcon) const
{
    auto *row = new QStandardItem;
    row->setData(item.displayName(), Qt::DisplayRole);
    row->setData(loadingIcon, Qt::DecorationRole);
    row->setData(int(Qt::AlignHCenter | Qt::AlignTop), Qt::TextAlignmentRole);
    // The row takes whatever the shared static itemSizeHint holds when it is made.
    row->setData(itemSizeHint, Qt::SizeHintRole);
    row->setData(rowBackground, Qt::BackgroundRole);
    row->setData(item.id(), IdRole);
    row->setData(item.displayName(), NameRole);
    row->setData(item.suffix(), SuffixRole);
    row->setData(item.fileTime(), FileTimeRole);
    row->setData(item.addedTime(), AddedTimeRole);
    // While this is false, the next loading pass that covers the row reads its thumbnail.
    row->setData(false, ThumbLoadedRole);
    return row;
}

// Reads the row's thumbnail into its decoration; a row whose picture cannot be
// read, or that has no item, gets the error tile.
void IQThumbsViewer::setRowTile(QStandardItem *row)
{
    const std::shared_ptr<IQThumbnailItem> item = itemForId(row->data(IdRole).toString());
    const QPixmap tile = makeThumbnailPixmap(item);
    row->setData(QIcon(tile.isNull() ? errorPixmap : tile), Qt::DecorationRole);
    if (item)
        row->setData(item->fileName(), Qt::ToolTipRole);
    // The flag is set for the error tile too, so a row that cannot be read is not tried again.
    row->setData(true, ThumbLoadedRole);
}

void IQThumbsViewer::addItems(const IQThumbnailItemList &items)
{
    // With iconSide 120 and a font height of 16, each row's hint becomes 120 by 144. Every list
    // shares this value.
    itemSizeHint = QSize(iconSide, iconSide + int(1.5 * fontMetrics().height()));
    // A copy of the list: nothing done while events are processed can change it.
    const IQThumbnailItemList added = items;
    const QIcon loadingIcon(loadingPixmap); // one for all the new rows
    int appended = 0;
    for (const std::shared_ptr<IQThumbnailItem> &item : added) {
        // A second item with the same id replaces the map entry. Both rows stay, and both then
        // resolve to the newer item.
        itemMap.insert(item->id(), item);
        sourceModel->appendRow(makeRow(*item, loadingIcon));
        if (++appended % rowsBetweenEvents == 0)
            QCoreApplication::processEvents();
    }
    emit countChanged(proxyModel->rowCount());
    resetLoadedRange();
    // Passing 0 also records 0 as the previous scroll value for every list.
    loadVisibleThumbs(0);
    // Only a list with no selection gets row 0 of the view made current and scrolled into sight.
    if (!itemMap.isEmpty() && !selectionModel()->hasSelection()) {
        setCurrentRow(0);
        showCurrentRow();
    }
}

// The thumbnail is read before the row is appended, and ThumbLoadedRole ends up true, so loading
// passes skip this row.
void IQThumbsViewer::addItem(const std::shared_ptr<IQThumbnailItem> &item)
{
    itemSizeHint = QSize(iconSide, iconSide + int(1.5 * fontMetrics().height()));
    itemMap.insert(item->id(), item);
    QStandardItem *row = makeRow(*item, QIcon(loadingPixmap));
    setRowTile(row);
    sourceModel->appendRow(row);
}

void IQThumbsViewer::setItems(const IQThumbnailItemList &items)
{
    clear();
    itemMap.clear();
    addItems(items);
}

void IQThumbsViewer::resetLoadedRange()
{
    loadedFirst = -1;
    loadedLast = -1;
}

// The row counts in the view's proxy order. An out-of-range row changes nothing and returns false.
bool IQThumbsViewer::setCurrentRow(int row)
{
    const QModelIndex index = model()->index(row, 0);
    if (!index.isValid())
        return false;
    currentRowIndex = index;
    cursorRow = row;
    return true;
}

void IQThumbsViewer::showCurrentRow()
{
    // The persistent index turns invalid once its row is removed, and then nothing is scrolled to.
    if (!currentRowIndex.isValid() || sourceModel->rowCount() == 0)
        return;
    const QModelIndex index = currentRowIndex;
    scrollTo(index, QAbstractItemView::EnsureVisible);
    setCurrentIndex(index);
}

void IQThumbsViewer::goToRow(int row)
{
    setCurrentRow(row);
    showCurrentRow();
}

int IQThumbsViewer::currentCursorRow() const
{
    return cursorRow;
}

void IQThumbsViewer::setCursorRow(int row)
{
    cursorRow = std::max(0, row);
}

int IQThumbsViewer::nextRow() const
{
    // With 5 rows and the cursor on row 4 this returns -1; the result is never clamped otherwise.
    return cursorRow + 1 == sourceModel->rowCount() ? -1 : cursorRow + 1;
}

int IQThumbsViewer::previousRow() const
{
    // On row 0 this gives -1.
    return cursorRow - 1;
}

int IQThumbsViewer::randomRow() const
{
    const int rows = sourceModel->rowCount();
    return rows > 0 ? std::rand() % rows : -1;
}

// The probe point sits at x 0, one pixel below the row's bottom edge. For a row at y 300 with
// height 144, it is at y 445, which counts inside a 600-pixel-high viewport.
bool IQThumbsViewer::isRowVisible(int row, const QRect &viewportRect) const
{
    const QRect r = visualRect(proxyModel->mapFromSource(sourceModel->index(row, 0)));
    return viewportRect.contains(QPoint(0, r.y() + r.height() + 1));
}

// Both scans walk source rows one by one, so each call costs time in proportion to the list's
// length.
int IQThumbsViewer::firstVisibleRow() const
{
    const QRect viewportRect(0, 0, viewport()->width(), viewport()->height());
    for (int row = 0; row < sourceModel->rowCount(); ++row) {
        if (isRowVisible(row, viewportRect))
            return row;
    }
    return -1;
}

int IQThumbsViewer::lastVisibleRow() const
{
    const QRect viewportRect(0, 0, viewport()->width(), viewport()->height());
    for (int row = sourceModel->rowCount() - 1; row >= 0; --row) {
        if (isRowVisible(row, viewportRect))
            return row;
    }
    return -1;
}

void IQThumbsViewer::loadVisibleThumbs(int scrollBarValue)
{
    // A call with 0 after the user scrolled down loads upwards.
    loadForward = scrollBarValue >= previousScrollValue;
    previousScrollValue = scrollBarValue;
    // The loop repeats while the events processed during a pass keep moving the visible window. It
    // ends once the computed range equals the one last stored.
    while (!restartLoading) {
        int first = firstVisibleRow();
        int last = lastVisibleRow();
        if (restartLoading || first < 0 || last < 0)
            return;
        const int ahead = (prefetchFactor + 1) * (last - first);
        if (loadForward) {
            last += ahead;
        } else {
            // Scrolling up, visible rows 50 to 59 give the range 23 to 69: ten extra rows below,
            // and 27 above.
            last += 10;
            first = std::max(0, first - ahead);
        }
        // The clamp holds the range within the source rows, giving -1 for an empty model.
        last = std::min(last, sourceModel->rowCount() - 1);
        if (first == loadedFirst && last == loadedLast)
            return;
        loadedFirst = first;
        loadedLast = last;
        loadThumbsRange();
    }
}

void IQThumbsViewer::loadThumbsRange()
{
    if (loadingBusy) {
        // A pass further down the stack: stop it, and run again from the
        // event loop with the range stored last.
        restartLoading = true;
        QTimer::singleShot(0, this, SLOT(loadThumbsRange()));
        return;
    }
    loadingBusy = true;
    const int rows = sourceModel->rowCount();
    // The walk starts from the end of the range that faces the scrolling direction.
    int row = loadForward ? loadedFirst : loadedLast;
    // The bounds are members and are read again at every step, so a range stored by a nested call
    // during processEvents takes effect here.
    while ((loadForward ? row <= loadedLast : row >= loadedFirst) && !restartLoading) {
        // If rows were added or removed meanwhile, the row numbers no longer match, and the pass
        // ends.
        if (sourceModel->rowCount() != rows || row < 0)
            break;
        QStandardItem *entry = sourceModel->item(row);
        if (!entry)
            break;
        if (!entry->data(ThumbLoadedRole).toBool()) {
            setRowTile(entry);
            QCoreApplication::processEvents();
        }
        row += loadForward ? 1 : -1;
    }
    // Both flags are cleared on every exit. A restart scheduled by a nested request then runs a
    // fresh pass from the event loop.
    loadingBusy = false;
    restartLoading = false;
}

void IQThumbsViewer::removeSelected(const RemoveCallback &callback)
{
    // While rows go, the page sees no selection or count signals. The earlier blocking state is
    // restored afterwards.
    const bool wasBlocked = blockSignals(true);
    QModelIndexList selected = selectedSourceIndexes();
    // The rows are sorted ascending and then walked from the end, so removing a row never moves
    // one still waiting.
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    // Events are processed between rows: whatever runs then (another removal,
    // an addition, clear) moves rows, and these indexes follow them.
    const QList<QPersistentModelIndex> rows(selected.cbegin(), selected.cend());

    int count = 0;
    bool stop = false;
    for (auto it = rows.crbegin(); it != rows.crend(); ++it) {
        const QPersistentModelIndex &index = *it;
        if (!index.isValid())
            continue;
        const QString id = index.data(IdRole).toString();
        const std::shared_ptr<IQThumbnailItem> item = itemForId(id);
        // A row without item has nothing to show the callback; it just goes.
        if (item && callback && !callback(item, count, &stop))
            break;
        const bool removed = index.isValid(); // the callback may have processed events
        if (removed) {
            itemMap.remove(id);
            sourceModel->removeRows(index.row(), 1);
        }
        // A stop requested during the callback comes after the row has already been removed.
        if (stop)
            break;
        if (removed)
            ++count;
        QCoreApplication::processEvents();
    }

    // Rows that shifted up into the viewport may still show the loading tile, so the range is
    // cleared and a pass runs. The signals go out after unblocking.
    resetLoadedRange();
    blockSignals(wasBlocked);
    loadVisibleThumbs(0);
    emit selectionCountChanged(int(selectionModel()->selectedIndexes().size()));
    emit countChanged(proxyModel->rowCount());
}

// A row whose id has no map entry is skipped, so the list can be shorter than the row count. Proxy
// order leaves out filtered rows.
IQThumbnailItemList IQThumbsViewer::items(bool proxyOrder) const
{
    IQThumbnailItemList list;
    const QAbstractItemModel *rows = proxyOrder ? static_cast<const QAbstractItemModel *>(proxyModel)
                                                : static_cast<const QAbstractItemModel *>(sourceModel);
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (std::shared_ptr<IQThumbnailItem> item = itemForId(rows->index(row, 0).data(IdRole).toString()))
            list << item;
    }
    return list;
}

IQThumbnailItemList IQThumbsViewer::selectedItems() const
{
    IQThumbnailItemList list;
    for (const QModelIndex &index : selectedSourceIndexes()) {
        if (std::shared_ptr<IQThumbnailItem> item = itemForId(index.data(IdRole).toString()))
            list << item;
    }
    return list;
}

QModelIndexList IQThumbsViewer::selectedSourceIndexes() const
{
    // The selection holds proxy indexes; mapping them gives source rows, which removal and the
    // item lookups use.
    return proxyModel->mapSelectionToSource(selectionModel()->selection()).indexes();
}

int IQThumbsViewer::selectedCount() const
{
    return int(selectedSourceIndexes().size());
}

std::shared_ptr<IQThumbnailItem> IQThumbsViewer::itemForId(const QString &id) const
{
    // An unknown id gives an empty pointer.
    return itemMap.value(id);
}

std::shared_ptr<IQThumbnailItem> IQThumbsViewer::itemForRow(int row) const
{
    const QStandardItem *entry = standardItem(row);
    // A row number outside the source gives no entry, and so an empty pointer.
    return entry ? itemForId(entry->data(IdRole).toString()) : nullptr;
}

QStandardItem *IQThumbsViewer::standardItem(int row) const
{
    return sourceModel->item(row, 0);
}

int IQThumbsViewer::sourceRowCount() const
{
    return sourceModel->rowCount();
}

int IQThumbsViewer::rowCount() const
{
    // Unlike sourceRowCount, this leaves out rows hidden by the filter.
    return proxyModel->rowCount();
}

int IQThumbsViewer::lastRow() const
{
    // This is -1 when the list is empty.
    return sourceModel->rowCount() - 1;
}

void IQThumbsViewer::onSelectionChanged(const QItemSelection &)
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    // The cursor follows a single selected row only, taking its proxy row number. A wider
    // selection leaves the cursor where it was.
    if (selected.size() == 1)
        cursorRow = std::max(0, selected.first().row());
    emit selectionCountChanged(int(selected.size()));
}

void IQThumbsViewer::invertSelection()
{
    const int rows = model()->rowCount();
    if (rows == 0)
        return;
    // Only rows the filter lets through are toggled.
    const QItemSelection all(model()->index(0, 0), model()->index(rows - 1, 0));
    selectionModel()->select(all, QItemSelectionModel::Toggle);
}

void IQThumbsViewer::applyFilter(const QString &filter)
{
    // setFilterText only stores the text; the invalidate is what applies it.
    proxyModel->setFilterText(filter);
    proxyModel->invalidate();
    emit selectionCountChanged(int(selectionModel()->selectedIndexes().size()));
    emit countChanged(proxyModel->rowCount());
}

void IQThumbsViewer::stopLoading()
{
    // The running pass stops at its next row. Until a pass finishes or clear() runs,
    // loadVisibleThumbs returns at once.
    restartLoading = true;
}

void IQThumbsViewer::emitCount()
{
    emit countChanged(proxyModel->rowCount());
}

void IQThumbsViewer::setScrollToTopOnClear(bool on)
{
    scrollToTopOnClear = on;
}

void IQThumbsViewer::applyViewStyle()
{
    // With the default colour, this gives the rule "background: rgb(34, 34, 34);".
    setStyleSheet(QStringLiteral("QListView { ")
                  + QStringLiteral("background: rgb(%1, %2, %3); ")
                        .arg(backgroundColor.red())
                        .arg(backgroundColor.green())
                        .arg(backgroundColor.blue())
                  + QStringLiteral("background-attachment: fixed; }"));
    ensurePolished(); // the style sheet sets the palette when it polishes
    // Set on the bar itself first, so that it does not inherit the list's.
    QScrollBar *bar = verticalScrollBar();
    bar->setPalette(bar->palette());
    QPalette colours = palette();
    colours.setColor(QPalette::All, QPalette::Text, textColor);
    setPalette(colours);
}

void IQThumbsViewer::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The press handling selects the row under the pointer (or clears the
    // selection over empty space); the base double-click would start editing
    // and report a proxy index.
    QListView::mousePressEvent(event);
    const QModelIndexList selected = selectedSourceIndexes();
    if (selected.size() == 1)
        emit doubleClicked(selected.first());
}

void IQThumbsViewer::wheelEvent(QWheelEvent *event)
{
    // One tile per event, whatever the delta; a purely sideways turn counts as up.
    QScrollBar *bar = verticalScrollBar();
    // A notch down moves the bar by iconSide, from 500 to 620 for instance. The value change then
    // starts a loading pass.
    bar->setValue(bar->value() + (event->angleDelta().y() < 0 ? iconSide : -iconSide));
    event->accept();
}

void IQThumbsViewer::contextMenuEvent(QContextMenuEvent *event)
{
    // The index emitted is a proxy index, and empty space emits nothing.
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
        emit contextMenu(index);
}

void IQThumbsViewer::startDrag(Qt::DropActions)
{
}
