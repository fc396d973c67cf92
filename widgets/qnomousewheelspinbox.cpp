#include "qnomousewheelspinbox.h"

#include <QWheelEvent>

QNoMouseWheelSpinbox::QNoMouseWheelSpinbox(QWidget *parent)
    : QSpinBox(parent)
{
}

void QNoMouseWheelSpinbox::wheelEvent(QWheelEvent *event)
{
    // Left accepted on purpose: the wheel stops here.
    Q_UNUSED(event);
}
