#include "singleinstanceapplication.h"
#include "singleinstanceapplicationprivate.h"

#include "windowsusername.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QPointer>
#include <QRandomGenerator>
#include <QSharedMemory>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace {

Q_LOGGING_CATEGORY(lcSingleInstance, "vellumix.shell.singleinstance")

// Other running copies read and write these forms; never change them.
constexpr int kRecordSize = 152;
constexpr qsizetype kChecksummedBytes = 144;
constexpr auto kStreamVersion = QDataStream::Qt_5_6;
static_assert(kStreamVersion == 17, "the channel speaks data stream version 17");
constexpr qint64 kHeaderSize = 8;
// A header announcing a length outside these bounds is no client of ours; a
// hello is about 55 bytes, and nobody sends the primary megabytes.
constexpr qint64 kMaxHelloLength = 1024;
constexpr qint64 kMaxMessageLength = 1 << 20;
// A record left invalid this long belongs to a writer that died halfway.
constexpr qint64 kInvalidRecordPatienceMs = 5000;
const char kAck = '\n';

// What is left of a time-out. Never negative: the socket waits take -1 as
// "forever", and a client must not hang on a primary that never answers.
int remainingMs(const QElapsedTimer &timer, int timeoutMs)
{
    return int(std::max<qint64>(0, qint64(timeoutMs) - timer.elapsed()));
}

} // namespace

void randomPause()
{
    QThread::msleep(8 + QRandomGenerator::global()->bounded(10));
}

bool processAlive(qint64 pid)
{
    if (pid <= 0 || pid != qint64(pid_t(pid)))
        return false;
    if (::kill(pid_t(pid), 0) == 0)
        return true;
    // EPERM: the number now belongs to another user's process. The key is made
    // per user, so the primary that registered it has ended.
    return errno != ESRCH && errno != EPERM;
}

// --- private part -----------------------------------------------------------

SingleInstanceApplicationPrivate::SingleInstanceApplicationPrivate(SingleInstanceApplication *owner)
    : owner(owner)
{
}

SingleInstanceApplicationPrivate::~SingleInstanceApplicationPrivate()
{
    if (socket) {
        socket->close();
        delete socket;
        socket = nullptr;
    }
    closeServer();
    if (memory) {
        if (memory->lock()) {
            clearOwnEntry();
            memory->unlock();
        }
        delete memory;
        memory = nullptr;
    }
}

void SingleInstanceApplicationPrivate::makeInstanceKey()
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView("SingleInstanceApplication"));
    hash.addData(QCoreApplication::applicationName().toUtf8());
    hash.addData(QCoreApplication::organizationName().toUtf8());
    hash.addData(QCoreApplication::organizationDomain().toUtf8());
    if (!userData.isEmpty())
        hash.addData(userData.join(QString()).toUtf8());
    if (!(options & SingleInstanceApplication::KeyWithoutVersion))
        hash.addData(QCoreApplication::applicationVersion().toUtf8());
    if (!(options & SingleInstanceApplication::KeyWithoutPath))
        hash.addData(QCoreApplication::applicationFilePath().toLower().toUtf8());
    if (options & SingleInstanceApplication::PerUser)
        hash.addData(windowsUserName().toUtf8());
    instanceKey = QString::fromLatin1(hash.result().toBase64()).replace(QLatin1Char('/'), QLatin1Char('_'));
}

InstanceRecord *SingleInstanceApplicationPrivate::record() const
{
    return static_cast<InstanceRecord *>(memory->data());
}

quint16 SingleInstanceApplicationPrivate::recordChecksum() const
{
    const auto *bytes = static_cast<const char *>(memory->constData());
    return qChecksum(QByteArrayView(bytes, kChecksummedBytes), Qt::ChecksumIso3309);
}

bool SingleInstanceApplicationPrivate::recordValid() const
{
    return record()->checksum == recordChecksum();
}

void SingleInstanceApplicationPrivate::resetRecord()
{
    InstanceRecord *r = record();
    r->primaryRunning = 0;
    r->secondaryCount = 0;
    r->primaryPid = -1;
    r->primaryUserName[0] = '\0';
    r->checksum = recordChecksum();
}

void SingleInstanceApplicationPrivate::registerSecondary()
{
    InstanceRecord *r = record();
    r->secondaryCount += 1;
    r->checksum = recordChecksum();
    instanceIndex = r->secondaryCount;
}

