#pragma once

#include <QImage>
#include <QSize>

class QImageReader;

// Reads the reader's next image at size, given in the file's stored
// orientation as QImageReader::setScaledSize takes it (the reader's Exif turn,
// when it applies one, comes after the scaling). An invalid size reads the
// image as it is.
//
// Readers that make the smaller picture themselves are asked for it: JPEG
// decodes reduced, SVG renders at any size, and the camera-raw reader takes
// the camera's embedded preview when that is large enough, where reading the
// whole file would decode the sensor data (seconds and hundreds of MB for a
// 24 MP raw file). Their pictures are never 1-bit or palette pictures.
//
// Every other picture is read whole and scaled here: Qt 6.4 scales a 1-bit or
// palette picture smoothly within its own format, which turns a two-colour
// PNG into black-and-white noise and moves every palette colour to the
// nearest of a 216-colour cube. Such a picture is scaled as 32-bit pixels
// instead. The PNG reader decodes every row even when asked for a smaller
// picture, and the others scale afterwards anyway, so nothing is lost. The
// reader's allocation limit applies either way, and a file refused before
// reading (isRefusedImage) gives a null image.
QImage readScaledImage(QImageReader &reader, const QSize &size);

// The reader's next image as it is: readScaledImage at no size, for paths
// that show or convert the whole picture.
QImage readImage(QImageReader &reader);
