/*
 * Plays an outside web site on a loopback port, within the event loop of the thread that made it.
 * Each socket's bytes collect in m_pending until a full request parses. The request is then
 * recorded, and unless its path is held, the handler for its path answers it. Each answer carries
 * Connection: close and closes the socket, so one connection serves one request. A path without a
 * handler gets a 404 with the body "not found".
 */
#include "fake_web_site.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QUrl>
#include <QUrlQuery>

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// Parses a complete request head and body out of `data`; false while more
// bytes are needed.
bool parseRequest(const QByteArray &data, FakeWebSite::Request &request)
{
    // Returns false until both the head's blank line and the whole Content-Length body have
    // arrived.
    const qsizetype headEnd = data.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return false;
    const QList<QByteArray> lines = data.left(headEnd).split('\n');
    const QList<QByteArray> start = lines.value(0).trimmed().split(' ');
    request.method = start.value(0);
    // The request target is read as a URL. Only its path goes into path, and the query items
    // follow fully decoded, in order and with duplicates kept.
    const QUrl target(QString::fromLatin1(start.value(1)));
    request.path = target.path();
    const QUrlQuery query(target);
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded))
        request.query.append({key, value});
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = lines[i].left(colon).trimmed();
        const QByteArray value = lines[i].mid(colon + 1).trimmed();
        request.headers.append({name, value});
        // The last Content-Length wins, and none means no body.
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            length = value.toLongLong();
    }
    if (data.size() < headEnd + 4 + length)
        return false;
    request.body = data.mid(headEnd + 4, length);
    return true;
}

} // namespace

QByteArray FakeWebSite::Request::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// Query names compare exactly. For a repeated key, the first value is returned.
QString FakeWebSite::Request::queryValue(const QString &key) const
{
    for (const auto &[name, value] : query) {
        if (name == key)
            return value;
    }
    return {};
}

QStringList FakeWebSite::Request::formKeys() const
{
    QStringList keys;
    // Keys come in the order sent, with duplicates kept.
    for (const auto &item : QUrlQuery(QString::fromUtf8(body)).queryItems())
        keys.append(item.first);
    return keys;
}

QString FakeWebSite::Request::formValue(const QString &key) const
{
    return QUrlQuery(QString::fromUtf8(body)).queryItemValue(key, QUrl::FullyDecoded);
}

FakeWebSite::FakeWebSite(QObject *parent)
    : QObject(parent)
{
    // Port 0 lets the system choose a free port, which root reads back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &FakeWebSite::onNewConnection);
}

FakeWebSite::~FakeWebSite()
{
    // Sockets still open say goodbye while they are destroyed: destroy them
    // while the members their handlers use are still there.
    // The server owns the connections it accepted.
    m_server.close();
    const auto sockets = m_server.findChildren<QTcpSocket *>();
    for (QTcpSocket *socket : sockets) {
        // Removes the two lambdas connected in onNewConnection, whose context is this object.
        socket->disconnect(this);
        delete socket;
    }
}

QString FakeWebSite::root() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void FakeWebSite::serveAsTalvoWebsite() const
{
    qputenv("TALVO_WEBSITE", root().toLatin1());
}

QString FakeWebSite::closedRoot()
{
    // The port was handed out by the system and closed again, so nothing listens there unless
    // something else has taken it since.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 unused = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(unused);
}

void FakeWebSite::setAnswer(const QString &path, const Answer &answer)
{
    // The answer is copied into the handler, so every request to path gets the same answer.
    m_handlers.insert(path, [answer](const Request &) { return answer; });
}

void FakeWebSite::setHandler(const QString &path, Handler handler)
{
    m_handlers.insert(path, std::move(handler));
}

FakeWebSite::Answer FakeWebSite::redirect(const QString &location, int status)
{
    // The answer has an empty body and status 302 unless another status is given.
    return {status, {}, {{"Location", location.toLatin1()}}};
}

QList<FakeWebSite::Request> FakeWebSite::requestsTo(const QString &path) const
{
    QList<Request> found;
    for (const Request &request : m_requests) {
        if (request.path == path)
            found.append(request);
    }
    return found;
}

void FakeWebSite::onNewConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Drops any partial request still buffered for this socket.
            m_pending.remove(socket);
            socket->deleteLater();
        });
    }
}

void FakeWebSite::onReadyRead(QTcpSocket *socket)
{
    // The buffer lasts from read to read, per socket, until a request in it is complete.
    QByteArray &data = m_pending[socket];
    data += socket->readAll();
    Request request;
    if (!parseRequest(data, request))
        return;
    data.clear();
    m_requests.append(request);
    // A held request stays recorded, and its socket stays open with no reply.
    if (!m_held.contains(request.path))
        respond(socket, request);
}

void FakeWebSite::respond(QTcpSocket *socket, const Request &request)
{
    const Handler handler = m_handlers.value(request.path);
    const Answer answer = handler ? handler(request) : Answer{404, "not found", {}};
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonPhrase(answer.status) + "\r\n";
    // Content-Length and Connection are written before the handler's own headers.
    head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n";
    for (const auto &[name, value] : answer.headers)
        head += name + ": " + value + "\r\n";
    socket->write(head + "\r\n" + answer.body);
    // disconnectFromHost first writes out what is still pending, then closes.
    socket->disconnectFromHost();
}
