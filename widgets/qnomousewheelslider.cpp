#include "qnomousewheelslider.h"

#include <QWheelEvent>

QNoMouseWheelSlider::QNoMouseWheelSlider(QWidget *parent)
    : QSlider(parent)
{
}

void QNoMouseWheelSlider::wheelEvent(QWheelEvent *event)
{
    // QWidget's handler ignores the event, so it travels on to the parent.
    QWidget::wheelEvent(event);
}
