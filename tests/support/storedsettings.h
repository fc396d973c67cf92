#pragma once

#include "iqconvertsettings.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

namespace testsupport {

// A record as a stored preset brings it back: streamed the way the preset
// store keeps it, then read through the same reader into a default record.
// The stream's status after the read.
inline QDataStream::Status readAsStored(const IQConvertSettings &stored, IQConvertSettings *settings)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << stored;
    *settings = IQConvertSettings();
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    in >> *settings;
    return in.status();
}

} // namespace testsupport
