/*
 * Sits between the client under test and the storage server. Each accepted connection is read
 * until a full request (head plus Content-Length body) has arrived; the request is parsed into a
 * Request, and the test's rule picks Pass, Refuse or Cut. Passed requests are recorded in m_passed
 * and sent on to the server over a fresh blocking connection, and the server's whole answer is
 * written back before the client connection is closed. Bytes that do not yet form a request stay
 * on the socket, in its "pending" property, between readyRead calls. Cut closes the listening
 * server, so new connections fail until reopen listens on the same port again.
 */
#include "storage_proxy.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QUrl>

// Header names match case-insensitively and the first match wins; an absent header gives an empty
// array.
QByteArray StorageProxy::Request::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return QByteArray();
}

StorageProxy::StorageProxy(quint16 serverPort, QObject *parent) : QObject(parent), m_serverPort(serverPort)
{
    connect(&m_server, &QTcpServer::newConnection, this, &StorageProxy::onNewConnection);
    // Port 0 lets the system pick a free port, which is read back into m_port so root and reopen
    // can use it.
    m_server.listen(QHostAddress::LocalHost, 0);
    m_port = m_server.serverPort();
}

QString StorageProxy::root() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void StorageProxy::reopen()
{
    // Needed only after a Cut has closed the server; listening again on the same port keeps the
    // client's endpoint valid.
    if (!m_server.isListening())
        m_server.listen(QHostAddress::LocalHost, m_port);
}

QList<StorageProxy::Request> StorageProxy::passedPuts() const
{
    QList<Request> puts;
    for (const Request &request : m_passed) {
        if (request.method == "PUT")
            puts.append(request);
    }
    return puts;
}

void StorageProxy::onNewConnection()
{
    // Takes every pending connection, since one newConnection signal may stand for several.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void StorageProxy::onReadyRead(QTcpSocket *socket)
{
    // Prepends what earlier calls left over, so a request split over several reads is put together
    // whole.
    QByteArray data = socket->property("pending").toByteArray() + socket->readAll();
    const qsizetype headEnd = data.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        socket->setProperty("pending", data);
        return;
    }
    Request request;
    // Splitting on '\n' and then trimming each line drops the '\r' of the CRLF line ends.
    QByteArrayList lines = data.left(headEnd).split('\n');
    const QByteArrayList start = lines.value(0).trimmed().split(' ');
    request.method = start.value(0);
    // The target is decoded and only its path is kept, e.g. "/bucket/a%20b?x=1" becomes "/bucket/a
    // b".
    request.path = QUrl::fromEncoded(start.value(1)).path(QUrl::FullyDecoded);
    qsizetype length = 0;
    // head rebuilds the request head for the server, with each header trimmed and the client's
    // Connection header left out.
    QByteArray head = lines.value(0).trimmed() + "\r\n";
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.left(colon).trimmed();
        request.headers.append({name, line.mid(colon + 1).trimmed()});
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
            length = line.mid(colon + 1).trimmed().toLongLong();
        if (name.compare("Connection", Qt::CaseInsensitive) != 0)
            head += line + "\r\n";
    }
    // Waits for the rest of the body; the whole data, head included, is kept and parsed again on
    // the next read.
    if (data.size() < headEnd + 4 + length) {
        socket->setProperty("pending", data);
        return;
    }
    request.body = data.mid(headEnd + 4, length);
    // Bytes past this request are kept for the next one.
    socket->setProperty("pending", data.mid(headEnd + 4 + length));
    const Action action = m_rule ? m_rule(request) : Action::Pass;
    if (action == Action::Cut) {
        // Closing the listener as well as aborting makes the client's retries meet a refused
        // connection until reopen.
        m_server.close();
        socket->abort();
        return;
    }
    if (action == Action::Refuse) {
        const QByteArray error =
            "<?xml version=\"1.0\"?><Error><Code>AccessDenied</Code><Message>Access Denied</Message></Error>";
        socket->write("HTTP/1.1 403 Forbidden\r\nContent-Type: application/xml\r\nContent-Length: "
                      + QByteArray::number(error.size()) + "\r\n\r\n" + error);
        return;
    }
    m_passed.append(request);
    // One request per connection, as the server answers it.
    socket->write(forward(head + "Connection: close\r\n\r\n", request.body));
    socket->disconnectFromHost();
}

QByteArray StorageProxy::forward(const QByteArray &head, const QByteArray &body) const
{
    // Blocks until the server has answered: up to 5 s to connect and up to 30 s per read, reading
    // until the server closes the connection, as the Connection: close header asks.
    QTcpSocket server;
    server.connectToHost(QHostAddress::LocalHost, m_serverPort);
    if (!server.waitForConnected(5000))
        return "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n";
    server.write(head + body);
    QByteArray answer;
    while (server.state() == QAbstractSocket::ConnectedState && server.waitForReadyRead(30000))
        answer += server.readAll();
    answer += server.readAll();
    return answer;
}
