#pragma once

#include <QImageIOHandler>
#include <QSize>

class IQConvertSettings;

// A JPEG decoder can decode at 1/2, 1/4 or 1/8 of the stored size for little
// more than the cost of the smaller picture (DCT scaling), and Qt's JPEG
// reader does so when given a scaled size. When the conversion shrinks the
// picture anyway, most of a full decode would be thrown away.
//
// Returns the size to hand to QImageReader::setScaledSize for a file of
// storedSize whose orientation tag turns it by `orientation`: the largest of
// the three reductions whose picture, once turned upright, still covers the
// converted image's size (IQConvertEngine::outputSize of the upright size)
// on both sides. Returns storedSize itself when no reduction does.
//
// Both sizes are in the file's stored orientation, as the reader wants them:
// the reader turns the picture after scaling it.
//
// Only reductions that divide both stored sides evenly are taken. The reader
// picks its DCT scale from the ratio of the stored to the asked size, so for
// 1/2^k it must be asked for floor(side / 2^k) or less; where the side does
// not divide, the decoder's picture is one pixel wider (its last block only
// partly filled) and the reader stretches it to the asked size, which moves
// the far edge by up to a pixel: a 4001 x 3001 photo decoded at 1/8 for a
// width of 500 ends some 35 dB from the full decode, where an even size
// stays near 50 dB.
QSize reducedReadSize(const QSize &storedSize, QImageIOHandler::Transformations orientation,
                      const IQConvertSettings &settings);
