#pragma once

#include <QByteArray>
#include <QFileDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// The shared file and folder choosers. Each returns the dialog's result (1 when
// accepted) and touches its output argument only on acceptance, so a cancelled
// chooser leaves the caller's value as it was. GUI thread only.

// Open chooser whose one filter lists every format the image reader offers.
int openImageFilesDialog(QWidget *parent, QStringList &files, const QString &startDir,
                         QFileDialog::FileMode mode);
// Folder chooser titled "Select Folder".
int selectFolderDialog(QWidget *parent, QString &folder, const QString &startDir);

// As selectFolderDialog, without a title.
int chooseFolderDialog(QWidget *parent, QString &folder, const QString &startDir);
// Open chooser with a fixed list of common, raw and HEIC patterns.
int openImageFileDialog(QWidget *parent, QStringList &files, const QString &startDir,
                        QFileDialog::FileMode mode);
// Save chooser for one GIF file.
int saveGifFileDialog(QWidget *parent, QString &file, const QString &startDir);
// Save chooser for JPEG, PNG, BMP, GIF or WebP; an empty filter selects JPEG.
int saveImageFileDialog(QWidget *parent, QString &file, const QString &startDir,
                        const QString &filter);

// The open chooser's filter for the given reader formats: "All Images (*.bmp
// *.jpeg *.jpg ... )", without the X11 and netpbm formats.
QString imageFilesFilter(const QList<QByteArray> &formats);
