/*
 * Parses the incoming side of a single-instance channel one frame at a time. Bytes enter through
 * append or readFrom, which never take more than the current frame still needs, so m_pending holds
 * at most one header or body. next() runs a state machine: one hello header and body, then
 * repeated message header and body pairs. A default-constructed frame means more bytes are needed.
 * Any bad length, stream error, key mismatch or checksum mismatch sets m_refused for good, and
 * every later call returns Refused. channelFrameHeader and channelHello build the matching sending
 * side.
 */
#include "instancechannelreader.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <utility>

namespace {

constexpr auto kStreamVersion = QDataStream::Qt_5_6;
static_assert(kStreamVersion == 17, "the channel speaks data stream version 17");

ChannelFrame frameOf(ChannelFrame::Kind kind)
{
    ChannelFrame frame;
    frame.kind = kind;
    return frame;
}

} // namespace

InstanceChannelReader::InstanceChannelReader(const QByteArray &instanceKey)
    : m_key(instanceKey)
{
}

// Example: a body of length 10 with 4 bytes pending wants 6 more; a refused reader wants 0.
qint64 InstanceChannelReader::bytesWanted() const
{
    if (m_refused)
        return 0;
    const qint64 frameSize = awaitingHeader() ? headerSize : qint64(m_state.frameLength);
    return frameSize - m_pending.size();
}

bool InstanceChannelReader::awaitingHeader() const
{
    return m_state.stage == AwaitHelloHeader || m_state.stage == AwaitMessageHeader;
}

qsizetype InstanceChannelReader::append(QByteArrayView bytes)
{
    // The returned count tells the caller where the unused rest of its buffer starts, ready for
    // the next frame.
    const qsizetype kept = qsizetype(std::min<qint64>(bytes.size(), bytesWanted()));
    m_pending.append(bytes.first(kept));
    return kept;
}

ChannelFrame InstanceChannelReader::readFrom(QIODevice *device)
{
    // Never more than the device has: read() would first make room for all
    // that was asked.
    const qint64 wanted = std::min(bytesWanted(), device->bytesAvailable());
    if (wanted > 0)
        m_pending.append(device->read(wanted));
    return next();
}

// Each call consumes at most one frame. After a Header frame the body still has to be fed in and
// read by a further call.
ChannelFrame InstanceChannelReader::next()
{
    if (m_refused)
        return frameOf(ChannelFrame::Refused);
    switch (m_state.stage) {
    case AwaitHelloHeader:
        return readHeader(1, maxHelloLength, AwaitHelloBody);
    case AwaitHelloBody:
        return readHello();
    case AwaitMessageHeader:
        return readHeader(0, maxMessageLength, AwaitMessageBody);
    case AwaitMessageBody:
        return readMessage();
    default:
        return refuse();
    }
}

ChannelFrame InstanceChannelReader::refuse()
{
    m_refused = true;
    m_pending.clear();
    return frameOf(ChannelFrame::Refused);
}

// The hello must be at least one byte long, while a message may have length 0. Such a message is
// returned by readMessage straight away with empty data.
ChannelFrame InstanceChannelReader::readHeader(qint64 lowest, qint64 highest, ConnectionStage next)
{
    if (m_pending.size() < headerSize)
        return {};
    QDataStream in(std::exchange(m_pending, QByteArray()));
    in.setVersion(kStreamVersion);
    qint64 length = 0;
    in >> length;
    if (length < lowest || length > highest)
        return refuse();
    m_state.frameLength = quint64(length);
    m_state.stage = next;
    return frameOf(ChannelFrame::Header);
}

ChannelFrame InstanceChannelReader::readHello()
{
    if (quint64(m_pending.size()) < m_state.frameLength)
        return {};
    const QByteArray frame = std::exchange(m_pending, QByteArray());
    QDataStream in(frame);
    in.setVersion(kStreamVersion);
    QByteArray key;
    quint8 kind = 0;
    quint32 index = 0;
    quint16 checksum = 0;
    in >> key >> kind >> index >> checksum;
    if (in.status() != QDataStream::Ok)
        return refuse();
    // The checksum covers everything before the last two bytes of the frame,
    // wherever the stream found its own checksum field.
    const quint16 computed = qChecksum(QByteArrayView(frame).chopped(2), Qt::ChecksumIso3309);
    // The key is compared only up to its first NUL byte, so padding after a NUL does not cause a
    // mismatch.
    const qsizetype zero = key.indexOf('\0');
    if (zero >= 0)
        key.truncate(zero);
    if (key != m_key || checksum != computed)
        return refuse();
    m_state.stage = AwaitMessageHeader;
    m_state.instanceId = index;
    ChannelFrame hello = frameOf(ChannelFrame::Hello);
    hello.helloKind = kind;
    hello.instanceId = index;
    return hello;
}

ChannelFrame InstanceChannelReader::readMessage()
{
    if (quint64(m_pending.size()) < m_state.frameLength)
        return {};
    ChannelFrame message = frameOf(ChannelFrame::Message);
    message.message = std::exchange(m_pending, QByteArray());
    message.instanceId = m_state.instanceId;
    m_state.stage = AwaitMessageHeader;
    return message;
}

// QDataStream writes the qint64 in its default big-endian byte order. readHeader reads it back
// with the same stream version.
QByteArray channelFrameHeader(qint64 length)
{
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << length;
    return header;
}

QByteArray channelHello(const QByteArray &instanceKey, HelloKind kind, quint32 instanceIndex)
{
    QByteArray hello;
    QDataStream out(&hello, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << instanceKey << quint8(kind) << instanceIndex;
    // The checksum covers exactly the bytes written so far. That matches readHello, which checks
    // everything except the last two bytes.
    out << quint16(qChecksum(hello, Qt::ChecksumIso3309));
    return hello;
}
