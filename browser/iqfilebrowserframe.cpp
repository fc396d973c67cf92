#include "iqfilebrowserframe.h"

#include "fileidentity.h"
#include "iqimagefileitem.h"
#include "iqthumbsviewer.h"

#include <QDir>
#include <QFileInfo>
#include <QMultiHash>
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

// The files listed so far: by path, by where each path led and by the file
// it led to when it was listed. A new path costs two looks (the stat that
// tells a regular file anyway, and following its links) and hash look-ups,
// never a pass over the listed files: adding thousands of files to thousands
// listed stays linear.
class ListedFiles
{
public:
    explicit ListedFiles(const IQThumbnailItemList &items)
    {
        paths.reserve(items.size());
        for (const std::shared_ptr<IQThumbnailItem> &item : items) {
            if (const auto *file = dynamic_cast<const IQFileItem *>(item.get()))
                insert(*file);
        }
    }

    void insert(const IQFileItem &file)
    {
        const QString path = QDir::cleanPath(file.filePath());
        paths.insert(path);
        // Most paths are where they lead already: only the others need a
        // second entry.
        if (const QString canonical = file.listedCanonicalPath(); !canonical.isEmpty() && canonical != path)
            canonicalPaths.insert(canonical, file.filePath());
        if (const std::optional<FileIdentity> identity = file.listedIdentity())
            identities.insert(*identity, file.filePath());
    }

    // The same path, another path that leads to a listed one, or another
    // name of a listed file. A path that cannot be looked at is compared as
    // written only.
    bool contains(const QString &path, const QString &canonical, const FileLook &look) const
    {
        if (paths.contains(QDir::cleanPath(path)))
            return true;
        if (!look.found)
            return false;
        return leadsToListedPath(canonical) || isListedFile(look.identity);
    }

private:
    // Editors and Save As replace a file by renaming a new one over it: the
    // path then names a file with another inode than the one listed, and
    // only where a link leads tells that it names the listed path.
    bool leadsToListedPath(const QString &canonical) const
    {
        if (canonical.isEmpty())
            return false;
        if (paths.contains(canonical))
            return true;
        // A listed link may lead elsewhere since: only a match costs the
        // second look that tells it still leads here.
        const auto [first, last] = canonicalPaths.equal_range(canonical);
        for (auto it = first; it != last; ++it) {
            if (QFileInfo(it.value()).canonicalFilePath() == canonical)
                return true;
        }
        return false;
    }

    bool isListedFile(const FileIdentity &identity) const
    {
        // Listed files may have gone since, and a new file may have been
        // given the inode of one that went: the listed path must still lead
        // to this file. Only a match costs that second look.
        const auto [first, last] = identities.equal_range(identity);
        for (auto it = first; it != last; ++it) {
            const FileLook listed = lookAtFile(it.value());
            if (listed.found && listed.identity == identity)
                return true;
        }
        return false;
    }

    QSet<QString> paths; // cleaned: "a/./b" is "a/b"
    QMultiHash<QString, QString> canonicalPaths; // where a listed path led -> that path
    QMultiHash<FileIdentity, QString> identities;
};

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
        // The renamed file keeps its inode, but the old path it led to is gone.
        item->setListedCanonicalPath(QFileInfo(newPath).canonicalFilePath());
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
    ListedFiles listed(listView->items(false));
    IQThumbnailItemList added;
    for (const QString &path : paths) {
        // A FIFO, socket, device or folder can never be read; a look at the
        // path tells so without opening it.
        const FileLook look = lookAtFile(path);
        if (look.found && !look.regular)
            continue;
        const QString canonical = look.found ? QFileInfo(path).canonicalFilePath() : QString();
        if (listed.contains(path, canonical, look))
            continue;
        auto item = std::make_shared<IQImageFileItem>(path);
        if (look.found)
            item->setListedIdentity(look.identity);
        item->setListedCanonicalPath(canonical);
        // Later paths of the same call are compared with this one as well:
        // a drop of a photo and a link to it lists the photo once.
        listed.insert(*item);
        added << item;
    }
    if (added.isEmpty())
        return;
    listView->addItems(added);
    listView->setFocus(Qt::NoFocusReason);
}
