#include "qicnsmovie.h"

#include "icnscheck.h"

QIcnsMovie::QIcnsMovie() = default;

QIcnsMovie::~QIcnsMovie() = default;

bool QIcnsMovie::open(const QString &path, const QByteArray &format)
{
    // The document's format name only labels the file: the ICNS handler reads
    // it whatever its suffix says.
    Q_UNUSED(format);
    setValid(!isDamagedIcns(path) && openFile(path, QByteArrayLiteral("icns")));
    return true;
}

QRect QIcnsMovie::frameRect()
{
    return QRect();
}

int QIcnsMovie::nextFrameDelay()
{
    // Icon files have no timing of their own.
    return 300;
}

int QIcnsMovie::loopCount()
{
    return isValid() ? -1 : 0;
}

bool QIcnsMovie::jumpToNextFrame()
{
    // No wrap: after the last image the current one stays.
    return isValid() && jumpToFrame(current() + 1);
}

QString QIcnsMovie::lastErrorString()
{
    return QString();
}
