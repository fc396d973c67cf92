#pragma once

#include "outputnaming.h"

#include <QString>

// The batch output choices, one record for the whole process. The qualities,
// the TIFF compression and the folder come from the settings store; format,
// frame duration and overwrite start afresh in every run.
class BatchOutputOptions
{
public:
    // Created and loaded from the settings store on first use; never freed.
    static BatchOutputOptions *instance();

    BatchOutputOptions();
    void loadFromSettings();

    int format = OutputJpeg;
    int jpegQuality = 90;
    int gifQuality = 100;
    int webpQuality = 90;
    int frameDurationMs = 100;
    int tiffCompression = 0; // 0 none, 1 LZW
    QString outputDir;
    bool overwrite = false;
};
