#pragma once

#include <QtGlobal>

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

// Reads the device from its start, sequentially, to the end of its blocks,
// taking it for a GIF file as Qt's reader does whatever its first six bytes
// say: ask only of a file that the reader is handed as a GIF.
GifFrames gifFrames(QIODevice &file);

// The same walk, taken only as far as a question needs: whether frame N
// reads as itself is known once the walk has passed frame N or has ended, so
// a viewer stepping through a long file reads each block once, as it gets
// there. The device is the walk's alone: it reads on from where it stopped.
class GifFrameWalk
{
public:
    explicit GifFrameWalk(QIODevice &file) : m_file(file) {}
    Q_DISABLE_COPY_MOVE(GifFrameWalk)

    // False for a frame (counted from 0) that frames lost to a cut take with
    // them (see GifFrames::framesLost); true for every other frame, one past
    // the file's frames too.
    bool frameWhole(int frame);

    // Walks on until the frame is found whole or the walk ends, and tells
    // what the walk has found so far.
    const GifFrames &walkTo(int frame);

private:
    void start();
    void step();

    QIODevice &m_file;
    GifFrames m_frames;
    bool m_started = false;
    bool m_ended = false;
};
