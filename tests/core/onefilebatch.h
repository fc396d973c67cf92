#pragma once

#include "batchoutputoptions.h"
#include "iqconvertengine.h"
#include "iqconvertsettings.h"
#include "iqconvertthread.h"

#include <QString>

// A batch of one file with plain settings, run on the calling thread: true
// when the worker did not name the file as not converted.
inline bool convertOneFile(const QString &source, BatchOutputOptions options)
{
    IQConvertSettings settings;
    IQConvertThread worker({source}, &settings, &options, new IQConvertEngine(&settings));
    bool failed = false;
    QObject::connect(&worker, &IQConvertThread::convertFailed, &worker, [&] { failed = true; },
                     Qt::DirectConnection);
    worker.setThreadCount(1);
    worker.run();
    return !failed;
}
