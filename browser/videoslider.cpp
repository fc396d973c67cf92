#include "videoslider.h"

#include <QMouseEvent>

#include <cmath>

VideoSlider::VideoSlider(QWidget *parent)
    : QSlider(parent)
{
}

void VideoSlider::setValueSilently(int value)
{
    const bool wasBlocked = blockSignals(true);
    setValue(value);
    blockSignals(wasBlocked);
    emit sliderMovedX(this->value());
}

void VideoSlider::mousePressEvent(QMouseEvent *event)
{
    // Only the left button moves the handle; the slider's own paging and
    // grabbing never run.
    if (event->button() == Qt::LeftButton)
        moveToMouse(event->position());
    event->accept();
}

void VideoSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        moveToMouse(event->position());
    event->accept();
}

void VideoSlider::moveToMouse(const QPointF &position)
{
    // Wide integers: the product of range and position comes first.
    const qint64 span = qint64(maximum()) - minimum();
    qint64 offset = 0;
    if (orientation() == Qt::Horizontal) {
        const qint64 x = qint64(std::round(position.x()));
        offset = width() > 0 ? span * x / width() : 0;
    } else {
        const qint64 y = qint64(std::round(position.y()));
        offset = height() > 0 ? (height() - y) * span / height() : 0;
    }
    const qint64 value = qBound(qint64(minimum()), minimum() + offset, qint64(maximum()));
    setValue(int(value));
    emit sliderMovedX(this->value());
}
