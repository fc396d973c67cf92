// The primary's reader of the single-instance channel, without a socket: the
// bytes a client sends, in the pieces they arrive in, and what comes out.
#include "testsupport.h"

#include "instancechannelreader.h"

#include <QBuffer>
#include <QtEndian>

#include <algorithm>
#include <limits>

namespace {

// 44 characters in both cases, as the guard's keys are.
const QByteArray kKey = "Zm9vYmFyQmF6cXV4X2tleV9mb3JfdGhlX2d1YXJkXzE=";

// Written by hand, not by the program's own frame makers: length-prefixed
// key, kind, index, then the CRC-16 of ISO 3309 over the bytes before it.
QByteArray header(qint64 length)
{
    QByteArray bytes(8, '\0');
    qToBigEndian<qint64>(length, bytes.data());
    return bytes;
}

QByteArray hello(const QByteArray &key, quint8 kind, quint32 index, int checksumDelta = 0)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(quint32(key.size()), bytes.data());
    bytes += key;
    bytes += char(kind);
    QByteArray number(4, '\0');
    qToBigEndian<quint32>(index, number.data());
    bytes += number;
    QByteArray checksum(2, '\0');
    qToBigEndian<quint16>(quint16(qChecksum(bytes, Qt::ChecksumIso3309) + checksumDelta), checksum.data());
    return bytes + checksum;
}

QByteArray framed(const QByteArray &message)
{
    return header(message.size()) + message;
}

// What the reader yields, one word per frame: "header", "hello <kind> <index>",
// "message <index> <hex>", "refused".
QStringList readAll(const QByteArrayList &pieces, qsizetype *largestPending = nullptr)
{
    InstanceChannelReader reader(kKey);
    QStringList seen;
    for (const QByteArray &piece : pieces) {
        // The reader keeps what one frame lacks; the rest is offered again.
        for (QByteArrayView rest(piece);;) {
            rest = rest.sliced(reader.append(rest));
            const ChannelFrame frame = reader.next();
            if (frame.kind == ChannelFrame::NeedMore)
                break;
            if (frame.kind == ChannelFrame::Header)
                seen << QStringLiteral("header");
            else if (frame.kind == ChannelFrame::Hello)
                seen << QStringLiteral("hello %1 %2").arg(frame.helloKind).arg(frame.instanceId);
            else if (frame.kind == ChannelFrame::Message)
                seen << QStringLiteral("message %1 %2")
                            .arg(frame.instanceId)
                            .arg(QString::fromLatin1(frame.message.left(8).toHex()));
            else {
                seen << QStringLiteral("refused");
                break;
            }
        }
        if (largestPending)
            *largestPending = std::max(*largestPending, reader.pendingBytes());
    }
    return seen;
}

QByteArrayList bytewise(const QByteArray &bytes)
{
    QByteArrayList pieces;
    for (char c : bytes)
        pieces << QByteArray(1, c);
    return pieces;
}

} // namespace

class InstanceChannelReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void frames_data();
    void frames();
    void refusalIsFinal();
    void framesOfTheClientSide();
    void floodStaysInTheDevice();
};

void InstanceChannelReaderTest::frames_data()
{
    QTest::addColumn<QByteArrayList>("pieces");
    QTest::addColumn<QStringList>("expected");

    const QByteArray newInstance = framed(hello(kKey, 1, 0));
    const QStringList greeted{QStringLiteral("header"), QStringLiteral("hello 1 0")};
    auto plus = [](QStringList list, const QStringList &more) { return list + more; };

    // Valid conversations.
    QTest::newRow("hello") << QByteArrayList{newInstance} << greeted;
    QTest::newRow("hello, one byte at a time") << bytewise(newInstance) << greeted;
    QTest::newRow("reconnect hello and two messages in one piece")
        << QByteArrayList{framed(hello(kKey, 3, 7)) + framed("abc") + framed(QByteArray())}
        << QStringList{"header", "hello 3 7", "header", "message 7 616263", "header", "message 7 "};
    QTest::newRow("message of the largest length")
        << QByteArrayList{newInstance, header(1 << 20), QByteArray(1 << 20, 'x')}
        << plus(greeted, {"header", "message 0 7878787878787878"});
    // The key counts up to its first zero byte.
    QTest::newRow("key with a zero byte and more behind it")
        << QByteArrayList{framed(hello(kKey + QByteArray("\0junk", 5), 2, 3))}
        << QStringList{"header", "hello 2 3"};
    QTest::newRow("unknown hello kind is still a hello")
        << QByteArrayList{framed(hello(kKey, 200, 1))} << QStringList{"header", "hello 200 1"};

    // Truncated: nothing until the rest comes.
    QTest::newRow("seven bytes of a header") << QByteArrayList{header(55).left(7)} << QStringList{};
    QTest::newRow("hello short by one byte") << QByteArrayList{newInstance.chopped(1)} << QStringList{"header"};
    QTest::newRow("message short by one byte")
        << QByteArrayList{newInstance + header(4) + "abc"} << plus(greeted, {"header"});

    // Lengths out of bounds are refused before their bytes are awaited.
    QTest::newRow("hello of length zero") << QByteArrayList{header(0)} << QStringList{"refused"};
    QTest::newRow("hello longer than 1 KiB") << QByteArrayList{header(1025)} << QStringList{"refused"};
    QTest::newRow("negative length") << QByteArrayList{header(-1) + "stray"} << QStringList{"refused"};
    QTest::newRow("message longer than 1 MiB")
        << QByteArrayList{newInstance + header((1 << 20) + 1)} << plus(greeted, {"refused"});
    QTest::newRow("message header with the top bit set")
        << QByteArrayList{newInstance + header(std::numeric_limits<qint64>::min())} << plus(greeted, {"refused"});

    // Garbage and hellos that are not ours.
    QTest::newRow("text instead of a header") << QByteArrayList{"GET / HTTP/1.0\r\n\r\n"} << QStringList{"refused"};
    QTest::newRow("key in another case")
        << QByteArrayList{framed(hello(kKey.toLower(), 1, 0))} << QStringList{"header", "refused"};
    QTest::newRow("key one byte short")
        << QByteArrayList{framed(hello(kKey.chopped(1), 1, 0))} << QStringList{"header", "refused"};
    QTest::newRow("checksum off by one")
        << QByteArrayList{framed(hello(kKey, 1, 0, 1))} << QStringList{"header", "refused"};
    QTest::newRow("hello frame one byte longer than the hello")
        << QByteArrayList{framed(hello(kKey, 1, 0) + 'x')} << QStringList{"header", "refused"};
    QTest::newRow("key length beyond the frame")
        << QByteArrayList{framed(QByteArray::fromHex("7fffffff") + kKey)} << QStringList{"header", "refused"};
    QTest::newRow("hello of random bytes")
        << QByteArrayList{framed(QByteArray::fromHex("00000003616263010000000112345678"))}
        << QStringList{"header", "refused"};
}

