#include "iqeditingframe.h"
#include "ui_iqeditingframe.h"

#include "batchoutputoptions.h"
#include "exportoptions.h"
#include "imageallocationlimit.h"
#include "imageviewerwidget.h"
#include "iqbatchdialog.h"
#include "iqbatchoptionframe.h"
#include "iqconvertengine.h"
#include "iqconvertthread.h"
#include "iqexportdialog.h"
#include "iqexportthread.h"
#include "iqiconcomposerdialog.h"
#include "iqimagefile.h"
#include "iqimagereadthread.h"
#include "iqimagethumbthread.h"
#include "iqrtconvertengine.h"
#include "iqsettings.h"
#include "jobprogressdialog.h"
#include "qmovieproxy.h"
#include "qwaitingdialog.h"
#include "regularfile.h"
#include "scaledimageread.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeySequence>
#include <QListWidgetItem>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QSignalBlocker>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// What the preview engine redoes for a change of each option group.
enum PreviewStage {
    StageResize = 2,
    StageRotate = 4,
    StageOverlays = 16,
    StageEverything = 30,
};

// Rotate, flip and border changes that follow the last rendering this
// closely are dropped: dragging through their controls would otherwise
// resample the image at every step.
constexpr qint64 throttleMs = 299;

constexpr int thumbPoolThreads = 5;
const QSize thumbTileSize(240, 240);
const QSize stripItemSize(80, 80);
constexpr int jobRole = Qt::UserRole + 1;
constexpr int pathRole = Qt::UserRole + 2;

// The failure of a Save As is told once its progress dialog has gone.
constexpr int failureNoticeDelayMs = 10;

// A batch of hundreds may fail whole (a full disk): the notice names this
// many files and stays on the screen.
constexpr int listedFailures = 20;

enum IconKind {
    IconIco = 0,
    IconIcns = 1,
};

qint64 monotonicMs()
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

int stageFor(ConvertModule::ModuleType module)
{
    if (module == ConvertModule::Resize)
        return StageResize;
    // Rotate, flip, or both through the section's switch.
    if (module & (ConvertModule::Rotate | ConvertModule::Flip))
        return StageRotate;
    return StageOverlays;
}

// Resize, text and image watermark edits always render; the others wait for
// the throttle.
bool throttled(ConvertModule::ModuleType module)
{
    return module != ConvertModule::Resize && module != ConvertModule::Text
        && module != ConvertModule::ImageStamp;
}

} // namespace

IQEditingFrame::IQEditingFrame(QWidget *parent)
    : IQImageFrame(parent)
    , form(new Ui::IQEditingFrame)
{
    form->setupUi(this);
    thumbPool.setMaxThreadCount(thumbPoolThreads);
    previewEngine = new IQRTConvertEngine(&settings);
    finishWidgets();
    createIconMenu();
    createOptionPanel();

    updateFrameControls(nullptr);
    createViewer(form->graphicsLayout);
    setZoomSlider(form->zoomSlider);
    viewer->setExpandImage(false);
}

// A closing animation still signals, and the panel's frames may report an
// edit while they are destroyed: both must find the page whole, so they go
// before anything else.
IQEditingFrame::~IQEditingFrame()
{
    if (viewer) {
        viewer->disconnect(this);
        viewer->setFrameFilter(nullptr, nullptr);
    }
    delete optionPanel;
    optionPanel = nullptr;

    thumbPool.clear();
    thumbPool.waitForDone(-1);
    deleteThumbJobs();
    qDeleteAll(files);
    files.clear();
    delete previewEngine;
    delete form;
}

