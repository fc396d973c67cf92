#include "iqresizeframe.h"
#include "ui_iqresizeframe.h"

#include <QIntValidator>

namespace {

// Empty, not a number or out of int range: 0.
int integerValue(const QString &text)
{
    return text.toInt(nullptr, 10);
}

// Digits only. The records read the text as plain decimal digits, while a
// validator in the user's locale would also let in group separators ("1,000",
// "1.000" in German) that the record then reads as 0.
QIntValidator *digitsValidator(int bottom, int top, QObject *parent)
{
    auto *validator = new QIntValidator(bottom, top, parent);
    QLocale digits = QLocale::c();
    digits.setNumberOptions(QLocale::RejectGroupSeparator);
    validator->setLocale(digits);
    return validator;
}

} // namespace

IQResizeFrame::IQResizeFrame(QWidget *parent)
    : IQBatchModuleFrame(parent)
    , ui(new Ui::IQResizeFrame)
{
    ui->setupUi(this);
    blockChildSignals(true);
    setupFrame();
    blockChildSignals(false);
}

IQResizeFrame::~IQResizeFrame()
{
    delete ui;
}

void IQResizeFrame::setupFrame()
{
    ui->modeDescLabel->setText(tr("IDS_MODE"));
    ui->modeComboBox->addItem(tr("IDS_BY_WIDTH"));
    ui->modeComboBox->addItem(tr("IDS_BY_HEIGHT"));
    ui->modeComboBox->addItem(tr("IDS_BY_PERCENTAGE"));
    ui->modeComboBox->addItem(tr("IDS_FREE"));
    ui->heightDescLabel->setText(tr("IDS_HEIGHT"));
    ui->heightPixelLabel->setText(tr("IDS_PIXEL"));
    ui->resolutionDescLabel->setText(tr("IDS_RESOLUTION"));
    ui->dpiLabel->setText(tr("IDS_RESOLUTION_DPI"));
    ui->enlargeCheck->setText(tr("IDS_ENLARGE_SMALL"));

    // The validators keep out letters and surplus digits only: "5" and
    // "2000" are intermediate texts, reported and written as typed.
    ui->widthEdit->setValidator(digitsValidator(10, 1000, this));
    ui->heightEdit->setValidator(digitsValidator(10, 1000, this));
    ui->resolutionEdit->setValidator(digitsValidator(10, 100, this));

    for (QLabel *label : {ui->modeDescLabel, ui->widthDescLabel, ui->heightDescLabel,
                          ui->resolutionDescLabel})
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void IQResizeFrame::loadSettings(IQConvertSettings *settings)
{
    setSettings(settings);
    blockChildSignals(true);
    ui->modeComboBox->setCurrentIndex(settings->resizeMode);
    ui->resolutionEdit->setText(QString::number(settings->resolutionDpi));
    ui->enlargeCheck->setCheckState(settings->enlargeSmall ? Qt::Checked : Qt::Unchecked);
    updateModeWidgets(settings->resizeMode);
    showHeight();
    blockChildSignals(false);
    setModuleEnabled(settings->resizeEnabled);
}

void IQResizeFrame::setModuleEnabled(bool on)
{
    ui->widthEdit->setEnabled(on);
    ui->heightEdit->setEnabled(on);
    ui->resolutionEdit->setEnabled(on);
    ui->modeComboBox->setEnabled(on);
    ui->enlargeCheck->setEnabled(on);
}

void IQResizeFrame::updateModeWidgets(int mode)
{
    if (mode < ResizeByWidth || mode > ResizeFree)
        return;
    const bool free = mode == ResizeFree;
    ui->heightDescLabel->setVisible(free);
    ui->heightEdit->setVisible(free);
    ui->heightPixelLabel->setVisible(free);
    switch (mode) {
    case ResizeByHeight:
        ui->widthDescLabel->setText(tr("IDS_HEIGHT"));
        break;
    case ResizeByPercent:
        ui->widthDescLabel->setText(tr("IDS_PERCENTAGE"));
        break;
    default:
        ui->widthDescLabel->setText(tr("IDS_WIDTH"));
        break;
    }
    ui->widthPixelLabel->setText(mode == ResizeByPercent ? tr("%") : tr("IDS_PIXEL"));
    ui->enlargeCheck->setVisible(mode != ResizeByPercent);
    // With the signals on, emptying a filled edit writes 0 into the new
    // mode's field and reports once.
    ui->widthEdit->setText(QString());
}

int *IQResizeFrame::valueField() const
{
    switch (settings->resizeMode) {
    case ResizeByWidth:
    case ResizeFree:
        return &settings->resizeWidth;
    case ResizeByHeight:
        return &settings->resizeHeight;
    case ResizeByPercent:
        return &settings->resizePercent;
    default:
        return nullptr;
    }
}

// The value edit is empty after a mode change. When it was empty already, the
// new mode's field may still hold an earlier value that the batch would apply
// although nothing shows it: drop it, so that what the user sees is what
// runs.
void IQResizeFrame::clearStaleValue()
{
    int *field = valueField();
    if (!field || !ui->widthEdit->text().isEmpty())
        return;
    const bool resizes = settings->resizeMode == ResizeByPercent
                             ? *field > 0 && *field != 100
                             : *field > 0;
    if (!resizes)
        return;
    *field = 0;
    emit settingsChanged(ConvertModule::Resize);
}

// The height edit shows the record's height (empty when none), so that the
// free mode never shows a height the record no longer holds.
void IQResizeFrame::showHeight()
{
    const QSignalBlocker blocker(ui->heightEdit);
    ui->heightEdit->setText(settings->resizeHeight > 0 ? QString::number(settings->resizeHeight)
                                                       : QString());
}

void IQResizeFrame::on_modeComboBox_currentIndexChanged(int index)
{
    if (!settings)
        return;
    settings->resizeMode = index;
    updateModeWidgets(index);
    clearStaleValue();
    showHeight();
}

void IQResizeFrame::on_widthEdit_textChanged(const QString &text)
{
    if (!settings)
        return;
    if (int *field = valueField())
        *field = integerValue(text);
    emit settingsChanged(ConvertModule::Resize);
}

void IQResizeFrame::on_heightEdit_textChanged(const QString &text)
{
    if (!settings)
        return;
    settings->resizeHeight = integerValue(text);
    emit settingsChanged(ConvertModule::Resize);
}

void IQResizeFrame::on_resolutionEdit_textChanged(const QString &text)
{
    if (!settings)
        return;
    // Read by the next rendering or conversion; the preview does not change.
    settings->resolutionDpi = integerValue(text);
}

void IQResizeFrame::on_enlargeCheck_stateChanged(int state)
{
    if (!settings)
        return;
    settings->enlargeSmall = state == Qt::Checked;
    emit settingsChanged(ConvertModule::Resize);
}
