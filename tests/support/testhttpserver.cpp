/*
 * Serves fixed HTTP/1.1 responses per path to test clients over a QTcpServer. Each connection's
 * bytes collect in m_pending until a blank line ends the request head, which is then parsed,
 * recorded in m_requests and answered from m_responses, or with 404. A response is written whole
 * and its connection closed, held at pauseAt in m_held until release() sends more, or generated
 * piece by piece by stream() as the socket drains. TestHttpServerThread reads the server's root
 * URL and listening state before moving it onto its own thread.
 */
#include "testhttpserver.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <memory>

namespace testsupport {

namespace {

// A generated body is topped up whenever less than this waits to be sent.
constexpr qint64 streamQueued = 1024 * 1024;

// Unlisted codes get the generic phrase "Status", so the status line always has three parts.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 404: return "Not Found";
    default: return "Status";
    }
}

// Method, path and headers of a complete request head, or false.
bool parseHead(const QByteArray &head, TestHttpServer::Request *request)
{
    // Lines are split on LF only, and trimming removes the CR of each CRLF. For example, "GET /a
    // HTTP/1.1" gives method GET and path /a, while a first line with fewer than two
    // space-separated parts fails.
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    if (first.size() < 2)
        return false;
    request->method = first.at(0);
    request->path = first.at(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        // A colon at index 0 or no colon at all skips the line. Headers keep their arrival order,
        // duplicates included.
        if (colon > 0)
            request->headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return true;
}

} // namespace

QByteArray TestHttpServer::Request::header(const QByteArray &name) const
{
    // A linear scan, so the first match in arrival order wins; the result is empty when no header
    // matches.
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return {};
}

TestHttpServer::TestHttpServer(const QHostAddress &address, QObject *parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &TestHttpServer::onNewConnection);
    // Port 0 lets the system pick a free port. A failed listen is not reported here; callers check
    // isListening().
    m_server->listen(address, 0);
}

QHostAddress TestHttpServer::outsideAddress()
{
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        // Down and loopback interfaces are skipped, and the first IPv4 address of the first
        // remaining interface wins.
        if (!(interface.flags() & QNetworkInterface::IsUp) || (interface.flags() & QNetworkInterface::IsLoopBack))
            continue;
        const auto entries = interface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol && !entry.ip().isLoopback())
                return entry.ip();
        }
    }
    return {};
}

TestHttpServer::~TestHttpServer() = default;

bool TestHttpServer::isListening() const
{
    return m_server->isListening();
}

QUrl TestHttpServer::url(const QByteArray &path) const
{
    // The placeholder host only lets QUrl parse the path; setHost and setPort then put in the real
    // address and port.
    QUrl url(QStringLiteral("http://host") + QString::fromLatin1(path));
    url.setHost(m_server->serverAddress().toString());
    url.setPort(m_server->serverPort());
    return url;
}

void TestHttpServer::serve(const QByteArray &path, const Response &response)
{
    // A later call for the same path replaces the earlier response.
    m_responses.insert(path, response);
}

void TestHttpServer::serve(const QByteArray &path, const QByteArray &body)
{
    Response response;
    response.body = body;
    serve(path, response);
}

void TestHttpServer::redirect(const QByteArray &path, const QByteArray &location, int status)
{
    Response response;
    response.status = status;
    response.headers.append({"Location", location});
    serve(path, response);
}

void TestHttpServer::release(qint64 bytes)
{
    // Each held body sends min(bytes, what is left). With 100 bytes left, release(30) sends 30 and
    // keeps 70, while release() sends all 100 and disconnects. Entries whose socket is already
    // gone (a null QPointer) are dropped.
    QList<Held> stillHeld;
    for (Held &h : m_held) {
        if (!h.socket)
            continue;
        const qint64 sent = bytes < 0 ? h.rest.size() : std::min<qint64>(bytes, h.rest.size());
        h.socket->write(h.rest.left(sent));
        h.rest.remove(0, sent);
        if (h.rest.isEmpty())
            h.socket->disconnectFromHost();
        else
            stillHeld.append(h);
    }
    m_held = stillHeld;
}

int TestHttpServer::pausedCount() const
{
    int count = 0;
    for (const Held &h : m_held) {
        // Only connected sockets count, so a client that hung up during a pause is not counted,
        // even while its entry stays in m_held.
        if (h.socket && h.socket->state() == QAbstractSocket::ConnectedState)
            ++count;
    }
    return count;
}

