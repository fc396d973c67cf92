#pragma once

#include <QImage>
#include <QSize>

class QImageReader;

// Reads the reader's next image at size, given in the file's stored
// orientation as QImageReader::setScaledSize takes it (the reader's Exif turn,
// when it applies one, comes after the scaling). An invalid size reads the
// image as it is.
//
// Only JPEG (which decodes reduced) and SVG (which renders at any size) are
// read scaled by their readers. Every other picture is read whole and scaled
// here: Qt 6.4 scales a 1-bit or palette picture smoothly within its own
// format, which turns a two-colour PNG into black-and-white noise and moves
// every palette colour to the nearest of a 216-colour cube. Such a picture is
// scaled as 32-bit pixels instead. The PNG reader decodes every row even when
// asked for a smaller picture, and the others scale afterwards anyway, so
// nothing is lost. The reader's allocation limit applies either way.
QImage readScaledImage(QImageReader &reader, const QSize &size);