void IQEditingFrame::finishWidgets()
{
    form->workspaceLine->setStyleSheet(QStringLiteral("background-color: black;"));
    form->fileListWidget->setStyleSheet(QStringLiteral(
        "QListWidget::Item{padding-top:0px; padding-bottom:0px; }"
        "QListWidget::Item:hover{background:rgb(79,79,79); }"
        "QListWidget::Item:selected{background:rgb(79,79,79); }"
        "QListWidget::item:selected:!active{border-width:2px; background:rgb(49,49,49); }"));
    // Icon mode turns wrapping and free movement on: set the rest after it.
    form->fileListWidget->setViewMode(QListView::IconMode);
    form->fileListWidget->setFlow(QListView::LeftToRight);
    form->fileListWidget->setMovement(QListView::Static);
    form->fileListWidget->setWrapping(false);

    form->backButton->setText(tr("IDS_BACK"));
    form->backButton->setIcon(QIcon(QStringLiteral(":/kv/icon/back.png")));

    QIcon composerIcon(QStringLiteral(":/kv/icon/icon_iconmaker.png"));
    composerIcon.addFile(QStringLiteral(":/kv/icon/icon_iconmaker_disbale.png"), QSize(), QIcon::Disabled);
    form->iconButton->setText(tr("Icon Composer"));
    form->iconButton->setIcon(composerIcon);

    form->exportButton->setText(tr("Save As"));
    form->exportButton->setIcon(QIcon(QStringLiteral(":/kv/icon/icon_saveas.png")));

    form->pauseButton->setIcon(QIcon(QStringLiteral(":/kv/icon/play24.png")));
    form->prevFrameButton->setIcon(QIcon(QStringLiteral(":/kv/icon/skip-backwards24.png")));
    form->nextFrameButton->setIcon(QIcon(QStringLiteral(":/kv/icon/skip-forward24.png")));

    form->baButn->setIcon(QIcon(QStringLiteral(":/kv/icon/icon_view.png")));
    form->baButn->setToolTip(tr("Press to show original image."));

    form->batchButn->setIcon(QIcon(QStringLiteral(":/kv/icon/icon_export.png")));
    form->batchButn->setToolTip(tr("Batch Convert"));
}

// The entries name file formats, so they stay untranslated.
void IQEditingFrame::createIconMenu()
{
    auto *menu = new QMenu(this);
    QAction *icns = menu->addAction(QStringLiteral("macOS icon (icns)"));
    icns->setShortcut(QKeySequence());
    connect(icns, &QAction::triggered, this, [this] { composeIcon(IconIcns); });
    QAction *ico = menu->addAction(QStringLiteral("Windows icon (ico)"));
    ico->setShortcut(QKeySequence());
    connect(ico, &QAction::triggered, this, [this] { composeIcon(IconIco); });
    form->iconButton->setMenu(menu);
}

void IQEditingFrame::createOptionPanel()
{
    // Made where it stays: moved in afterwards, the whole panel would be
    // styled a second time.
    optionPanel = new IQBatchOptionFrame(form->convertFrame->parentWidget());
    form->convertFrame->addWidget(optionPanel);
    optionPanel->setSettings(&settings);
    connect(optionPanel, SIGNAL(settingsChanged(ConvertModule::ModuleType)), this,
            SLOT(onSettingsChanged(ConvertModule::ModuleType)));
    connect(optionPanel, SIGNAL(settingSelected(IQConvertSettings)), this,
            SLOT(onSettingsSelected(IQConvertSettings)));
}

// ---------------------------------------------------------------- the strip

void IQEditingFrame::setItems(const QStringList &paths, int index)
{
    // Listed paths compare as the file system does: letter case counts.
    const QList<IQImageFile *> listed = files;
    const bool wasEmpty = form->fileListWidget->count() == 0;
    for (const QString &path : paths) {
        const QString clean = QDir::cleanPath(path);
        const bool known = std::any_of(listed.cbegin(), listed.cend(), [&clean](const IQImageFile *file) {
            return file->absoluteFilePath() == clean;
        });
        if (!known)
            appendItem(path);
    }

    const int count = form->fileListWidget->count();
    if (!wasEmpty || count == 0)
        return;
    // The only load of the first file: without a current row the strip
    // would make row 0 current by itself when it takes the focus.
    form->fileListWidget->setCurrentRow(index >= 0 && index < count ? index : 0);
}

