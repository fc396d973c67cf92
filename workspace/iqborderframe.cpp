/*
 * Binds the Border section's width spin box, colour chooser and opacity slider to the settings
 * record that loadSettings installs. Edits write borderWidth or borderColor and emit
 * settingsChanged for the Border module. Until a record is set, the slots do nothing. Opacity is
 * stored only as the alpha of borderColor, and the opacity field keeps it for colours picked
 * later.
 */
#include "iqborderframe.h"
#include "ui_iqborderframe.h"

IQBorderFrame::IQBorderFrame(QWidget *parent)
    : IQBatchModuleFrame(parent)
    , ui(new Ui::IQBorderFrame)
{
    ui->setupUi(this);
    blockChildSignals(true);
    setupFrame();
    blockChildSignals(false);
}

IQBorderFrame::~IQBorderFrame()
{
    delete ui;
}

void IQBorderFrame::setupFrame()
{
    ui->widthDescLabel->setText(tr("IDS_BORDER_WIDTH"));
    ui->pixelLabel->setText(tr("IDS_PIXEL"));
    ui->colorLabel->setText(tr("IDS_BORDER_COLOR"));
    ui->opacityLabel->setText(tr("IDS_OPACITY"));

    ui->colorWidget->setDescription(QString());
    connect(ui->colorWidget, &QColorWidget::colorChanged, this, &IQBorderFrame::on_color_changed);
    ui->colorWidget->setMaximumWidth(200);

    for (QLabel *label : {ui->widthDescLabel, ui->colorLabel, ui->opacityLabel})
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void IQBorderFrame::loadSettings(IQConvertSettings *settings)
{
    setSettings(settings);
    // Blocked so that filling the widgets from the record neither writes back nor emits
    // settingsChanged.
    blockChildSignals(true);
    ui->colorWidget->setColor(settings->borderColor);
    ui->widthSpinBox->setValue(settings->borderWidth);
    ui->opacitySlider->setValue(settings->borderColor.alpha(), true);
    // Seeds opacity from the loaded colour: with alpha 128, a colour picked next also gets 128
    // instead of 255.
    showOpacity(settings->borderColor.alpha());
    blockChildSignals(false);
    setModuleEnabled(settings->borderEnabled);
}

// The opacity slider stays usable with the border off.
void IQBorderFrame::setModuleEnabled(bool on)
{
    ui->colorWidget->setEnabled(on);
    ui->widthSpinBox->setEnabled(on);
}

void IQBorderFrame::showOpacity(int value)
{
    opacity = value;
    ui->opacityValueLabel->setText(QString::number(value));
}

void IQBorderFrame::on_widthSpinBox_valueChanged(int value)
{
    if (!settings)
        return;
    settings->borderWidth = value;
    emit settingsChanged(ConvertModule::Border);
}

void IQBorderFrame::on_color_changed(QColor color)
{
    if (!settings)
        return;
    // The chooser reports no opacity, so its alpha is replaced by the slider's last value.
    color.setAlpha(opacity);
    settings->borderColor = color;
    emit settingsChanged(ConvertModule::Border);
}

void IQBorderFrame::on_opacitySlider_valueChanged(int value)
{
    if (!settings)
        return;
    // Only the alpha changes; the colour's RGB stays as picked.
    settings->borderColor.setAlpha(value);
    showOpacity(value);
    emit settingsChanged(ConvertModule::Border);
}
