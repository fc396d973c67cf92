#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>

class QFile;
class QImageReader;
class QThread;

// The multi-image file behind the HEIF, ICO and ICNS readers: an image
// reader that remembers its own current image and refuses jumps outside its
// images, since the image handlers do not all check them.
class ImageReaderFrames
{
public:
    ImageReaderFrames();
    ~ImageReaderFrames();
    Q_DISABLE_COPY_MOVE(ImageReaderFrames)

    // A reader of the given format only, over a file opened here; false when
    // the file does not open (and no reader is made).
    bool openFile(const QString &path, const QByteArray &format);
    // A reader on path that finds the format from the content or the suffix.
    void openPath(const QString &path);

    QImageReader *reader() const { return m_reader.get(); }
    int count() const;
    int current() const { return m_current; }
    bool jumpTo(int frame);
    // The index after the current one, back to 0 after the last.
    int nextWrapped() const;
    QImage currentImage();

    void moveToThread(QThread *thread);

private:
    // The reader reads from the file: it goes first.
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<QImageReader> m_reader;
    int m_current = 0;
};
