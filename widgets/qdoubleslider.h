#pragma once

#include <QSlider>

// A slider over a floating-point range: the integer positions are the value
// times `factor`. The editing page uses it as its zoom slider.
class QDoubleSlider : public QSlider
{
    Q_OBJECT

public:
    explicit QDoubleSlider(QWidget *parent = nullptr);

    void setDoubleRange(double min, double max);
    void setDoubleMinimum(double value);
    void setDoubleMaximum(double value);
    double doubleMinimum() const;
    double doubleMaximum() const;
    double doubleValue() const;

signals:
    void valueChanged(double Value);
    void rangeChanged(double Min, double Max);

public slots:
    // Receives the slider's own integer signal and reports it as a double; it
    // does not move the handle (QAbstractSlider::setValue does).
    void setValue(int value);
    void setValue(double Value, bool BlockSignals);
    void setValue(double Value);

private:
    int toPosition(double value) const;

    double factor = 10000.0;
};
