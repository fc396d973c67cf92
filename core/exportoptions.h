#pragma once

#include "outputnaming.h"

#include <QString>

// What a Save As writes.
enum ExportOption : int {
    ExportCurrentFrame = 0,
    ExportEveryFrame = 1,
    ExportAnimation = 2, // GIF or WebP only
};

// The choices of one Save As; like the batch output options but without the
// overwrite switch (Save As replaces its target).
struct ExportOptions {
    int format = OutputJpeg;
    int jpegQuality = 90;
    int gifQuality = 100;
    int webpQuality = 90;
    int frameDurationMs = 100;
    int tiffCompression = 0;
    QString outputDir;
    int exportOption = ExportCurrentFrame;
    QString name; // without extension
    bool applySettings = false;
};
