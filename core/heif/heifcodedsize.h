#pragma once

#include <QByteArrayView>
#include <QSize>

// The picture size a decoder sets up for one coded image, read from the
// parameter sets it meets before the first picture: those in the image's
// configuration box, then those at the head of its coded data. Where several
// are found, the largest width and height count. An invalid QSize means that
// none could be read.
namespace heifcodedsize {

// `config`: the payload of an hvcC box; `data`: the item's coded data, NAL
// units each behind a 4-byte length (as libheif hands them to the decoder).
QSize hevc(QByteArrayView config, QByteArrayView data);

// `config`: the payload of an av1C box; `data`: the item's coded data (OBUs).
QSize av1(QByteArrayView config, QByteArrayView data);

} // namespace heifcodedsize