void InstanceChannelReaderTest::frames()
{
    QFETCH(QByteArrayList, pieces);
    QFETCH(QStringList, expected);
    QCOMPARE(readAll(pieces), expected);
}

// Nothing a refused client sends afterwards is read, nor kept.
void InstanceChannelReaderTest::refusalIsFinal()
{
    InstanceChannelReader reader(kKey);
    reader.append(header(5000));
    QCOMPARE(reader.next().kind, ChannelFrame::Refused);
    reader.append(framed(hello(kKey, 1, 0)) + QByteArray(1 << 16, 'x'));
    QCOMPARE(reader.next().kind, ChannelFrame::Refused);
    QCOMPARE(reader.pendingBytes(), qsizetype(0));
    QVERIFY(!reader.greeted());
}

// The new copy's own frames are what the primary reads; a flood of small
// messages in one piece keeps no more than the unread rest.
void InstanceChannelReaderTest::framesOfTheClientSide()
{
    QCOMPARE(channelFrameHeader(55), header(55));
    QCOMPARE(channelHello(kKey, SecondaryHello, 9), hello(kKey, 2, 9));
    QCOMPARE(channelHello(kKey, NewInstanceHello, 0).size(), kKey.size() + 11);

    QByteArray flood = framed(channelHello(kKey, ReconnectHello, 4));
    for (int i = 0; i < 20000; ++i)
        flood += framed(QByteArray::number(i));
    qsizetype largest = 0;
    const QStringList seen = readAll({flood.left(300000), flood.mid(300000)}, &largest);
    QCOMPARE(seen.size(), 2 + 2 * 20000);
    QCOMPARE(seen.last(), QStringLiteral("message 4 3139393939"));
    QVERIFY2(largest < 16, qPrintable(QString::number(largest)));
}

// A client that sends far more than a frame at once: the reader takes from
// the device only what the awaited frame lacks, and the rest waits there.
void InstanceChannelReaderTest::floodStaysInTheDevice()
{
    constexpr int kMessages = 5000;
    constexpr qsizetype kMessageSize = 100;
    QByteArray flood = framed(hello(kKey, 3, 4));
    for (int i = 0; i < kMessages; ++i)
        flood += framed(QByteArray(kMessageSize, char('a' + i % 26)));
    QBuffer device(&flood);
    QVERIFY(device.open(QIODevice::ReadOnly));

    InstanceChannelReader reader(kKey);
    int messages = 0;
    qsizetype held = 0;
    QByteArray last;
    for (ChannelFrame frame = reader.readFrom(&device); frame.kind != ChannelFrame::NeedMore;
         frame = reader.readFrom(&device)) {
        QVERIFY(frame.kind != ChannelFrame::Refused);
        held = std::max(held, reader.pendingBytes());
        if (frame.kind == ChannelFrame::Message) {
            ++messages;
            last = frame.message;
        }
    }
    QCOMPARE(messages, kMessages);
    QCOMPARE(last, QByteArray(kMessageSize, char('a' + (kMessages - 1) % 26)));
    QVERIFY2(held <= kMessageSize, qPrintable(QString::number(held)));
    QCOMPARE(device.bytesAvailable(), qint64(0));

    // Whatever the caller offers at once, the reader keeps one frame's worth.
    InstanceChannelReader offered(kKey);
    QCOMPARE(offered.append(flood), qsizetype(InstanceChannelReader::headerSize));
    QCOMPARE(offered.next().kind, ChannelFrame::Header);
    QCOMPARE(offered.append(QByteArrayView(flood).sliced(8)), qsizetype(kKey.size() + 11));
    QCOMPARE(offered.pendingBytes(), qsizetype(kKey.size() + 11));
}

VELLUMIX_TEST_MAIN(InstanceChannelReaderTest)
#include "tst_instancechannelreader.moc"
