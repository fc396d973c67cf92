/*
 * Maps a double value onto the slider's integer positions by multiplying by `factor`, and divides
 * by it again when reading. The slider's own int valueChanged is routed into setValue(int), which
 * re-emits it as the double signal. The double setters and range setters convert through
 * toPosition().
 */
#include "qdoubleslider.h"

#include <cmath>
#include <limits>

QDoubleSlider::QDoubleSlider(QWidget *parent)
    : QSlider(parent)
{
    // String-based connection to the int overload, so each position change is reported as position
    // / factor.
    connect(this, SIGNAL(valueChanged(int)), this, SLOT(setValue(int)));
    setSingleStep(1);
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::NoFocus);
}

int QDoubleSlider::toPosition(double value) const
{
    // Truncated like a plain int cast, but kept inside int so that an absurd
    // zoom value cannot overflow the conversion.
    const double scaled = factor * value;
    if (std::isnan(scaled))
        return 0;
    if (scaled >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (scaled <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    // With factor 10000, the value 1.23456 gives position 12345, which reads back as 1.2345.
    return int(scaled);
}

void QDoubleSlider::setValue(int value)
{
    emit valueChanged(value / factor);
}

void QDoubleSlider::setValue(double Value, bool BlockSignals)
{
    blockSignals(BlockSignals);
    QAbstractSlider::setValue(toPosition(Value));
    // When the position changed, the int signal has already reported the truncated value through
    // setValue(int), before this exact value.
    if (!BlockSignals)
        emit valueChanged(Value);
    // Signals are left unblocked afterwards, whatever their state before the call.
    blockSignals(false);
}

void QDoubleSlider::setValue(double Value)
{
    setValue(Value, false);
}

void QDoubleSlider::setDoubleRange(double min, double max)
{
    setRange(toPosition(min), toPosition(max));
    // Reports the values passed in, whereas setDoubleMinimum() and setDoubleMaximum() report the
    // truncated positions.
    emit rangeChanged(min, max);
}

void QDoubleSlider::setDoubleMinimum(double value)
{
    setMinimum(toPosition(value));
    emit rangeChanged(minimum() / factor, maximum() / factor);
}

void QDoubleSlider::setDoubleMaximum(double value)
{
    setMaximum(toPosition(value));
    emit rangeChanged(minimum() / factor, maximum() / factor);
}

double QDoubleSlider::doubleMinimum() const
{
    return minimum() / factor;
}

double QDoubleSlider::doubleMaximum() const
{
    return maximum() / factor;
}

double QDoubleSlider::doubleValue() const
{
    return value() / factor;
}
