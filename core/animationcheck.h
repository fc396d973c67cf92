#pragma once

#include <QString>

// An animation declares a canvas, and the toolkit's readers draw every frame
// onto a picture of that size whatever the frames themselves declare: a
// 213-byte WebP file with three 16 x 12 frames on a canvas of 6,518,377 x 50
// had the reader fill 1.3 GB for each copy, and a 91-byte GIF file with two
// 2 x 2 frames on a 15000 x 15000 logical screen 900 MB. The paths that read
// an animation hold several copies of its canvas at once.
//
// Such files are told from their headers alone, nothing decoded: GIF (its
// logical screen), animated WebP, animated PNG and MNG. A canvas is refused
// when
// - its pixels, times the copies a path holds, pass the readers' allocation
//   limit (imageAllocationLimitMB), or
// - it is larger than a small canvas and more than frameCoverage times all
//   that its frames declare together: an honest animation fills its canvas
//   with its frames (most often with the first).
// An MNG file is also refused when it magnifies a picture beyond the canvas
// it is shown on, or repeats a loop that shows no picture: libmng repeats
// such a loop up to two thousand million times before it hands back a frame.

// A canvas of at most this many pixels is drawn quickly whatever its frames
// are: 4096 x 4096 is 64 MB a copy.
constexpr qint64 smallCanvasPixels = 4096LL * 4096;
// How many times what its frames declare a larger canvas may be.
constexpr qint64 frameCoverage = 16;
// The most copies of the canvas a path holds at once, measured with Qt 6.4's
// GIF, WebP and MNG readers: stepping an animation in the viewer holds the
// reader's canvas, the frame it handed out, the movie's pixmap of that frame
// and the frame filtered for the live preview.
constexpr qint64 canvasCopies = 4;

// True when the file at path is an animation that must not reach the
// toolkit's readers (above). False for every other file, a missing one too.
// Reads headers only, and stops once the frames cover enough of the canvas.
bool isRefusedAnimation(const QString &path);
