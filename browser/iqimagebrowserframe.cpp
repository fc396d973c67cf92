/*
 * Wires the image page's form to the generic file list. Add picks files and keeps only supported
 * images. Selection and count signals drive the buttons, the info panel and the Convert menu.
 * Convert, the menu and a double-click emit browserItems with paths and a start row. Batch Rename
 * keeps one settings record for the page's life, lends it to the dialog, then runs the rename
 * worker under a modal progress dialog and applies in-place results back to the list. The button,
 * menu and double-click handlers return while the list is busy, and Remove does so inside
 * removeSelectedFiles.
 */
#include "iqimagebrowserframe.h"
#include "ui_iqimagebrowserframe.h"

#include "fileinfoframe.h"
#include "filedialogs.h"
#include "imagefiles.h"
#include "iqbatchrenamedialog.h"
#include "iqconvertsettings.h"
#include "iqsettings.h"
#include "iqthumbsviewer.h"
#include "jobprogressdialog.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>

namespace {

// Convert is drawn bold and blue only while enabled; styleConvertButton picks one of the two after
// each change of its enabled state.
const QString convertEnabledStyle = QStringLiteral("font-size:13px;font-weight:bold;color:rgba(67, 156, 243,255)");
const QString convertDisabledStyle = QStringLiteral("font-weight:normal");
// This is the new name a fresh rename record gets, set only when the record is first made.
const QString firstRenameName = QStringLiteral("Photo");

} // namespace

IQImageBrowserFrame::IQImageBrowserFrame(QWidget *parent)
    : IQFileBrowserFrame(parent)
    , ui(new Ui::IQImageBrowserFrame)
{
    ui->setupUi(this);
    // setupFrame uses the form's widgets, so it must run after setupUi.
    setupFrame();
    // The rename worker's results reach the page queued.
    qRegisterMetaType<QList<RenameResult>>("QList<RenameResult>");
}

IQImageBrowserFrame::~IQImageBrowserFrame()
{
    // The menu goes before the button that shows it.
    ui->convertButton->setMenu(nullptr);
    delete ui;
}

bool IQImageBrowserFrame::acceptsFile(const QString &path) const
{
    return isSupportedImageFile(path);
}

void IQImageBrowserFrame::addFiles(const QStringList &paths)
{
    IQFileBrowserFrame::addFiles(paths);
}

void IQImageBrowserFrame::setupFrame()
{
    IQFileBrowserFrame::setupFrame();
    ui->bottomLine->setStyleSheet(QStringLiteral("background-color: black;"));
    ui->selectTileButn->setText(tr("Add"));
    ui->removeTileButn->setText(tr("Remove"));
    ui->removeTileButn->setEnabled(false);
    ui->batchButn->setText(tr("Batch Rename"));
    ui->batchButn->setEnabled(false);

    // setListView gives the form's list icon mode, 120-pixel icons and the item style; the loading
    // and error icons then go to that same view.
    setListView(ui->listView);
    ui->listView->setLoadingIcon(QStringLiteral(":/kv/icon/icon_loading.png"));
    ui->listView->setErrorIcon(QStringLiteral(":/kv/icon/icon_loading_error.png"));
    connect(ui->listView, &IQThumbsViewer::selectionCountChanged, this, &IQImageBrowserFrame::onListSelectionChanged);
    connect(ui->listView, &IQThumbsViewer::countChanged, this, &IQImageBrowserFrame::onListCountChanged);
    // The list emits it itself, with an index of its source model.
    connect(ui->listView, SIGNAL(doubleClicked(QModelIndex)), this, SLOT(onListDoubleClicked(QModelIndex)));

    fileInfoFrame = new FileInfoFrame(ui->infoFrame->parentWidget());
    ui->infoFrame->addWidget(fileInfoFrame);

    ui->convertButton->setText(tr("Convert"));
    ui->convertButton->setEnabled(false);
    styleConvertButton();

    // The menu has no parent widget and the unique_ptr owns it; the two actions are its children
    // and go with it.
    convertMenu = std::make_unique<QMenu>();
    connect(convertMenu.get(), SIGNAL(triggered(QAction*)), this, SLOT(on_convertMenu_Triggered(QAction*)));
    convertSelectedAction = new QAction(convertMenu.get());
    convertAllAction = new QAction(convertMenu.get());
    convertMenu->addAction(convertSelectedAction);
    convertMenu->addAction(convertAllAction);
    convertSelectedAction->setText(tr("Convert Selected Images"));
    convertAllAction->setText(tr("Convert All Images"));
}

void IQImageBrowserFrame::on_selectTileButn_clicked()
{
    if (isListBusy())
        return;
    IQSettings *settings = IQSettings::instance();
    QStringList chosen;
    // A cancelled dialog or an empty pick changes nothing, not even the stored folder.
    if (openImageFilesDialog(this, chosen, settings->lastOpenDir(), QFileDialog::ExistingFiles) != QDialog::Accepted
        || chosen.isEmpty())
        return;
    // Where the user went, whatever was picked there.
    settings->setLastOpenDir(QFileInfo(chosen.first()).path());
    // Only paths that isSupportedImageFile accepts are passed on, and nothing is added when none
    // remain.
    QStringList supported;
    for (const QString &path : chosen) {
        if (isSupportedImageFile(path))
            supported << path;
    }
    if (!supported.isEmpty())
        addFiles(supported);
}

