/*
 * Posts form data to the site and waits for the answer. postForm builds the encoded body and sends
 * it through a local network manager. It then blocks in a local event loop until the reply
 * finishes, while a timer polls the cancel flag and aborts the reply.
 */
#include "core/report_site_client.h"

#include "core/web_site_client.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace ReportSiteClient {

namespace {

constexpr int kCancelPollMs = 50;

QByteArray formBody(const FormFields &fields)
{
    QByteArray body;
    for (const auto &[key, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        // Key and value are encoded separately, so '&' or '=' inside them cannot split fields: a =
        // "x y" and b = "1&2" give a=x%20y&b=1%262.
        body += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

} // namespace

bool reachable()
{
    const std::optional<WebReply> reply = WebSiteClient().checkForAccess();
    return reply && reply->ok();
}

int postForm(const QString &path, const FormFields &fields, int timeoutSeconds, const std::atomic<bool> *cancel)
{
    QString page = path;
    // Leading slashes are dropped so that urlFor joins the page below the site's root.
    while (page.startsWith(QLatin1Char('/')))
        page.remove(0, 1);
    const QUrl url = WebSiteClient::urlFor(page);
    if (!WebSiteClient::isAllowed(url))
        return 0;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, WebSiteClient::getUserAgent());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(timeoutSeconds * 1000);
    QNetworkAccessManager network;
    QNetworkReply *reply = network.post(request, formBody(fields));

    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer poll;
    if (cancel) {
        // The reply is the connection's context, so the poll stops acting on it once the reply is
        // deleted.
        QObject::connect(&poll, &QTimer::timeout, reply, [reply, cancel] {
            if (cancel->load())
                reply->abort();
        });
        poll.start(kCancelPollMs);
    }
    // The local loop lets the call block even on a thread with no running event loop; skipping it
    // for a finished reply avoids waiting for a signal already sent.
    if (!reply->isFinished())
        loop.exec();
    // A reply with no HTTP status, as after a failed connection, a time-out or an abort, gives 0.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    delete reply;
    return (cancel && cancel->load()) ? 0 : status;
}

} // namespace ReportSiteClient
