#include "iqbatchdialog.h"
#include "ui_iqbatchdialog.h"

#include "batchoutputoptions.h"
#include "filedialogs.h"
#include "iqconvertengine.h"
#include "iqconvertsettings.h"
#include "iqconvertthread.h"
#include "iqdocumentinfo.h"
#include "iqsettings.h"
#include "outputfolder.h"
#include "outputnaming.h"
#include "pathfield.h"
#include "previewtable.h"

#include <QFileInfo>
#include <QStandardItemModel>

namespace {

const QString kArrow = QStringLiteral(" -> ");

QString sizeText(const QSize &size)
{
    return QString::number(size.width()) + QStringLiteral(" x ") + QString::number(size.height());
}

// The size column: the stored size, then what the conversion makes of the
// picture the worker reads, which is already turned upright by its Exif
// orientation.
QString sizeColumnText(const IQDocumentInfo &info, const IQConvertSettings &settings)
{
    const QSize stored = info.pixelSize();
    QSize upright = stored;
    if (info.orientation().testFlag(QImageIOHandler::TransformationRotate90))
        upright.transpose();
    const QSize output = IQConvertEngine::outputSize(upright.width(), upright.height(), settings);
    return sizeText(stored) + kArrow + sizeText(output);
}

} // namespace

IQBatchDialog::IQBatchDialog(const IQConvertSettings *settings, BatchOutputOptions *options, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::IQBatchDialog)
    , settings(settings)
    , options(options)
{
    // The form connects the on_ slots at its end: every change below runs
    // its handler, as a user's change would.
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(tr("Batch Convert"));

    ui->outputLabel->setText(tr("IDS_OUTPUT"));
    ui->selectButton->setText(tr("IDS_SELECT"));
    ui->formatLabel->setText(tr("IDS_FORMAT"));
    ui->cancelButton->setText(tr("IDS_CANCEL"));
    ui->convertButton->setText(tr("IDS_CONVERT"));
    ui->overwriteCheck->setText(tr("IDS_OVERWRITE"));
    ui->overwriteCheck->setChecked(options->overwrite);

    // Every opening starts at JPEG. Set before the slider moves, so that the
    // slider handler writes the JPEG quality back where it came from rather
    // than into the quality of the format chosen last time.
    options->format = OutputJpeg;
    ui->qualityDescLabel->setText(tr("IDS_QUALITY"));
    showQuality(options->jpegQuality);

    ui->compressionChck->setChecked(options->tiffCompression != 0);

    ui->durationLabel->setText(tr("IDS_DURATION"));
    ui->durationSpinBox->setRange(50, 1000);
    ui->durationSpinBox->setValue(100);
    // The spin box may show 100 already, and then nothing was reported.
    options->frameDurationMs = ui->durationSpinBox->value();
    ui->durationFrame->hide();

    ui->formatComboBox->addItems({QStringLiteral("JPEG"), QStringLiteral("PNG"), QStringLiteral("BMP"),
                                  QStringLiteral("TIF"), QStringLiteral("GIF"), QStringLiteral("WEBP")});

    // The folder Convert checks and the worker writes to, not the stored
    // one: the two differ when the stored folder has gone since.
    showOutputDir();
    setupTable();
}

IQBatchDialog::~IQBatchDialog()
{
    delete ui;
}

void IQBatchDialog::setupTable()
{
    model = setupPreviewTable(ui->tableView, {tr("File"), tr("Image Type"), tr("Image Size")}, {240, 120, 180});
}

void IQBatchDialog::setFiles(const QStringList &files)
{
    this->files = files;
    model->removeRows(0, model->rowCount());
    for (int row = 0; row < files.size(); ++row) {
        const QString &path = files.at(row);
        const IQDocumentInfo info(path);
        model->appendRow({new QStandardItem(nameText(path, row)), new QStandardItem(typeText(path)),
                          new QStandardItem(sizeColumnText(info, *settings))});
    }
}

