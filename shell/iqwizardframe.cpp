/*
 * Builds the start page from its form, sets its texts from the catalogue, and turns a click on
 * Import into select_file() for the main window.
 */
#include "iqwizardframe.h"
#include "ui_iqwizardframe.h"

IQWizardFrame::IQWizardFrame(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::IQWizardFrame)
{
    // setupUi ends with connectSlotsByName.
    ui->setupUi(this);
    retranslate();
}

IQWizardFrame::~IQWizardFrame()
{
    delete ui;
}

void IQWizardFrame::retranslate()
{
    ui->importButn->setText(tr("IDS_IMPORT"));
    ui->orLabel->setText(tr("IDS_OR"));
    ui->dragLabel->setText(tr("IDS_DARGDROP"));
}

void IQWizardFrame::on_importButn_clicked()
{
    emit select_file();
}
