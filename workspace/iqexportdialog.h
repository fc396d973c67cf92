#pragma once

#include "exportoptions.h"

#include <QDialog>
#include <QStringList>

class IQImageFile;

namespace Ui {
class IQExportDialog;
}

// Save As: how the current document is written (current frame, every frame,
// one animation), in which format and options, under which name and in which
// folder. Works on a copy of the caller's record, handed back by options()
// after an accepted exec().
class IQExportDialog : public QDialog
{
    Q_OBJECT

public:
    IQExportDialog(IQImageFile *file, const ExportOptions *initial, QWidget *parent = nullptr);
    ~IQExportDialog() override;

    void options(ExportOptions *out) const;

private slots:
    void on_convertButton_clicked();
    void on_cancelButton_clicked();
    void on_formatComboBox_currentIndexChanged(int index);
    void on_qualitySlider_valueChanged(int value);
    void on_durationSpinBox_valueChanged(int value);
    void on_optionComboBox_currentIndexChanged(int index);
    void on_selectButton_clicked();
    void on_nameEdit_textChanged(const QString &text);
    void on_applyCheckBox_stateChanged(int state);
    void on_compressionChck_stateChanged(int state);

private:
    void showQuality(int quality);
    // The paths the Save As worker will write for the current choices.
    QStringList targets() const;
    // False when the user keeps the dialog open instead of writing.
    bool confirmTargets();

    Ui::IQExportDialog *ui;
    IQImageFile *file;
    ExportOptions exportOptions; // the working copy
};
