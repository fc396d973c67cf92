#pragma once

#include <QByteArray>

// LibRaw 0.20 reads a CFA pattern of 36 colours (tag 33422, or 64777 of
// Kodak's P-series) as a 6 x 6 X-Trans layout. When the entry just before it
// has not already set a 6 x 6 repeat, it copies the colours in a loop that the
// compiler left without an end: the copy runs over the whole LibRaw object,
// its stream pointer included, and the program dies on the next read. True
// when the TIFF structure at the start of the file (the IFD chain and the
// sub-IFDs, as LibRaw walks them) holds such an entry, or has more IFDs than
// are looked through. Real files keep the repeat just before the pattern, as
// TIFF's order of tags puts it there.
bool cfaPatternOverrunsLibRaw(const QByteArray &file);
