#pragma once

#include <QFile>
#include <QString>

// The files a user names (listed, dropped, opened, chosen as a watermark, kept
// in a preset) are read only when they are regular files. Opening a FIFO for
// reading waits until something writes to it, a socket does not open at all
// and a device may never end: any of them reads as an unreadable file, and
// looking at one never blocks.

// A read-only file that opens only when it is a regular file (links are
// followed). The type is checked on the opened descriptor, which was opened
// without waiting, so a file swapped for a FIFO after a look at the path is
// refused too.
//
// It keeps answering its path from fileName() once open, as a plain QFile
// opened by name does: QImageReader picks the image reader by the suffix it
// finds there.
class RegularFile : public QFile
{
public:
    explicit RegularFile(const QString &path);
    ~RegularFile() override;

    // ReadOnly (with Unbuffered or Text) only; false for any other mode.
    bool open(OpenMode mode) override;
    QString fileName() const override;

private:
    const QString m_path;
};

// True when something that is not a regular file is at path: a FIFO, socket,
// device or folder. False for a regular file and for a missing path. Looks
// with stat and never opens the path.
bool isNonRegularFile(const QString &path);
