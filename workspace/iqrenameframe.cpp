/*
 * Shows a settings record's rename fields and writes the user's edits back into it. The
 * constructor and loadSettings fill the widgets with child signals blocked, so filling reports
 * nothing back. Only after loadSettings has stored the record pointer do the slots write to it.
 * Each slot then emits settingsChanged(Rename). The three text slots skip texts equal to the
 * record's, while the start number is always written and reported.
 */
#include "iqrenameframe.h"
#include "ui_iqrenameframe.h"

#include "filenamevalidator.h"

IQRenameFrame::IQRenameFrame(QWidget *parent)
    : IQBatchModuleFrame(parent)
    , ui(new Ui::IQRenameFrame)
{
    ui->setupUi(this);
    // Setup runs with child signals blocked, so setting up the widgets reaches no slot.
    blockChildSignals(true);
    setupFrame();
    blockChildSignals(false);
}

IQRenameFrame::~IQRenameFrame()
{
    delete ui;
}

void IQRenameFrame::setupFrame()
{
    makeFileNameField(ui->prefixEdit, FieldWidths::renamePrefix);
    makeFileNameField(ui->suffixEdit, FieldWidths::renameSuffix);
    makeFileNameField(ui->newNameEdit, FieldWidths::renameNewName);

    ui->prefixDescLabel->setText(tr("IDS_BASIC_PREFIX"));
    ui->suffixDescLabel->setText(tr("IDS_BASIC_SUFFIX"));
    ui->newNameDescLabel->setText(tr("IDS_BASIC_NEWNAME"));
    ui->startLabel->setText(tr("IDS_BASIC_START_WITH"));
    ui->newNameEdit->setPlaceholderText(tr("Original name"));

    for (QLabel *label : {ui->prefixDescLabel, ui->suffixDescLabel, ui->newNameDescLabel,
                          ui->startLabel})
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void IQRenameFrame::loadSettings(IQConvertSettings *settings)
{
    setSettings(settings);
    // Loading a preset must neither write back into the record nor report a change, so child
    // signals stay blocked while the widgets are filled.
    blockChildSignals(true);
    ui->prefixEdit->setText(settings->renamePrefix);
    ui->suffixEdit->setText(settings->renameSuffix);
    ui->newNameEdit->setText(settings->renameNewName);
    ui->startSpinBox->setValue(settings->renameStartNumber);
    blockChildSignals(false);
    // Called after unblocking; it only switches the widgets and emits nothing.
    setModuleEnabled(settings->renameEnabled);
}

void IQRenameFrame::setModuleEnabled(bool on)
{
    ui->newNameEdit->setEnabled(on);
    ui->suffixEdit->setEnabled(on);
    ui->prefixEdit->setEnabled(on);
    ui->startSpinBox->setEnabled(on);
}

// A typing or a paste of which nothing fits the field leaves the text as it
// was, though the edit reports it: that is no change.
void IQRenameFrame::on_prefixEdit_textChanged(const QString &text)
{
    if (!settings || text == settings->renamePrefix)
        return;
    settings->renamePrefix = text;
    emit settingsChanged(ConvertModule::Rename);
}

void IQRenameFrame::on_suffixEdit_textChanged(const QString &text)
{
    if (!settings || text == settings->renameSuffix)
        return;
    settings->renameSuffix = text;
    emit settingsChanged(ConvertModule::Rename);
}

void IQRenameFrame::on_newNameEdit_textChanged(const QString &text)
{
    if (!settings || text == settings->renameNewName)
        return;
    settings->renameNewName = text;
    emit settingsChanged(ConvertModule::Rename);
}

void IQRenameFrame::on_startSpinBox_valueChanged(int value)
{
    // Unlike the text slots, this has no equality check, so every reported value is written and
    // reported.
    if (!settings)
        return;
    settings->renameStartNumber = value;
    emit settingsChanged(ConvertModule::Rename);
}
