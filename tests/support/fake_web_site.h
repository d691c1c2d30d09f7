#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <functional>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 that plays an outside web site in
// tests: every path answers what the test set for it (404 otherwise), and
// every request is recorded in arrival order.
class FakeWebSite : public QObject
{
    Q_OBJECT

public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    struct Request
    {
        QByteArray method;
        QString path;                          // without the query
        QList<QPair<QString, QString>> query;  // decoded, in the order sent
        Headers headers;
        QByteArray body;

        QByteArray header(const QByteArray &name) const;
        QString queryValue(const QString &key) const;
        // The keys and a decoded value of a form-encoded body.
        QStringList formKeys() const;
        QString formValue(const QString &key) const;
    };

    struct Answer
    {
        int status = 200;
        QByteArray body;
        Headers headers;
    };

    using Handler = std::function<Answer(const Request &)>;

    explicit FakeWebSite(QObject *parent = nullptr);
    ~FakeWebSite() override;

    // The root address, e.g. "http://127.0.0.1:40123".
    QString root() const;
    // Points the environment variable TALVO_WEBSITE at this server.
    void serveAsTalvoWebsite() const;
    // A root on 127.0.0.1 where nothing listens.
    static QString closedRoot();

    void setAnswer(const QString &path, const Answer &answer);
    void setHandler(const QString &path, Handler handler);
    static Answer redirect(const QString &location, int status = 302);
    // Requests to `path` are recorded but never answered.
    void hold(const QString &path) { m_held.append(path); }

    const QList<Request> &requests() const { return m_requests; }
    QList<Request> requestsTo(const QString &path) const;

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const Request &request);

    QTcpServer m_server;
    QHash<QString, Handler> m_handlers;
    QHash<QTcpSocket *, QByteArray> m_pending;
    QList<Request> m_requests;
    QStringList m_held;
};
