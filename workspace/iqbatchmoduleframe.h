#pragma once

#include "iqconvertsettings.h"

#include <QFrame>

// Common base of the option frames in the option panel. A frame edits one
// option group of the editing page's record in place and reports every user
// edit with the group's module type. Each frame declares its own loadSettings,
// setModuleEnabled and setupFrame: the panel calls them on the concrete frames.
class IQBatchModuleFrame : public QFrame
{
    Q_OBJECT

public:
    explicit IQBatchModuleFrame(QWidget *parent = nullptr);

    // Points the frame at the record; fills nothing.
    void setSettings(IQConvertSettings *settings);
    // Silences (or wakes) every descendant widget. Not the frame itself, and
    // not children that are no widgets: a frame owning a QButtonGroup blocks
    // it on its own.
    void blockChildSignals(bool block);

signals:
    // Spelled out in full: the panel connects it by signature.
    void settingsChanged(ConvertModule::ModuleType module);

protected:
    // Not owned; null until the first load. Every handler does nothing
    // while it is null.
    IQConvertSettings *settings = nullptr;
};