QString IQBatchDialog::nameText(const QString &path, int row) const
{
    // The worker's own naming, with overwrite on so that no "_1" for an
    // existing file is looked for: those depend on the disk at conversion
    // time. Unreadable sources make the worker's numbers run behind the rows.
    bool keepBase = true;
    const QString base = IQConvertThread::outputBaseName(path, *settings, &keepBase);
    BatchOutputOptions preview = *options;
    preview.overwrite = true;
    const QString target = IQConvertThread::outputPath(base, outputFormatExtension(options->format), keepBase,
                                                       row + settings->renameStartNumber, *settings, preview);
    return QFileInfo(path).fileName() + kArrow + QFileInfo(target).fileName();
}

QString IQBatchDialog::typeText(const QString &path) const
{
    return QFileInfo(path).suffix().toUpper() + kArrow + outputFormatExtension(options->format).toUpper();
}

void IQBatchDialog::refreshRows()
{
    // The format handler runs once while the form is still being set up,
    // before the table exists.
    if (!model)
        return;
    for (int row = 0; row < model->rowCount() && row < files.size(); ++row) {
        model->item(row, 0)->setText(nameText(files.at(row), row));
        model->item(row, 1)->setText(typeText(files.at(row)));
    }
}

void IQBatchDialog::showQuality(int quality)
{
    ui->qualitySlider->setValue(quality);
    // A stored quality outside the slider's range shows clamped and reports
    // nothing; the record takes what is shown, or the worker would use a
    // quality nobody saw.
    on_qualitySlider_valueChanged(ui->qualitySlider->value());
}

void IQBatchDialog::showOutputDir()
{
    showPath(ui->outputEdit, options->outputDir);
}

void IQBatchDialog::on_convertButton_clicked()
{
    if (!confirmOutputFolder(this, options->outputDir, tr("IDS_DIRECTORY_NOT_EXIST"),
                             tr("IDS_DIRECTORY_NOT_WRITEABLE")))
        return;
    IQSettings *store = IQSettings::instance();
    store->setJpegQuality(options->jpegQuality);
    store->setWebpQuality(options->webpQuality);
    store->setGifQuality(options->gifQuality);
    store->setTiffCompression(options->tiffCompression);
    accept();
}

void IQBatchDialog::on_cancelButton_clicked()
{
    reject();
}

void IQBatchDialog::on_overwriteCheck_stateChanged(int state)
{
    options->overwrite = state == Qt::Checked;
    // Written for the record only: every run starts with overwrite off.
    IQSettings::instance()->setOverwrite(options->overwrite ? 1 : 0);
}

void IQBatchDialog::on_selectButton_clicked()
{
    QString folder;
    if (selectFolderDialog(this, folder, IQSettings::instance()->lastBatchDir()) != QDialog::Accepted)
        return;
    options->outputDir = folder;
    showOutputDir();
    IQSettings::instance()->setLastBatchDir(folder);
}

void IQBatchDialog::on_formatComboBox_currentIndexChanged(int index)
{
    if (index == -1)
        return;
    options->format = index;
    const bool hasOptions = index != OutputPng && index != OutputBmp;
    const bool hasQuality = index == OutputJpeg || index == OutputGif || index == OutputWebp;
    const bool animates = index == OutputGif || index == OutputWebp;
    ui->formatOptionFrame->setVisible(hasOptions);
    ui->qualityFrame->setVisible(hasQuality);
    ui->durationFrame->setVisible(animates);
    ui->tiffFrame->setVisible(index == OutputTiff);
    if (index == OutputJpeg)
        showQuality(options->jpegQuality);
    else if (index == OutputGif)
        showQuality(options->gifQuality);
    else if (index == OutputWebp)
        showQuality(options->webpQuality);
    refreshRows();
}

void IQBatchDialog::on_qualitySlider_valueChanged(int value)
{
    if (options->format == OutputJpeg)
        options->jpegQuality = value;
    else if (options->format == OutputGif)
        options->gifQuality = value;
    else if (options->format == OutputWebp)
        options->webpQuality = value;
    ui->qualityLabel->setText(QString::number(value));
}

void IQBatchDialog::on_durationSpinBox_valueChanged(int value)
{
    options->frameDurationMs = value;
}

void IQBatchDialog::on_compressionChck_stateChanged(int state)
{
    options->tiffCompression = state == Qt::Checked ? 1 : 0;
}
