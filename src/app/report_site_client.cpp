/*
 * Talks to the product web site through Qt networking. Each request carries the program's user
 * agent and a transfer time-out. statusOf runs a local event loop until the reply finishes,
 * optionally polling a cancel flag. reachable and postForm each create their own network manager
 * per call and block the calling thread until a status is known.
 */
#include "app/report_site_client.h"

#include "app/app_constants.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <cstdio>

namespace ReportSiteClient {

namespace {

constexpr int kCancelPollMs = 50;

// Seconds become milliseconds; the transfer time-out aborts the request when no data moves for
// that long.
QNetworkRequest request(const QString &path, int timeoutSeconds)
{
    QNetworkRequest request(url(path));
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    request.setTransferTimeout(timeoutSeconds * 1000);
    return request;
}

// Waits for `reply` on the calling thread; aborts it when `cancel` turns true.
int statusOf(QNetworkReply *reply, const std::atomic<bool> *cancel)
{
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer poll;
    if (cancel) {
        // An atomic flag cannot emit a signal, so it is polled every 50 ms. The abort finishes the
        // reply, which ends the loop.
        QObject::connect(&poll, &QTimer::timeout, reply, [reply, cancel] {
            if (cancel->load())
                reply->abort();
        });
        poll.start(kCancelPollMs);
    }
    // A reply that has already finished emitted finished before the connection existed, so the
    // loop would never quit.
    if (!reply->isFinished())
        loop.exec();
    // With no HTTP reply the attribute is missing, and toInt gives 0. A cancellation forces 0 even
    // if a status did arrive.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    return (cancel && cancel->load()) ? 0 : status;
}

} // namespace

QString userAgent()
{
    const QString version = QLatin1String(PROGRAM_VERSION) + QLatin1Char('_') + QLatin1String(BUILD_NUMBER);
#if defined(Q_OS_WIN)
    return QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:122.0) Gecko/20100101 Firefox/122.0 Talvo/")
           + version;
#elif defined(Q_OS_MACOS)
    return QStringLiteral("Mozilla/5.0 (Macintosh; Intel Mac OS X 10.15; rv:151.0) Gecko/20100101 Firefox/151.0 Talvo/")
           + version;
#elif defined(Q_OS_LINUX)
    return QStringLiteral("Mozilla/5.0 (X11; Linux x86_64; rv:121.0) Gecko/20100101 Firefox/121.0 Talvo/") + version;
#else
    return QStringLiteral("Mozilla/5.0");
#endif
}

QUrl url(const QString &path)
{
    QString root = talvoWebsite();
    // Trailing slashes are dropped and exactly one slash is put before the path. For example, root
    // "site//" gives "site/a.html" for both "a.html" and "/a.html".
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return QUrl(path.startsWith(QLatin1Char('/')) ? root + path : root + QLatin1Char('/') + path);
}

bool reachable()
{
    QNetworkAccessManager network;
    const int status = statusOf(network.get(request(QStringLiteral("test.html"), kRequestTimeoutSeconds)), nullptr);
    if (status == 0)
        std::printf("No connection\n");
    // Statuses 1 to 399 count as reachable; 0 means no reply came.
    return status > 0 && status < 400;
}

int postForm(const QString &path, const FormFields &fields, int timeoutSeconds, const std::atomic<bool> *cancel)
{
    QByteArray body;
    // Each key and value is percent-encoded and the pairs are joined with '&'. For example,
    // ("name", "A B") and ("msg", "x&y") give "name=A%20B&msg=x%26y".
    for (const auto &[key, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    QNetworkRequest post = request(path, timeoutSeconds);
    post.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QNetworkAccessManager network;
    return statusOf(network.post(post, body), cancel);
}

} // namespace ReportSiteClient
