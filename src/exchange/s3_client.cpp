/*
 * Talks to S3 object storage. It builds object URLs (virtual-hosted, optionally the accelerate
 * host, or a path-style URL on a local test server named by an environment variable), signs each
 * request with S3Signer, and sends it synchronously by waiting in a nested event loop. The reply
 * becomes a StorageResult holding the status, the body, the "x-amz-meta-" metadata, and on error
 * the XML Message or the HTTP reason phrase.
 */
#include "exchange/s3_client.h"

#include "core/talvo_clock.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <memory>

namespace {

// A transfer aborts when no data moves for 60 000 ms.
constexpr int kTimeoutMs = 60 * 1000;

// The storage server the tests name, or an invalid address.
QUrl testEndpoint()
{
    const QUrl url(qEnvironmentVariable("TALVO_STORAGE_ENDPOINT"));
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return QUrl();
    return QHostAddress(url.host()) == QHostAddress::LocalHost ? url : QUrl();
}

// The text of the first element `name` of an XML body, or empty.
QString xmlText(const QByteArray &body, const QString &name)
{
    // The element may sit at any depth. Malformed XML ends the loop and gives an empty string.
    QXmlStreamReader reader(body);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name)
            return reader.readElementText();
    }
    return QString();
}

} // namespace

S3Client::S3Client(StorageCredentials credentials, QString bucket, bool accelerated)
    : m_credentials(std::move(credentials)), m_bucket(std::move(bucket)), m_accelerated(accelerated)
{
}

bool S3Client::isPlainBucket(const QString &bucket)
{
    // Matches 3 to 63 characters of lowercase letters, digits, dots and hyphens that start and end
    // with a letter or digit, with no "..": "my.bucket" passes, while "ab" and "a..b" fail.
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9][a-z0-9.-]{1,61}[a-z0-9]$"));
    return plain.match(bucket).hasMatch() && !bucket.contains(QLatin1String(".."));
}

bool S3Client::isPlainRegion(const QString &region)
{
    // Lowercase alphanumeric groups joined by single hyphens: "eu-west-1" passes, "eu--west" does
    // not.
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$"));
    return plain.match(region).hasMatch();
}

QUrl S3Client::objectUrl(const QString &key, bool plainEndpoint) const
{
    QUrl url = testEndpoint();
    QString path = QLatin1Char('/') + key;
    if (url.isValid()) {
        path = QLatin1Char('/') + m_bucket + path;
    } else {
        url = QUrl(QStringLiteral("https://host/"));
        const bool viaAcceleration = m_accelerated && !plainEndpoint;
        url.setHost(viaAcceleration ? QStringLiteral("%1.s3-accelerate.amazonaws.com").arg(m_bucket)
                                    : QStringLiteral("%1.s3.%2.amazonaws.com").arg(m_bucket, m_credentials.region));
    }
    url.setPath(QString::fromLatin1(S3Signer::encodePath(path)), QUrl::TolerantMode);
    return url;
}

StorageResult S3Client::getObject(const QString &key)
{
    return send("GET", objectUrl(key), {}, QByteArray());
}

StorageResult S3Client::headObject(const QString &key)
{
    return send("HEAD", objectUrl(key), {}, QByteArray());
}

StorageResult S3Client::putObject(const QString &key, const QByteArray &body, const QByteArray &contentType,
                                  const QHash<QString, QString> &metadata)
{
    // Metadata keys are lowercased and prefixed, and values are UTF-8: {"Owner": "x"} is sent as
    // "x-amz-meta-owner: x".
    S3Signer::Headers headers{{"content-type", contentType}};
    for (auto it = metadata.cbegin(); it != metadata.cend(); ++it)
        headers.append({"x-amz-meta-" + it.key().toLower().toUtf8(), it.value().toUtf8()});
    return send("PUT", objectUrl(key), headers, body);
}

StorageResult S3Client::getAccelerateConfiguration()
{
    // Asked of the regional endpoint, never the accelerate host, at "/?accelerate=".
    QUrl url = objectUrl(QString(), true);
    url.setQuery(QStringLiteral("accelerate="));
    return send("GET", url, {}, QByteArray());
}

QString S3Client::accelerationStatus(const StorageResult &result)
{
    // Empty when the request failed or the body has no Status element.
    return result.ok() ? xmlText(result.body, QStringLiteral("Status")) : QString();
}

// Plain http is refused unless a test server is configured. Redirects are not followed, and the
// request is signed with the current time in microseconds. The deleter hands the reply to
// deleteLater on every return path. A status of 0 means no HTTP answer came, and the network error
// text is used.
StorageResult S3Client::send(const QByteArray &method, const QUrl &url, const S3Signer::Headers &headers,
                             const QByteArray &body)
{
    StorageResult result;
    if (url.scheme() != QLatin1String("https") && !testEndpoint().isValid()) {
        result.errorText = QStringLiteral("Storage address refused");
        return result;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(kTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const S3Signer::Headers sent = S3Signer::sign(method, url, headers, body, m_credentials, TalvoClock::nowUsec());
    for (const auto &[name, value] : sent)
        request.setRawHeader(name, value);
    // A head's answer names the object's length but carries no body: only
    // the manager's own head request knows not to wait for one.
    QNetworkReply *raw =
        method == "HEAD" ? m_manager.head(request) : m_manager.sendCustomRequest(request, method, body);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(raw, [](QNetworkReply *r) { r->deleteLater(); });
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that already finished may not emit `finished` again, so the loop runs only while it
    // is pending.
    if (!reply->isFinished())
        loop.exec();
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (result.status == 0) {
        result.errorText = reply->errorString();
        return result;
    }
    result.body = reply->readAll();
    for (const auto &[name, value] : reply->rawHeaderPairs()) {
        const QString lower = QString::fromLatin1(name).toLower();
        if (lower.startsWith(QLatin1String("x-amz-meta-")))
            result.metadata.insert(lower.mid(11), QString::fromUtf8(value));
    }
    if (result.status >= 200 && result.status < 300) {
        result.kind = StorageResult::Kind::Ok;
        return result;
    }
    result.kind = StorageResult::Kind::ServiceError;
    result.errorText = xmlText(result.body, QStringLiteral("Message"));
    if (result.errorText.isEmpty())
        result.errorText = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    return result;
}
