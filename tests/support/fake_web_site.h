#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

// The product web site played on 127.0.0.1: answers every path with a
// status set per path (200 by default) and records what it was sent.
class FakeWebSite : public QAbstractHttpServer
{
public:
    struct Request
    {
        QByteArray method;
        QString path;
        QByteArray body;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        // A form-encoded field of the body, decoded.
        QString field(const QString &name) const;
        QStringList fieldNames() const;
    };

    FakeWebSite();

    // The root address to put into TALVO_WEBSITE.
    QString root() const;
    // A root on 127.0.0.1 where nothing listens.
    static QString closedRoot();

    void setStatus(const QString &path, int status) { statuses[path] = status; }
    // Requests to `path` get no answer at all (the connection stays open).
    void hold(const QString &path) { held.insert(path); }

    QList<Request> requestsTo(const QString &path) const;
    QList<Request> requests;

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    quint16 port = 0;
    QMap<QString, int> statuses;
    QSet<QString> held;
};
