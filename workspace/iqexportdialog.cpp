#include "iqexportdialog.h"
#include "ui_iqexportdialog.h"

#include "filedialogs.h"
#include "filenamevalidator.h"
#include "iqimagefile.h"
#include "iqsettings.h"
#include "outputfolder.h"
#include "outputnaming.h"
#include "pathfield.h"
#include "regularfile.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QMessageBox>

#include <algorithm>

namespace {

const QStringList &allFormats()
{
    static const QStringList formats = {QStringLiteral("JPEG"), QStringLiteral("PNG"), QStringLiteral("BMP"),
                                        QStringLiteral("TIF"),  QStringLiteral("GIF"), QStringLiteral("WEBP")};
    return formats;
}

const QStringList &animationFormats()
{
    static const QStringList formats = {QStringLiteral("GIF"), QStringLiteral("WEBP")};
    return formats;
}

} // namespace

IQExportDialog::IQExportDialog(IQImageFile *file, const ExportOptions *initial, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::IQExportDialog)
    , file(file)
{
    exportOptions.applySettings = true;
    // The form connects the on_ slots at its end: every change below runs
    // its handler, as a user's change would.
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(tr("Save As"));

    if (initial)
        exportOptions = *initial;

    ui->optionLabel->setText(tr("IDS_OPTION"));
    ui->selectButton->setText(tr("IDS_SELECT"));
    ui->optionComboBox->addItems(
        {tr("IDS_EXPORT_CURRENT_FRAME"), tr("IDS_EXPORT_ALL_FRAME"), tr("IDS_EXPORT_AS_ANIMATION")});
    if (file && file->kind() == DocumentStill) {
        ui->optionLabel->hide();
        ui->optionComboBox->hide();
    }

    ui->formatLabel->setText(tr("IDS_FORMAT"));
    ui->cancelButton->setText(tr("IDS_CANCEL"));
    ui->convertButton->setText(tr("IDS_EXPORT"));
    ui->qualityDescLabel->setText(tr("IDS_QUALITY"));
    showQuality(exportOptions.jpegQuality);

    ui->durationLabel->setText(tr("IDS_DURATION"));
    ui->durationSpinBox->setRange(50, 1000);
    ui->durationSpinBox->setValue(exportOptions.frameDurationMs);
    // Out of range, the spin box shows the value clamped, and may report
    // nothing: hand back what is shown.
    exportOptions.frameDurationMs = ui->durationSpinBox->value();
    ui->durationFrame->hide();

    ui->nameLabel->setText(tr("IDS_NAME"));
    ui->nameEdit->setText(exportOptions.name);
    ui->nameEdit->setValidator(createFileNameValidator(this));

    ui->outputLabel->setText(tr("IDS_OUTPUT"));
    showPath(ui->outputEdit, exportOptions.outputDir);

    ui->applyCheckBox->setText(tr("IDS_APPLY_SETTINGS"));
    ui->applyCheckBox->setChecked(exportOptions.applySettings);
    ui->compressionChck->setChecked(exportOptions.tiffCompression != 0);

    on_optionComboBox_currentIndexChanged(0);
    // Set outright: an empty name sets no text, so the name handler may not
    // have run at all.
    ui->convertButton->setEnabled(!exportOptions.name.isEmpty());
}

IQExportDialog::~IQExportDialog()
{
    delete ui;
}

void IQExportDialog::options(ExportOptions *out) const
{
    *out = exportOptions;
}

void IQExportDialog::showQuality(int quality)
{
    ui->qualitySlider->setValue(quality);
    // Out of range, the slider shows the quality clamped and may report
    // nothing: the working copy takes what is shown.
    on_qualitySlider_valueChanged(ui->qualitySlider->value());
}

void IQExportDialog::on_optionComboBox_currentIndexChanged(int index)
{
    exportOptions.exportOption = index;
    QStringList formats;
    if (index == ExportCurrentFrame || index == ExportEveryFrame)
        formats = allFormats();
    else if (index == ExportAnimation)
        formats = animationFormats();
    else
        return;
    {
        const QSignalBlocker blocker(ui->formatComboBox);
        ui->formatComboBox->clear();
        ui->formatComboBox->addItems(formats);
    }
    ui->formatComboBox->setCurrentIndex(0);
    on_formatComboBox_currentIndexChanged(0);
}

