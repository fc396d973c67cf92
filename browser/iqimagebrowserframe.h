#pragma once

#include "iqfilebrowserframe.h"
#include "iqrenamethread.h"

#include <QList>
#include <QModelIndex>
#include <QStringList>

#include <memory>

class FileInfoFrame;
class IQConvertSettings;
class QAction;
class QMenu;

namespace Ui {
class IQImageBrowserFrame;
}

// The browser page: the thumbnail list with Add, Remove and Batch Rename
// above it, the properties panel of the first selected file beside it, and
// the count with Convert below. The page tells the main window only through
// browserItems(); its own state (buttons, panel, convert menu) follows the
// list's two count signals.
class IQImageBrowserFrame : public IQFileBrowserFrame
{
    Q_OBJECT

public:
    explicit IQImageBrowserFrame(QWidget *parent = nullptr);
    ~IQImageBrowserFrame() override;

    bool acceptsFile(const QString &path) const override;
    void addFiles(const QStringList &paths) override;
    void setupFrame() override;

signals:
    // Open `list` in the editing page with row `index` shown first; `frame`
    // is this page.
    void browserItems(QFrame *frame, QStringList list, int index);
    void back(QFrame *frame);

public slots:
    void on_selectTileButn_clicked();
    void on_removeTileButn_clicked();
    void on_convertButton_clicked();
    void on_batchButn_clicked();
    // Connected by hand: the menu is no child of the form.
    void on_convertMenu_Triggered(QAction *action);
    void renameFinished(QList<RenameResult> resultList);
    void onListSelectionChanged(int count);
    void onListCountChanged(int count);
    void onListDoubleClicked(const QModelIndex &index);

private:
    void runBatchRename(const QStringList &files, const QString &outputDir, int mode);
    void styleConvertButton();

    Ui::IQImageBrowserFrame *ui;
    FileInfoFrame *fileInfoFrame = nullptr;
    // The rename fields the batch rename dialog edits; made at the first Batch
    // Rename (new name "Photo") and kept, unsaved, for the page's life.
    std::unique_ptr<IQConvertSettings> renameSettings;
    QAction *convertSelectedAction = nullptr;
    QAction *convertAllAction = nullptr;
    // No parent: attached to Convert only while part of the list is selected.
    std::unique_ptr<QMenu> convertMenu;
};
