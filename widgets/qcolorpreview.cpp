/*
 * Paints the swatch as one rectangle of the current colour, without a pen, and repaints after each
 * setColor().
 */
#include "qcolorpreview.h"

#include <QPainter>

QColorPreview::QColorPreview(QWidget *parent)
    : QWidget(parent)
{
    m_background.setTexture(QPixmap(QStringLiteral(":/images/alphaback.png")));
}

QSize QColorPreview::sizeHint() const
{
    return QSize(24, 24);
}

void QColorPreview::setColor(QColor c)
{
    m_color = c;
    update();
}

void QColorPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    // Starts at (1, 1) and ends at the widget's full size, so a one-pixel strip at the top and
    // left stays unpainted.
    painter.drawRect(QRectF(QPointF(1, 1), QPointF(width(), height())));
}
