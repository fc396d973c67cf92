#include "qnomousewheellistwidget.h"

#include <QWheelEvent>

QNoMouseWheelListWidget::QNoMouseWheelListWidget(QWidget *parent)
    : QListWidget(parent)
{
}

void QNoMouseWheelListWidget::wheelEvent(QWheelEvent *event)
{
    // QWidget's handler ignores the event, so it travels on to the parent.
    QWidget::wheelEvent(event);
}
