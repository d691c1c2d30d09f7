#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

// Temporary storage credentials handed out by the web dictionary service.
struct StorageCredentials
{
    QString accessKeyId;
    QString secretAccessKey;
    QString sessionToken;
    QString region;
};

// Signature version 4 of the storage service's requests (service "s3").
namespace S3Signer {

using Headers = QList<QPair<QByteArray, QByteArray>>;

// The headers to send with a request of `method` to `url` carrying `payload`
// and the extra headers `headers` (names in lower case, all of them signed),
// at `usecSinceEpoch`: the given headers followed by x-amz-date,
// x-amz-content-sha256, x-amz-security-token (when there is a token) and
// Authorization.
Headers sign(const QByteArray &method, const QUrl &url, const Headers &headers, const QByteArray &payload,
             const StorageCredentials &credentials, qint64 usecSinceEpoch);

// A decoded path as the signature takes it: every segment URI-encoded once.
QByteArray encodePath(const QString &path);

} // namespace S3Signer
