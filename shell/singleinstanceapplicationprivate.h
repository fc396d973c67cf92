#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstddef>

class QLocalServer;
class QLocalSocket;
class QSharedMemory;
class SingleInstanceApplication;

// The shared-memory block, exactly as other running copies lay it out.
struct InstanceRecord {
    quint8 primaryRunning;
    quint8 padding1[3];
    quint32 secondaryCount;
    qint64 primaryPid;
    char primaryUserName[128];
    quint16 checksum;
    quint8 padding2[6];
};
static_assert(sizeof(InstanceRecord) == 152, "the record is 152 bytes");
static_assert(offsetof(InstanceRecord, secondaryCount) == 4, "record layout");
static_assert(offsetof(InstanceRecord, primaryPid) == 8, "record layout");
static_assert(offsetof(InstanceRecord, primaryUserName) == 16, "record layout");
static_assert(offsetof(InstanceRecord, checksum) == 144, "record layout");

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

// Shared memory, the socket to the primary or the primary's server, and the
// primary's per-connection state.
class SingleInstanceApplicationPrivate : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstanceApplicationPrivate(SingleInstanceApplication *owner);
    ~SingleInstanceApplicationPrivate() override;

    void makeInstanceKey();
    InstanceRecord *record() const;
    quint16 recordChecksum() const;
    bool recordValid() const;
    void resetRecord();
    void registerPrimary();
    void registerSecondary();
    // Stops serving: the server and its client connections go.
    void closeServer();
    // Lock held: marks the record free, but only while it still names this process.
    void clearOwnEntry();

    bool connectToRunningInstance(int timeoutMs, HelloKind kind);
    bool writeFramedMessage(int timeoutMs, const QByteArray &message);
    bool writeFrameAndWaitAck(int timeoutMs, const QByteArray &frame);

    void readFrameHeader(QLocalSocket *socket, ConnectionStage next);
    bool isFrameComplete(QLocalSocket *socket) const;
    void readHello(QLocalSocket *socket);
    void onSocketReadyRead(QLocalSocket *socket);
    void onSocketAboutToClose(QLocalSocket *socket);
    void onSocketDestroyed(QLocalSocket *socket);

    SingleInstanceApplication *owner;
    QSharedMemory *memory = nullptr;
    QLocalSocket *socket = nullptr;
    QLocalServer *server = nullptr;
    quint32 instanceIndex = 0;
    QString instanceKey;
    int options = 0;
    QMap<QLocalSocket *, ConnectionState> connections;
    QStringList userData;

public slots:
    void slotConnectionEstablished();
    void slotDataAvailable(QLocalSocket *socket, uint instanceId);
    void slotClientConnectionClosed(QLocalSocket *socket, uint instanceId);
};

// Sleeps 8 to 17 ms, so that copies started together do not move in step.
void randomPause();

// True while pid names a running process that this user may signal.
bool processAlive(qint64 pid);
