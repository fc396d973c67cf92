#include "qnomousewheelcombo.h"

#include <QWheelEvent>

QNoMouseWheelCombo::QNoMouseWheelCombo(QWidget *parent)
    : QComboBox(parent)
{
}

void QNoMouseWheelCombo::wheelEvent(QWheelEvent *event)
{
    // QWidget's handler ignores the event, so it travels on to the parent.
    QWidget::wheelEvent(event);
}
