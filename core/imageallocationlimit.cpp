#include "imageallocationlimit.h"

#include <QImageReader>

#include <mutex>

void applyImageAllocationLimit()
{
    // The limit is one plain static inside Qt. Once it is set every later call
    // only reads it, so readers running on other threads never see a write.
    static std::mutex mutex;
    const std::lock_guard<std::mutex> lock(mutex);
    if (QImageReader::allocationLimit() != imageAllocationLimitMB)
        QImageReader::setAllocationLimit(imageAllocationLimitMB);
}
