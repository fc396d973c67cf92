#include "iqrotateframe.h"
#include "ui_iqrotateframe.h"

#include <QButtonGroup>

IQRotateFrame::IQRotateFrame(QWidget *parent)
    : IQBatchModuleFrame(parent)
    , ui(new Ui::IQRotateFrame)
{
    ui->setupUi(this);
    blockChildSignals(true);
    setupFrame();
    blockChildSignals(false);
}

IQRotateFrame::~IQRotateFrame()
{
    delete ui;
}

void IQRotateFrame::setupFrame()
{
    ui->radioButton_1->setText(tr("IDS_BASIC_ROTATE_NO"));
    ui->radioButton_2->setText(tr("IDS_BASIC_ROTATE_LEFT"));
    ui->radioButton_3->setText(tr("IDS_BASIC_ROTATE_RIGHT"));
    ui->radioButton_4->setText(tr("180"));

    modeGroup = new QButtonGroup(this);
    modeGroup->setExclusive(true);
    modeGroup->addButton(ui->radioButton_1, RotateNone);
    modeGroup->addButton(ui->radioButton_2, RotateLeft);
    modeGroup->addButton(ui->radioButton_3, RotateRight);
    modeGroup->addButton(ui->radioButton_4, Rotate180);
    connect(modeGroup, SIGNAL(idToggled(int,bool)), this, SLOT(on_mode_toggled(int,bool)));

    for (QLabel *label : {ui->label, ui->label_2})
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void IQRotateFrame::loadSettings(IQConvertSettings *settings)
{
    setSettings(settings);
    blockChildSignals(true);
    {
        // The group is no widget: blocking the children leaves it talking.
        const QSignalBlocker blocker(modeGroup);
        QAbstractButton *button = modeGroup->button(settings->rotateMode);
        // A damaged preset may carry a mode without a button; the engine
        // rotates nothing for it, so show "No" and keep the stored value.
        if (!button)
            button = ui->radioButton_1;
        button->setChecked(true);
    }
    ui->filpHChckBox->setCheckState(settings->flipHorizontal ? Qt::Checked : Qt::Unchecked);
    ui->filpVChckBox->setCheckState(settings->flipVertical ? Qt::Checked : Qt::Unchecked);
    blockChildSignals(false);
    setModuleEnabled(settings->rotateEnabled);
}

void IQRotateFrame::setModuleEnabled(bool on)
{
    for (QAbstractButton *button : modeGroup->buttons())
        button->setEnabled(on);
    ui->filpHChckBox->setEnabled(on);
    ui->filpVChckBox->setEnabled(on);
}

// The group reports twice per pick: the button losing its check, then the one
// gaining it. Only the second one counts.
void IQRotateFrame::on_mode_toggled(int id, bool status)
{
    if (!settings || !status)
        return;
    settings->rotateMode = id;
    emit settingsChanged(ConvertModule::Rotate);
}

void IQRotateFrame::on_filpHChckBox_stateChanged(int state)
{
    if (!settings)
        return;
    settings->flipHorizontal = state == Qt::Checked;
    emit settingsChanged(ConvertModule::Flip);
}

void IQRotateFrame::on_filpVChckBox_stateChanged(int state)
{
    if (!settings)
        return;
    settings->flipVertical = state == Qt::Checked;
    emit settingsChanged(ConvertModule::Flip);
}
