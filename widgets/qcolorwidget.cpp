/*
 * Links a colour square, a hue slider, three RGB spin boxes and a preview swatch so they all show
 * one colour, and color() returns the square's colour. Edits in the spin boxes and the hue slider
 * go through onRGBChanged() or onHSVChanged() into the square. Square picks arrive at
 * onColorChanged(), which refreshes the boxes and swatch and emits colorChanged().
 * blockAllSignals() silences this widget and every child while values are pushed, so pushed values
 * don't loop back into the slots.
 */
#include "qcolorwidget.h"
#include "ui_qcolorwidget.h"

#include <QSpinBox>

QColorWidget::QColorWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::QColorWidget)
{
    ui->setupUi(this);
    for (QSpinBox *box : {ui->rSpinBox, ui->gSpinBox, ui->bSpinBox}) {
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        connect(box, SIGNAL(valueChanged(int)), this, SLOT(onRGBChanged()));
    }
    connect(ui->hueSlider, SIGNAL(valueChanged(int)), this, SLOT(onHSVChanged()));

    QList<QColor> hues;
    // Six hues 60° apart plus red again at the end make the bar wrap round: there are seven evenly
    // spaced stops, and position 359 sits next to red.
    for (int h = 0; h < 360; h += 60)
        hues.append(QColor::fromHsv(h, 255, 255));
    hues.append(Qt::red);
    ui->hueSlider->setColors(hues);
    ui->hueSlider->setMaximum(359);
    ui->hueSlider->setValue(0);

    connect(ui->colorSquareWidget, SIGNAL(colorSelected(QColor)), this, SLOT(onColorChanged()));
}

QColorWidget::~QColorWidget()
{
    delete ui;
}

void QColorWidget::blockAllSignals(bool block)
{
    blockSignals(block);
    const auto children = findChildren<QObject *>();
    for (QObject *child : children)
        child->blockSignals(block);
}

void QColorWidget::setColor(const QColor &color)
{
    // While the widget is blocked, the slots return early on signalsBlocked() and no
    // colorChanged() goes out.
    blockAllSignals(true);
    // A grey's hue is -1, which the slider clamps to 0.
    ui->hueSlider->setValue(color.hue());
    ui->colorSquareWidget->setColor(color);
    ui->colorPreviewWidget->setColor(color);
    ui->rSpinBox->setValue(color.red());
    ui->gSpinBox->setValue(color.green());
    ui->bSpinBox->setValue(color.blue());
    blockAllSignals(false);
}

QColor QColorWidget::color() const
{
    return ui->colorSquareWidget->color();
}

void QColorWidget::setDescription(const QString &text)
{
    ui->colorDescLabel->setText(text);
    ui->colorDescLabel->setVisible(!text.isEmpty());
}

void QColorWidget::onRGBChanged()
{
    // True while blockAllSignals(true) is in force, that is, while this widget itself is writing
    // the boxes.
    if (signalsBlocked())
        return;
    ui->colorSquareWidget->setColor(QColor(ui->rSpinBox->value(), ui->gSpinBox->value(), ui->bSpinBox->value()));
    onColorChanged();
}

void QColorWidget::onHSVChanged()
{
    if (signalsBlocked())
        return;
    const QColor current = ui->colorSquareWidget->color();
    // Keeps the square's saturation and value (both 0..255) and takes only the hue, 0..359, from
    // the slider.
    ui->colorSquareWidget->setColor(
        QColor::fromHsv(ui->hueSlider->value(), current.hsvSaturation(), current.value(), 255));
    onColorChanged();
}

void QColorWidget::onColorChanged()
{
    blockAllSignals(true);
    const QColor c = ui->colorSquareWidget->color();
    ui->rSpinBox->setValue(c.red());
    ui->gSpinBox->setValue(c.green());
    ui->bSpinBox->setValue(c.blue());
    ui->colorPreviewWidget->setColor(c);
    blockAllSignals(false);
    // Emitted after unblocking, because a blocked widget would drop the signal.
    emit colorChanged(c);
}
