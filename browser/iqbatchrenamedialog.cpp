/*
 * Fills the dialog's controls from the caller's IQConvertSettings record and writes every edit
 * straight back into it, then recomputes the new-name column of the preview table. Each row's
 * preview comes from batchRenameTargetName over that same record, by row index. The mode buttons'
 * group switches between renaming in place and copying into a folder, and only the copy mode shows
 * the folder row. Rename checks that folder before accepting, and only in copy mode.
 */
#include "iqbatchrenamedialog.h"
#include "ui_iqbatchrenamedialog.h"

#include "filedialogs.h"
#include "filenamevalidator.h"
#include "iqconvertsettings.h"
#include "iqrenamethread.h"
#include "iqsettings.h"
#include "outputfolder.h"
#include "outputnaming.h"
#include "pathfield.h"
#include "previewtable.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QStandardItemModel>

IQBatchRenameDialog::IQBatchRenameDialog(IQConvertSettings *renameSettings, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::IQBatchRenameDialog)
    , settings(renameSettings)
    , mode(RenameInPlace)
{
    // The form connects the on_ slots at its end: every value put into a
    // control below runs its handler, as a user's edit would. The table does
    // not exist yet then; the handlers only store the field.
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(tr("Batch Rename"));

    ui->selectButton->setText(tr("IDS_SELECT"));

    ui->prefixDescLabel->setText(tr("IDS_BASIC_PREFIX"));
    makeFileNameField(ui->prefixEdit, FieldWidths::renamePrefix);
    ui->prefixEdit->setText(settings->renamePrefix);
    ui->suffixDescLabel->setText(tr("IDS_BASIC_SUFFIX"));
    makeFileNameField(ui->suffixEdit, FieldWidths::renameSuffix);
    ui->suffixEdit->setText(settings->renameSuffix);
    ui->newNameDescLabel->setText(tr("IDS_BASIC_NEWNAME"));
    makeFileNameField(ui->newNameEdit, FieldWidths::renameNewName);
    ui->newNameEdit->setPlaceholderText(tr("Original name"));
    ui->newNameEdit->setText(settings->renameNewName);
    ui->startLabel->setText(tr("IDS_BASIC_START_WITH"));
    ui->startSpinBox->setValue(settings->renameStartNumber);

    // The folder starts as the last one chosen in any earlier run, read from the application
    // settings rather than from the record.
    outputDir = IQSettings::instance()->lastBatchRenameDir();
    showOutputDir();

    ui->cancelButton->setText(tr("IDS_CANCEL"));
    ui->convertButton->setText(tr("Rename"));

    // The group has no parent, so the destructor deletes it itself.
    modeGroup = new QButtonGroup;
    modeGroup->setExclusive(true);
    modeGroup->addButton(ui->radioButton, RenameInPlace);
    modeGroup->addButton(ui->radioButton_2, RenameCopyToFolder);
    connect(modeGroup, SIGNAL(idToggled(int,bool)), this, SLOT(on_mode_toggled(int,bool)));
    // This comes after the connection so that, when it changes the check, on_mode_toggled runs and
    // hides the folder row to match the mode.
    ui->radioButton->setChecked(true);

    setupTable();
}

IQBatchRenameDialog::~IQBatchRenameDialog()
{
    delete modeGroup;
    delete ui;
}

// This makes two columns, current name and preview, each 240 wide. The returned model is the one
// that setFiles() and refreshNames() fill.
void IQBatchRenameDialog::setupTable()
{
    model = setupPreviewTable(ui->tableView, {tr("Name"), tr("New name")}, {240, 240});
}

// The whole list is replaced: old rows go first, then each path gets its file name in column 0 and
// previewName(row) in column 1. Row numbers therefore match indexes into files.
void IQBatchRenameDialog::setFiles(const QStringList &files)
{
    this->files = files;
    model->removeRows(0, model->rowCount());
    for (int row = 0; row < files.size(); ++row)
        model->appendRow({new QStandardItem(QFileInfo(files.at(row)).fileName()), new QStandardItem(previewName(row))});
}

int IQBatchRenameDialog::renameMode() const
{
    return mode;
}

QString IQBatchRenameDialog::outputDirectory() const
{
    return outputDir;
}

QString IQBatchRenameDialog::previewName(int row) const
{
    // The worker's own naming. Only the "_1", "_2" ... of a name already
    // taken are left out: they depend on the disk at rename time.
    return batchRenameTargetName(files.at(row), *settings, row);
}

void IQBatchRenameDialog::refreshNames()
{
    if (!model)
        return;
    // The loop stops at the shorter of the table and the list, so a row without a file, or a file
    // without a row, is never touched.
    for (int row = 0; row < model->rowCount() && row < files.size(); ++row)
        model->item(row, 1)->setText(previewName(row));
}

void IQBatchRenameDialog::showOutputDir()
{
    showPath(ui->outputEdit, outputDir);
}

// Each field handler writes into the caller's record at once, so the edits stay there even when
// the dialog is then cancelled.
void IQBatchRenameDialog::on_prefixEdit_textChanged(const QString &text)
{
    settings->renamePrefix = text;
    refreshNames();
}

void IQBatchRenameDialog::on_suffixEdit_textChanged(const QString &text)
{
    settings->renameSuffix = text;
    refreshNames();
}

void IQBatchRenameDialog::on_newNameEdit_textChanged(const QString &text)
{
    settings->renameNewName = text;
    refreshNames();
}

void IQBatchRenameDialog::on_startSpinBox_valueChanged(int value)
{
    settings->renameStartNumber = value;
    refreshNames();
}

// This is called once for the button turned off and once for the one turned on. Only the latter
// changes mode and the folder row's visibility.
void IQBatchRenameDialog::on_mode_toggled(int id, bool status)
{
    if (!status)
        return;
    ui->outputWidget->setVisible(id == RenameCopyToFolder);
    mode = id;
}

void IQBatchRenameDialog::on_selectButton_clicked()
{
    QString folder;
    // Any result other than Accepted, cancel included, leaves outputDir and the stored folder as
    // they were.
    if (selectFolderDialog(this, folder, IQSettings::instance()->lastBatchRenameDir()) != QDialog::Accepted)
        return;
    outputDir = folder;
    showOutputDir();
    // Kept even when the dialog is then cancelled.
    IQSettings::instance()->setLastBatchRenameDir(folder);
}

// confirmOutputFolder gets the messages for a missing folder and for one that cannot be written. A
// false result keeps the dialog open for another choice.
void IQBatchRenameDialog::on_convertButton_clicked()
{
    // Renaming in place never looks at the folder.
    if (mode == RenameCopyToFolder
        && !confirmOutputFolder(this, outputDir, tr("IDS_DIRECTORY_NOT_EXIST"), tr("IDS_DIRECTORY_NOT_WRITEABLE")))
        return;
    accept();
}

void IQBatchRenameDialog::on_cancelButton_clicked()
{
    reject();
}
