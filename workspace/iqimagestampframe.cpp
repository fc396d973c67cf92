/*
 * Edits the watermark part of a shared conversion settings record: a stamp picture, its opacity,
 * angle, scale and position. loadSettings fills the widgets from the record with their signals
 * blocked. From then on, each handler writes one field of that record and emits settingsChanged
 * with the ImageStamp module. Until a record is loaded, every handler returns at once. The indices
 * of the scale and position boxes are stored as the record's values, so their item order must
 * follow the values the code compares them with.
 */
#include "iqimagestampframe.h"
#include "ui_iqimagestampframe.h"

#include "iqsettings.h"
#include "regularfile.h"
#include "scaledimageread.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>

namespace {

// The position box's entries in WatermarkPosition order (the box's index is
// the stored value), marked so that lupdate files them under this frame.
const char *const positionKeys[] = {
    QT_TRANSLATE_NOOP("IQImageStampFrame", "IDS_TOP_LEFT"),
    QT_TRANSLATE_NOOP("IQImageStampFrame", "IDS_BOTTOM_LEFT"),
    QT_TRANSLATE_NOOP("IQImageStampFrame", "IDS_CENTER"),
    QT_TRANSLATE_NOOP("IQImageStampFrame", "IDS_TOP_RIGHT"),
    QT_TRANSLATE_NOOP("IQImageStampFrame", "IDS_BOTTOM_RIGHT"),
    QT_TRANSLATE_NOOP("IQImageStampFrame", "IDS_TOP_MIDDLE"),
    QT_TRANSLATE_NOOP("IQImageStampFrame", "IDS_BOTTOM_CENTER"),
    QT_TRANSLATE_NOOP("IQImageStampFrame", "IDS_CUSTOM"),
};

} // namespace

IQImageStampFrame::IQImageStampFrame(QWidget *parent)
    : IQBatchModuleFrame(parent)
    , ui(new Ui::IQImageStampFrame)
{
    ui->setupUi(this);
    // Filling the combo boxes makes them report a current index; while signals are blocked, no
    // handler runs for these reports as the widgets are built.
    blockChildSignals(true);
    setupFrame();
    blockChildSignals(false);
}

IQImageStampFrame::~IQImageStampFrame()
{
    delete ui;
}