void IQEditingFrame::appendItem(const QString &path)
{
    auto *file = new IQImageFile(path);
    files.append(file);
    const QString name = file->fileName();
    auto *item = new QListWidgetItem;
    item->setData(Qt::SizeHintRole, stripItemSize);
    item->setData(Qt::DisplayRole, name);
    item->setData(Qt::ToolTipRole, name);
    item->setData(pathRole, file->absoluteFilePath());
    form->fileListWidget->addItem(item);

    const int row = form->fileListWidget->count() - 1;
    auto *job = new IQImageThumbThread(file->absoluteFilePath(), row, thumbTileSize);
    job->setAutoDelete(false);
    thumbJobs.append(job);
    // Emitted on a pool thread: delivered queued.
    connect(job, &IQFileThumbThread::readFinished, this, &IQEditingFrame::onThumbnailRead);
    thumbPool.start(job);
    item->setData(jobRole, QVariant::fromValue(job));
}

void IQEditingFrame::onThumbnailRead(QIcon tileIcon, int index, QSize originalSize)
{
    QListWidgetItem *item = form->fileListWidget->item(index);
    if (!item || index >= files.size())
        return;
    item->setData(Qt::DecorationRole, tileIcon);
    item->setData(Qt::DisplayRole, QString());
    item->setData(Qt::ToolTipRole, QStringLiteral("%1\r\n%2 x %3")
                                       .arg(files.at(index)->fileName())
                                       .arg(originalSize.width())
                                       .arg(originalSize.height()));
}

// Only once the pool has dropped the queued jobs and waited for the
// running ones.
void IQEditingFrame::deleteThumbJobs()
{
    qDeleteAll(thumbJobs);
    thumbJobs.clear();
}

// ---------------------------------------------------------------- loading

void IQEditingFrame::on_fileListWidget_currentRowChanged(int currentRow)
{
    this->currentRow = currentRow;
    loadFile();
}

IQImageFile *IQEditingFrame::currentFile() const
{
    return currentRow >= 0 && currentRow < files.size() ? files.at(currentRow) : nullptr;
}

bool IQEditingFrame::showsAnimation() const
{
    const IQImageFile *file = currentFile();
    return file && file->kind() == DocumentAnimated;
}

// The read runs in a worker while the waiting dialog's own event loop runs;
// the result and then the worker's end arrive queued, in that order, so the
// image is shown before the dialog closes.
void IQEditingFrame::loadFile()
{
    IQImageFile *file = currentFile();
    if (!file)
        return;
    if (QWidget *top = window())
        top->setWindowTitle(file->fileName());

    QWaitingDialog waiting(this);
    auto *reader = new IQImageReadThread(file, &settings, 0, previewOn);
    connect(reader, &IQImageReadThread::readStaticFinished, this, &IQEditingFrame::onStillRead);
    connect(reader, &IQImageReadThread::readAnimationFinished, this, &IQEditingFrame::onAnimationRead);
    connect(reader, &QThread::finished, reader, &QObject::deleteLater);
    connect(reader, &QThread::finished, &waiting, &QWidget::close);
    reader->start(QThread::InheritPriority);
    waiting.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    waiting.exec();
}

void IQEditingFrame::onStillRead(IQImageFile *file, QImage image, QImage convertedImage, bool update)
{
    Q_UNUSED(update)
    playing = false;
    disconnectAnimationSignals();
    viewer->setFrameFilter(nullptr, nullptr);

    if (image.isNull()) {
        showUnreadable();
        emit imageChanged(&this->image());
        return;
    }
    sourceImage = image;
    deliveredFrame = QImage();
    lastPreviewMs = monotonicMs();
    previewEngine->setSourceImage(image);
    showImage(convertedImage.isNull() ? image : convertedImage);
    setSizeLabel(this->image());
    updateFrameControls(file);
    setJobButtonsEnabled(true);
    emit imageChanged(&this->image());
}

// Nothing to show: no picture, no size, nothing to save or compose, no frame
// controls, until a readable file is shown.
void IQEditingFrame::showUnreadable()
{
    playing = false;
    closeImage();
    sourceImage = QImage();
    previewEngine->setSourceImage(QImage());
    setSizeLabel(QImage());
    updateFrameControls(nullptr);
    setJobButtonsEnabled(false);
}

