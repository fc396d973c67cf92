#pragma once

#include <QImage>
#include <QList>
#include <QSize>

#include <optional>

class QIODevice;

// One picture inside an icon file, as its own header tells it.
struct IconPicture
{
    // Invalid when the picture's header cannot be read or does not tell.
    QSize size;
    // What a reader decodes it to, as far as the header tells: 64 bits a
    // pixel for 16-bit samples, else 32.
    QImage::Format format = QImage::Format_ARGB32;
};

// The pictures inside a Windows icon or cursor (ICO, CUR) or an Apple icon
// (ICNS), each by its own header, never by what the icon file says of it:
// a Windows icon's directory says 0 x 0, read as 256 x 256, for a PNG entry
// of any size, and an Apple icon's element type names one size for a PNG of
// another. A PNG counts by its IHDR chunk, a Windows bitmap (DIB) entry by
// its info header, JPEG 2000 data not at all (an invalid size), and the bare
// pixels of the older Apple element types at 1024 x 1024, the largest size
// any type names. Nothing when the device holds neither kind of icon file.
// Reads from the device's start; its position is left anywhere.
std::optional<QList<IconPicture>> iconPictures(QIODevice &file);
