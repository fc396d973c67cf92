#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QThread>
#include <QUrl>

#include <functional>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace testsupport {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// A small HTTP/1.1 server on 127.0.0.1 (or another address of this machine)
// and a free port, for the network code's tests. Each path gets a fixed response; every request is recorded with its
// headers. One response per connection, which then closes.
class TestHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Response
    {
        int status = 200;
        HttpHeaders headers;
        QByteArray body;
        // Without it the body ends where the connection closes.
        bool sendLength = true;
        // Holds the body after this many bytes until release().
        qint64 pauseAt = -1;
        // With a generator the body is made instead: generatedSize bytes,
        // asked for piece by piece as the socket drains, never held whole.
        // Runs on the server's thread.
        std::function<QByteArray(qint64 offset, qint64 length)> generate;
        qint64 generatedSize = 0;
    };

    struct Request
    {
        QByteArray method;
        QByteArray path;
        HttpHeaders headers;
        // The first header of that name, compared without regard to case.
        QByteArray header(const QByteArray &name) const;
    };

    // Listens on address (loopback unless given), on a free port.
    explicit TestHttpServer(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost),
                            QObject *parent = nullptr);
    ~TestHttpServer() override;

    // An IPv4 address of this machine that is not loopback, for a server that
    // stands for a remote one; null when the machine has none.
    static QHostAddress outsideAddress();

    bool isListening() const;
    // http://<address>:<port> followed by path.
    QUrl url(const QByteArray &path) const;

    void serve(const QByteArray &path, const Response &response);
    void serve(const QByteArray &path, const QByteArray &body);
    // A redirection to location, as given (absolute or relative).
    void redirect(const QByteArray &path, const QByteArray &location, int status = 302);
    // Paths without a response get 404.

    // Sends the next bytes of every held body, all that is left when bytes
    // is negative; a body sent whole ends its connection.
    void release(qint64 bytes = -1);
    // Bodies held at their pause point right now.
    int pausedCount() const;

    QList<Request> requests() const { return m_requests; }
    int requestCount(const QByteArray &path) const;

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const Request &request);
    void stream(QTcpSocket *socket, const Response &response);

    struct Held
    {
        QPointer<QTcpSocket> socket;
        QByteArray rest;
    };

    QTcpServer *m_server;
    QHash<QByteArray, Response> m_responses;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QList<Request> m_requests;
    QList<Held> m_held;
};

// Runs a server, set up already, on a thread of its own until destroyed, so
// that the pace of the client's event loop is not the server's.
class TestHttpServerThread
{
public:
    explicit TestHttpServerThread(std::unique_ptr<TestHttpServer> server);
    ~TestHttpServerThread();

    bool isListening() const { return m_listening; }
    QUrl url(const QByteArray &path) const;

private:
    QThread m_thread;
    QUrl m_root;
    bool m_listening = false;
};

} // namespace testsupport
