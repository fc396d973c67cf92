#pragma once

#include "qmovieproxy.h"

#include <QByteArray>
#include <memory>

class QFile;
class QImageReader;

// What the HEIF, ICO and ICNS readers share: a multi-image file read through
// an image reader that keeps its own current image and refuses jumps outside
// its images, since the image handlers do not all check them. Stepping wraps
// back to the first image after the last.
class ImageReaderMovie : public QMovieProxy
{
public:
    ~ImageReaderMovie() override;
    Q_DISABLE_COPY_MOVE(ImageReaderMovie)

    QImage currentImage() override;
    QPixmap currentPixmap() override;
    bool jumpToFrame(int frame) override;
    int currentFrameNumber() override;
    int frameCount() override;
    bool isValid() override;
    bool jumpToNextFrame() override;
    void moveToThread(QThread *thread) override;

protected:
    ImageReaderMovie();

    // A reader of the given format only, over a file opened here; false when
    // the file does not open (and no reader is made).
    bool openFile(const QString &path, const QByteArray &format);
    // A reader on path that finds the format from the content or the suffix.
    QImageReader *openPath(const QString &path);

    QImageReader *reader() const { return m_reader.get(); }
    int current() const { return m_current; }
    void setValid(bool valid) { m_valid = valid; }

private:
    // The reader reads from the file: it goes first.
    std::unique_ptr<QFile> m_file;
    std::unique_ptr<QImageReader> m_reader;
    int m_current = 0;
    bool m_valid = false;
};
