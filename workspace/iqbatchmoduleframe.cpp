/*
 * Base frame that holds a pointer to the record and can silence its descendants.
 */
#include "iqbatchmoduleframe.h"

IQBatchModuleFrame::IQBatchModuleFrame(QWidget *parent)
    : QFrame(parent)
{
}

void IQBatchModuleFrame::setSettings(IQConvertSettings *settings)
{
    this->settings = settings;
}

void IQBatchModuleFrame::blockChildSignals(bool block)
{
    // findChildren searches recursively, so nested widgets are included.
    const auto children = findChildren<QWidget *>();
    for (QWidget *child : children)
        child->blockSignals(block);
}
