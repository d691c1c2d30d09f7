/*
 * Sends JSON requests to the web dictionary service and turns each outcome into a status and a
 * body. Authentication and unlocking build their bodies and pass them to one private post routine,
 * which checks the address, sets headers and waits in a local event loop for a reply or the
 * time-out. Failures become made-up replies: 418 for a time-out and 400 for a connection error.
 * Only authentication sends the Content-MD5 header, taken from the "uploadContentMD5" setting.
 */
#include "exchange/web_service_client.h"

#include "core/settings_store.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>
#include <nlohmann/json.hpp>

namespace {

// Wraps a code in a one-key JSON object, so "connection_error" becomes
// {"message":"connection_error"}.
QByteArray messageBody(const char *code)
{
    return nlohmann::ordered_json{{"message", code}}.dump().c_str();
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

} // namespace

bool WebServiceClient::isAllowed(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http") && QHostAddress(url.host()) == QHostAddress::LocalHost;
}

ServiceReply WebServiceClient::timedOut()
{
    return {418, messageBody("request_timed_out")};
}

ServiceReply WebServiceClient::connectionError()
{
    return {400, messageBody("connection_error")};
}

ServiceReply WebServiceClient::authenticate(const QString &baseUrl, const QString &username, const QString &password,
                                            const QString &projectId, const QString &sessionId, int timeoutSeconds)
{
    nlohmann::ordered_json body{{"username", utf8(username)}, {"password", utf8(password)},
                                {"projectId", utf8(projectId)}};
    // An empty session id leaves the key out of the body instead of sending an empty string.
    if (!sessionId.isEmpty())
        body["uploadSessionId"] = utf8(sessionId);
    const QByteArray md5 = getSettings()->value(QStringLiteral("uploadContentMD5")).toString().toUtf8();
    return post(baseUrl, QStringLiteral("projects/authenticate-for-update"), QByteArray::fromStdString(body.dump()),
                md5, timeoutSeconds);
}

ServiceReply WebServiceClient::unlock(const QString &baseUrl, const QString &projectId, const QString &sessionId,
                                      int timeoutSeconds)
{
    const nlohmann::ordered_json body{{"projectId", utf8(projectId)}, {"uploadSessionId", utf8(sessionId)}};
    return post(baseUrl, QStringLiteral("projects/unlock"), QByteArray::fromStdString(body.dump()), QByteArray(),
                timeoutSeconds);
}

ServiceReply WebServiceClient::post(const QString &baseUrl, const QString &path, const QByteArray &body,
                                    const QByteArray &contentMd5, int timeoutSeconds)
{
    const QUrl url(baseUrl + path);
    if (!isAllowed(url))
        return connectionError();
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (!contentMd5.isEmpty())
        request.setRawHeader(QByteArrayLiteral("Content-MD5"), contentMd5);
    // A 3xx answer comes back as its own status and is not followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The deleter runs on every return path, and deleteLater frees the reply only once control is
    // back in an event loop.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(manager.post(request, body),
                                                                    [](QNetworkReply *r) { r->deleteLater(); });
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool expired = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        expired = true;
        loop.quit();
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The default 60 seconds gives a 60000 ms timer.
    timer.start(timeoutSeconds * 1000);
    // A reply that has already finished has emitted its signal, so the loop would never be quit.
    if (!reply->isFinished())
        loop.exec();
    // The time-out counts only if the reply is still unfinished; one that finished meanwhile is
    // used.
    if (expired && !reply->isFinished()) {
        reply->abort();
        return timedOut();
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Status 0 means no HTTP answer arrived. A network-level time-out maps to 418, and every other
    // error maps to 400.
    if (status == 0)
        return reply->error() == QNetworkReply::TimeoutError ? timedOut() : connectionError();
    return {status, reply->readAll()};
}
