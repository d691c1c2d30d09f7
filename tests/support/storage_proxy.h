#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <functional>

class QTcpSocket;

// A proxy on 127.0.0.1 in front of a storage server (FakeStorageServer) that passes
// every request on and records it, unless the test tells it to refuse a put
// (403, as a storage service refusing lapsed credentials) or to cut the
// connection (the client then meets a closed connection, and the proxy stops
// listening until `reopen`).
class StorageProxy : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QString path; // decoded, without the query
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QByteArray header(const QByteArray &name) const;
    };

    enum class Action { Pass, Refuse, Cut };
    // Decides per request; the default passes everything.
    using Rule = std::function<Action(const Request &)>;

    explicit StorageProxy(quint16 serverPort, QObject *parent = nullptr);

    QString root() const;
    void setRule(Rule rule) { m_rule = std::move(rule); }
    void reopen();

    // The requests passed on, in order.
    const QList<Request> &passed() const { return m_passed; }
    QList<Request> passedPuts() const;
    void clear() { m_passed.clear(); }

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    QByteArray forward(const QByteArray &head, const QByteArray &body) const;

    QTcpServer m_server;
    quint16 m_serverPort;
    quint16 m_port = 0;
    Rule m_rule;
    QList<Request> m_passed;
};
