#include "singleinstanceapplication.h"
#include "singleinstanceapplicationprivate.h"

#include "windowsusername.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QPointer>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcSingleInstance, "vellumix.shell.singleinstance")

// Other running copies read and write these forms; never change them.
constexpr int kRecordSize = 152;
constexpr qsizetype kChecksummedBytes = 144;
// A record left invalid this long belongs to a writer that died halfway.
constexpr qint64 kInvalidRecordPatienceMs = 5000;
const char kAck = '\n';
// Far beyond what any client of ours takes (the program gives its
// announcement one second in all).
int g_helloTimeoutMs = 10000;
// How often the primary looks whether its server still accepts.
constexpr int kListenWatchMs = 1000;
// What a client connection's socket may hold beyond the frame being read.
constexpr qint64 kClientReadBufferSize = 64 * 1024;

// What is left of a time-out. Never negative: the socket waits take -1 as
// "forever", and a client must not hang on a primary that never answers.
int remainingMs(const QElapsedTimer &timer, int timeoutMs)
{
    return int(std::max<qint64>(0, qint64(timeoutMs) - timer.elapsed()));
}

// The record's lock is held for the few steps of a registration or of a look
// at the record. One that a live process keeps beyond this time is no start
// of ours at work (a holder that hangs): the start fails instead of hanging
// as well.
constexpr int kLockPatienceMs = 10000;

// A folder that another user could enter or write to is no better than the
// shared temporary folder.
bool isPrivateFolder(const QString &path)
{
    struct stat info {};
    if (!QDir::isAbsolutePath(path) || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
           && (info.st_mode & (S_IWGRP | S_IXGRP | S_IWOTH | S_IXOTH)) == 0;
}

// The toolkit takes a local socket's path only with a byte to spare in
// sun_path beyond the terminating zero (106 bytes on Linux); a longer one can
// be neither listened on nor reached.
bool socketPathFits(const QString &path)
{
    return QFile::encodeName(path).size() + 2 <= qsizetype(sizeof(sockaddr_un::sun_path));
}

// Says why a private folder is passed over: a guard that only seemed to run
// would let every start become a primary.
bool holdsGuardSocket(const QString &folder, const QString &key)
{
    if (socketPathFits(guardPaths(folder, key).server))
        return true;
    qCWarning(lcSingleInstance) << "the path of" << folder << "leaves no room for the single-instance guard's socket";
    return false;
}

// The tag fills the six bytes the record keeps for it: enough that two starts
// never draw the same one.
constexpr int kTagBytes = int(sizeof(InstanceRecord::primaryTag));

quint64 newPrimaryTag()
{
    for (;;) {
        const quint64 tag = QRandomGenerator::system()->generate64() >> (64 - 8 * kTagBytes);
        if (tag != 0)
            return tag;
    }
}

quint64 storedTag(const InstanceRecord &r)
{
    quint64 tag = 0;
    for (int i = kTagBytes - 1; i >= 0; --i)
        tag = (tag << 8) | r.primaryTag[i];
    return tag;
}

void storeTag(InstanceRecord &r, quint64 tag)
{
    for (int i = 0; i < kTagBytes; ++i, tag >>= 8)
        r.primaryTag[i] = quint8(tag);
}

} // namespace

GuardPaths guardPaths(const QString &folder, const QString &key)
{
    const QString base = folder + QLatin1Char('/') + key;
    return GuardPaths{base, base + QStringLiteral(".block")};
}