int TestHttpServer::requestCount(const QByteArray &path) const
{
    int count = 0;
    for (const Request &request : m_requests) {
        if (request.path == path)
            ++count;
    }
    return count;
}

void TestHttpServer::onNewConnection()
{
    // Loops because one newConnection signal can stand for several queued connections. On
    // disconnect, the partial request buffer is dropped and the socket deleted later, which leaves
    // any Held entry's QPointer null.
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_pending.remove(socket);
            socket->deleteLater();
        });
    }
}

void TestHttpServer::onReadyRead(QTcpSocket *socket)
{
    // Data may arrive in pieces, so it collects per socket until the empty line that ends the head
    // appears; anything after that line is ignored.
    QByteArray &buffer = m_pending[socket];
    buffer += socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    Request request;
    const bool parsed = parseHead(buffer.left(end), &request);
    // The buffer is dropped on both paths, so later bytes on this socket would start a new head.
    m_pending.remove(socket);
    if (!parsed) {
        socket->disconnectFromHost();
        return;
    }
    m_requests.append(request);
    respond(socket, request);
}

void TestHttpServer::respond(QTcpSocket *socket, const Request &request)
{
    Response response;
    const auto found = m_responses.constFind(request.path);
    if (found != m_responses.constEnd()) {
        response = *found;
    } else {
        response.status = 404;
        response.body = "not found";
    }

    // A generated body's length is generatedSize. With sendLength false, no Content-Length is sent
    // and the client learns the end from the closed connection.
    const qint64 length = response.generate ? response.generatedSize : response.body.size();
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status)
        + "\r\nConnection: close\r\n";
    if (response.sendLength)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    for (const auto &header : response.headers)
        head += header.first + ": " + header.second + "\r\n";
    head += "\r\n";
    socket->write(head);

    if (response.generate) {
        stream(socket, response);
        return;
    }

    // A pauseAt of -1, or one at or beyond the body's size, sends the whole body at once.
    if (response.pauseAt >= 0 && response.pauseAt < response.body.size()) {
        socket->write(response.body.left(response.pauseAt));
        m_held.append({socket, response.body.mid(response.pauseAt)});
        return;
    }
    socket->write(response.body);
    socket->disconnectFromHost();
}

void TestHttpServer::stream(QTcpSocket *socket, const Response &response)
{
    // The counter is shared so that each call of the lambda continues where the previous one
    // stopped.
    auto sent = std::make_shared<qint64>(0);
    auto topUp = [socket, sent, generate = response.generate, size = response.generatedSize] {
        // Keeps about streamQueued bytes waiting at most. For a 3 MiB body, it writes one 1 MiB
        // piece, then more after bytesWritten drains the queue below 1 MiB. An empty piece ends
        // the round.
        while (*sent < size && socket->bytesToWrite() < streamQueued) {
            const QByteArray piece = generate(*sent, std::min(streamQueued, size - *sent));
            if (piece.isEmpty())
                break;
            socket->write(piece);
            *sent += piece.size();
        }
        // Disconnects only after everything generated has been written out.
        if (*sent >= size && socket->bytesToWrite() == 0)
            socket->disconnectFromHost();
    };
    // The socket is the context, so this connection ends when the socket is destroyed.
    connect(socket, &QIODevice::bytesWritten, socket, topUp);
    topUp();
}

TestHttpServerThread::TestHttpServerThread(std::unique_ptr<TestHttpServer> server)
    : m_root(server->url(""))
    , m_listening(server->isListening())
{
    // The server leaves the unique_ptr and its parent first, because an object with a parent
    // cannot be moved to another thread.
    TestHttpServer *running = server.release();
    running->setParent(nullptr);
    running->moveToThread(&m_thread);
    // Deleted on its own thread, once that thread's loop has ended.
    QObject::connect(&m_thread, &QThread::finished, running, &QObject::deleteLater);
    m_thread.start();
}

TestHttpServerThread::~TestHttpServerThread()
{
    // quit ends the thread's loop, which emits finished and deletes the server; wait then blocks
    // until the thread has stopped.
    m_thread.quit();
    m_thread.wait();
}

QUrl TestHttpServerThread::url(const QByteArray &path) const
{
    // Built from the root read at construction, so the server object on the other thread is never
    // touched.
    return QUrl(m_root.toString() + QString::fromLatin1(path));
}

} // namespace testsupport
