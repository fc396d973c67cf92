#pragma once

#include "iqsavingheler.h"

#include <QString>

// Writes a still image in the format its file name's suffix names (JPEG, PNG,
// BMP, WebP and whatever else the image writer knows).
class IQImageSavingHelper : public IQSavingHeler
{
public:
    virtual ~IQImageSavingHelper() = default;

    bool save(const QImage &image, const QString &path);

    QString author;
    int quality = 90;
};