void IQExportDialog::on_formatComboBox_currentIndexChanged(int index)
{
    if (index == -1)
        return;
    const int format = exportOptions.exportOption == ExportAnimation ? index + OutputGif : index;
    exportOptions.format = format;
    const bool hasQuality = format == OutputJpeg || format == OutputGif || format == OutputWebp;
    const bool animates = format == OutputGif || format == OutputWebp;
    ui->formatOptionFrame->setVisible(format != OutputPng && format != OutputBmp);
    ui->qualityFrame->setVisible(hasQuality);
    ui->durationFrame->setVisible(animates && exportOptions.exportOption == ExportAnimation && file
                                  && file->kind() == DocumentAnimated);
    ui->compressFrame->setVisible(format == OutputTiff);
    if (format == OutputJpeg)
        showQuality(exportOptions.jpegQuality);
    else if (format == OutputGif)
        showQuality(exportOptions.gifQuality);
    else if (format == OutputWebp)
        showQuality(exportOptions.webpQuality);
}

void IQExportDialog::on_qualitySlider_valueChanged(int value)
{
    if (exportOptions.format == OutputJpeg)
        exportOptions.jpegQuality = value;
    else if (exportOptions.format == OutputGif)
        exportOptions.gifQuality = value;
    else if (exportOptions.format == OutputWebp)
        exportOptions.webpQuality = value;
    ui->qualityLabel->setText(QString::number(value));
}

void IQExportDialog::on_durationSpinBox_valueChanged(int value)
{
    exportOptions.frameDurationMs = value;
}

void IQExportDialog::on_selectButton_clicked()
{
    QString folder;
    if (selectFolderDialog(this, folder, exportOptions.outputDir) != QDialog::Accepted)
        return;
    exportOptions.outputDir = folder;
    showPath(ui->outputEdit, folder);
    IQSettings::instance()->setLastSaveDir(folder);
}

void IQExportDialog::on_nameEdit_textChanged(const QString &text)
{
    exportOptions.name = text;
    ui->convertButton->setEnabled(!text.isEmpty());
}

void IQExportDialog::on_applyCheckBox_stateChanged(int state)
{
    exportOptions.applySettings = state == Qt::Checked;
}

void IQExportDialog::on_compressionChck_stateChanged(int state)
{
    exportOptions.tiffCompression = state == Qt::Checked ? 1 : 0;
}

void IQExportDialog::on_cancelButton_clicked()
{
    reject();
}

void IQExportDialog::on_convertButton_clicked()
{
    if (!confirmOutputFolder(this, exportOptions.outputDir, tr("IDS_DIRECTORY_NOT_EXIST"),
                             tr("IDS_DIRECTORY_NOT_WRITEABLE")))
        return;
    if (confirmTargets())
        accept();
}

QStringList IQExportDialog::targets() const
{
    const QString stem = exportOptions.outputDir + QLatin1Char('/') + exportOptions.name;
    const QString dotExtension = QLatin1Char('.') + outputFormatExtension(exportOptions.format);
    if (exportOptions.exportOption != ExportEveryFrame)
        return {stem + dotExtension};
    int count = 1;
    if (file) {
        RegularFile source(file->absoluteFilePath());
        count = std::max(QImageReader(&source).imageCount(), 1);
    }
    QStringList paths;
    for (int k = 1; k <= count; ++k)
        paths << stem + QLatin1Char('_') + QString::number(k) + dotExtension;
    return paths;
}

bool IQExportDialog::confirmTargets()
{
    // The worker replaces its targets without asking. Frames and animations
    // are read from the document while they are written, so the document
    // itself can never be one of their targets; the current frame is
    // already in memory and may replace it, after the question below.
    const QStringList paths = targets();
    const bool readsDocument = exportOptions.exportOption != ExportCurrentFrame;
    if (readsDocument && file) {
        const QFileInfo document(file->absoluteFilePath());
        for (const QString &path : paths) {
            if (QFileInfo(path) == document) {
                showDialogWarning(this, tr("Cannot replace %1: the frames are read from it. "
                                           "Choose another name or folder.")
                                            .arg(QDir::toNativeSeparators(path)));
                return false;
            }
        }
    }
    for (const QString &path : paths) {
        // Any entry holds the name, a link that points nowhere included: the
        // output takes its place (never what a link points to), and a
        // folder, which no file replaces, fails the write, which the page
        // reports.
        if (!nameTaken(path))
            continue;
        const QMessageBox::StandardButton answer = QMessageBox::question(
            this, QGuiApplication::applicationDisplayName(),
            tr("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(path)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        return answer == QMessageBox::Yes;
    }
    return true;
}
