#pragma once

#include "iqconvertsettings.h"
#include "iqimageframe.h"

#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>
#include <QStringList>
#include <QThreadPool>

class IQBatchOptionFrame;
class IQImageFile;
class IQImageThumbThread;
class IQRTConvertEngine;
class QMovieProxy;

namespace Ui {
class IQEditingFrame;
}

// The editing page: the listed files as a strip of thumbnails, the chosen one
// shown large with a live preview of the conversion options, the option
// panel beside it and the animation controls below.
//
// The page owns one settings record for its whole life. The option panel,
// the preview engine and the read worker hold its address, so a chosen preset
// is copied into it, never swapped for another record.
//
// The viewer's animation signals and the panel's signals are connected by
// signature; the slots below keep the names and parameter types they are
// connected with.
class IQEditingFrame : public IQImageFrame
{
    Q_OBJECT
    // The tests read the documents' frame figures and the record.
    friend class TestEditingFrame;

public:
    explicit IQEditingFrame(QWidget *parent = nullptr);
    ~IQEditingFrame() override;

    // Appends the files not listed yet (same path, same letters). On an empty
    // strip the row `index` is shown (row 0 when outside the new rows);
    // otherwise the shown file stays.
    void setItems(const QStringList &files, int index);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // After every load: the address of the held image (null when unreadable).
    void imageChanged(const QImage *image);
    void editFinished();

public slots:
    void on_fileListWidget_currentRowChanged(int currentRow);
    void on_backButton_clicked();
    void animationPaused(bool paused);
    void frameChanged(int frame, QImage image);
    void durationChanged(int duration, int frames);
    void on_exportButton_clicked();
    void on_baButn_pressed();
    void on_baButn_released();
    void on_batchButn_clicked();
    void onSettingsChanged(ConvertModule::ModuleType module);
    void onSettingsSelected(IQConvertSettings settings);

private slots:
    void onThumbnailRead(QIcon tileIcon, int index, QSize originalSize);
    void onStillRead(IQImageFile *file, QImage image, QImage convertedImage, bool update);
    void onAnimationRead(IQImageFile *file, QMovieProxy *movie);

private:
    void finishWidgets();
    void createIconMenu();
    void createOptionPanel();
    void appendItem(const QString &path);
    void loadFile();
    // The document of the current row, or null (no row, or a row outside
    // the list).
    IQImageFile *currentFile() const;
    bool showsAnimation() const;
    void connectAnimationSignals();
    void disconnectAnimationSignals();
    void showUnreadable();
    void updateFrameControls(IQImageFile *file);
    void setJobButtonsEnabled(bool enabled);
    void setSizeLabel(const QImage &image);
    void resetItems();
    void deleteThumbJobs();

    // Live preview.
    static void applyPreviewToFrame(QPixmap *frame, void *context);
    void showPreview(const QImage &image);
    void showSource();
    void showOnPausedAnimation(const QImage &image);
    void renderFullPreview();

    // Long jobs: Save As, batch conversion and the icon composer. Each runs
    // modally and returns once its worker has finished.
    void exportCurrentImage();
    void batchConvert(const QStringList &paths);
    // One warning with the count and the names of the files of a batch
    // that gave no output.
    void reportNotConverted(const QStringList &failed);
    void composeIcon(int kind);
    void pausePlayback();
    // The document's first image, upright, converted with the page's settings;
    // null when it cannot be read.
    QImage convertedDocumentImage(const IQImageFile *file);

    Ui::IQEditingFrame *form = nullptr;
    int currentRow = 0;
    bool playing = false;
    QImage sourceImage;
    // The frame of a shown animation as its reader delivered it, before the
    // preview converted it: what Save As writes of the current frame, so
    // that the page's settings are applied once, by the worker, if at all.
    QImage deliveredFrame;
    bool previewOn = true;
    QList<IQImageFile *> files;
    QThreadPool thumbPool;
    IQRTConvertEngine *previewEngine = nullptr;
    // Milliseconds on the monotonic clock: a clock set back must not freeze
    // the throttle.
    qint64 lastPreviewMs = 0;
    IQConvertSettings settings;
    IQBatchOptionFrame *optionPanel = nullptr;
    // Every thumbnail job of the strip; their auto-deletion is off, so they
    // are deleted here once the pool has let go of them.
    QList<IQImageThumbThread *> thumbJobs;
};

// Run the icon composer over an image as it is, without the page's test for a
// square picture: a Windows icon (.ico) or an Apple icon (.icns).
void composeIcoIcon(const QImage &image, QWidget *parent);
void composeIcnsIcon(const QImage &image, QWidget *parent);