void IQEditingFrame::onAnimationRead(IQImageFile *file, QMovieProxy *movie)
{
    // The viewer deletes a reader it refuses: ask for the size first.
    const QRect frameRect = movie && movie->isValid() ? movie->frameRect() : QRect();

    connectAnimationSignals();
    viewer->setFrameFilter(&IQEditingFrame::applyPreviewToFrame, this);
    const bool shown = showAnimation(movie);

    // A refused reader leaves the previous picture; a first frame that does
    // not decode leaves none. Either way there is no animation to control.
    if (!shown || image().isNull()) {
        disconnectAnimationSignals();
        viewer->setFrameFilter(nullptr, nullptr);
        showUnreadable();
        emit imageChanged(&image());
        return;
    }

    form->sizeLabel->setText(frameRect.isValid() ? QStringLiteral("%1 x %2 %3")
                                                       .arg(frameRect.width())
                                                       .arg(frameRect.height())
                                                       .arg(tr("IDS_PIX"))
                                                 : QString());
    updateFrameControls(file);
    form->exportButton->setEnabled(true);
    emit imageChanged(&image());
}

void IQEditingFrame::connectAnimationSignals()
{
    connect(viewer, SIGNAL(durationChanged(int,int)), this, SLOT(durationChanged(int,int)),
            Qt::UniqueConnection);
    connect(viewer, SIGNAL(frameChanged(int,QImage)), this, SLOT(frameChanged(int,QImage)),
            Qt::UniqueConnection);
    connect(viewer, SIGNAL(animationPaused(bool)), this, SLOT(animationPaused(bool)), Qt::UniqueConnection);
}

void IQEditingFrame::disconnectAnimationSignals()
{
    disconnect(viewer, SIGNAL(durationChanged(int,int)), this, SLOT(durationChanged(int,int)));
    disconnect(viewer, SIGNAL(frameChanged(int,QImage)), this, SLOT(frameChanged(int,QImage)));
    disconnect(viewer, SIGNAL(animationPaused(bool)), this, SLOT(animationPaused(bool)));
}

void IQEditingFrame::updateFrameControls(IQImageFile *file)
{
    form->pageFrame->hide();
    if (file && file->kind() == DocumentAnimated) {
        form->pageFrame->show();
        connect(form->seekBar, &VideoSlider::sliderMovedX, viewer, &ImageViewerWidget::seek,
                Qt::UniqueConnection);
        connect(form->prevFrameButton, &QPushButton::clicked, viewer, &ImageViewerWidget::frameStepBack,
                Qt::UniqueConnection);
        connect(form->nextFrameButton, &QPushButton::clicked, viewer, &ImageViewerWidget::frameStep,
                Qt::UniqueConnection);
        connect(form->pauseButton, &QPushButton::clicked, viewer, &ImageViewerWidget::pauseResumePlayback,
                Qt::UniqueConnection);
        form->iconButton->setEnabled(false);
        return;
    }
    if (viewer) {
        disconnect(form->seekBar, &VideoSlider::sliderMovedX, viewer, &ImageViewerWidget::seek);
        disconnect(form->prevFrameButton, &QPushButton::clicked, viewer, &ImageViewerWidget::frameStepBack);
        disconnect(form->nextFrameButton, &QPushButton::clicked, viewer, &ImageViewerWidget::frameStep);
        disconnect(form->pauseButton, &QPushButton::clicked, viewer, &ImageViewerWidget::pauseResumePlayback);
    }
    form->iconButton->setEnabled(true);
}

void IQEditingFrame::setJobButtonsEnabled(bool enabled)
{
    form->iconButton->setEnabled(enabled);
    form->exportButton->setEnabled(enabled);
}

void IQEditingFrame::setSizeLabel(const QImage &image)
{
    form->sizeLabel->setText(image.isNull() ? QString()
                                            : QStringLiteral("%1 x %2 %3")
                                                  .arg(image.width())
                                                  .arg(image.height())
                                                  .arg(tr("IDS_PIX")));
}