void SingleInstanceApplicationPrivate::registerPrimary()
{
    InstanceRecord *r = record();
    r->primaryRunning = 1;
    r->primaryPid = QCoreApplication::applicationPid();
    qstrncpy(r->primaryUserName, windowsUserName().toUtf8().constData(), sizeof r->primaryUserName);
    r->checksum = recordChecksum();
    instanceIndex = 0;

    QLocalServer::removeServer(instanceKey);
    server = new QLocalServer();
    server->setSocketOptions((options & SingleInstanceApplication::PerUser) ? QLocalServer::UserAccessOption
                                                                              : QLocalServer::WorldAccessOption);
    server->listen(instanceKey);
    connect(server, &QLocalServer::newConnection, this, &SingleInstanceApplicationPrivate::slotConnectionEstablished);
}

void SingleInstanceApplicationPrivate::closeServer()
{
    if (!server)
        return;
    // The clients go with the server; their state must not be touched (nor
    // their last bytes delivered) from inside this teardown.
    for (QLocalSocket *client : connections.keys())
        client->disconnect(this);
    connections.clear();
    server->close();
    delete server;
    server = nullptr;
}

void SingleInstanceApplicationPrivate::clearOwnEntry()
{
    // Another copy may have taken over in the meantime; its entry stays.
    InstanceRecord *r = record();
    if (r->primaryPid != QCoreApplication::applicationPid())
        return;
    r->primaryRunning = 0;
    r->primaryPid = -1;
    r->primaryUserName[0] = '\0';
    r->checksum = recordChecksum();
}

