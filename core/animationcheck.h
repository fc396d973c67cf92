#pragma once

#include <QString>

// An animation declares a canvas, and the toolkit's GIF and WebP readers draw
// every frame onto a picture of that size whatever the frames themselves
// declare: a 213-byte WebP file with three 16 x 12 frames on a canvas of
// 6,518,377 x 50 had the reader fill 1.3 GB for each copy, and a 91-byte GIF
// file with two 2 x 2 frames on a 15000 x 15000 logical screen 900 MB. The
// paths that read an animation hold several copies of its canvas at once.
//
// Such files are told from their headers alone, nothing decoded: a GIF by its
// logical screen, an animated WebP by its canvas. The toolkit's GIF reader
// skips the signature unchecked, so "GIF" here is every file it may be handed:
// one that starts with "GIF8" whatever version follows, and one named .gif
// whatever it holds, whose screen is then read at the same offset. A canvas is refused when its
// 32-bit pixels, times the copies a path holds, pass the readers' allocation
// limit (imageAllocationLimitMB). A canvas within that is read however little
// of it the frames cover: optimising tools crop every frame to what changed,
// so an honest animation may move small frames about a large canvas. No frame
// is drawn larger than the canvas, and the paths step the frames one by one.
//
// An animated PNG is none of this: the toolkit reads it as the still picture
// its header declares, which the allocation limit bounds as any PNG.

// The most copies of the canvas a path holds at once, measured with Qt 6.4's
// GIF and WebP readers: stepping an animation in the viewer holds the
// reader's canvas, the frame it handed out, the movie's pixmap of that frame
// and the frame filtered for the live preview.
constexpr qint64 canvasCopies = 4;

// True when the file at path is a GIF or animated WebP file whose canvas must
// not reach the toolkit's readers (above). False for every other file, a
// missing one too. Reads the headers up to the first frame at most.
bool isRefusedAnimation(const QString &path);
