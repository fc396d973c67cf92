#include "temporaryhostname.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QSysInfo>

namespace {

// A file name holds 255 bytes; the longest of ours adds about 60 to the host.
constexpr qsizetype longestHostPart = 64;

QString encodedHostName()
{
    QString host = QSysInfo::machineHostName();
    if (host.isEmpty())
        host = QStringLiteral("localhost");
    // Letters, digits, "." and "_" stay; everything else is encoded, "-" and
    // "~" included (the encoding leaves those two alone unless told).
    QByteArray encoded = host.toUtf8().toPercentEncoding(QByteArray(), QByteArrayLiteral("-~"));
    if (encoded.size() > longestHostPart)
        encoded = QCryptographicHash::hash(host.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QString::fromLatin1(encoded);
}

} // namespace

QString temporaryHostName()
{
    // The host name may change while we run; one name per run keeps our own
    // temporaries recognisable to the clean-up of this run.
    static const QString name = encodedHostName();
    return name;
}
