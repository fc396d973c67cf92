// Feeds arbitrary bytes to the primary's reader of the single-instance
// channel, as a hostile local client could send them: once in one piece and
// once in the pieces the first byte asks for. Both must give the same frames,
// and no frame may break the reader's bounds.
#include "instancechannelreader.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QList>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// A key as the guard makes them: a SHA-256 digest in Base64, "/" made "_".
const QByteArray &fuzzKey()
{
    static const QByteArray key =
        QCryptographicHash::hash("vellumix fuzz", QCryptographicHash::Sha256).toBase64().replace('/', '_');
    return key;
}

struct Seen {
    ChannelFrame::Kind kind;
    quint8 helloKind;
    quint32 instanceId;
    QByteArray message;
    bool operator==(const Seen &other) const
    {
        return kind == other.kind && helloKind == other.helloKind && instanceId == other.instanceId
               && message == other.message;
    }
};

// Takes every frame out; checks what must hold after each.
void drain(InstanceChannelReader &reader, QList<Seen> &seen)
{
    for (;;) {
        const ChannelFrame frame = reader.next();
        if (frame.kind == ChannelFrame::NeedMore)
            return;
        if (frame.message.size() > InstanceChannelReader::maxMessageLength)
            std::abort();
        if (frame.kind == ChannelFrame::Hello && !seen.isEmpty() && seen.last().kind != ChannelFrame::Header)
            std::abort();
        // A refusal is final: it repeats, and nothing else follows it.
        if (!seen.isEmpty() && seen.last().kind == ChannelFrame::Refused) {
            if (frame.kind != ChannelFrame::Refused)
                std::abort();
            return;
        }
        seen.append({frame.kind, frame.helloKind, frame.instanceId, frame.message});
        if (frame.kind == ChannelFrame::Refused)
            return;
    }
}

QList<Seen> readInPieces(QByteArrayView bytes, qsizetype pieceSize)
{
    InstanceChannelReader reader(fuzzKey());
    QList<Seen> seen;
    for (qsizetype at = 0; at < bytes.size(); at += pieceSize) {
        // The reader takes only what the awaited frame lacks; the rest of
        // the piece is offered again once that frame is out, as the primary
        // reads its socket.
        QByteArrayView piece = bytes.sliced(at, std::min(pieceSize, bytes.size() - at));
        for (;;) {
            piece = piece.sliced(reader.append(piece));
            const qsizetype framesBefore = seen.size();
            drain(reader, seen);
            // What the reader holds is at most one frame: a header and its bytes.
            if (reader.pendingBytes() > InstanceChannelReader::headerSize + InstanceChannelReader::maxMessageLength)
                std::abort();
            if (piece.isEmpty() || seen.size() == framesBefore)
                break;
        }
        // Bytes left over with no frame taken: the reader is refused or waits
        // on nothing, and a refusal takes no more.
        if (!piece.isEmpty() && reader.bytesWanted() > 0)
            std::abort();
    }
    return seen;
}

QByteArray framed(const QByteArray &message)
{
    return channelFrameHeader(message.size()) + message;
}

void writeSeed(const QDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The first byte is the piece size; the rest is what the client sends.
void writeSeeds(const QString &path)
{
    const QDir dir(path);
    dir.mkpath(QStringLiteral("."));
    const QByteArray key = fuzzKey();
    const QByteArray newInstance = framed(channelHello(key, NewInstanceHello, 0));
    QByteArray badChecksum = channelHello(key, NewInstanceHello, 0);
    badChecksum[badChecksum.size() - 1] = char(badChecksum.back() ^ 1);
    writeSeed(dir, QStringLiteral("seed-new-instance"), '\0' + newInstance);
    writeSeed(dir, QStringLiteral("seed-new-instance-bytewise"), '\1' + newInstance);
    writeSeed(dir, QStringLiteral("seed-secondary-message"),
              '\7' + framed(channelHello(key, SecondaryHello, 3)) + framed("--open a.png"));
    writeSeed(dir, QStringLiteral("seed-reconnect-messages"),
              '\0' + framed(channelHello(key, ReconnectHello, 9)) + framed(QByteArray()) + framed("abc")
                  + framed(QByteArray(300, 'm')));
    writeSeed(dir, QStringLiteral("seed-bad-checksum"), '\0' + framed(badChecksum));
    writeSeed(dir, QStringLiteral("seed-other-key"), '\3' + framed(channelHello(key.toLower(), NewInstanceHello, 0)));
    writeSeed(dir, QStringLiteral("seed-half-hello"), '\0' + newInstance.left(30));
    writeSeed(dir, QStringLiteral("seed-long-header"), '\0' + channelFrameHeader(InstanceChannelReader::maxHelloLength + 1));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const QString seeds = qEnvironmentVariable("VELLUMIX_FUZZ_SEEDS");
    if (!seeds.isEmpty()) {
        writeSeeds(seeds);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    const qsizetype pieceSize = data[0] == 0 ? std::max<qsizetype>(1, bytes.size()) : qsizetype(data[0]);
    const QList<Seen> whole = readInPieces(bytes, std::max<qsizetype>(1, bytes.size()));
    if (pieceSize < bytes.size() && readInPieces(bytes, pieceSize) != whole)
        std::abort();
    return 0;
}
