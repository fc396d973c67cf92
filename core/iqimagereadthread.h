#pragma once

#include <QImage>
#include <QRunnable>
#include <QThread>

class IQImageFile;
class QMovieProxy;
class IQConvertSettings;

// Loads the document the editing page is about to show, off the GUI thread.
// A still image comes back as a display image (and, on request, converted with
// the page's settings); a multi-frame document comes back as an opened reader
// that the receiver then owns. Every run emits exactly one of the two signals.
class IQImageReadThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    IQImageReadThread(IQImageFile *file, IQConvertSettings *settings, int row, bool applySettings);

    void run() override;

    bool isMultiFrame(bool heif);
    bool readStill();

signals:
    void readStaticFinished(IQImageFile *imageFile, QImage image, QImage convertedImage, bool update);
    void readAnimationFinished(IQImageFile *imageFile, QMovieProxy *movie);

private:
    bool readIconFile(bool ico);
    bool readHeifFile();
    void handOver(QMovieProxy *movie);

    IQImageFile *file;
    IQConvertSettings *settings;
    [[maybe_unused]] int row; // the list row of the file, kept for the page
    bool applySettings;
    bool update = false;
};
