#pragma once

#include <QDialog>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

class ImageViewerWidget;
class QCheckBox;

namespace Ui {
class IQIconComposerDialog;
}

// One size of an icon file, as the composer offers it.
struct IconSizeEntry {
    QSize size;
    QString label;      // the check box text
    quint32 osType = 0; // ICNS element type, four ASCII characters big-endian ('ic04'); 0 for ICO
    int dpi = 0;        // resolution of an ICNS image, 72 or 144; 0 for ICO
    bool checked = false;
};

// The sizes offered for Windows (.ico) and Apple (.icns) icons, with the ones
// checked when a composer opens. Composers work on copies.
extern const QList<IconSizeEntry> icoIconSizes;
extern const QList<IconSizeEntry> icnsIconSizes;

// Turns the shown image into one multi-size icon file: kind 0 a Windows
// icon, 1 an Apple icon. Save closes the dialog, asks for the file and
// writes it; a failure is reported afterwards with "Save failed.".
class IQIconComposerDialog : public QDialog
{
    Q_OBJECT

public:
    IQIconComposerDialog(const QImage &image, int kind, QWidget *parent = nullptr);
    ~IQIconComposerDialog() override;

private slots:
    void on_convertButton_clicked();
    void on_cancelButton_clicked();

private:
    void onCheckChanged(QCheckBox *box, int state);
    // Shows the warning while a checked size is wider than the source.
    void updateWarning();
    // Save needs at least one checked size.
    void updateSaveButton();
    QString chooseTarget();
    bool writeIcon(const QString &path) const;

    Ui::IQIconComposerDialog *ui;
    ImageViewerWidget *preview = nullptr;
    QImage image;
    QList<QCheckBox *> checkBoxes;
    QList<IconSizeEntry> sizes;
    int kind;
};
