#pragma once

#include <QString>

class QWidget;

// What the batch, Save As and rename dialogs find when they check their
// output folder before accepting.
enum class OutputFolderState {
    Usable,
    Missing,     // gone, or not a folder at all (a regular file of that name)
    NotWritable,
};

// A path that is a regular file counts as missing: it passes an existence
// and a write test, yet every output written "into" it would fail.
OutputFolderState outputFolderState(const QString &folder);

// True when the folder can take the output; otherwise shows the matching
// warning over parent. The texts come from the caller's own catalogue context.
bool confirmOutputFolder(QWidget *parent, const QString &folder, const QString &missingText,
                         const QString &notWritableText);

// The dialogs' warning box: titled with the application's display name, one
// Ok button, modal over parent.
void showDialogWarning(QWidget *parent, const QString &text);
