#include "iqimagesavinghelper.h"

#include "atomicimagewrite.h"

#include <QImageWriter>

namespace {

// Only these two take quality as a loss setting. Qt's PNG writer maps the
// same option to zlib levels (90 gives no compression at all), so it must not
// see the JPEG quality.
bool takesQuality(const QByteArray &format)
{
    return format == "jpg" || format == "jpeg" || format == "webp";
}

} // namespace

bool IQImageSavingHelper::save(const QImage &image, const QString &path)
{
    return writeImageAtomically(path, suffixFormat(path), [this](QImageWriter &writer) {
        if (writer.supportsOption(QImageIOHandler::Quality) && takesQuality(writer.format()))
            writer.setQuality(quality);
        if (writer.supportsOption(QImageIOHandler::Description))
            writer.setText(QStringLiteral("Author"), author);
    }, image);
}
