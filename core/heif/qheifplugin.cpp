/*
 * Reports what the HEIF handler can do and builds handlers. A format name other than the four HEIF
 * keys is refused; with no device, a named format gets reading and writing, while with a device
 * its brand and open modes decide.
 */
#include "qheifplugin.h"

#include "qheifhandler.h"

#include <QIODevice>

namespace {

bool isHeifKey(const QByteArray &format)
{
    return format == "heic" || format == "heif" || format == "heics" || format == "heifs";
}

} // namespace

QImageIOPlugin::Capabilities QHeifPlugin::capabilities(QIODevice *device, const QByteArray &format) const
{
    if (!format.isEmpty() && !isHeifKey(format))
        return {};
    // With neither a name nor a device, nothing is claimed, since there is no content to test.
    if (!device)
        return format.isEmpty() ? Capabilities() : Capabilities(CanRead | CanWrite);

    // A device is judged by its brand alone, whatever name the caller gave.
    Capabilities result;
    if (device->isReadable() && QHeifHandler::checkBrand(device) != 0)
        result |= CanRead;
    if (device->isWritable())
        result |= CanWrite;
    return result;
}

QImageIOHandler *QHeifPlugin::create(QIODevice *device, const QByteArray &format) const
{
    // Nothing is checked here: the handler's canRead later tests the brand and sets the format
    // from it.
    auto *handler = new QHeifHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
