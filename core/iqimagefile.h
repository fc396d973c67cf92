#pragma once

#include "iqdocumentinfo.h"

#include <QMetaType>

// A document of the editing page's list: the record plus what the viewer
// reports about its frames.
class IQImageFile : public IQDocumentInfo
{
public:
    explicit IQImageFile(const QString &path);
    virtual ~IQImageFile();

    QString filePath() const;

    int frameCount = 0;
    int frameDelay = 100; // milliseconds
};

// Travels by pointer in the read and export workers' queued signals.
Q_DECLARE_METATYPE(IQImageFile *)
