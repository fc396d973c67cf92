#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>

// The square tile both thumbnail views show: a transparent pixmap of tileSize
// with the picture centred in the rectangle 10 pixels in from the sides and
// reaching from the top to 20 pixels above the bottom, reduced to fit it but
// never enlarged. A null picture leaves the tile fully transparent.
//
// Pool threads may call this where the platform allows pixmaps outside the
// GUI thread (QPlatformIntegration::ThreadedPixmaps: xcb, offscreen, minimal).
QPixmap paintThumbnailTile(const QImage &picture, const QSize &tileSize);

// Side margin of the picture inside a tile; the strip below it is twice that.
constexpr int thumbnailTileMargin = 10;
