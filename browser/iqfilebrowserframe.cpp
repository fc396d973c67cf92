#include "iqfilebrowserframe.h"

#include "iqimagefileitem.h"
#include "iqthumbsviewer.h"
#include "regularfile.h"

#include <QDir>
#include <QScopedValueRollback>
#include <QSet>
#include <QStandardItem>

#include <memory>

namespace {

const QString itemStyleSheet = QStringLiteral(
    "QListView::Item{padding-top:0px; padding-bottom:0px; }"
    "QListView::Item:hover{background:rgb(79,79,79); }"
    "QListView::Item:selected{background:rgb(79,79,79); }"
    "QListView::item:selected:!active{border-width:2px; background:rgb(49,49,49); }");

QStringList filePaths(const IQThumbnailItemList &items)
{
    QStringList paths;
    paths.reserve(items.size());
    for (const std::shared_ptr<IQThumbnailItem> &item : items) {
        if (const auto *file = dynamic_cast<const IQFileItem *>(item.get()))
            paths << file->filePath();
    }
    return paths;
}

} // namespace

IQFileBrowserFrame::IQFileBrowserFrame(QWidget *parent)
    : QFrame(parent)
{
}

void IQFileBrowserFrame::setListView(IQThumbsViewer *view)
{
    listView = view;
    if (!listView)
        return;
    listView->setViewMode(QListView::IconMode);
    listView->setIconSize(QSize(120, 120));
    listView->setStyleSheet(itemStyleSheet);
}

int IQFileBrowserFrame::fileCount() const
{
    return listView ? listView->sourceRowCount() : 0;
}

QStringList IQFileBrowserFrame::allFilePaths() const
{
    return listView ? filePaths(listView->items(false)) : QStringList();
}

QStringList IQFileBrowserFrame::selectedFilePaths() const
{
    return listView ? filePaths(listView->selectedItems()) : QStringList();
}

bool IQFileBrowserFrame::renameItem(const QString &oldPath, const QString &newPath)
{
    if (!listView)
        return true;
    for (const QModelIndex &index : listView->selectedSourceIndexes()) {
        const auto item = std::dynamic_pointer_cast<IQFileItem>(
            listView->itemForId(index.data(IQThumbsViewer::IdRole).toString()));
        if (!item || item->filePath() != oldPath)
            continue;
        item->setFilePath(newPath);
        // The name and suffix roles and the times keep the values they had.
        QStandardItem *row = listView->standardItem(index.row());
        row->setData(item->displayName(), Qt::DisplayRole);
        row->setData(item->fileName(), Qt::ToolTipRole);
    }
    return true;
}

bool IQFileBrowserFrame::acceptsFile(const QString &) const
{
    return true;
}

void IQFileBrowserFrame::removeSelectedFiles()
{
    if (!listView || listBusy)
        return;
    {
        QScopedValueRollback<bool> busy(listBusy, true);
        listView->removeSelected();
    }
    runQueuedAdds();
}

void IQFileBrowserFrame::addFiles(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    queuedAdds.append(paths);
    if (!listBusy)
        runQueuedAdds();
}

void IQFileBrowserFrame::setupFrame()
{
}

bool IQFileBrowserFrame::isListBusy() const
{
    return listBusy;
}

// Additions that arrive while one runs join the queue and are taken here in
// turn, each against the list as the ones before it left it.
void IQFileBrowserFrame::runQueuedAdds()
{
    QScopedValueRollback<bool> busy(listBusy, true);
    while (!queuedAdds.isEmpty())
        appendNewFiles(queuedAdds.takeFirst());
}

void IQFileBrowserFrame::appendNewFiles(const QStringList &paths)
{
    if (!listView)
        return;
    // A set, not a search of the list per path: adding thousands of files to
    // thousands listed stays linear.
    QSet<QString> listed;
    const QStringList listedPaths = allFilePaths();
    listed.reserve(listedPaths.size());
    for (const QString &path : listedPaths)
        listed.insert(QDir::cleanPath(path));

    IQThumbnailItemList added;
    for (const QString &path : paths) {
        // A FIFO, socket, device or folder can never be read; a look at the
        // path tells so without opening it.
        if (!listed.contains(QDir::cleanPath(path)) && !isNonRegularFile(path))
            added << std::make_shared<IQImageFileItem>(path);
    }
    if (added.isEmpty())
        return;
    listView->addItems(added);
    listView->setFocus(Qt::NoFocusReason);
}