// ---------------------------------------------------------------- animation

void IQEditingFrame::animationPaused(bool paused)
{
    form->pauseButton->setIcon(QIcon(paused ? QStringLiteral(":/kv/icon/play24.png")
                                            : QStringLiteral(":/kv/icon/pause24.png")));
    playing = !paused;
}

void IQEditingFrame::frameChanged(int frame, QImage image)
{
    sourceImage = image;
    shownImage = image;
    form->positionLabel->setText(QString::number(frame + 1));
    // Only follows the frame: sliderMovedX would seek, and seeking pauses.
    const QSignalBlocker quiet(form->seekBar);
    form->seekBar->setValue(frame);
    setSizeLabel(image);
}

void IQEditingFrame::durationChanged(int duration, int frames)
{
    form->seekBar->setRange(0, frames - 1);
    form->durationLabel->setText(QString::number(frames));
    form->positionLabel->clear();
    if (IQImageFile *file = currentFile()) {
        file->frameDelay = duration;
        file->frameCount = frames;
    }
}

// ---------------------------------------------------------------- Back

void IQEditingFrame::on_backButton_clicked()
{
    resetItems();
    emit editFinished();
}

void IQEditingFrame::resetItems()
{
    closeImage();
    updateFrameControls(nullptr);

    QListWidget *strip = form->fileListWidget;
    disconnect(strip, SIGNAL(currentRowChanged(int)), this, SLOT(on_fileListWidget_currentRowChanged(int)));
    thumbPool.clear();
    thumbPool.waitForDone(-1);
    // The jobs that ran have queued their results by now; they land on the
    // rows they were read for, never on the next list's.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    strip->clear();
    connect(strip, SIGNAL(currentRowChanged(int)), this, SLOT(on_fileListWidget_currentRowChanged(int)));
    deleteThumbJobs();

    qDeleteAll(files);
    files.clear();
    deliveredFrame = QImage();
    playing = false;
}

// ---------------------------------------------------------------- live preview

void IQEditingFrame::onSettingsChanged(ConvertModule::ModuleType module)
{
    if (!currentFile() || module == ConvertModule::Rename)
        return;
    const qint64 now = monotonicMs();
    if (now - lastPreviewMs <= throttleMs && throttled(module))
        return;
    // The frame filter shows the change on the next frame.
    if (showsAnimation() && playing)
        return;

    lastPreviewMs = now;
    const QImage preview = previewEngine->render(stageFor(module));
    if (showsAnimation())
        showOnPausedAnimation(preview);
    else
        showPreview(preview);
}

void IQEditingFrame::onSettingsSelected(IQConvertSettings settings)
{
    this->settings = settings;
    optionPanel->setSettings(&this->settings);
    if (!currentFile())
        return;
    if (!showsAnimation()) {
        showPreview(previewEngine->render(StageEverything));
        return;
    }
    // A playing animation shows the preset from its next frame on; a paused
    // one keeps its place and stays open.
    if (!playing)
        showOnPausedAnimation(previewEngine->render(StageEverything));
}

void IQEditingFrame::showOnPausedAnimation(const QImage &image)
{
    const QSize shownSize = viewer->currentImage().size();
    resetImage(image);
    if (image.size() != shownSize)
        setSizeLabel(image);
}

void IQEditingFrame::showPreview(const QImage &image)
{
    if (image.size() == this->image().size()) {
        updateImage(image);
        return;
    }
    showImage(image);
    setSizeLabel(image);
}

void IQEditingFrame::showSource()
{
    showPreview(sourceImage);
}

void IQEditingFrame::renderFullPreview()
{
    if (!showsAnimation())
        showPreview(previewEngine->render(StageEverything));
}

// Every frame of an animation passes here before the viewer shows it. The
// engine keeps each frame as read, so that an option change on a paused
// animation renders from the frame on screen.
void IQEditingFrame::applyPreviewToFrame(QPixmap *frame, void *context)
{
    auto *page = static_cast<IQEditingFrame *>(context);
    page->deliveredFrame = frame->toImage();
    page->previewEngine->setSourceImage(page->deliveredFrame);
    if (page->previewOn)
        *frame = QPixmap::fromImage(page->previewEngine->render(StageEverything));
}

