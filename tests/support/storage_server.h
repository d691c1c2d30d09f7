#pragma once

#include <QProcess>
#include <QString>

// A moto_server on 127.0.0.1 that plays the storage service, with its
// signature checks on: the server starts, a bucket is made (with transfer
// acceleration when asked), and temporary credentials with a session token
// are taken for it. The server is stopped when the object goes.
class StorageServer
{
public:
    // `acceleration`: "", "Enabled" or "Suspended".
    explicit StorageServer(const QString &bucket, const QString &acceleration = QString());
    ~StorageServer();

    bool isReady() const { return !accessKeyId.isEmpty(); }
    QString root() const; // "http://127.0.0.1:<port>"
    quint16 port() const { return m_port; }
    // Points TALVO_STORAGE_ENDPOINT at `root` (this server, or a proxy before it).
    static void serveAsStorage(const QString &root);

    QString bucket;
    QString region = QStringLiteral("eu-west-1");
    QString accessKeyId;
    QString secretAccessKey;
    QString sessionToken;

private:
    QProcess m_server;
    quint16 m_port = 0;
};
