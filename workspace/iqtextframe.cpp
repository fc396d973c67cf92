#include "iqtextframe.h"
#include "ui_iqtextframe.h"

#include "fieldtext.h"

#include <QFontDatabase>
#include <QIntValidator>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace {

// The position box's entries in WatermarkPosition order (the box's index is
// the stored value), marked so that lupdate files them under this frame.
const char *const positionKeys[] = {
    QT_TRANSLATE_NOOP("IQTextFrame", "IDS_TOP_LEFT"),
    QT_TRANSLATE_NOOP("IQTextFrame", "IDS_BOTTOM_LEFT"),
    QT_TRANSLATE_NOOP("IQTextFrame", "IDS_CENTER"),
    QT_TRANSLATE_NOOP("IQTextFrame", "IDS_TOP_RIGHT"),
    QT_TRANSLATE_NOOP("IQTextFrame", "IDS_BOTTOM_RIGHT"),
    QT_TRANSLATE_NOOP("IQTextFrame", "IDS_TOP_MIDDLE"),
    QT_TRANSLATE_NOOP("IQTextFrame", "IDS_BOTTOM_CENTER"),
    QT_TRANSLATE_NOOP("IQTextFrame", "IDS_CUSTOM"),
};

} // namespace

IQTextFrame::IQTextFrame(QWidget *parent)
    : IQBatchModuleFrame(parent)
    , ui(new Ui::IQTextFrame)
{
    ui->setupUi(this);
    blockChildSignals(true);
    setupFrame();
    blockChildSignals(false);
}

IQTextFrame::~IQTextFrame()
{
    delete ui;
}

