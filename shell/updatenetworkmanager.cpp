/*
 * Wraps request creation so that only addresses passing isAllowedRequestUrl reach the network. Any
 * other request gets a RefusedReply, which the caller receives and treats like any failed reply.
 */
#include "updatenetworkmanager.h"
#include "updatesupport.h"

#include <QNetworkReply>
#include <QTimer>

namespace {

// A reply that never went out: it reports an unknown protocol error and
// finishes from the event loop, as a real failed request does.
class RefusedReply : public QNetworkReply
{
public:
    RefusedReply(QNetworkAccessManager::Operation op, const QNetworkRequest &request, QObject *parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(op);
        // Opened read-only with nothing to read, so a caller's readAll simply returns empty data.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        // The failure is deferred to the event loop, so a caller that connects to finished after
        // get() returns still receives it.
        QTimer::singleShot(0, this, [this] {
            finishWith(QNetworkReply::ProtocolUnknownError,
                       QStringLiteral("Address not allowed for updates: %1").arg(url().toDisplayString()));
        });
    }

    void abort() override { finishWith(QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled")); }

protected:
    qint64 readData(char *, qint64) override { return -1; }

private:
    void finishWith(QNetworkReply::NetworkError code, const QString &text)
    {
        // An abort and the queued failure can both arrive; this check makes finished fire only
        // once.
        if (isFinished())
            return;
        setError(code, text);
        setFinished(true);
        emit errorOccurred(code);
        emit finished();
    }
};

} // namespace

UpdateNetworkManager::UpdateNetworkManager(QObject *parent)
    : QNetworkAccessManager(parent)
{
    // With redirects set to manual, a redirect reply comes back to the caller with its target
    // instead of being followed.
    setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

QNetworkReply *UpdateNetworkManager::createRequest(Operation op, const QNetworkRequest &request,
                                                   QIODevice *outgoingData)
{
    if (isAllowedRequestUrl(request.url()))
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    qCWarning(lcUpdate) << "address refused:" << request.url().toDisplayString();
    return new RefusedReply(op, request, this);
}
