#include "fileinfoframe.h"
#include "ui_fileinfoframe.h"

#include "imageallocationlimit.h"
#include "imageviewerwidget.h"
#include "iqdocumentinfo.h"
#include "qhistogramwidget.h"
#include "qstdmovie.h"
#include "qtoolboxwidget.h"
#include "refusedimage.h"
#include "regularfile.h"
#include "scaledimageread.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

const QSize previewSize(260, 160);
const QSize histogramSize(256, 100);
const QString noValue = QStringLiteral("---");

// The property rows, top to bottom.
enum Row {
    RowFileName,
    RowDocumentType,
    RowFileSize,
    RowCreated,
    RowModified,
    RowImageSize,
    RowMaker, // the camera rows follow to the end
    RowCount = 13,
};

// The camera summary's labels for the rows from RowMaker on.
const char *const cameraLabels[] = {"Make", "Model", "ExposureTime", "F Number", "ISO Speed ratings", "Flash",
                                    "Focal Length"};
static_assert(RowMaker + int(std::size(cameraLabels)) == RowCount);

QString entryText(const QMap<QString, QString> &summary, const QString &label)
{
    for (auto it = summary.cbegin(); it != summary.cend(); ++it) {
        if (it.key().compare(label, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return noValue;
}

// The ascent of the first line of the label's text as it is drawn. A text
// with characters the label's font lacks takes them from another font, whose
// ascent may be larger: a Japanese title's line is taller than that of the
// Latin value beside it, and its baseline lies lower.
int lineAscent(const QLabel *label)
{
    QTextLayout layout(label->text(), label->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.isValid() ? qRound(line.ascent()) : label->fontMetrics().ascent();
}

// Title and value of a row, both aligned to their tops, stand on one
// baseline: the one with the smaller ascent moves down by the difference.
void alignBaselines(QLabel *title, QLabel *value)
{
    const int titleAscent = lineAscent(title);
    const int valueAscent = lineAscent(value);
    title->setContentsMargins(0, std::max(0, valueAscent - titleAscent), 0, 0);
    value->setContentsMargins(0, std::max(0, titleAscent - valueAscent), 0, 0);
}

} // namespace

FileInfoFrame::FileInfoFrame(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::FileInfoFrame)
{
    ui->setupUi(this);
    buildSections();
}

FileInfoFrame::~FileInfoFrame()
{
    delete ui;
}

void FileInfoFrame::buildSections()
{
    ui->line->setStyleSheet(QStringLiteral("background-color: black;"));

    // Each section and its content are made where they stay: a tree moved
    // into a styled parent is styled all over again.
    const auto newSection = [this] {
        auto *section = new QToolBoxWidget(ui->scrollLayout->parentWidget(), 1);
        section->setSwitchVisible(false);
        return section;
    };
    const auto addSection = [this](QToolBoxWidget *section, const QString &title, QWidget *content) {
        section->setContent(title, content, true);
        ui->scrollLayout->addWidget(section);
    };

    QToolBoxWidget *previewSection = newSection();
    auto *previewContent = new QWidget(previewSection->contentArea());
    auto *previewLayout = new QVBoxLayout(previewContent);
    previewViewer = new ImageViewerWidget(previewContent);
    previewViewer->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    previewViewer->setFixedSize(previewSize);
    previewViewer->disableInteraction();
    previewLayout->addWidget(previewViewer);
    addSection(previewSection, tr("Preview"), previewContent);

    QToolBoxWidget *histogramSection = newSection();
    auto *histogramContent = new QWidget(histogramSection->contentArea());
    auto *histogramLayout = new QVBoxLayout(histogramContent);
    histogram = new QHistogramWidget(histogramContent);
    histogram->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    histogram->setFixedSize(histogramSize);
    histogramLayout->addWidget(histogram);
    addSection(histogramSection, tr("Histogram"), histogramContent);

    QToolBoxWidget *propertiesSection = newSection();
    auto *propertiesContent = new QWidget(propertiesSection->contentArea());
    auto *grid = new QGridLayout(propertiesContent);
    buildPropertyRows(grid);
    addSection(propertiesSection, tr("Properties"), propertiesContent);
}

void FileInfoFrame::buildPropertyRows(QGridLayout *grid)
{
    // Translated once per process: a language change takes a restart anyway.
    static const QStringList titles = {
        tr("File name"),    tr("Document Type"), tr("File size"),    tr("File creation"), tr("File modification"),
        tr("Image size"),   tr("Maker"),         tr("Model"),        tr("Exposure Time"), tr("F Number"),
        tr("ISO"),          tr("Flash"),         tr("Focal Length"),
    };
    Q_ASSERT(titles.size() == RowCount);

    QWidget *rows = grid->parentWidget();
    // Some room at the ends of the rows, no more: the values need the width.
    const QMargins margins = grid->contentsMargins();
    grid->setContentsMargins(6, margins.top(), 6, margins.bottom());
    // The titles are as wide as the widest of them, at most half the panel,
    // and the values take the rest: in several languages a title and a date
    // do not both fit half of the panel.
    int titleWidth = 0;
    for (const QString &title : titles)
        titleWidth = std::max(titleWidth, rows->fontMetrics().horizontalAdvance(title));
    titleWidth = std::min(titleWidth, width() / 2 - 18);

    titleLabels.clear();
    valueLabels.clear();
    for (int row = 0; row < RowCount; ++row) {
        auto *rowLayout = new QHBoxLayout;
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(12);
        auto *title = new QLabel(titles.at(row), rows);
        title->setAlignment(Qt::AlignRight | Qt::AlignTop | Qt::AlignAbsolute);
        title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
        title->setFixedWidth(titleWidth);
        rowLayout->addWidget(title);
        auto *value = new QLabel(noValue, rows);
        value->setAlignment(Qt::AlignLeft | Qt::AlignTop | Qt::AlignAbsolute);
        // Never wider than what is left: a long value must not widen the panel.
        value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
        rowLayout->addWidget(value);
        grid->addLayout(rowLayout, row, 0);
        titleLabels.append(title);
        valueLabels.append(value);
        alignBaselines(title, value);
    }
}

void FileInfoFrame::setFile(const QString &path)
{
    currentPath = path;
    IQDocumentInfo document(path);
    if (document.kind() == DocumentAnimated)
        showAnimation(document);
    else
        showStill();
    fillProperties(&document);
}

void FileInfoFrame::clear()
{
    currentPath.clear();
    closePreview();
    fillProperties(nullptr);
}

void FileInfoFrame::frameChanged(int frame, QImage image)
{
    Q_UNUSED(frame);
    histogram->setImage(image);
}

void FileInfoFrame::showAnimation(const IQDocumentInfo &document)
{
    auto *movie = new QStdMovie;
    movie->open(document.absoluteFilePath(), document.format().toLatin1());
    // Once only: every animation shown in a row would otherwise add a
    // connection, and each frame's histogram would be counted that often.
    connect(previewViewer, SIGNAL(frameChanged(int,QImage)), this, SLOT(frameChanged(int,QImage)),
            Qt::UniqueConnection);
    // The first frame arrives, and its histogram is drawn, inside this call.
    // A movie the preview refuses is deleted there, and the panel then looks
    // as for an unreadable still.
    if (!previewViewer->showAnimation(movie))
        closePreview();
}

void FileInfoFrame::showStill()
{
    closePreview();
    const QImage image = readPreviewImage();
    if (image.isNull())
        return;
    setPreview(image);
    histogram->setImage(image);
}

void FileInfoFrame::closePreview()
{
    previewViewer->stopPlayback();
    previewViewer->closeImage();
    disconnect(previewViewer, SIGNAL(frameChanged(int,QImage)), this, SLOT(frameChanged(int,QImage)));
    histogram->setImage(QImage());
}

QImage FileInfoFrame::readPreviewImage() const
{
    // A finite limit, never none: the limit is process-wide, and a small file
    // declaring a huge size would otherwise be decoded whole here (TIFF and
    // BMP cannot decode scaled) and in every worker reading at the same time.
    applyImageAllocationLimit();
    RegularFile file(currentPath);
    QImageReader reader(unlessRefused(file));
    reader.setAutoTransform(true);
    // Large pictures are decoded at about the preview's device size. One
    // larger in a single direction only is read whole: scaled into the box,
    // a panorama would lose most of its height.
    const qreal ratio = devicePixelRatioF();
    const QSize box(int(ratio * previewSize.width()), int(ratio * previewSize.height()));
    const QSize size = reader.size();
    if (size.width() > box.width() && size.height() > box.height())
        return readScaledImage(reader, size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return readImage(reader);
}

void FileInfoFrame::setPreview(const QImage &image)
{
    previewViewer->showImage(new QPixmap(QPixmap::fromImage(image)));
    // Smaller pictures stay at their own size.
    previewViewer->setExpandImage(false);
}

void FileInfoFrame::setValue(int row, const QString &text)
{
    valueLabels.at(row)->setText(text);
    alignBaselines(titleLabels.at(row), valueLabels.at(row));
}

void FileInfoFrame::fillProperties(IQDocumentInfo *document)
{
    if (!document) {
        for (int row = 0; row < RowCount; ++row)
            setValue(row, noValue);
        return;
    }
    const QLocale panelLocale = locale();
    // No birth time kept, or the file gone since it was listed.
    const auto timeText = [&panelLocale](const QDateTime &time) {
        return time.isValid() ? panelLocale.toString(time, QLocale::ShortFormat) : noValue;
    };

    setValue(RowFileName, document->fileName());
    QString type = document->format().toUpper() + QStringLiteral("  ");
    if (document->kind() == DocumentAnimated)
        type += QLatin1Char('(') + tr("Animation") + QLatin1Char(')');
    setValue(RowDocumentType, type);
    setValue(RowFileSize, panelLocale.formattedDataSize(document->size(), 2, QLocale::DataSizeIecFormat));
    setValue(RowCreated, timeText(document->fileTime(QFileDevice::FileBirthTime)));
    setValue(RowModified, timeText(document->fileTime(QFileDevice::FileModificationTime)));
    const QSize pixels = document->pixelSize();
    setValue(RowImageSize, QStringLiteral("%1 x %2 Pix").arg(pixels.width()).arg(pixels.height()));

    const QMap<QString, QString> summary = document->metadata();
    for (int i = 0; i < int(std::size(cameraLabels)); ++i)
        setValue(RowMaker + i, entryText(summary, QLatin1String(cameraLabels[i])));
}
