#pragma once

#include <QByteArray>

// LibRaw 0.20 reads a CFA pattern of 36 colours (tag 33422, or 64777 of
// Kodak's P-series) as a 6 x 6 X-Trans layout. When the entry just before it
// has not already set a 6 x 6 repeat, it copies the colours in a loop that the
// compiler left without an end: the copy runs over the whole LibRaw object,
// its stream pointer included, and the program dies on the next read.
//
// LibRaw finds TIFF structures in many places besides the start of the file
// (maker notes, an Exif block, the TIFFs inside other containers), so the
// whole file is searched for such an entry, wherever it may stand: true when
// twelve bytes anywhere read as one (a count of 36 and one of those tags,
// in either byte order) without the 6 x 6 repeat before it. Real files keep
// the repeat just before the pattern, as TIFF's order of tags puts it there;
// image data matches by chance about once in 10^14 places.
bool cfaPatternOverrunsLibRaw(const QByteArray &file);