QString guardFolder(const QString &key)
{
    const QString session = QDir::cleanPath(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    const bool privateSession = isPrivateFolder(session);
    if (privateSession && holdsGuardSocket(session, key))
        return session;
    // The toolkit makes this one 0700 when it is missing and refuses it when
    // it is not a folder of the user's alone; its owner and mode are checked
    // here all the same, as the session's are. Where the session's folder is
    // private the toolkit names that one again: its length is known by now.
    const QString runtime = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    if (privateSession && runtime == session)
        return QString();
    if (isPrivateFolder(runtime) && holdsGuardSocket(runtime, key))
        return runtime;
    return QString();
}

int helloTimeoutMs()
{
    return g_helloTimeoutMs;
}

void setHelloTimeoutMs(int ms)
{
    g_helloTimeoutMs = ms;
}

void randomPause()
{
    QThread::msleep(8 + QRandomGenerator::global()->bounded(10));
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
    // Only a primary has an entry to clear; a block that was never attached
    // has no record at all. A start whose lock timed out ends with an error
    // and leaves at once: it does not wait out the lock a second time.
    if (primaryTag != 0 && block && block->isAttached() && !recordLockFailed && lockRecord()) {
        clearOwnEntry();
        unlockRecord();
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

BlockOpening SingleInstanceApplicationPrivate::openBlock()
{
    block = std::make_unique<SharedFileBlock>(paths.block);
    // The block opens under its lock, which keeps two starts that find the
    // file missing, or empty, from both taking it for new. A new block is all
    // zero, which fails the checksum; it is made valid before the lock goes,
    // or another start would wait for it, at length reset it itself, and the
    // creator, coming late, would erase whatever had registered meanwhile.
    const BlockOpening opening = block->open(kRecordSize, kLockPatienceMs);
    if (opening == BlockOpening::Created)
        resetRecord();
    if (opening == BlockOpening::Created || opening == BlockOpening::Attached)
        unlockRecord();
    return opening;
}

bool SingleInstanceApplicationPrivate::lockRecord()
{
    if (!block || !block->isAttached())
        return false;
    if (block->lock(kLockPatienceMs))
        return true;
    recordLockFailed = true;
    return false;
}

void SingleInstanceApplicationPrivate::unlockRecord()
{
    block->unlock();
}

InstanceRecord *SingleInstanceApplicationPrivate::record() const
{
    return static_cast<InstanceRecord *>(block->data());
}

quint16 SingleInstanceApplicationPrivate::recordChecksum() const
{
    const auto *bytes = static_cast<const char *>(block->constData());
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
    storeTag(*r, 0);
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
    primaryTag = newPrimaryTag();
    storeTag(*r, primaryTag);
    r->checksum = recordChecksum();
    instanceIndex = 0;

    QLocalServer::removeServer(paths.server);
    server = new QLocalServer();
    server->setSocketOptions((options & SingleInstanceApplication::PerUser) ? QLocalServer::UserAccessOption
                                                                              : QLocalServer::WorldAccessOption);
    server->listen(paths.server);
    connect(server, &QLocalServer::newConnection, this, &SingleInstanceApplicationPrivate::slotConnectionEstablished);
    listenWatch = new QTimer(this);
    listenWatch->setInterval(kListenWatchMs);
    connect(listenWatch, &QTimer::timeout, this, &SingleInstanceApplicationPrivate::ensureListening);
    listenWatch->start();
}

void SingleInstanceApplicationPrivate::ensureListening()
{
    if (!server || server->isListening())
        return;
    // The GUI thread does not wait here for a lock that others hold: the
    // watch timer comes back.
    if (!block->tryLock())
        return;
    if (!recordNamesThisProcess()) {
        block->unlock();
        qCInfo(lcSingleInstance) << "another start has become the primary; no longer serving";
        // Not from inside the teardown of one of the server's own connections.
        QMetaObject::invokeMethod(this, &SingleInstanceApplicationPrivate::closeServer, Qt::QueuedConnection);
        return;
    }
    // The server removed its socket when it closed; nobody else may own the
    // name while this process is the registered primary. The lock is held
    // until the server listens, as when it first registered.
    QLocalServer::removeServer(paths.server);
    if (server->listen(paths.server))
        qCInfo(lcSingleInstance) << "listening again on" << paths.server;
    block->unlock();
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
    delete listenWatch;
    listenWatch = nullptr;
    server->close();
    delete server;
    server = nullptr;
}

PrimaryEntry SingleInstanceApplicationPrivate::recordedPrimary() const
{
    const InstanceRecord *r = record();
    return PrimaryEntry{r->primaryPid, storedTag(*r)};
}

bool SingleInstanceApplicationPrivate::recordNamesThisProcess() const
{
    const PrimaryEntry recorded = recordedPrimary();
    return primaryTag != 0 && recordValid() && record()->primaryRunning
           && recorded.pid == QCoreApplication::applicationPid() && recorded.tag == primaryTag;
}

void SingleInstanceApplicationPrivate::clearOwnEntry()
{
    if (primaryTag != 0)
        clearEntryOf(PrimaryEntry{QCoreApplication::applicationPid(), primaryTag});
}

void SingleInstanceApplicationPrivate::clearEntryOf(const PrimaryEntry &seen)
{
    // Another copy may have taken over in the meantime, perhaps with the
    // same pid number in another pid namespace; its entry stays.
    const PrimaryEntry recorded = recordedPrimary();
    if (recorded.pid != seen.pid || recorded.tag != seen.tag)
        return;
    InstanceRecord *r = record();
    r->primaryRunning = 0;
    r->primaryPid = -1;
    r->primaryUserName[0] = '\0';
    storeTag(*r, 0);
    r->checksum = recordChecksum();
}

PrimaryReach SingleInstanceApplicationPrivate::announce(int timeoutMs, HelloKind kind)
{
    QElapsedTimer timer;
    timer.start();
    if (!socket)
        socket = new QLocalSocket();
    if (socket->state() == QLocalSocket::ConnectedState)
        return PrimaryReach::Announced;

    for (;;) {
        randomPause();
        if (socket->state() != QLocalSocket::ConnectingState)
            socket->connectToServer(paths.server, QIODevice::ReadWrite);
        // A primary listens before it lets go of the lock under which it
        // made its entry: with nothing at its name, or nothing accepting
        // there, the entry is a dead primary's, whatever process has its pid
        // now (or the primary is on its way out).
        if (socket->state() == QLocalSocket::UnconnectedState
            && (socket->error() == QLocalSocket::ServerNotFoundError
                || socket->error() == QLocalSocket::ConnectionRefusedError))
            return PrimaryReach::NobodyListens;
        if (socket->state() == QLocalSocket::ConnectingState) {
            const int left = remainingMs(timer, timeoutMs);
            if (left > 0)
                socket->waitForConnected(left);
        }
        if (socket->state() == QLocalSocket::ConnectedState)
            break;
        if (remainingMs(timer, timeoutMs) == 0)
            return PrimaryReach::NoAnswer;
    }

    const QByteArray hello = channelHello(instanceKey.toLatin1(), kind, instanceIndex);
    return writeFramedMessage(remainingMs(timer, timeoutMs), hello) ? PrimaryReach::Announced
                                                                      : PrimaryReach::NoAnswer;
}

bool SingleInstanceApplicationPrivate::connectToRunningInstance(int timeoutMs, HelloKind kind)
{
    return announce(timeoutMs, kind) == PrimaryReach::Announced;
}

bool SingleInstanceApplicationPrivate::writeFramedMessage(int timeoutMs, const QByteArray &message)
{
    QElapsedTimer timer;
    timer.start();
    if (!writeFrameAndWaitAck(remainingMs(timer, timeoutMs), channelFrameHeader(message.size())))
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
    // A client that sends faster than the primary reads waits in its own
    // write instead of growing the primary's memory.
    client->setReadBufferSize(kClientReadBufferSize);
    connections.insert(client, InstanceChannelReader(instanceKey.toLatin1()));
    connect(client, &QLocalSocket::aboutToClose, this, [this, client] { onSocketAboutToClose(client); });
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    connect(client, &QObject::destroyed, this, [this, client] { onSocketDestroyed(client); });
    connect(client, &QLocalSocket::readyRead, this, [this, client] { onSocketReadyRead(client); });
    // A connection that never says hello would hold its descriptor for the
    // rest of the run; enough of them and nobody can connect any more.
    QTimer::singleShot(helloTimeoutMs(), client, [this, client] {
        auto it = connections.constFind(client);
        if (it != connections.constEnd() && !it->greeted()) {
            qCDebug(lcSingleInstance) << "closing a connection that sent no hello in time";
            client->close();
        }
    });
    // Bytes that came with the connection do not raise readyRead again.
    if (client->bytesAvailable() > 0)
        onSocketReadyRead(client);
}

void SingleInstanceApplicationPrivate::onSocketReadyRead(QLocalSocket *client)
{
    auto it = connections.constFind(client);
    if (it != connections.constEnd())
        slotDataAvailable(client, it->state().instanceId);
}

void SingleInstanceApplicationPrivate::slotDataAvailable(QLocalSocket *client, uint instanceId)
{
    Q_UNUSED(instanceId); // each message carries the index its sender's hello gave
    // A client that does not wait for each acknowledgement leaves several
    // frames at once; a receiver may end the connection between any two. The
    // socket is read down to the frame that is not whole yet: what it still
    // holds would raise no readyRead again.
    for (;;) {
        auto it = connections.find(client);
        if (it == connections.end() || !client->isOpen())
            return;
        const ChannelFrame frame = it->readFrom(client);
        if (frame.kind == ChannelFrame::NeedMore || !handleFrame(client, frame))
            return;
    }
}

bool SingleInstanceApplicationPrivate::handleFrame(QLocalSocket *client, const ChannelFrame &frame)
{
    const QPointer<QLocalSocket> guard(client);
    switch (frame.kind) {
    case ChannelFrame::NeedMore:
        return false;
    case ChannelFrame::Header:
        break;
    case ChannelFrame::Hello:
        if (frame.helloKind == NewInstanceHello
            || (frame.helloKind == SecondaryHello && (options & SingleInstanceApplication::NotifySecondary)))
            emit owner->instanceStarted();
        break;
    case ChannelFrame::Message:
        emit owner->receivedMessage(frame.instanceId, frame.message);
        break;
    case ChannelFrame::Refused:
        qCDebug(lcSingleInstance) << "refusing a client: a frame out of bounds, or a hello with another key "
                                     "or a bad checksum";
        client->close();
        return false;
    }
    return guard && acknowledge(client);
}

bool SingleInstanceApplicationPrivate::acknowledge(QLocalSocket *client)
{
    if (!client->isOpen())
        return false;
    client->write(&kAck, 1);
    return true;
}

void SingleInstanceApplicationPrivate::onSocketAboutToClose(QLocalSocket *client)
{
    auto it = connections.constFind(client);
    if (it != connections.constEnd())
        slotClientConnectionClosed(client, it->state().instanceId);
}

void SingleInstanceApplicationPrivate::slotClientConnectionClosed(QLocalSocket *client, uint instanceId)
{
    Q_UNUSED(instanceId);
    // Only a whole message of a client that passed its hello is delivered;
    // whatever else is left in the buffer of a closing connection is dropped.
    auto it = connections.find(client);
    if (it == connections.end() || it->state().stage != AwaitMessageBody)
        return;
    const ChannelFrame frame = it->readFrom(client);
    if (frame.kind == ChannelFrame::Message)
        handleFrame(client, frame);
}

void SingleInstanceApplicationPrivate::onSocketDestroyed(QLocalSocket *client)
{
    connections.remove(client);
    // A descriptor is free again: the moment a server that ran out of them
    // can listen once more.
    ensureListening();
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
    const QString folder = guardFolder(d->instanceKey);
    if (folder.isEmpty()) {
        // Files in a folder that others may write to would let any local
        // user keep this one's program from starting, and refusing to start
        // would do the same: a second window is the lesser harm.
        qCWarning(lcSingleInstance) << "no folder of this user's alone, with room for the socket, for the"
                                    << "single-instance guard's files; starting without the guard";
        return;
    }
    d->paths = guardPaths(folder, d->instanceKey);

    randomPause();
    switch (d->openBlock()) {
    case BlockOpening::NoLocks:
        // As without a folder: a guard that cannot lock its record would let
        // two starts both register.
        qCWarning(lcSingleInstance) << "the file system of" << folder << "keeps no locks ("
                                    << d->block->errorString() << "); starting without the guard";
        d->block.reset();
        return;
    case BlockOpening::Created:
        if (!d->lockRecord()) {
            qCritical("SingleInstanceApplication: Unable to lock memory block after create.");
            abortWithError();
        }
        break;
    case BlockOpening::Attached:
        if (!d->lockRecord()) {
            qCritical("SingleInstanceApplication: Unable to lock memory block after attach.");
            abortWithError();
        }
        break;
    case BlockOpening::NotAttached:
        qCritical("SingleInstanceApplication: Unable to attach to shared memory block.");
        abortWithError();
    case BlockOpening::NotCreated:
        qCritical("SingleInstanceApplication: Unable to create block.");
        abortWithError();
    }

    QElapsedTimer timer;
    timer.start();
    for (;;) {
        // The lock is held here.
        if (d->recordValid()) {
            InstanceRecord *r = d->record();
            // The recorded pid is no evidence that the primary lives or has
            // ended: a primary in another pid namespace recorded a number that
            // names another process here, or none. Only its socket tells.
            if (r->primaryRunning && !allowSecondary) {
                const PrimaryEntry recorded = d->recordedPrimary();
                d->unlockRecord();
                if (d->announce(timeoutMs, NewInstanceHello) != PrimaryReach::NobodyListens) {
                    delete d;
                    d = nullptr;
                    ::exit(EXIT_SUCCESS);
                }
                // A primary that crashed or was killed never cleared its entry;
                // announced to nobody, this start would end unseen.
                qCInfo(lcSingleInstance) << "primary process" << recorded.pid << "does not listen; taking over";
                lockAgainOrAbort();
                if (d->recordValid())
                    d->clearEntryOf(recorded);
                continue;
            }
            if (r->primaryRunning) {
                d->registerSecondary();
                if (options & NotifySecondary)
                    d->connectToRunningInstance(timeoutMs, SecondaryHello);
                d->unlockRecord();
                return;
            }
            d->registerPrimary();
            d->unlockRecord();
            return;
        }
        if (timer.elapsed() > kInvalidRecordPatienceMs)
            d->resetRecord();
        d->unlockRecord();
        randomPause();
        lockAgainOrAbort();
    }
}

void SingleInstanceApplication::lockAgainOrAbort()
{
    if (d->lockRecord())
        return;
    qCritical("SingleInstanceApplication: Unable to lock memory after random wait.");
    abortWithError();
}

SingleInstanceApplication::~SingleInstanceApplication()
{
    delete d;
}

void SingleInstanceApplication::abortWithError()
{
    // The private part's teardown leaves a block it never attached alone.
    qCritical() << "SingleInstanceApplication:" << d->block->errorName() << d->block->errorString();
    delete d;
    d = nullptr;
    ::exit(EXIT_FAILURE);
}

void SingleInstanceApplication::releasePrimary()
{
    if (!d->server)
        return;
    d->closeServer();
    if (d->lockRecord()) {
        d->clearOwnEntry();
        d->unlockRecord();
    }
}

bool SingleInstanceApplication::isPrimaryInstance() const
{
    return d->server != nullptr || !d->guarded();
}

bool SingleInstanceApplication::isSecondaryInstance() const
{
    return !isPrimaryInstance();
}

quint32 SingleInstanceApplication::instanceIndex() const
{
    return d->instanceIndex;
}

qint64 SingleInstanceApplication::primaryProcessId() const
{
    if (!d->lockRecord())
        return -1;
    const qint64 pid = d->record()->primaryPid;
    d->unlockRecord();
    return pid;
}

QString SingleInstanceApplication::primaryUserName() const
{
    if (!d->lockRecord())
        return QString();
    // Another writer's entry need not end in a zero byte.
    const char *stored = d->record()->primaryUserName;
    const QString name = QString::fromUtf8(stored, qstrnlen(stored, sizeof d->record()->primaryUserName));
    d->unlockRecord();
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

// Compiled here rather than with the library's other meta-object code, so that
// the guard's build flags (see CMakeLists.txt) cover its slots' dispatch too.
#include "moc_singleinstanceapplication.cpp"
#include "moc_singleinstanceapplicationprivate.cpp"
