#include "refusedimage.h"

#include "animationcheck.h"
#include "icnscheck.h"
#include "regularfile.h"

namespace {

// The signatures of MNG and of JNG, which the same library reads.
bool isMngFamily(const QString &path)
{
    RegularFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray signature = file.read(8);
    return signature == QByteArrayLiteral("\x8aMNG\r\n\x1a\n") || signature == QByteArrayLiteral("\x8bJNG\r\n\x1a\n");
}

} // namespace

bool isRefusedImage(const QString &path)
{
    return isMngFamily(path) || isDamagedIcns(path) || isRefusedAnimation(path);
}

QFile *unlessRefused(QFile &file)
{
    return isRefusedImage(file.fileName()) ? nullptr : &file;
}
