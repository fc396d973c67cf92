/*
 * Paints a picture into a transparent square pixmap, scaled to fit an inset area.
 */
#include "thumbnailtile.h"

#include <QIcon>
#include <QPainter>

QPixmap paintThumbnailTile(const QImage &picture, const QSize &tileSize)
{
    QPixmap tile(tileSize);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // QIcon::paint scales down only, and centres by halving each side apart.
    const QRect area(thumbnailTileMargin, 0, tileSize.width() - 2 * thumbnailTileMargin,
                     tileSize.height() - 2 * thumbnailTileMargin);
    QIcon(QPixmap::fromImage(picture)).paint(&painter, area, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    return tile;
}
