#include "qnomousewheelfontcombo.h"

#include <QWheelEvent>

QNoMouseWheelFontCombo::QNoMouseWheelFontCombo(QWidget *parent)
    : QFontComboBox(parent)
{
}

void QNoMouseWheelFontCombo::wheelEvent(QWheelEvent *event)
{
    // QWidget's handler ignores the event, so it travels on to the parent.
    QWidget::wheelEvent(event);
}
