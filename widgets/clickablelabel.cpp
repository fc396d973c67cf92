/*
 * Emits clicked() for each mouse release the label receives, whatever the button; the constructors
 * only pass on their arguments.
 */
#include "clickablelabel.h"

ClickableLabel::ClickableLabel(QWidget *parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
{
}

ClickableLabel::ClickableLabel(const QString &text, QWidget *parent, Qt::WindowFlags flags)
    : QLabel(text, parent, flags)
{
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *)
{
    emit clicked();
}