bool SingleInstanceApplicationPrivate::connectToRunningInstance(int timeoutMs, HelloKind kind)
{
    QElapsedTimer timer;
    timer.start();
    if (!socket)
        socket = new QLocalSocket();
    if (socket->state() == QLocalSocket::ConnectedState)
        return true;

    for (;;) {
        randomPause();
        if (socket->state() != QLocalSocket::ConnectingState)
            socket->connectToServer(instanceKey, QIODevice::ReadWrite);
        if (socket->state() == QLocalSocket::ConnectingState) {
            const int left = remainingMs(timer, timeoutMs);
            if (left > 0)
                socket->waitForConnected(left);
        }
        if (socket->state() == QLocalSocket::ConnectedState)
            break;
        if (remainingMs(timer, timeoutMs) == 0)
            return false;
    }

    QByteArray hello;
    QDataStream out(&hello, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << instanceKey.toLatin1() << quint8(kind) << quint32(instanceIndex);
    out << quint16(qChecksum(hello, Qt::ChecksumIso3309));
    return writeFramedMessage(remainingMs(timer, timeoutMs), hello);
}

bool SingleInstanceApplicationPrivate::writeFramedMessage(int timeoutMs, const QByteArray &message)
{
    QElapsedTimer timer;
    timer.start();
    QByteArray header;
    QDataStream out(&header, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << qint64(message.size());
    if (!writeFrameAndWaitAck(remainingMs(timer, timeoutMs), header))
        return false;
    return writeFrameAndWaitAck(remainingMs(timer, timeoutMs), message);
}

bool SingleInstanceApplicationPrivate::writeFrameAndWaitAck(int timeoutMs, const QByteArray &frame)
{
    if (timeoutMs <= 0)
        return false;
    if (socket->write(frame) != frame.size())
        return false;
    socket->flush();
    // An acknowledgement already here would never make the socket ready again.
    if (socket->bytesAvailable() == 0 && !socket->waitForReadyRead(timeoutMs))
        return false;
    char ack = 0;
    return socket->read(&ack, 1) == 1;
}

void SingleInstanceApplicationPrivate::slotConnectionEstablished()
{
    QLocalSocket *client = server->nextPendingConnection();
    if (!client)
        return;
    connections.insert(client, ConnectionState());
    connect(client, &QLocalSocket::aboutToClose, this, [this, client] { onSocketAboutToClose(client); });
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    connect(client, &QObject::destroyed, this, [this, client] { onSocketDestroyed(client); });
    connect(client, &QLocalSocket::readyRead, this, [this, client] { onSocketReadyRead(client); });
    // Bytes that came with the connection do not raise readyRead again.
    if (client->bytesAvailable() > 0)
        onSocketReadyRead(client);
}

void SingleInstanceApplicationPrivate::onSocketReadyRead(QLocalSocket *client)
{
    // A client that does not wait for each acknowledgement leaves several
    // frames in the buffer at once; go on while a stage still moves.
    for (;;) {
        auto it = connections.constFind(client);
        if (it == connections.constEnd() || !client->isOpen())
            return;
        const quint8 stage = it->stage;
        const qint64 available = client->bytesAvailable();
        switch (stage) {
        case AwaitHelloHeader:
            readFrameHeader(client, AwaitHelloBody);
            break;
        case AwaitHelloBody:
            readHello(client);
            break;
        case AwaitMessageHeader:
            readFrameHeader(client, AwaitMessageBody);
            break;
        case AwaitMessageBody:
            slotDataAvailable(client, it->instanceId);
            break;
        default:
            client->close();
            return;
        }
        it = connections.constFind(client);
        if (it == connections.constEnd() || !client->isOpen())
            return;
        if (it->stage == stage && client->bytesAvailable() == available)
            return;
    }
}

void SingleInstanceApplicationPrivate::readFrameHeader(QLocalSocket *client, ConnectionStage next)
{
    auto it = connections.find(client);
    if (it == connections.end() || client->bytesAvailable() < kHeaderSize)
        return;
    QDataStream in(client->read(kHeaderSize));
    in.setVersion(kStreamVersion);
    qint64 length = 0;
    in >> length;
    const qint64 lowest = next == AwaitHelloBody ? 1 : 0;
    const qint64 highest = next == AwaitHelloBody ? kMaxHelloLength : kMaxMessageLength;
    if (length < lowest || length > highest) {
        qCDebug(lcSingleInstance) << "refusing a frame of" << length << "bytes";
        client->close();
        return;
    }
    it->frameLength = quint64(length);
    it->stage = next;
    client->write(&kAck, 1);
}

bool SingleInstanceApplicationPrivate::isFrameComplete(QLocalSocket *client) const
{
    auto it = connections.constFind(client);
    return it != connections.constEnd() && quint64(client->bytesAvailable()) >= it->frameLength;
}

void SingleInstanceApplicationPrivate::readHello(QLocalSocket *client)
{
    if (!isFrameComplete(client))
        return;
    const QByteArray frame = client->read(qint64(connections.value(client).frameLength));
    QDataStream in(frame);
    in.setVersion(kStreamVersion);
    QByteArray key;
    quint8 kind = 0;
    quint32 index = 0;
    quint16 checksum = 0;
    in >> key >> kind >> index >> checksum;
    if (in.status() != QDataStream::Ok) {
        client->close();
        return;
    }
    const qsizetype zero = key.indexOf('\0');
    if (zero >= 0)
        key.truncate(zero);
    const quint16 computed = qChecksum(QByteArrayView(frame).first(frame.size() - 2), Qt::ChecksumIso3309);
    if (key != instanceKey.toLatin1() || checksum != computed) {
        qCDebug(lcSingleInstance) << "refusing a hello with another key or a bad checksum";
        client->close();
        return;
    }
    auto it = connections.find(client);
    it->stage = AwaitMessageHeader;
    it->instanceId = index;
    // A receiver may end the connection (or the whole server) while it runs.
    const QPointer<QLocalSocket> guard(client);
    if (kind == NewInstanceHello
        || (kind == SecondaryHello && (options & SingleInstanceApplication::NotifySecondary)))
        emit owner->instanceStarted();
    if (guard && client->isOpen())
        client->write(&kAck, 1);
}

void SingleInstanceApplicationPrivate::slotDataAvailable(QLocalSocket *client, uint instanceId)
{
    if (!isFrameComplete(client))
        return;
    auto it = connections.find(client);
    const QByteArray message = client->read(qint64(it->frameLength));
    it->stage = AwaitMessageHeader;
    const QPointer<QLocalSocket> guard(client);
    emit owner->receivedMessage(instanceId, message);
    if (guard && client->isOpen())
        client->write(&kAck, 1);
}

void SingleInstanceApplicationPrivate::onSocketAboutToClose(QLocalSocket *client)
{
    auto it = connections.constFind(client);
    if (it != connections.constEnd())
        slotClientConnectionClosed(client, it->instanceId);
}

void SingleInstanceApplicationPrivate::slotClientConnectionClosed(QLocalSocket *client, uint instanceId)
{
    // Only a whole message of a client that passed its hello is delivered;
    // whatever else is left in the buffer of a closing connection is dropped.
    auto it = connections.constFind(client);
    if (it == connections.constEnd() || it->stage != AwaitMessageBody)
        return;
    slotDataAvailable(client, instanceId);
}

void SingleInstanceApplicationPrivate::onSocketDestroyed(QLocalSocket *client)
{
    connections.remove(client);
}

// --- application object -------------------------------------------------------

SingleInstanceApplication::SingleInstanceApplication(int &argc, char **argv, bool allowSecondary, int options,
                                                     int timeoutMs, const QString &userData)
    : QApplication(argc, argv)
    , d(new SingleInstanceApplicationPrivate(this))
{
    d->options = options;
    if (!userData.isEmpty())
        d->userData.append(userData);
    d->makeInstanceKey();

    randomPause();
    d->memory = new QSharedMemory(d->instanceKey);
    if (d->memory->create(kRecordSize, QSharedMemory::ReadWrite)) {
        if (!d->memory->lock()) {
            qCritical("SingleInstanceApplication: Unable to lock memory block after create.");
            abortWithError();
        }
        d->resetRecord();
    } else if (d->memory->error() == QSharedMemory::AlreadyExists) {
        if (!d->memory->attach(QSharedMemory::ReadWrite)) {
            qCritical("SingleInstanceApplication: Unable to attach to shared memory block.");
            abortWithError();
        }
        if (!d->memory->lock()) {
            qCritical("SingleInstanceApplication: Unable to lock memory block after attach.");
            abortWithError();
        }
    } else {
        qCritical("SingleInstanceApplication: Unable to create block.");
        abortWithError();
    }

    QElapsedTimer timer;
    timer.start();
    for (;;) {
        // The lock is held here.
        if (d->recordValid()) {
            InstanceRecord *r = d->record();
            // A primary that crashed or was killed never cleared its entry;
            // without this every later start would announce itself to nobody.
            if (r->primaryRunning && !processAlive(r->primaryPid)) {
                qCInfo(lcSingleInstance) << "taking over from primary process" << r->primaryPid << "which has ended";
                d->resetRecord();
            }
            if (r->primaryRunning && !allowSecondary) {
                d->memory->unlock();
                d->connectToRunningInstance(timeoutMs, NewInstanceHello);
                delete d;
                d = nullptr;
                ::exit(EXIT_SUCCESS);
            }
            if (r->primaryRunning) {
                d->registerSecondary();
                if (options & NotifySecondary)
                    d->connectToRunningInstance(timeoutMs, SecondaryHello);
                d->memory->unlock();
                return;
            }
            d->registerPrimary();
            d->memory->unlock();
            return;
        }
        if (timer.elapsed() > kInvalidRecordPatienceMs)
            d->resetRecord();
        d->memory->unlock();
        randomPause();
        if (!d->memory->lock()) {
            qCritical("SingleInstanceApplication: Unable to lock memory after random wait.");
            abortWithError();
        }
    }
}

SingleInstanceApplication::~SingleInstanceApplication()
{
    delete d;
}

void SingleInstanceApplication::abortWithError()
{
    qCritical() << "SingleInstanceApplication:" << d->memory->error() << d->memory->errorString();
    delete d;
    d = nullptr;
    ::exit(EXIT_FAILURE);
}

void SingleInstanceApplication::releasePrimary()
{
    if (!d->server)
        return;
    d->closeServer();
    if (d->memory->lock()) {
        d->clearOwnEntry();
        d->memory->unlock();
    }
}

bool SingleInstanceApplication::isPrimaryInstance() const
{
    return d->server != nullptr;
}

bool SingleInstanceApplication::isSecondaryInstance() const
{
    return d->server == nullptr;
}

quint32 SingleInstanceApplication::instanceIndex() const
{
    return d->instanceIndex;
}

qint64 SingleInstanceApplication::primaryProcessId() const
{
    if (!d->memory->lock())
        return -1;
    const qint64 pid = d->record()->primaryPid;
    d->memory->unlock();
    return pid;
}

QString SingleInstanceApplication::primaryUserName() const
{
    if (!d->memory->lock())
        return QString();
    // Another writer's entry need not end in a zero byte.
    const char *stored = d->record()->primaryUserName;
    const QString name = QString::fromUtf8(stored, qstrnlen(stored, sizeof d->record()->primaryUserName));
    d->memory->unlock();
    return name;
}

QString SingleInstanceApplication::currentUserName() const
{
    return windowsUserName();
}

QStringList SingleInstanceApplication::userDataList() const
{
    return d->userData;
}

bool SingleInstanceApplication::sendToPrimary(const QByteArray &message, int timeoutMs)
{
    if (isPrimaryInstance())
        return false;
    if (!d->connectToRunningInstance(timeoutMs, ReconnectHello))
        return false;
    return d->writeFramedMessage(timeoutMs, message);
}
