#pragma once

#include "exchange/s3_signer.h"

#include <QByteArray>
#include <QHash>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

// The outcome of one request to the storage service: success, a service
// error (an HTTP status and the service's error text) or a connection failure
// (the storage endpoint could not be reached; its error text).
struct StorageResult
{
    enum class Kind { Ok, ServiceError, ConnectionFailure };
    Kind kind = Kind::ConnectionFailure;
    int status = 0;
    QByteArray body;
    QString errorText;
    QHash<QString, QString> metadata; // user metadata, names in lower case without the x-amz-meta- prefix

    bool ok() const { return kind == Kind::Ok; }
    bool connectionFailed() const { return kind == Kind::ConnectionFailure; }
};

// The program's client of the storage bucket (an S3 service) for one bucket
// and one set of temporary credentials, with or without the bucket's transfer
// acceleration endpoint. Requests are signed (signature version 4), sent one
// at a time over https, and waited for on the interface thread while events
// are processed; redirects are not followed. The environment variable
// TALVO_STORAGE_ENDPOINT may name a storage server on 127.0.0.1 (tests), then
// used path-style for both endpoints; it is ignored for any other host.
class S3Client
{
public:
    S3Client(StorageCredentials credentials, QString bucket, bool accelerated);

    // Whether a bucket or region name is a plain name that may go into an
    // address (lower-case letters, digits, "-" and, for a bucket, ".").
    static bool isPlainBucket(const QString &bucket);
    static bool isPlainRegion(const QString &region);

    StorageResult getObject(const QString &key);
    StorageResult headObject(const QString &key);
    StorageResult putObject(const QString &key, const QByteArray &body, const QByteArray &contentType,
                            const QHash<QString, QString> &metadata);
    // The bucket's transfer-acceleration status ("Enabled", "Suspended" or
    // empty) in `body` of a successful result. Asked through the plain
    // endpoint, which answers it for either client.
    StorageResult getAccelerateConfiguration();
    static QString accelerationStatus(const StorageResult &result);

    bool accelerated() const { return m_accelerated; }
    const QString &bucket() const { return m_bucket; }
    // The address of `key` (empty: the bucket) through this client's endpoint.
    QUrl objectUrl(const QString &key, bool plainEndpoint = false) const;

private:
    StorageResult send(const QByteArray &method, const QUrl &url, const S3Signer::Headers &headers,
                       const QByteArray &body);

    StorageCredentials m_credentials;
    QString m_bucket;
    bool m_accelerated;
    QNetworkAccessManager m_manager;
};
