#pragma once

#include <QFrame>
#include <QImage>
#include <QList>
#include <QString>

class IQDocumentInfo;
class ImageViewerWidget;
class QGridLayout;
class QHistogramWidget;
class QLabel;

namespace Ui {
class FileInfoFrame;
}

// The properties panel at the right of the browser page: for one file a
// small preview (a still, or the animation playing), its luminance histogram
// and a table of properties with a summary of the camera data. It reads the
// file on the GUI thread whenever it is given one.
class FileInfoFrame : public QFrame
{
    Q_OBJECT

public:
    explicit FileInfoFrame(QWidget *parent = nullptr);
    ~FileInfoFrame() override;

    void setFile(const QString &path);
    // Nothing shown: no preview, an empty histogram, "---" for every value.
    void clear();

public slots:
    // Follows the animation in the preview: the histogram of each frame shown.
    void frameChanged(int frame, QImage image);

private:
    void buildSections();
    void buildPropertyRows(QGridLayout *grid);
    // Without a document every value reads "---".
    void fillProperties(IQDocumentInfo *document);
    void setPreview(const QImage &image);
    void showAnimation(const IQDocumentInfo &document);
    void showStill();
    // No picture, no frames followed, an empty histogram.
    void closePreview();
    QImage readPreviewImage() const;
    void setValue(int row, const QString &text);

    QString currentPath;
    // One value label per property row, in row order. Keyed by row, not by
    // title: two titles may share one translation.
    QList<QLabel *> valueLabels;
    // The row titles beside them, whose baselines the values follow.
    QList<QLabel *> titleLabels;
    Ui::FileInfoFrame *ui;
    ImageViewerWidget *previewViewer = nullptr;
    QHistogramWidget *histogram = nullptr;
};