void IQImageBrowserFrame::on_removeTileButn_clicked()
{
    // The counts the list reports afterwards update the page.
    removeSelectedFiles();
}

void IQImageBrowserFrame::on_convertButton_clicked()
{
    if (isListBusy())
        return;
    // All listed paths go out with start row 0, and the selection is cleared first.
    listView->clearSelection();
    emit browserItems(this, allFilePaths(), 0);
}

void IQImageBrowserFrame::on_convertMenu_Triggered(QAction *action)
{
    if (isListBusy())
        return;
    if (action == convertSelectedAction)
        emit browserItems(this, selectedFilePaths(), 0);
    else if (action == convertAllAction)
        emit browserItems(this, allFilePaths(), 0);
}

void IQImageBrowserFrame::onListDoubleClicked(const QModelIndex &index)
{
    if (isListBusy() || !index.isValid())
        return;
    // The whole list goes out, with the clicked row as the start index.
    emit browserItems(this, allFilePaths(), index.row());
}

void IQImageBrowserFrame::onListCountChanged(int count)
{
    // For example, a count of 3 shows "3 Photo(s)" and enables Convert; 0 shows nothing and
    // disables it.
    ui->numberLabel->setText(count != 0 ? QString::number(count) + QLatin1Char(' ') + tr("Photo(s)") : QString());
    ui->convertButton->setEnabled(count > 0);
    styleConvertButton();
}

void IQImageBrowserFrame::styleConvertButton()
{
    ui->convertButton->setStyleSheet(ui->convertButton->isEnabled() ? convertEnabledStyle : convertDisabledStyle);
}

void IQImageBrowserFrame::onListSelectionChanged(int count)
{
    ui->removeTileButn->setEnabled(count > 0);
    ui->batchButn->setEnabled(count > 0);
    // Paths are read only when the list reports a selection. Selected rows without a file item
    // yield no path, and an empty result is treated as no selection.
    const QStringList selected = count > 0 ? selectedFilePaths() : QStringList();
    if (selected.isEmpty()) {
        fileInfoFrame->clear();
        ui->convertButton->setMenu(nullptr);
        return;
    }
    // The info panel shows the first selected path. For example, with 2 of 5 files selected the
    // button gets the menu; with all 5 selected it gets none.
    fileInfoFrame->setFile(selected.first());
    // With part of the list selected, Convert asks which part.
    ui->convertButton->setMenu(selected.size() < fileCount() ? convertMenu.get() : nullptr);
}

void IQImageBrowserFrame::on_batchButn_clicked()
{
    if (isListBusy())
        return;
    // The record is made on the first rename and kept afterwards, so the next dialog opens with
    // the last run's fields.
    if (!renameSettings) {
        renameSettings = std::make_unique<IQConvertSettings>();
        renameSettings->renameNewName = firstRenameName;
    }
    // The paths are taken once and serve both the dialog's preview and the run, so both work on
    // the same list.
    const QStringList files = selectedFilePaths();
    IQBatchRenameDialog dialog(renameSettings.get(), this);
    dialog.setFiles(files);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A rejected dialog runs nothing, though its edits stay in the record.
    runBatchRename(files, dialog.outputDirectory(), dialog.renameMode());
}

// Returns once the worker has finished and its results are applied: the
// progress dialog cannot be dismissed before. The dialog belongs to this call
// rather than being deleted later at the worker's end: that end can arrive
// inside the event loop of the dialog's own setValue() or of the results'
// box, with the dialog still in use further down the stack, whereas exec()
// returns only once all of those calls have returned.
void IQImageBrowserFrame::runBatchRename(const QStringList &files, const QString &outputDir, int mode)
{
    // The range runs from 0 to the file count; the worker's renaming signal moves the bar through
    // showProgress.
    JobProgressDialog progress(tr("Rename"), tr("Cancel"), 0, int(files.size()), this);
    auto *worker = new IQRenameThread(files, renameSettings.get(), outputDir, mode);
    connect(&progress, &QProgressDialog::canceled, worker, &IQRenameThread::stop);
    connect(worker, &QThread::finished, &progress, &JobProgressDialog::finish);
    // The worker deletes itself once finished; nothing here keeps its pointer after exec()
    // returns.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // The lambda's context is the page, not the dialog, so a renaming signal still queued when
    // exec() returns could arrive after the stack dialog is gone; the QPointer then reads null.
    const QPointer<JobProgressDialog> shown(&progress);
    connect(worker, &IQRenameThread::renaming, this, [shown](int index, const QString &file) {
        if (shown)
            shown->showProgress(index, file);
    });
    connect(worker, &IQRenameThread::renameFinished, this, &IQImageBrowserFrame::renameFinished);
    worker->start(QThread::InheritPriority);
    progress.exec();
}

void IQImageBrowserFrame::renameFinished(QList<RenameResult> resultList)
{
    QString failures;
    // Failed sources are joined one per line, and successful in-place renames update their list
    // rows. For example, two failures show both paths and then "Rename failed."
    for (const RenameResult &result : resultList) {
        if (!result.success)
            failures += result.source + QStringLiteral("\r\n");
        else if (result.mode == RenameInPlace)
            renameItem(result.source, result.target);
        // A copy leaves the listed file as it was.
    }
    // One box reports all failures together, and it appears only when there is at least one.
    if (!failures.isEmpty())
        QMessageBox::critical(this, QGuiApplication::applicationDisplayName(), failures + tr("Rename failed."),
                              QMessageBox::Ok);
}
