#pragma once

#include "iqsavingheler.h"

#include <QString>

// Writes TIFF, uncompressed (0) or LZW-compressed (1).
class IQTiffSavingHelper : public IQSavingHeler
{
public:
    virtual ~IQTiffSavingHelper() = default;

    bool save(const QImage &image, const QString &path);

    int compression = 0;
};

// False for a null image; otherwise a TIFF at path, LZW-compressed when lzw.
bool saveTiffImage(const QImage &image, const QString &path, bool lzw);
