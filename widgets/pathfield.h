#pragma once

#include <QRect>
#include <QString>

class QLineEdit;

// Shows a path in a read-only line edit: whole when it fits, otherwise with
// its middle left out, so that the start (the drive or home folder) and the
// end (the folder itself) both stay in sight. The whole path is always the
// tool tip, and the text is shortened again whenever the edit changes size.
void showPath(QLineEdit *edit, const QString &path);

// The whole path last given to showPath; empty when none was.
QString shownPath(const QLineEdit *edit);

// Where a line edit draws its text: inside its frame, padding and text
// margins, less the two pixels it keeps free at each end.
QRect lineEditTextArea(const QLineEdit *edit);
