/*
 * Builds the signature-version-4 headers for storage requests. `sign` hashes the payload and adds
 * the date, payload-hash and optional session-token headers. It then forms the canonical request
 * from the method, the encoded path, the sorted query and the sorted headers plus host. Finally it
 * derives the signing key through a chain of HMACs and appends the Authorization header. The
 * helpers give hex SHA-256, raw HMAC-SHA256 and percent-encoding that keeps only the unreserved
 * characters.
 */
#include "exchange/s3_signer.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QMessageAuthenticationCode>
#include <QUrlQuery>
#include <algorithm>

namespace S3Signer {

namespace {

QByteArray sha256Hex(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QByteArray hmac(const QByteArray &key, const QByteArray &data)
{
    // Returns raw bytes, not hex, so each step of the signing-key chain can feed the next one as
    // its key.
    return QMessageAuthenticationCode::hash(data, key, QCryptographicHash::Sha256);
}

QByteArray encode(const QString &text)
{
    // Only letters, digits and "-_.~" stay as they are; a space becomes %20 and "/" is encoded
    // too, which is why `encodePath` splits on "/" first.
    return QUrl::toPercentEncoding(text, QByteArrayLiteral("-_.~"));
}

QByteArray canonicalQuery(const QUrl &url)
{
    QList<QPair<QByteArray, QByteArray>> items;
    // Items are decoded fully and then encoded exactly once, so an already escaped query is not
    // double-encoded.
    const auto pairs = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    for (const auto &[key, value] : pairs)
        items.append({encode(key), encode(value)});
    // Pairs are sorted by encoded key, then by encoded value; an empty query yields an empty line
    // in the canonical request.
    std::sort(items.begin(), items.end());
    QByteArrayList parts;
    for (const auto &[key, value] : items)
        parts.append(key + '=' + value);
    return parts.join('&');
}

QByteArray hostOf(const QUrl &url)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    const int defaultPort = url.scheme() == QLatin1String("https") ? 443 : 80;
    if (url.port() != -1 && url.port() != defaultPort)
        host += ':' + QByteArray::number(url.port());
    return host;
}

} // namespace

QByteArray encodePath(const QString &path)
{
    const QStringList segments = path.split(QLatin1Char('/'));
    QByteArrayList encoded;
    for (const QString &segment : segments)
        encoded.append(encode(segment));
    const QByteArray encodedPath = encoded.join('/');
    // "" splits into one empty segment and becomes "/"; "/a b/c" gives "/a%20b/c", and empty
    // segments from "//" are kept.
    return encodedPath.isEmpty() ? QByteArrayLiteral("/") : encodedPath;
}

Headers sign(const QByteArray &method, const QUrl &url, const Headers &headers, const QByteArray &payload,
             const StorageCredentials &credentials, qint64 usecSinceEpoch)
{
    // The microsecond time is cut to milliseconds, and the date header has second precision.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(usecSinceEpoch / 1000, Qt::UTC);
    const QByteArray amzDate = now.toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
    // The first eight characters of the date header are the scope's day.
    const QByteArray day = amzDate.left(8);
    const QByteArray payloadHash = sha256Hex(payload);

    Headers sent = headers;
    sent.append({"x-amz-date", amzDate});
    sent.append({"x-amz-content-sha256", payloadHash});
    if (!credentials.sessionToken.isEmpty())
        sent.append({"x-amz-security-token", credentials.sessionToken.toUtf8()});

    Headers canonical = sent;
    // Host is signed but is not among the returned headers.
    canonical.append({"host", hostOf(url)});
    // Sorting by pair orders by name and then by value, which matches the canonical order only
    // because the given names are in lower case.
    std::sort(canonical.begin(), canonical.end());
    QByteArray canonicalHeaders;
    QByteArrayList names;
    for (const auto &[name, value] : canonical) {
        // Trimmed, with inner runs of blanks made one.
        canonicalHeaders += name + ':' + value.simplified() + '\n';
        names.append(name);
    }
    const QByteArray signedHeaders = names.join(';');
    const QByteArray request = method + '\n' + encodePath(url.path(QUrl::FullyDecoded)) + '\n' + canonicalQuery(url) + '\n'
        + canonicalHeaders + '\n' + signedHeaders + '\n' + payloadHash;

    const QByteArray region = credentials.region.toUtf8();
    const QByteArray scope = day + '/' + region + "/s3/aws4_request";
    const QByteArray toSign = "AWS4-HMAC-SHA256\n" + amzDate + '\n' + scope + '\n' + sha256Hex(request);
    // The key chain is the secret prefixed by "AWS4", then HMACs over the day, region, service
    // "s3" and "aws4_request", in that fixed order.
    QByteArray key = hmac("AWS4" + credentials.secretAccessKey.toUtf8(), day);
    key = hmac(key, region);
    key = hmac(key, "s3");
    key = hmac(key, "aws4_request");
    const QByteArray signature = hmac(key, toSign).toHex();
    // Authorization is appended after signing, so it is not itself part of the signed headers.
    sent.append({"Authorization", "AWS4-HMAC-SHA256 Credential=" + credentials.accessKeyId.toUtf8() + '/' + scope
                                      + ", SignedHeaders=" + signedHeaders + ", Signature=" + signature});
    return sent;
}

} // namespace S3Signer
