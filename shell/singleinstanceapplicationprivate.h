#pragma once

#include "instancechannelreader.h"
#include "sharedfileblock.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QTimer;
class SingleInstanceApplication;

// The shared block, exactly as other running copies lay it out. The bytes
// after the checksum hold the primary's tag: a random number that the primary
// draws when it registers (little-endian, zero when there is none). Pid
// numbers repeat across pid namespaces, so the pid alone cannot tell a
// process's own entry from that of a primary elsewhere with the same number.
struct InstanceRecord {
    quint8 primaryRunning;
    quint8 padding1[3];
    quint32 secondaryCount;
    qint64 primaryPid;
    char primaryUserName[128];
    quint16 checksum;
    quint8 primaryTag[6];
};
static_assert(sizeof(InstanceRecord) == 152, "the record is 152 bytes");
static_assert(offsetof(InstanceRecord, secondaryCount) == 4, "record layout");
static_assert(offsetof(InstanceRecord, primaryPid) == 8, "record layout");
static_assert(offsetof(InstanceRecord, primaryUserName) == 16, "record layout");
static_assert(offsetof(InstanceRecord, checksum) == 144, "record layout");
static_assert(offsetof(InstanceRecord, primaryTag) == 146, "record layout");

// Whom the record names as the primary: its pid and its tag.
struct PrimaryEntry {
    qint64 pid = -1;
    quint64 tag = 0;
};

// What became of a connection to the recorded primary: its hello went
// through; nothing listens at its name (no socket, or the connection
// refused), so the record is stale; or something listens but did not answer
// in time.
enum class PrimaryReach { Announced, NobodyListens, NoAnswer };

// The guard's files for one key, both in the guard folder: the local server's
// socket, named by the key itself, and the file that every start maps as the
// shared block and locks as the record's lock (it stays when the last one
// ends, its record then naming no primary).
struct GuardPaths {
    QString server;
    QString block;
};
GuardPaths guardPaths(const QString &folder, const QString &key);

// The shared block, the socket to the primary or the primary's server, and
// the primary's per-connection state.
class SingleInstanceApplicationPrivate : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstanceApplicationPrivate(SingleInstanceApplication *owner);
    ~SingleInstanceApplicationPrivate() override;

    void makeInstanceKey();
    // Creates the block, or attaches it when it exists; the guard's files go
    // to the folder of paths. A block it creates holds a valid empty record.
    BlockOpening openBlock();
    // False when the start found no folder for the guard's files, or no locks
    // there, and runs without it.
    bool guarded() const { return block != nullptr; }
    // The record's lock, across processes: the block file's own, which the
    // kernel drops with a holder that dies. A lock that a live process keeps
    // for longer than any of the guard's steps takes fails.
    bool lockRecord();
    void unlockRecord();
    InstanceRecord *record() const;
    quint16 recordChecksum() const;
    bool recordValid() const;
    void resetRecord();
    void registerPrimary();
    void registerSecondary();
    // Stops serving: the server and its client connections go.
    void closeServer();
    PrimaryEntry recordedPrimary() const;
    // Lock held: whether the record names this process, registered as the
    // primary, and not some other process with the same pid number.
    bool recordNamesThisProcess() const;
    // Lock held: marks the record free, but only while it still names this
    // process as the primary, or the very entry seen earlier (one that
    // nothing listens for).
    void clearOwnEntry();
    void clearEntryOf(const PrimaryEntry &seen);
    // Listens again when the server stopped accepting (it closes itself when
    // accept fails, as when the process has no descriptor left); while that
    // fails, the watch timer tries again. A start that came meanwhile and
    // found no socket has taken over: then this process stops serving.
    void ensureListening();

    // Connects to the primary and says hello.
    PrimaryReach announce(int timeoutMs, HelloKind kind);
    bool connectToRunningInstance(int timeoutMs, HelloKind kind);
    bool writeFramedMessage(int timeoutMs, const QByteArray &message);
    bool writeFrameAndWaitAck(int timeoutMs, const QByteArray &frame);

    // Acts on one frame of a client; false when the client is gone or closed.
    bool handleFrame(QLocalSocket *socket, const ChannelFrame &frame);
    bool acknowledge(QLocalSocket *socket);
    void onSocketReadyRead(QLocalSocket *socket);
    void onSocketAboutToClose(QLocalSocket *socket);
    void onSocketDestroyed(QLocalSocket *socket);

    SingleInstanceApplication *owner;
    std::unique_ptr<SharedFileBlock> block;
    // A lock that timed out is not waited for again on the way out.
    bool recordLockFailed = false;
    QLocalSocket *socket = nullptr;
    QLocalServer *server = nullptr;
    quint32 instanceIndex = 0;
    // The tag of this process's entry; zero until it registers as the primary.
    quint64 primaryTag = 0;
    QString instanceKey;
    int options = 0;
    QMap<QLocalSocket *, InstanceChannelReader> connections;
    QStringList userData;
    GuardPaths paths;
    QTimer *listenWatch = nullptr;

public slots:
    void slotConnectionEstablished();
    void slotDataAvailable(QLocalSocket *socket, uint instanceId);
    void slotClientConnectionClosed(QLocalSocket *socket, uint instanceId);
};

// The folder of the guard's files, one that nobody else can enter, so that
// another user cannot plant a block, a lock or a socket under the name the
// key gives: XDG_RUNTIME_DIR when it is such a folder, else the toolkit's
// runtime folder (made for the user alone in the temporary folder) when that
// one is. A folder whose path leaves no room for the socket named by the key
// is passed over. Empty when there is none: never the shared temporary folder
// itself.
QString guardFolder(const QString &key);

// How long a client may take to send a whole hello before the primary closes
// its connection; idle connections would otherwise hold descriptors for good.
int helloTimeoutMs();
void setHelloTimeoutMs(int ms);

// Sleeps 8 to 17 ms, so that copies started together do not move in step.
void randomPause();
