#pragma once

#include "signature_check.h"

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QMutex>
#include <QSemaphore>
#include <QString>
#include <QStringList>
#include <QThread>
#include <optional>

// A storage service (the S3 subset the program's storage client uses) on
// 127.0.0.1, path-style: put, head and get of objects below one bucket and
// the bucket's transfer-acceleration status. Every request must carry a valid
// signature (version 4) made with this server's temporary credentials and
// their session token; any other is refused with 403 SignatureDoesNotMatch.
// It answers on a thread of its own, so a test may block on it (a proxy in
// front does). Objects live in memory until the server goes.
class FakeStorageServer
{
public:
    struct StoredObject
    {
        QByteArray body;
        QByteArray contentType;
        QHash<QString, QString> metadata; // user metadata, names in lower case without x-amz-meta-
    };

    // `acceleration`: "" (never configured), "Enabled" or "Suspended".
    explicit FakeStorageServer(const QString &bucket, const QString &acceleration = QString());
    ~FakeStorageServer();
    FakeStorageServer(const FakeStorageServer &) = delete;
    FakeStorageServer &operator=(const FakeStorageServer &) = delete;

    bool isReady() const { return m_port != 0; }
    QString root() const; // "http://127.0.0.1:<port>"
    quint16 port() const { return m_port; }
    // Points TALVO_STORAGE_ENDPOINT at `root` (this server, or a proxy before it).
    static void serveAsStorage(const QString &root);

    // Puts an object as the service itself would (a test's starting state).
    void store(const QString &key, const QByteArray &body);
    std::optional<StoredObject> object(const QString &key) const;
    QStringList keys() const;
    void removeAll();
    // The requests answered with `method` ("PUT", "HEAD", "GET"), refused ones included.
    int requests(const QByteArray &method) const;
    // Requests refused for their signature, and the reason of the last one.
    int refusedSignatures() const;
    QString lastRefusal() const;

    // The web dictionary service's answer to a sign-in with these variants:
    // this server's bucket, region and temporary credentials, and the user.
    QByteArray signInReply(const QJsonArray &variants) const;

    const QString bucket;
    const QString region = QStringLiteral("eu-west-1");
    const QString accessKeyId;
    const QString secretAccessKey;
    const QString sessionToken;

private:
    class Thread;

    // The whole answer, on the wire, to one request.
    QByteArray respond(const SignatureCheck::Request &request);

    const QString m_acceleration;
    mutable QMutex m_mutex;
    QHash<QString, StoredObject> m_objects;
    QHash<QByteArray, int> m_requests;
    int m_refused = 0;
    QString m_lastRefusal;
    Thread *m_thread = nullptr;
    quint16 m_port = 0;
};
