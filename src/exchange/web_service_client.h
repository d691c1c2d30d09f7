#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

// One answer of the web dictionary service: its HTTP status and body. When
// no answer came in time the client makes up status 418 with the message
// "request_timed_out"; when no connection could be made (or the address is
// refused), status 400 with "connection_error".
struct ServiceReply
{
    int status = 0;
    QByteArray body;
};

// The program's client of the web dictionary service: JSON POSTs below the
// base URL the user gave ("Upload to:"), one at a time. Only https is used,
// plain http only to 127.0.0.1; redirects are never followed. A request waits
// on the interface thread, processing events, until it is answered or its
// time-out runs out; the caller decides what a press during it means.
class WebServiceClient
{
public:
    // The authentication for `projectId`, naming `sessionId` when it is not
    // empty. The password goes only into the request body.
    ServiceReply authenticate(const QString &baseUrl, const QString &username, const QString &password,
                              const QString &projectId, const QString &sessionId, int timeoutSeconds = 60);
    // Asks the service to release the upload lock of `sessionId`.
    ServiceReply unlock(const QString &baseUrl, const QString &projectId, const QString &sessionId,
                        int timeoutSeconds = 60);

    // Whether requests may go to `url`.
    static bool isAllowed(const QUrl &url);
    static ServiceReply timedOut();
    static ServiceReply connectionError();

private:
    ServiceReply post(const QString &baseUrl, const QString &path, const QByteArray &body,
                      const QByteArray &contentMd5, int timeoutSeconds);

    QNetworkAccessManager manager;
};
