#pragma once

#include "iqfileitem.h"

// An image file, read through QImageReader with its Exif orientation applied.
// Reads keep the program's finite allocation limit: a small file declaring a
// huge picture is refused instead of being decoded.
class IQImageFileItem : public IQFileItem
{
public:
    explicit IQImageFileItem(const QString &path);

    // Decoded at the fitted size (JPEG decodes reduced); small pictures are
    // enlarged to the box.
    QImage thumbnail(const QSize &box) const override;
    QString displayName() const override;
    QImage image() const override;
};
