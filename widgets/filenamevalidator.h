#pragma once

class QLineEdit;
class QObject;
class QValidator;

// A validator for the name part of a file: any text, the empty one included,
// without the nine characters Windows refuses in file names (\ / : * ? " < > |).
// They can be neither typed nor pasted into an edit that uses it.
QValidator *createFileNameValidator(QObject *parent);

// Makes edit the field of a part of a file name that holds at most width
// characters (UTF-16 code units, see fieldtext.h), with the validator above
// of its own. Of a typing or a paste that would go beyond width only its
// start that fits stays, cut where a character ends, and a text set into
// the edit is cut the same way. The edit's own maximum length is lifted for
// good: it would cut between any two code units before the field sees the
// text.
void makeFileNameField(QLineEdit *edit, int width);