void IQEditingFrame::on_baButn_pressed()
{
    previewOn = false;
    form->baButn->installEventFilter(this);
    form->baButn->setIcon(QIcon(QStringLiteral(":/kv/icon/icon_viewN.png")));
    if (currentFile() && !showsAnimation())
        showPreview(sourceImage);
}

void IQEditingFrame::on_baButn_released()
{
    previewOn = true;
    if (currentFile())
        renderFullPreview();
}

// The release may happen anywhere: the button keeps the mouse while it is
// held, but it only reports a release over itself.
bool IQEditingFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != form->baButn || event->type() != QEvent::MouseButtonRelease)
        return IQImageFrame::eventFilter(watched, event);
    previewOn = true;
    if (currentFile())
        renderFullPreview();
    form->baButn->removeEventFilter(this);
    form->baButn->setDown(false);
    form->baButn->setIcon(QIcon(QStringLiteral(":/kv/icon/icon_view.png")));
    return true;
}

// ---------------------------------------------------------------- long jobs

void IQEditingFrame::pausePlayback()
{
    if (!playing)
        return;
    viewer->pauseResumePlayback();
    playing = false;
}

void IQEditingFrame::on_exportButton_clicked()
{
    exportCurrentImage();
}

void IQEditingFrame::exportCurrentImage()
{
    IQImageFile *file = currentFile();
    if (!file || image().isNull())
        return;
    pausePlayback();

    IQSettings *store = IQSettings::instance();
    ExportOptions options;
    options.applySettings = true;
    options.jpegQuality = store->jpegQuality();
    options.webpQuality = store->webpQuality();
    options.gifQuality = store->gifQuality();
    options.tiffCompression = store->tiffCompression();
    options.name = file->baseName();
    options.frameDurationMs = file->frameDelay;
    options.outputDir = store->lastSaveDir();
    if (options.outputDir.isEmpty())
        options.outputDir = file->absolutePath();
    {
        IQExportDialog dialog(file, &options, this);
        if (dialog.exec() == 0)
            return;
        dialog.options(&options);
    }
    store->setJpegQuality(options.jpegQuality);
    store->setWebpQuality(options.webpQuality);
    store->setGifQuality(options.gifQuality);
    store->setTiffCompression(options.tiffCompression);

    // A still image is on screen as a copy stretched for display: the worker
    // reads the document itself. An animation's frame is handed as its
    // reader delivered it, for the worker converts it when asked to.
    const QImage frame = showsAnimation() ? deliveredFrame : QImage();
    // A still image has no frame count: its bar just shows that work goes on.
    JobProgressDialog progress(tr("Save As"), QString(), 0, file->frameCount, this);
    auto *worker = new IQExportThread(file, &settings, frame, options);
    connect(worker, &IQExportThread::saveFinished, this,
            [this](IQImageFile *, const QString &, bool successed) {
                if (successed)
                    return;
                QTimer::singleShot(failureNoticeDelayMs, this, [this] {
                    QMessageBox::warning(this, QGuiApplication::applicationDisplayName(),
                                         tr("Failed to export file."), QMessageBox::Ok);
                });
            });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &QThread::finished, &progress, &JobProgressDialog::finish);
    connect(worker, &IQExportThread::saving, &progress, qOverload<int>(&JobProgressDialog::showProgress));
    worker->start(QThread::InheritPriority);
    progress.exec();
}

void IQEditingFrame::on_batchButn_clicked()
{
    pausePlayback();
    QStringList paths;
    for (const IQImageFile *file : std::as_const(files))
        paths << file->absoluteFilePath();
    batchConvert(paths);
}

