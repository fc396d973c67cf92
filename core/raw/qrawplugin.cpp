#include "qrawplugin.h"

#include "rawiohandler.h"

#include <QIODevice>

namespace {

// Compared case-sensitively: "CR2" is not ours.
bool isRawSuffix(const QByteArray &format)
{
    static const char *const suffixes[] = {"crw", "cr2", "cr3", "arw", "sr2", "srf", "nef", "nrw",
                                           "raf", "orf", "dng", "pef", "mrw", "rw2", "raw"};
    for (const char *suffix : suffixes) {
        if (format == suffix)
            return true;
    }
    return false;
}

} // namespace

QImageIOPlugin::Capabilities QRawPlugin::capabilities(QIODevice *device,
                                                      const QByteArray &format) const
{
    // Many raw formats are TIFF underneath, so a .tif may well be a raw file.
    if (isRawSuffix(format) || format == "tif" || format == "tiff")
        return CanRead;
    if (!format.isEmpty())
        return {};
    if (device && device->isReadable() && RawIOHandler::canReadDevice(device))
        return CanRead;
    return {};
}

QImageIOHandler *QRawPlugin::create(QIODevice *device, const QByteArray &format) const
{
    auto *handler = new RawIOHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
