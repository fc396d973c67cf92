#pragma once

#include <QDialog>
#include <QStringList>

class BatchOutputOptions;
class IQConvertSettings;
class QStandardItemModel;

namespace Ui {
class IQBatchDialog;
}

// Batch Convert: lists every file with the name, type and size the conversion
// will give it, and edits the process-wide batch output record in place
// (format, qualities, frame duration, LZW, folder, overwrite). Convert checks
// the folder and stores the qualities and the compression; the page then runs
// the conversion worker over the same record.
class IQBatchDialog : public QDialog
{
    Q_OBJECT

public:
    IQBatchDialog(const IQConvertSettings *settings, BatchOutputOptions *options, QWidget *parent = nullptr);
    ~IQBatchDialog() override;

    // Absolute paths, one row each in list order. Call once, before exec().
    void setFiles(const QStringList &files);

private slots:
    void on_convertButton_clicked();
    void on_cancelButton_clicked();
    void on_overwriteCheck_stateChanged(int state);
    void on_selectButton_clicked();
    void on_formatComboBox_currentIndexChanged(int index);
    void on_qualitySlider_valueChanged(int value);
    void on_durationSpinBox_valueChanged(int value);
    void on_compressionChck_stateChanged(int state);

private:
    void setupTable();
    void showQuality(int quality);
    void showOutputDir();
    // Rewrites the name and type columns after a format change.
    void refreshRows();
    QString nameText(const QString &path, int row) const;
    QString typeText(const QString &path) const;

    Ui::IQBatchDialog *ui;
    QStandardItemModel *model = nullptr;
    QStringList files;
    const IQConvertSettings *settings;
    BatchOutputOptions *options;
};
