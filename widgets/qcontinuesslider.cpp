#include "qcontinuesslider.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <cstdlib>

QContinuesSlider::QContinuesSlider(QWidget *parent)
    : QSlider(parent)
{
    setSingleStep(1);
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QSlider::sliderPressed, this, [this] { pressed = true; });
    connect(this, &QSlider::sliderMoved, this, &QContinuesSlider::valueChanging);
}

void QContinuesSlider::setValue(int Value, bool BlockSignals)
{
    const bool wasBlocked = signalsBlocked();
    blockSignals(true);
    QAbstractSlider::setValue(Value);
    blockSignals(false);
    if (!BlockSignals)
        emit valueChanged(Value);
    blockSignals(wasBlocked);
}

void QContinuesSlider::setValue(int Value)
{
    setValue(Value, false);
}

void QContinuesSlider::mousePressEvent(QMouseEvent *event)
{
    jumped = false;
    const int range = maximum() - minimum();
    if (width() > 0) {
        // The horizontal formula serves both orientations: the frames only use
        // horizontal sliders.
        const int v = int(event->position().x() / width() * range + minimum());
        // A click further than 2 % of the range from the handle jumps there.
        if (std::abs(sliderPosition() - v) > (range / 100) * 2) {
            event->accept();
            jumped = true;
            setValue(v, false);
            return;
        }
    }
    QSlider::mousePressEvent(event);
    if (!signalsWhileDragging)
        blockSignals(true);
}

void QContinuesSlider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    pressed = false;
    if (!signalsWhileDragging)
        blockSignals(false);
    // A drag or a click on the handle reports its final value once more; a
    // jump has already reported its value.
    if (!jumped)
        emit valueChanged(value());
    jumped = false;
}

void QContinuesSlider::wheelEvent(QWheelEvent *event)
{
    // Ignored by QWidget, so the scrolling panel gets the wheel.
    QWidget::wheelEvent(event);
}
