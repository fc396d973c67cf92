#pragma once

// The largest image, in megabytes of decoded pixels, that any image reader of
// the program may allocate. Qt's own default of 128 MB refuses an ordinary
// 45-megapixel photo (8192 x 5464 x 4 bytes = 171 MB). The limit must stay
// finite: with none, a small file that declares 60000 x 60000 pixels makes
// the reader ask for gigabytes.
constexpr int imageAllocationLimitMB = 2048;

// Sets the process-wide reader limit (QImageReader::setAllocationLimit) to
// imageAllocationLimitMB. Call it before reading images; safe from any thread
// and as often as wanted: the limit is written only when it differs.
void applyImageAllocationLimit();
