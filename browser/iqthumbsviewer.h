#pragma once

#include "iqthumbnailitem.h"

#include <QColor>
#include <QHash>
#include <QItemSelection>
#include <QListView>
#include <QPersistentModelIndex>
#include <QPixmap>

#include <functional>
#include <memory>

class QIcon;
class QStandardItem;
class QStandardItemModel;
class SortFilterModel;

// The browser's thumbnail list: one row per item, the file name under a
// square tile. Rows appear at once with the loading tile; their thumbnails are
// read later, on the GUI thread, only for the rows in and near the viewport.
//
// Re-entrance: adding (every 100 rows), loading (after every thumbnail) and
// removing (after every row) process events, so scrolling, resizing, further
// additions and removals may run in the middle of any of them. One loading
// pass runs at a time (for all lists); a request meanwhile stops it and
// schedules a new one. A pass re-reads the row count and its range at every
// row; a removal keeps persistent indexes, never row numbers.
class IQThumbsViewer : public QListView
{
    Q_OBJECT

public:
    // Item data of a row, besides the display, decoration, tool tip, alignment,
    // size hint and background roles.
    enum ItemRole {
        IdRole = Qt::UserRole + 1, // IQThumbnailItem::id, the key of the item map
        NameRole,                  // display name; the sort role
        SuffixRole,
        FileTimeRole,
        AddedTimeRole,
        ThumbLoadedRole, // the tile (or the error tile) is set
    };

    // Asked with the item and the number removed so far; false ends the
    // removal before this item, *stop = true after it.
    using RemoveCallback = std::function<bool(std::shared_ptr<IQThumbnailItem> item, int count, bool *stop)>;

    static const int prefetchFactor;
    static const int defaultIconSide;
    static const int thumbMargin;
    static const QColor backgroundColor;
    static const QColor textColor;

    explicit IQThumbsViewer(QWidget *parent = nullptr);
    ~IQThumbsViewer() override;

    // Tiles made from the picture files at these paths; rows already listed
    // keep the icon they have.
    void setLoadingIcon(const QString &path);
    void setErrorIcon(const QString &path);

    void addItems(const IQThumbnailItemList &items);
    // One row with its thumbnail read at once; no signal, no loading pass.
    void addItem(const std::shared_ptr<IQThumbnailItem> &item);
    // Empties rows and map, then adds.
    void setItems(const IQThumbnailItemList &items);
    // Empties the rows; the item map stays.
    void clear();
    // Removes the selected rows from the last one up; without a callback every
    // selected row goes.
    void removeSelected(const RemoveCallback &callback = RemoveCallback());

    // Every row's item, in source order (false) or as the view shows them.
    IQThumbnailItemList items(bool proxyOrder) const;
    IQThumbnailItemList selectedItems() const;
    QModelIndexList selectedSourceIndexes() const;
    int selectedCount() const;
    // The listed item of that id; empty when none is.
    std::shared_ptr<IQThumbnailItem> itemForId(const QString &id) const;
    std::shared_ptr<IQThumbnailItem> itemForRow(int row) const;
    QStandardItem *standardItem(int row) const;
    int sourceRowCount() const;
    int rowCount() const;
    int lastRow() const;

    bool setCurrentRow(int row);
    void showCurrentRow();
    void goToRow(int row);
    int currentCursorRow() const;
    void setCursorRow(int row);
    // -1 past the last row.
    int nextRow() const;
    int previousRow() const;
    // -1 when the list is empty.
    int randomRow() const;

    // Source rows whose lower edge lies in the viewport (a row cut off at the
    // bottom does not count, one cut off at the top does); -1 when none.
    int firstVisibleRow() const;
    int lastVisibleRow() const;

    void stopLoading();
    void emitCount();
    void setScrollToTopOnClear(bool on);
    void applyViewStyle();

signals:
    void selectionCountChanged(int selection);
    void countChanged(int count);
    void contextMenu(QModelIndex index);

public slots:
    void loadVisibleThumbs(int scrollBarValue = 0);
    void loadThumbsRange();
    void onSelectionChanged(const QItemSelection &selection);
    void invertSelection();
    void applyFilter(const QString &filter);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    QPixmap makeThumbnailPixmap(const std::shared_ptr<IQThumbnailItem> &item) const;
    QPixmap makeIconPixmap(const QString &path) const;
    int tileSide() const;
    QStandardItem *makeRow(const IQThumbnailItem &item, const QIcon &loadingIcon) const;
    void setRowTile(QStandardItem *row);
    bool isRowVisible(int row, const QRect &viewportRect) const;
    void resetLoadedRange();

    QStandardItemModel *sourceModel = nullptr;
    SortFilterModel *proxyModel = nullptr;
    int iconSide = defaultIconSide;
    QHash<QString, std::shared_ptr<IQThumbnailItem>> itemMap;
    // Persistent: a plain index would dangle once rows change.
    QPersistentModelIndex currentRowIndex;
    bool restartLoading = false;
    bool scrollToTopOnClear = false;
    int cursorRow = 0;
    bool loadForward = true;
    int loadedFirst = -1;
    int loadedLast = -1;
    QPixmap loadingPixmap;
    QPixmap errorPixmap;

    // Shared by every list.
    static int previousScrollValue;
    static bool loadingBusy;
    static QSize itemSizeHint;
};
