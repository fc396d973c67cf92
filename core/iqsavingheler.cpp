/*
 * Builds a fixed-size opaque black canvas with an unscaled frame centred on it, so frames of
 * another size fit one animation canvas.
 */
#include "iqsavingheler.h"

#include <QPainter>

QImage IQSavingHeler::letterbox(int w, int h, const QImage &frame)
{
    // A zero or negative size yields a null image, not a canvas.
    if (w <= 0 || h <= 0)
        return QImage();
    QImage canvas(w, h, QImage::Format_RGBA8888);
    if (canvas.isNull())
        return canvas;
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(canvas.rect(), QBrush(Qt::black, Qt::SolidPattern));
    // Integer division truncating toward zero, as for any C++ int.
    painter.drawImage(QPoint((w - frame.width()) / 2, (h - frame.height()) / 2), frame);
    return canvas;
}
