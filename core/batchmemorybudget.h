#pragma once

#include <QImage>
#include <QMutex>
#include <QSize>
#include <QWaitCondition>

#include <set>

// The memory that the jobs of one batch may hold in pixels at once. Each job
// asks for what its image will take before decoding it and gives it back once
// its outputs are written; a job whose share does not fit beside what is held
// waits, and one larger than the whole budget waits until nothing is held and
// then runs alone. Without it every helper thread may decode a picture of up
// to the reader's limit at the same time, and a few very large images take
// all the machine's memory.
//
// Jobs are let in by their place in the list: a later one never overtakes an
// earlier one that waits, so the worker, which takes the files in order, never
// waits long for the one it needs next.
//
// Once the batch stops, nobody is let in any more: a job that waits gives up
// at once, holding nothing.
//
// Threads: every call may come from any thread.
class BatchMemoryBudget
{
public:
    // What the batch counted, for the tests and the benchmarks.
    struct Use
    {
        // The most bytes held at once, and the largest single share.
        qint64 peakBytes = 0;
        qint64 largestShare = 0;
        // What is held now: 0 once every job has given its share back.
        qint64 heldBytes = 0;
    };

    explicit BatchMemoryBudget(qint64 bytes);

    // A quarter of the machine's memory, and never less than 1 GB.
    static qint64 defaultBytes();

    // The bytes a job holds at its peak for an image decoded at `decoded` in
    // `format` and converted to `output`: the decoded picture, the engine's
    // working copy of it at no less than 32 bits a pixel (smooth scaling
    // makes one of an 8-bit grey or palette picture, and of one with alpha),
    // and the converted picture twice, as the engine makes it and as a saver
    // converts it for its encoder. An unknown format counts as 32 bits, an
    // invalid size as no pixels. The sizes come from file headers, which may
    // declare anything: the sum stops at the largest qint64 instead of
    // wrapping, so a share is never negative and a huge one stays huge.
    static qint64 shareOf(const QSize &decoded, QImage::Format format, const QSize &output);

    qint64 bytes() const { return m_bytes; }

    // Blocks until `share` bytes may be held by the job at `place` in the
    // list, and holds them: true. False, holding nothing, once the budget is
    // stopped, also while it waits. A negative share counts as none.
    bool acquire(int place, qint64 share);
    // Gives back what one acquire() that returned true took.
    void release(qint64 share);
    // The batch stops: every acquire that waits, or comes later, returns false.
    void stop();

    // Whether the job at `place` waits in acquire().
    bool waits(int place) const;

    Use use() const;

private:
    bool fits(int place, qint64 share) const;

    const qint64 m_bytes;
    mutable QMutex m_mutex;
    QWaitCondition m_released;
    qint64 m_held = 0;
    bool m_stopped = false;
    // Places of the jobs that wait, earliest first.
    std::set<int> m_waiting;
    Use m_use;
};