void IQTextFrame::setupFrame()
{
    ui->fontDescLabel->setText(tr("IDS_TEXT_FONT"));
    ui->styleDescLabel->setText(tr("IDS_STYLE"));
    ui->colorDescLabel->setText(tr("IDS_TEXT_COLOR"));
    ui->opacityLabel->setText(tr("IDS_OPACITY"));
    ui->sizeDescLabel->setText(tr("IDS_TEXT_SIZE"));
    ui->precentLabel->setText(QStringLiteral("% "));
    ui->scaleDescLabel->setText(tr("of image width"));
    ui->angelDescLabel->setText(tr("IDS_TEXT_ANGEL"));
    ui->positionDescLabel->setText(tr("IDS_TEXT_POSITION"));
    ui->xDescLabel->setText(tr("IDS_X"));
    ui->yDescLabel->setText(tr("IDS_Y"));
    ui->styleComboBox->addItem(tr("IDS_NORMAL"));
    ui->styleComboBox->addItem(tr("IDS_BOLD"));
    ui->styleComboBox->addItem(tr("IDS_ITALIC"));

    connect(ui->colorWidget, &QColorWidget::colorChanged, this, &IQTextFrame::on_color_changed);
    ui->colorWidget->setDescription(QString());
    ui->colorWidget->setMinimumWidth(176);
    ui->colorWidget->setMaximumWidth(210);

    ui->opacityValueLabel->setText(QString::number(opacity));

    ui->fontComboBox->setEditable(false);

    // The document tells where a change began before the edit tells that its
    // text changed; the two texts alone cannot always tell it (cutToField).
    connect(ui->plainTextEdit->document(), &QTextDocument::contentsChange, this,
            [this](int position, int removed, int) { lastReplaced = {position, position + removed}; });

    ui->sizeComboBox->addItem(tr("IDS_AUTO"));
    ui->sizeComboBox->addItem(tr("IDS_FREE"));
    const QList<int> sizes = QFontDatabase::standardSizes();
    for (int size : sizes)
        ui->fontSizeComboBox->addItem(QString::number(size));
    // A combo box without a line edit drops a validator: editable first.
    ui->fontSizeComboBox->setEditable(true);
    ui->fontSizeComboBox->setValidator(new QIntValidator(0, ControlRanges::textPixelSize.high, this));
    ui->fontSizeComboBox->setInsertPolicy(QComboBox::NoInsert);
    connect(ui->fontSizeComboBox, SIGNAL(currentTextChanged(QString)), this,
            SLOT(onFontSizeChanged(QString)));

    for (const char *key : positionKeys)
        ui->positionComboBox->addItem(tr(key));
    ui->positionWidget->hide();

    for (QLabel *label : {ui->fontDescLabel, ui->styleDescLabel, ui->colorDescLabel,
                          ui->opacityLabel, ui->sizeDescLabel, ui->angelDescLabel,
                          ui->positionDescLabel})
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void IQTextFrame::loadSettings(IQConvertSettings *settings)
{
    setSettings(settings);
    blockChildSignals(true);
    ui->plainTextEdit->setPlainText(settings->watermarkText);
    // The font box and the scale box follow the record too: otherwise they
    // keep showing the previous preset's values while the record renders
    // with other ones, and the next step of the scale box would start from
    // the wrong value.
    ui->fontComboBox->setCurrentFont(settings->textFont);
    ui->styleComboBox->setCurrentIndex(settings->textStyle);
    ui->colorWidget->setColor(settings->textColor);
    ui->opacitySlider->setValue(settings->textColor.alpha(), true);
    showOpacity(settings->textColor.alpha());
    ui->sizeComboBox->setCurrentIndex(settings->textSizeMode);
    showSizeMode(settings->textSizeMode);
    ui->fontSizeComboBox->setCurrentText(QString::number(settings->textPixelSize));
    ui->textScaleSpinBox->setValue(int(std::lround(settings->textScale * 100)));
    ui->angelValueLabel->setText(QString::number(settings->textAngle));
    ui->angelSlider->setValue(settings->textAngle, true);
    ui->positionComboBox->setCurrentIndex(settings->textPosition);
    ui->positionWidget->setVisible(settings->textPosition == PositionCustom);
    ui->xSpinBox->setValue(settings->textX);
    ui->ySpinBox->setValue(settings->textY);
    blockChildSignals(false);
    setModuleEnabled(settings->textEnabled);
}

// The opacity slider and the scale box stay usable with the text off.
void IQTextFrame::setModuleEnabled(bool on)
{
    for (QWidget *input : {static_cast<QWidget *>(ui->plainTextEdit),
                           static_cast<QWidget *>(ui->styleComboBox),
                           static_cast<QWidget *>(ui->fontComboBox),
                           static_cast<QWidget *>(ui->colorWidget),
                           static_cast<QWidget *>(ui->sizeComboBox),
                           static_cast<QWidget *>(ui->fontSizeComboBox),
                           static_cast<QWidget *>(ui->angelSlider),
                           static_cast<QWidget *>(ui->positionComboBox),
                           static_cast<QWidget *>(ui->xSpinBox),
                           static_cast<QWidget *>(ui->ySpinBox)})
        input->setEnabled(on);
}

void IQTextFrame::showOpacity(int value)
{
    opacity = value;
    ui->opacityValueLabel->setText(QString::number(value));
}

// Auto shows the share of the width, Free the pixel size; an unknown mode
// leaves the rows as they are.
void IQTextFrame::showSizeMode(int mode)
{
    if (mode != TextFitWidth && mode != TextFixedPixels)
        return;
    ui->fontSizeComboBox->setVisible(mode == TextFixedPixels);
    ui->fontWidget->setVisible(mode == TextFitWidth);
}

// The text edit has no length limit of its own, and every character of the
// text is drawn on every image: what was just typed or pasted, which ends at
// the edit's cursor, is cut so that the text keeps to its field, where a
// character ends. The record still holds the text as it was before. True
// when something was cut.
bool IQTextFrame::cutToField()
{
    QPlainTextEdit *edit = ui->plainTextEdit;
    const TextSpan cut = fieldOverflow(settings->watermarkText, edit->toPlainText(), edit->textCursor().position(),
                                       FieldWidths::watermarkText, lastReplaced);
    if (cut.isEmpty())
        return false;
    const QSignalBlocker quiet(edit);
    QTextCursor cursor(edit->document());
    // One step with the typing or the paste it cuts, should the edit keep an
    // undo history (its block limit switches it off).
    cursor.joinPreviousEditBlock();
    cursor.setPosition(int(cut.from));
    cursor.setPosition(int(cut.to), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
    return true;
}

void IQTextFrame::on_plainTextEdit_textChanged()
{
    if (!settings)
        return;
    const bool cut = cutToField();
    const QString text = ui->plainTextEdit->toPlainText();
    // A keystroke refused whole changes nothing.
    if (cut && text == settings->watermarkText)
        return;
    settings->watermarkText = text;
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_fontComboBox_currentFontChanged(const QFont &f)
{
    if (!settings)
        return;
    settings->textFont = f;
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_styleComboBox_currentIndexChanged(int index)
{
    if (!settings)
        return;
    settings->textStyle = index;
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_color_changed(QColor color)
{
    if (!settings)
        return;
    color.setAlpha(opacity);
    settings->textColor = color;
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_opacitySlider_valueChanged(int value)
{
    if (!settings)
        return;
    settings->textColor.setAlpha(value);
    showOpacity(value);
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_sizeComboBox_currentIndexChanged(int index)
{
    if (!settings)
        return;
    showSizeMode(index);
    if (index == TextFitWidth || index == TextFixedPixels)
        settings->textSizeMode = index;
    emit settingsChanged(ConvertModule::Text);
}

// The box keeps showing what was typed; the record gets a size the engine
// can draw.
void IQTextFrame::onFontSizeChanged(const QString &text)
{
    if (!settings)
        return;
    bool ok = false;
    const int size = text.toInt(&ok, 10);
    // The pixel sizes the engine draws a fixed-size text with.
    const ControlRange &range = ControlRanges::textPixelSize;
    settings->textPixelSize = ok ? range.clamped(size) : range.low;
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_textScaleSpinBox_valueChanged(int value)
{
    if (!settings)
        return;
    settings->textScale = value / 100.0;
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_angelSlider_valueChanged(int value)
{
    if (!settings)
        return;
    settings->textAngle = value;
    ui->angelValueLabel->setText(QString::number(value));
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_positionComboBox_currentIndexChanged(int index)
{
    if (!settings)
        return;
    settings->textPosition = index;
    ui->positionWidget->setVisible(index == PositionCustom);
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_xSpinBox_valueChanged(int value)
{
    if (!settings)
        return;
    settings->textX = value;
    emit settingsChanged(ConvertModule::Text);
}

void IQTextFrame::on_ySpinBox_valueChanged(int value)
{
    if (!settings)
        return;
    settings->textY = value;
    emit settingsChanged(ConvertModule::Text);
}
