#pragma once

#include <QNetworkAccessManager>

// The network manager of the update windows. It follows no redirection itself
// (the windows count and check each one), and it sends nothing to an address
// that isAllowedRequestUrl() refuses: such a request finishes at once with an
// error, so the windows treat it like an unreachable server.
class UpdateNetworkManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit UpdateNetworkManager(QObject *parent = nullptr);

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &request,
                                 QIODevice *outgoingData) override;
};
