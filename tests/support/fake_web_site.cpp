#include "fake_web_site.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QUrlQuery>

QString FakeWebSite::Request::field(const QString &name) const
{
    return QUrlQuery(QString::fromUtf8(body)).queryItemValue(name, QUrl::FullyDecoded);
}

QStringList FakeWebSite::Request::fieldNames() const
{
    QStringList names;
    for (const auto &item : QUrlQuery(QString::fromUtf8(body)).queryItems())
        names.append(item.first);
    return names;
}

FakeWebSite::FakeWebSite()
{
    port = listen(QHostAddress::LocalHost, 0);
}

QString FakeWebSite::root() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

QString FakeWebSite::closedRoot()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 free = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(free);
}

QList<FakeWebSite::Request> FakeWebSite::requestsTo(const QString &path) const
{
    QList<Request> found;
    for (const Request &request : requests) {
        if (request.path == path)
            found.append(request);
    }
    return found;
}

bool FakeWebSite::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    Request seen;
    seen.method = request.method() == QHttpServerRequest::Method::Post ? "POST" : "GET";
    seen.path = request.url().path();
    seen.body = request.body();
    for (const auto &[name, value] : request.headers())
        seen.headers.insert(name.toLower(), value);
    requests.append(seen);
    if (held.contains(seen.path))
        return true;
    const int status = statuses.value(seen.path, 200);
    makeResponder(request, socket)
        .write(QByteArray("fake"), "text/plain", static_cast<QHttpServerResponder::StatusCode>(status));
    return true;
}

void FakeWebSite::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}
