#pragma once

class QObject;
class QValidator;

// A validator for the name part of a file: any text, the empty one included,
// without the nine characters Windows refuses in file names (\ / : * ? " < > |).
// They can be neither typed nor pasted into an edit that uses it.
QValidator *createFileNameValidator(QObject *parent);