void IQImageStampFrame::setupFrame()
{
    ui->selectButn->setToolTip(tr("Select Stamp"));
    ui->removeButn->setToolTip(tr("Remove Stamp"));
    ui->opacitylDescLabel->setText(tr("IDS_IMAGE_OPACITY"));
    ui->scaleDescLabel->setText(tr("IDS_IMAGE_SCALE"));
    ui->label->setText(QStringLiteral("%"));
    ui->angelDescLabel->setText(tr("IDS_IMAGE_ANGEL"));
    ui->positionDescLabel->setText(tr("IDS_IMAGE_POSITION"));
    ui->xDescLabel->setText(tr("IDS_X"));
    ui->yDescLabel->setText(tr("IDS_Y"));

    // The item order is the stored scale mode: the handler keeps the box's index as
    // stampScaleMode, and scaleField chooses the field by it.
    ui->scaleModeComboBox->addItem(tr("of image width"));
    ui->scaleModeComboBox->addItem(tr("of image height"));
    ui->scaleModeComboBox->addItem(tr("of stamp"));
    // tr() looks these keys up under this class's context, which is the one QT_TRANSLATE_NOOP
    // filed them under.
    for (const char *key : positionKeys)
        ui->positionComboBox->addItem(tr(key));

    for (QLabel *label : {ui->opacitylDescLabel, ui->scaleDescLabel, ui->angelDescLabel,
                          ui->positionDescLabel})
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void IQImageStampFrame::loadSettings(IQConvertSettings *settings)
{
    setSettings(settings);
    // With signals blocked, setting the widgets from the record writes nothing back and emits no
    // settingsChanged for a mere load.
    blockChildSignals(true);
    ui->removeButn->setEnabled(!settings->stampImage.isNull());
    ui->scaleModeComboBox->setCurrentIndex(settings->stampScaleMode);
    // Shows the percentage that belongs to the record's mode; the width and height modes share one
    // field.
    showScale(settings->stampScaleMode);
    ui->opacitylValueLabel->setText(QString::number(settings->stampOpacity));
    ui->opacitySlider->setValue(settings->stampOpacity, true);
    ui->angelValueLabel->setText(QString::number(settings->stampAngle));
    ui->angelSlider->setValue(settings->stampAngle, true);
    ui->positionComboBox->setCurrentIndex(settings->stampPosition);
    ui->positionWidget->setVisible(settings->stampPosition == PositionCustom);
    ui->xSpinBox->setValue(settings->stampX);
    ui->ySpinBox->setValue(settings->stampY);
    showPreview(settings->stampImage);
    blockChildSignals(false);
    // Runs after the unblock and last, so it decides the enabled state of every input, overriding
    // the Remove state set above.
    setModuleEnabled(settings->stampEnabled);
}

// The scale box stays usable with the watermark off; Remove needs a picture
// to remove.
void IQImageStampFrame::setModuleEnabled(bool on)
{
    for (QWidget *input : {static_cast<QWidget *>(ui->selectButn),
                           static_cast<QWidget *>(ui->opacitySlider),
                           static_cast<QWidget *>(ui->scaleModeComboBox),
                           static_cast<QWidget *>(ui->angelSlider),
                           static_cast<QWidget *>(ui->positionComboBox),
                           static_cast<QWidget *>(ui->xSpinBox),
                           static_cast<QWidget *>(ui->ySpinBox)})
        input->setEnabled(on);
    // Remove is also disabled when there is no record or no stamp picture, matching the check in
    // loadSettings.
    ui->removeButn->setEnabled(on && settings && !settings->stampImage.isNull());
}

// Scaled once, to the label's size of the moment.
void IQImageStampFrame::showPreview(const QImage &image)
{
    ui->watermarkLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // A null image clears the label, the same state as after Remove.
    if (image.isNull()) {
        ui->watermarkLabel->setPixmap(QPixmap());
        return;
    }
    ui->watermarkLabel->setPixmap(QPixmap::fromImage(image).scaled(
        ui->watermarkLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

int *IQImageStampFrame::scaleField(int mode) const
{
    // The width and height modes share stampPercentOfImage, so switching between them keeps the
    // number: 25 of the width becomes 25 of the height. The stamp mode keeps its own number. Any
    // other mode gives null, and an edit of the scale then changes no field.
    switch (mode) {
    case StampPercentOfImageWidth:
    case StampPercentOfImageHeight:
        return &settings->stampPercentOfImage;
    case StampPercentOfStamp:
        return &settings->stampPercentOfStamp;
    default:
        return nullptr;
    }
}

// Silent: showing the other mode's percentage is no edit.
void IQImageStampFrame::showScale(int mode)
{
    // An unknown mode leaves the spin box showing its previous value.
    if (const int *field = scaleField(mode)) {
        const QSignalBlocker blocker(ui->scaleSpinBox);
        ui->scaleSpinBox->setValue(*field);
    }
}

void IQImageStampFrame::on_selectButn_clicked()
{
    if (!settings)
        return;
    IQSettings *store = IQSettings::instance();
    // Opens in the folder of the last chosen stamp and accepts only a file that exists.
    QFileDialog dialog(nullptr, QObject::tr("IDS_SELECT_WATERMARK"), store->lastStampDir(),
                       QStringLiteral("*.jpg *.jpeg *.png *.bmp *.webp"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return;
    const QString path = chosen.first();
    // Remembered even when the file turns out unreadable: the user is most
    // likely to look for another one next to it.
    store->setLastStampDir(QFileInfo(path).path());

    RegularFile file(path);
    QImageReader reader(&file);
    const QImage image = readImage(reader);
    // An unreadable file leaves the record's current stamp and the preview as they were.
    if (image.isNull()) {
        QMessageBox::warning(this, QApplication::applicationDisplayName(), tr("IDS_OPEN_FAILED"),
                             QMessageBox::Ok);
        return;
    }
    settings->stampImage = image;
    showPreview(image);
    ui->removeButn->setEnabled(true);
    emit settingsChanged(ConvertModule::ImageStamp);
}

void IQImageStampFrame::on_removeButn_clicked()
{
    if (!settings)
        return;
    settings->stampImage = QImage();
    showPreview(QImage());
    ui->removeButn->setEnabled(false);
    emit settingsChanged(ConvertModule::ImageStamp);
}

void IQImageStampFrame::on_opacitySlider_valueChanged(int value)
{
    if (!settings)
        return;
    settings->stampOpacity = value;
    ui->opacitylValueLabel->setText(QString::number(value));
    emit settingsChanged(ConvertModule::ImageStamp);
}

void IQImageStampFrame::on_scaleModeComboBox_currentIndexChanged(int index)
{
    if (!settings)
        return;
    settings->stampScaleMode = index;
    // Runs after the mode is stored and with the spin box silenced, so its change does not write
    // the old mode's number into the new mode's field.
    showScale(index);
    emit settingsChanged(ConvertModule::ImageStamp);
}

void IQImageStampFrame::on_scaleSpinBox_valueChanged(int value)
{
    if (!settings)
        return;
    // The number goes to the field of the stored mode; with an unknown mode nothing is written,
    // but the change is still announced.
    if (int *field = scaleField(settings->stampScaleMode))
        *field = value;
    emit settingsChanged(ConvertModule::ImageStamp);
}

void IQImageStampFrame::on_angelSlider_valueChanged(int value)
{
    if (!settings)
        return;
    settings->stampAngle = value;
    ui->angelValueLabel->setText(QString::number(value));
    emit settingsChanged(ConvertModule::ImageStamp);
}

void IQImageStampFrame::on_positionComboBox_currentIndexChanged(int index)
{
    if (!settings)
        return;
    settings->stampPosition = index;
    ui->positionWidget->setVisible(index == PositionCustom);
    emit settingsChanged(ConvertModule::ImageStamp);
}

void IQImageStampFrame::on_xSpinBox_valueChanged(int value)
{
    if (!settings)
        return;
    settings->stampX = value;
    emit settingsChanged(ConvertModule::ImageStamp);
}

void IQImageStampFrame::on_ySpinBox_valueChanged(int value)
{
    if (!settings)
        return;
    settings->stampY = value;
    emit settingsChanged(ConvertModule::ImageStamp);
}
