/*
 * Hands out one process-wide record of batch output choices, built on first use and filled from
 * the settings store.
 */
#include "batchoutputoptions.h"

#include "iqsettings.h"

BatchOutputOptions *BatchOutputOptions::instance()
{
    static BatchOutputOptions *const options = new BatchOutputOptions;
    return options;
}

BatchOutputOptions::BatchOutputOptions()
{
    loadFromSettings();
}

// Refreshes only the folder, qualities and TIFF compression; the other fields keep what they hold.
void BatchOutputOptions::loadFromSettings()
{
    IQSettings *settings = IQSettings::instance();
    outputDir = settings->lastBatchDir();
    jpegQuality = settings->jpegQuality();
    webpQuality = settings->webpQuality();
    gifQuality = settings->gifQuality();
    tiffCompression = settings->tiffCompression();
}
