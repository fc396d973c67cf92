#include "qicomovie.h"

#include <QImageReader>

QIcoMovie::QIcoMovie() = default;

QIcoMovie::~QIcoMovie() = default;

bool QIcoMovie::open(const QString &path)
{
    if (!openFile(path, QByteArrayLiteral("ico")))
        return false;
    // The ICO handler's test: an icon or cursor directory with a plausible
    // first entry.
    setValid(reader()->canRead());
    return isValid();
}

QRect QIcoMovie::frameRect()
{
    return QRect();
}

int QIcoMovie::nextFrameDelay()
{
    // Icon files have no timing of their own.
    return 300;
}

int QIcoMovie::loopCount()
{
    return -1;
}

QString QIcoMovie::lastErrorString()
{
    return QString();
}