void IQEditingFrame::batchConvert(const QStringList &paths)
{
    BatchOutputOptions *options = BatchOutputOptions::instance();
    {
        IQBatchDialog dialog(&settings, options);
        dialog.setFiles(paths);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }

    // Cancel only asks the worker to stop: the dialog stays, and keeps the
    // page blocked, until the worker has finished its current file. The
    // dialog belongs to this call: the worker's end can arrive inside the
    // event loop of its setValue(), and exec() only returns after that.
    JobProgressDialog progress(tr("Convert"), tr("Cancel"), 0, int(paths.size()), this);
    auto *worker = new IQConvertThread(paths, &settings, options, new IQConvertEngine(&settings));
    connect(&progress, &QProgressDialog::canceled, worker, &IQConvertThread::stop);
    connect(worker, &QThread::finished, &progress, &JobProgressDialog::finish);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &IQConvertThread::converting, &progress,
            qOverload<int, const QString &>(&JobProgressDialog::showProgress));
    // Every report arrives before the worker's finished ends the dialog's
    // loop; shared, so that the list outlives this call whatever comes late.
    const auto notConverted = std::make_shared<QStringList>();
    connect(worker, &IQConvertThread::convertFailed, this,
            [notConverted](int, const QString &file) { *notConverted << file; });
    worker->start(QThread::InheritPriority);
    progress.exec();
    if (!notConverted->isEmpty())
        reportNotConverted(*notConverted);
}

void IQEditingFrame::reportNotConverted(const QStringList &failed)
{
    // The label ends with the language's colon; a full-width one needs no
    // blank after it.
    const QString label = tr("IDS_BATCH_NOT_CONVERTED");
    const QString gap = label.endsWith(QChar(0xFF1A)) ? QString() : QStringLiteral(" ");
    QStringList lines{label + gap + QLocale().toString(failed.size()), QString()};
    for (const QString &path : failed.mid(0, listedFailures))
        lines << QFileInfo(path).fileName();
    if (failed.size() > listedFailures)
        lines << QStringLiteral("\u2026");
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), lines.join(QLatin1Char('\n')),
                    QMessageBox::Ok, this);
    // File names are shown as they are, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void IQEditingFrame::composeIcon(int kind)
{
    const IQImageFile *file = currentFile();
    if (!file || image().isNull())
        return;
    // The held image is a copy stretched for the screen: an icon is made
    // of the document's own pixels.
    const QImage icon = convertedDocumentImage(file);
    if (icon.isNull())
        return;
    if (icon.width() != icon.height()) {
        QMessageBox::warning(this, QGuiApplication::applicationDisplayName(),
                             tr("The width and height of the image are not equal, please resize it and try again."),
                             QMessageBox::Ok);
        return;
    }
    if (kind == IconIco)
        composeIcoIcon(icon, this);
    else
        composeIcnsIcon(icon, this);
}

// Read and converted on a thread of its own while the waiting dialog runs,
// as every load of the page is; the settings record cannot change meanwhile.
QImage IQEditingFrame::convertedDocumentImage(const IQImageFile *file)
{
    QImage converted;
    const QString path = file->absoluteFilePath();
    IQConvertSettings *record = &settings;
    std::unique_ptr<QThread> reader(QThread::create([&converted, path, record] {
        applyImageAllocationLimit();
        RegularFile file(path);
        QImageReader imageReader(&file);
        imageReader.setAutoTransform(true);
        const QImage image = readImage(imageReader);
        if (!image.isNull())
            converted = IQConvertEngine(record).process(image);
    }));
    QWaitingDialog waiting(this);
    connect(reader.get(), &QThread::finished, &waiting, &QWidget::close);
    reader->start(QThread::InheritPriority);
    waiting.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    waiting.exec();
    reader->wait();
    return converted;
}

namespace {

void runIconComposer(const QImage &image, int kind, QWidget *parent)
{
    IQIconComposerDialog dialog(image, kind, parent);
    dialog.exec();
}

} // namespace

void composeIcoIcon(const QImage &image, QWidget *parent)
{
    runIconComposer(image, IconIco, parent);
}

void composeIcnsIcon(const QImage &image, QWidget *parent)
{
    runIconComposer(image, IconIcns, parent);
}
