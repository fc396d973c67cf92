#pragma once

#include <QPixmap>

class QImage;

// The pixmap QPixmap::fromImage makes of the image, sharing the image's
// pixels where fromImage would copy them only to rename their format: an
// opaque picture held in an alpha format. The pixmap keeps the image's
// pixels alive. Saves a copy of every shown preview (24 MB for a
// 24-megapixel photo).
QPixmap sharedPixmap(const QImage &image);
