#pragma once

class QIODevice;

// How far the frames of a GIF file are whole, from its block structure alone
// (nothing is decoded). Qt's GIF reader passes over a file that ends inside a
// frame: it counts that frame and gives it as the frame before it with what
// rows it got, so a cut animation would convert as though it were whole.
struct GifFrames
{
    // Frames whose every block lies inside the file.
    int whole = 0;
    // The file ends inside a block: a frame is cut short there, or the one
    // that those blocks would have led to is missing.
    bool cut = false;

    // Frames are lost to the cut. A cut inside the first frame is not
    // counted: the file is then a still picture cut short, which is read with
    // the rows it has, as a cut JPEG is.
    bool framesLost() const { return cut && whole > 0; }
};

// Reads the device from its start, sequentially; a device that holds no GIF
// file has no frames and is not cut.
GifFrames gifFrames(QIODevice &file);
