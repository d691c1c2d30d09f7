/*
 * Sends GET requests to the product web site through Qt's network access manager. urlFor builds
 * the address, isAllowed screens it, and start issues the request with the user agent, transfer
 * timeout and redirect policy. get and download wait in a local event loop until the reply
 * finishes, while getLater hands the outcome to a callback instead. failed separates connection
 * errors from HTTP answers, outcomeOf turns a finished reply into a WebReply, and ReplyPtr
 * releases each reply with deleteLater.
 */
#include "core/web_site_client.h"

#include "core/app_constants.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>
#include <cstdio>
#include <memory>

namespace {

struct ReplyDeleter
{
    // deleteLater lets a reply be released from inside its own finished handler, as getLater's
    // callback does.
    void operator()(QNetworkReply *reply) const { reply->deleteLater(); }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, ReplyDeleter>;

} // namespace

QString WebSiteClient::runningVersion()
{
    return QStringLiteral("%1_%2").arg(QLatin1String(PROGRAM_VERSION), QLatin1String(BUILD_NUMBER));
}

QString WebSiteClient::pageAddress(const QString &page)
{
    QString root = getTalvoWebsiteURL();
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return page.isEmpty() ? root : root + QLatin1Char('/') + page;
}

QByteArray WebReply::header(const QByteArray &name) const
{
    // The first header whose name matches, ignoring case, wins. A missing header gives an empty
    // array.
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QString WebSiteClient::getUserAgent()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64; rv:122.0) Gecko/20100101 Firefox/122.0 Talvo/")
        + runningVersion();
#elif defined(Q_OS_MACOS)
    return QStringLiteral("Mozilla/5.0 (Macintosh; Intel Mac OS X 10.15; rv:151.0) Gecko/20100101 Firefox/151.0 Talvo/")
        + runningVersion();
#elif defined(Q_OS_LINUX)
    return QStringLiteral("Mozilla/5.0 (X11; Linux x86_64; rv:121.0) Gecko/20100101 Firefox/121.0 Talvo/")
        + runningVersion();
#else
    return QStringLiteral("Mozilla/5.0");
#endif
}

QString WebSiteClient::getTalvoWebsiteURL()
{
    return talvoWebsite();
}

QUrl WebSiteClient::urlFor(const QString &path, const WebQuery &query)
{
    // Keys and values are percent-encoded before they are added, and the query is set fully
    // encoded. So "a+b" is sent as "a%2Bb", and "&" or "=" inside a value cannot split it.
    QUrl url(pageAddress(path));
    if (!query.isEmpty()) {
        QUrlQuery items;
        for (const auto &[key, value] : query)
            items.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(key)),
                               QString::fromLatin1(QUrl::toPercentEncoding(value)));
        url.setQuery(items.query(QUrl::FullyEncoded), QUrl::StrictMode);
    }
    return url;
}

bool WebSiteClient::isAllowed(const QUrl &url)
{
    if (url.scheme() == QLatin1String("https"))
        return true;
    // Plain http needs a host that parses as the loopback address; a name such as "localhost" is
    // not an address and is refused.
    return url.scheme() == QLatin1String("http") && QHostAddress(url.host()) == QHostAddress::LocalHost;
}

QNetworkReply *WebSiteClient::start(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, getUserAgent());
    // REQUEST_TIMEOUT is in seconds, while the transfer timeout takes milliseconds.
    request.setTransferTimeout(REQUEST_TIMEOUT * 1000);
    // Redirects are followed, but never from a secure address to a plain one.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    return manager.get(request);
}

bool WebSiteClient::failed(const QNetworkReply &reply)
{
    // HTTP error statuses are replies; errors of the connection itself
    // (refused, time-out, cancelled, unsafe redirect) are failures.
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const int error = reply.error();
    // Status 0 means no HTTP answer arrived. The codes between NoError and
    // ProxyConnectionRefusedError are the connection-level errors. The final address is checked
    // again because a redirect may have led elsewhere.
    return status == 0 || (error > QNetworkReply::NoError && error < QNetworkReply::ProxyConnectionRefusedError)
        || !isAllowed(reply.url());
}

WebReply WebSiteClient::replyOf(QNetworkReply &reply)
{
    WebReply result;
    result.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.url = reply.url();
    result.headers = reply.rawHeaderPairs();
    return result;
}

std::optional<WebReply> WebSiteClient::get(const QString &path, const WebQuery &query)
{
    const QUrl url = urlFor(path, query);
    if (!isAllowed(url))
        return std::nullopt;
    ReplyPtr reply(start(url));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished would never emit finished again, so waiting is skipped.
    // User input is held back during the wait, but other events run.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return outcomeOf(*reply);
}

std::optional<WebReply> WebSiteClient::outcomeOf(QNetworkReply &reply)
{
    if (failed(reply))
        return std::nullopt;
    WebReply result = replyOf(reply);
    // The body is read for any status that is not a failure, errors such as 404 included.
    result.body = reply.readAll();
    return result;
}

void WebSiteClient::getLater(const QString &path, QObject *context, ReplyHandler done)
{
    const QUrl url = urlFor(path);
    if (!isAllowed(url)) {
        // A refused address is still answered through a queued call, so `done` never runs inside
        // getLater itself.
        QMetaObject::invokeMethod(context, [done] { done(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    QNetworkReply *reply = start(url);
    QObject::connect(reply, &QNetworkReply::finished, context, [reply, done] {
        // Taking the reply here hands it to deleteLater once the handler returns.
        const ReplyPtr finished(reply);
        done(outcomeOf(*finished));
    });
    // Without the context nobody waits for the answer.
    QObject::connect(context, &QObject::destroyed, reply, &QNetworkReply::abort);
}

std::optional<WebReply> WebSiteClient::checkForAccess(const QString &page)
{
    std::optional<WebReply> reply = get(page);
    if (!reply) {
        std::printf("No connection\n");
        std::fflush(stdout);
    }
    return reply;
}

std::optional<int> WebSiteClient::download(const QString &path, const WebQuery &query, QIODevice &out,
                                           const ChunkHandler &onChunk, qint64 chunkSize)
{
    const QUrl url = urlFor(path, query);
    if (!isAllowed(url))
        return std::nullopt;
    ReplyPtr reply(start(url));
    QEventLoop loop;
    qint64 written = 0;
    bool stopped = false;
    bool draining = false;
    // Only a 200 body is written. The `draining` guard stops processEvents from starting a nested
    // drain through another readyRead. The total is -1 when no Content-Length header is present.
    const auto drain = [&] {
        if (draining || stopped || reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
            return;
        draining = true;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        const qint64 total = length.isValid() ? length.toLongLong() : -1;
        while (!stopped && reply->bytesAvailable() > 0) {
            const QByteArray chunk = reply->read(chunkSize);
            written += chunk.size();
            // A short write or a false answer from the handler aborts the request and leaves the
            // wait.
            if (out.write(chunk) != chunk.size() || !onChunk(written, total)) {
                stopped = true;
                reply->abort();
                loop.quit();
                break;
            }
            // Processing events between chunks lets a cancel or a progress repaint be handled
            // during the download.
            QCoreApplication::processEvents();
        }
        draining = false;
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, drain);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    // Reads whatever arrived after the last readyRead, or all of the data when the reply was
    // finished before the wait.
    drain();
    // A download stopped by a short write or by the handler gives nothing, even when the status
    // was 200.
    if (stopped || failed(*reply))
        return std::nullopt;
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}
