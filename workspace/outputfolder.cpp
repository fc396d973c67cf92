/*
 * Sorts a folder path into missing, not writable or usable, and shows an OK-only warning box
 * titled with the application's display name.
 */
#include "outputfolder.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

OutputFolderState outputFolderState(const QString &folder)
{
    const QFileInfo info(folder);
    // A path naming a file rather than a folder counts as Missing, before writability is checked.
    if (!info.exists() || !info.isDir())
        return OutputFolderState::Missing;
    if (!info.isWritable())
        return OutputFolderState::NotWritable;
    return OutputFolderState::Usable;
}

void showDialogWarning(QWidget *parent, const QString &text)
{
    QMessageBox::warning(parent, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
}
