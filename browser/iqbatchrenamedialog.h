#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class IQConvertSettings;
class QButtonGroup;
class QStandardItemModel;

namespace Ui {
class IQBatchRenameDialog;
}

// Batch Rename: edits the four rename fields of the caller's record in place
// (prefix, suffix, new name, start number), lists every file beside the name
// it will get, and lets the user rename the files where they are or copy them
// under their new names into a folder. It renames nothing itself: after an
// accepted run the caller reads the mode and the folder and runs the rename
// worker over the same record.
class IQBatchRenameDialog : public QDialog
{
    Q_OBJECT

public:
    IQBatchRenameDialog(IQConvertSettings *renameSettings, QWidget *parent = nullptr);
    ~IQBatchRenameDialog() override;

    // One row per file, in list order.
    void setFiles(const QStringList &files);

    // The RenameMode chosen, and the folder of the copy mode.
    int renameMode() const;
    QString outputDirectory() const;

private slots:
    void on_convertButton_clicked();
    void on_cancelButton_clicked();
    void on_selectButton_clicked();
    void on_prefixEdit_textChanged(const QString &text);
    void on_suffixEdit_textChanged(const QString &text);
    void on_newNameEdit_textChanged(const QString &text);
    void on_startSpinBox_valueChanged(int value);
    // Connected to the mode buttons' group, not by the form.
    void on_mode_toggled(int id, bool status);

private:
    void setupTable();
    void showOutputDir();
    // Rewrites the new-name column after an edit.
    void refreshNames();
    QString previewName(int row) const;

    Ui::IQBatchRenameDialog *ui;
    QStandardItemModel *model = nullptr;
    QStringList files;
    QString outputDir;
    IQConvertSettings *settings;
    QButtonGroup *modeGroup = nullptr;
    int mode;
};
