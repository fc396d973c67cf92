/*
 * Classifies an output folder as usable, missing or not writable, and turns a failed check into a
 * warning box titled with the application's display name.
 */
#include "outputfolder.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

OutputFolderState outputFolderState(const QString &folder)
{
    const QFileInfo info(folder);
    // A path to a regular file fails isDir() and counts as missing, like a path that does not
    // exist.
    if (!info.exists() || !info.isDir())
        return OutputFolderState::Missing;
    if (!info.isWritable())
        return OutputFolderState::NotWritable;
    return OutputFolderState::Usable;
}

bool confirmOutputFolder(QWidget *parent, const QString &folder, const QString &missingText,
                         const QString &notWritableText)
{
    // Each failing state shows the caller's own text and refuses, and only Usable gets through.
    switch (outputFolderState(folder)) {
    case OutputFolderState::Missing:
        showDialogWarning(parent, missingText);
        return false;
    case OutputFolderState::NotWritable:
        showDialogWarning(parent, notWritableText);
        return false;
    case OutputFolderState::Usable:
        break;
    }
    return true;
}

void showDialogWarning(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
}
