#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

class QIODevice;

// The local socket between a new copy of the program and the primary: every
// message travels as an 8-byte big-endian length frame and then its bytes; the
// first message of a connection is the hello. Other running copies speak this
// form: never change it.

enum ConnectionStage : quint8 {
    AwaitHelloHeader = 0,
    AwaitHelloBody = 1,
    AwaitMessageHeader = 2,
    AwaitMessageBody = 3,
};

enum HelloKind : quint8 {
    NewInstanceHello = 1,
    SecondaryHello = 2,
    ReconnectHello = 3,
};

// What the primary knows about one client connection.
struct ConnectionState {
    quint64 frameLength = 0;
    quint32 instanceId = 0;
    quint8 stage = AwaitHelloHeader;
};

// One thing the reader found in the bytes given so far.
struct ChannelFrame {
    enum Kind {
        NeedMore,    // no whole frame yet
        Header,      // a length frame was accepted; the sender waits for its acknowledgement
        Hello,       // a hello with our key and a good checksum; acknowledge it
        Message,     // a whole message after the hello; acknowledge it
        Refused,     // not one of ours: close the connection
    };
    Kind kind = NeedMore;
    quint8 helloKind = 0;   // Hello: the sender's HelloKind, as sent
    quint32 instanceId = 0; // Hello, Message: the sender's instance index
    QByteArray message;     // Message
};

// The primary's side of one connection without the socket: bytes go in as they
// arrive, frames come out one at a time, so that the caller can acknowledge
// each and stop as soon as a receiver ends the connection. The reader never
// holds more than one frame's worth of bytes: it takes only what the awaited
// frame still lacks and leaves the rest where it came from (a client's flood
// waits in the socket, whose buffer the primary bounds), and a length outside
// the bounds below is refused before its bytes are awaited.
class InstanceChannelReader
{
public:
    // A hello is about 55 bytes, and nobody sends the primary megabytes.
    static constexpr qint64 maxHelloLength = 1024;
    static constexpr qint64 maxMessageLength = 1 << 20;
    static constexpr qint64 headerSize = 8;

    explicit InstanceChannelReader(const QByteArray &instanceKey = QByteArray());

    // Keeps the first bytes that the awaited frame still lacks; returns how
    // many it kept. The caller offers the rest again after next().
    qsizetype append(QByteArrayView bytes);
    // Reads from the device what the awaited frame still lacks, as far as the
    // device has it, and returns the next frame or NeedMore.
    ChannelFrame readFrom(QIODevice *device);
    // The next whole frame, or NeedMore. Once refused, always refused.
    ChannelFrame next();

    const ConnectionState &state() const { return m_state; }
    // Bytes of the awaited frame held so far.
    qsizetype pendingBytes() const { return m_pending.size(); }
    // What the awaited frame still lacks; 0 once refused.
    qint64 bytesWanted() const;
    // True once a hello has been accepted.
    bool greeted() const { return m_state.stage >= AwaitMessageHeader; }

private:
    ChannelFrame readHeader(qint64 lowest, qint64 highest, ConnectionStage next);
    ChannelFrame readHello();
    ChannelFrame readMessage();
    bool awaitingHeader() const;
    ChannelFrame refuse();

    QByteArray m_key;
    ConnectionState m_state;
    QByteArray m_pending;
    bool m_refused = false;
};

// The 8-byte length frame that goes before a message of this size.
QByteArray channelFrameHeader(qint64 length);
// The hello a copy sends first: its key, kind and index, then the checksum.
QByteArray channelHello(const QByteArray &instanceKey, HelloKind kind, quint32 instanceIndex);
