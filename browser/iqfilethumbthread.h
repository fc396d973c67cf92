#pragma once

#include <QIcon>
#include <QImage>
#include <QRunnable>
#include <QSize>
#include <QString>
#include <QThread>

#include <atomic>

// One file read at a reduced size on a pool thread and handed back as a
// ready-made tile icon, with the caller's row and the picture's full size.
// Run it as a QRunnable on a QThreadPool; the QThread base is never started.
//
// Threads: the job object lives on the thread that made it; run() reads only
// the members written before the start, and the abort flag, which abort() may
// set from the owner's thread at any time. After an abort no readFinished
// follows. The job may be deleted once the pool's waitForDone() has returned
// (or by the pool itself while auto-deletion is on).
class IQFileThumbThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    IQFileThumbThread(const QString &path, int index, QSize tileSize);

    void run() override;

signals:
    void readFinished(QIcon tileIcon, int index, QSize originalSize);

public slots:
    void abort();

protected:
    // The picture fitted into the tile, null when unreadable; *originalSize
    // gets the stored size, or stays (-1, -1) when the file cannot tell it.
    virtual QImage readImage(QString path, QSize tileSize, QSize *originalSize) = 0;

private:
    QString filePath;
    int index;
    std::atomic<bool> aborted{false};
    QSize tileSize;
};
