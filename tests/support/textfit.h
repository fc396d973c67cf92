#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Whether the texts of a window can be read whole: for every visible label,
// button, check box, radio button, combo box entry, spin box, read-only line
// edit, table header and cell, the width its text needs in the widget's font
// against the width it gets on screen (its contents rectangle, cut by the
// ancestors that clip it and by the widgets drawn over it). A text that the
// code shortened on purpose is already short when set, so it fits like any
// other; one that a view shortens while painting does not.
namespace testsupport {

struct TextOverflow {
    QString object;
    QString text;
    int needed = 0;
    int available = 0;
    QString problem; // empty for a plain overflow, else what is wrong
};

QList<TextOverflow> textOverflows(QWidget *window);

// "object\ttext\tneeded\tavailable[\tproblem]" of one overflow.
QString describeOverflow(const TextOverflow &overflow);

} // namespace testsupport
