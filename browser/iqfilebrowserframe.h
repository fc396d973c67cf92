#pragma once

#include <QFrame>
#include <QList>
#include <QStringList>

class IQThumbsViewer;

// The file-list half of the browser page: it knows the thumbnail list and
// adds, removes, lists and renames its files whatever kind they are.
//
// The list processes events while it adds (every 100 rows) and removes
// (after every row), so a drop, a timer or a click can call back into the
// page in the middle of a change. While one runs, the list is "busy": a
// further addFiles() waits in a queue and runs, in order, when the change
// ends; a removal is refused; the page's own actions check isListBusy().
class IQFileBrowserFrame : public QFrame
{
    Q_OBJECT

public:
    explicit IQFileBrowserFrame(QWidget *parent = nullptr);

    void setListView(IQThumbsViewer *view);

    int fileCount() const;
    // Every listed file, in list order; rows whose item is gone are skipped.
    QStringList allFilePaths() const;
    QStringList selectedFilePaths() const;
    // Gives the selected rows listing oldPath (exact, case included) the new
    // path, name and tool tip.
    bool renameItem(const QString &oldPath, const QString &newPath);

    virtual bool acceptsFile(const QString &path) const;
    virtual void removeSelectedFiles();
    // Lists every file not listed yet, in the order given. Two paths are one
    // file when they are the same path as the file system compares them
    // (case counts, "a/./b" is "a/b") or lead to the same device and inode
    // (a symbolic link and its target, two hard links, a path through a
    // linked folder); a path that cannot be looked at is compared as
    // written. That holds within one call too: a path given twice, or a
    // photo and a link to it, are listed once. Callers pass supported files
    // only; a path naming a FIFO, socket, device or folder is left out all
    // the same (a look, never an open).
    virtual void addFiles(const QStringList &paths);
    virtual void setupFrame();

protected:
    // An addition or a removal is under way further down the stack.
    bool isListBusy() const;

    // Not owned: a child of the page's form.
    IQThumbsViewer *listView = nullptr;

private:
    void appendNewFiles(const QStringList &paths);
    void runQueuedAdds();

    bool listBusy = false;
    QList<QStringList> queuedAdds;
};
