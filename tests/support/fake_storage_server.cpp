/*
 * Serves an in-memory object store over HTTP on a loopback port, from a thread of its own. The
 * thread's sockets cut requests out of a buffer and pass each one to respond, which holds the
 * mutex that the test-side getters also take. respond refuses any request that
 * SignatureCheck::fault faults before it looks at the bucket or key. The constructor blocks until
 * the thread has either listened or failed, and the destructor ends the thread's event loop. The
 * credentials are random for each server, and signInReply hands out the same ones, so that
 * requests signed with them can pass.
 */
#include "fake_storage_server.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// Each character is drawn uniformly from alphabet by the global generator. A length of 0 gives an
// empty string.
QString randomStorageText(int length, const QString &alphabet)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text += alphabet.at(QRandomGenerator::global()->bounded(int(alphabet.size())));
    return text;
}

// The characters the access key id's random part is drawn from.
const QString kKeyAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ234567");
// A secret and a token as the service hands them out: base-64 characters,
// "/" and "+" among them.
const QString kSecretAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");

struct StorageReply
{
    // Codes that are not in the reason table go out with the reason "Status".
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool headOnly = false;

    // The reply on the wire; `close` tells the client the connection ends.
    QByteArray wire(bool close) const
    {
        static const QHash<int, QByteArray> reasons{
            {200, "OK"}, {403, "Forbidden"}, {404, "Not Found"}, {405, "Method Not Allowed"}};
        QByteArray text = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasons.value(status, "Status") + "\r\n";
        for (const auto &[name, value] : headers)
            text += name + ": " + value + "\r\n";
        // Content-Length follows the body's size even when headOnly leaves the body out, as in a
        // HEAD reply.
        text += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        // Without close, the head ends with the blank line alone and the connection stays open for
        // further requests.
        text += close ? "Connection: close\r\n\r\n" : "\r\n";
        return headOnly ? text : text + body;
    }
};

StorageReply storageError(int status, const QByteArray &code, const QString &message)
{
    // The message is HTML-escaped so that fault text cannot break the XML.
    return {status,
            {{"Content-Type", "application/xml"}},
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Error><Code>" + code + "</Code><Message>"
                + message.toHtmlEscaped().toUtf8() + "</Message></Error>"};
}

// Parses the first complete request out of `data`; the bytes it took, or 0
// while bytes are missing.
qsizetype parseStorageRequest(const QByteArray &data, SignatureCheck::Request &request)
{
    // Nothing is parsed until the blank line that ends the head has arrived.
    const qsizetype headEnd = data.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return 0;
    // Lines are split on \n and trimmed, which removes the \r of each CRLF.
    const QByteArrayList lines = data.left(headEnd).split('\n');
    const QByteArrayList start = lines.value(0).trimmed().split(' ');
    request.method = start.value(0);
    request.target = start.value(1);
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        // Headers keep their order. A later Content-Length overrides an earlier one, and none at
        // all means an empty body.
        request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        if (request.headers.last().first.compare("Content-Length", Qt::CaseInsensitive) == 0)
            length = request.headers.last().second.toLongLong();
    }
    // For example, a head ending at offset 100 with Content-Length 5 needs 109 bytes. With fewer,
    // 0 is returned and the caller keeps its buffer.
    if (data.size() < headEnd + 4 + length)
        return 0;
    request.body = data.mid(headEnd + 4, length);
    return headEnd + 4 + length;
}

QByteArray requestHeader(const SignatureCheck::Request &request, const QByteArray &name)
{
    // Names compare case-insensitively and the first match wins. An absent header gives an empty
    // array.
    for (const auto &[key, value] : request.headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return QByteArray();
}

bool asksToClose(const SignatureCheck::Request &request)
{
    return requestHeader(request, "Connection").compare("close", Qt::CaseInsensitive) == 0;
}

} // namespace

// The server's thread: listens, and answers the requests of each connection
// in turn, keeping it open unless the client asks to close it.
class FakeStorageServer::Thread : public QThread
{
public:
    explicit Thread(FakeStorageServer &owner) : m_owner(owner) {}

    quint16 port = 0;
    QSemaphore listening;

protected:
    void run() override
    {
        QTcpServer server;
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                socket->setParent(nullptr);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { onReadyRead(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // Port 0 lets the system pick a free port. After a failed listen, port stays 0, which
        // isReady reports.
        if (server.listen(QHostAddress::LocalHost, 0))
            port = server.serverPort();
        // The semaphore is released in both outcomes, so the constructor's acquire always returns.
        // The event loop runs only after a successful listen.
        listening.release();
        if (port != 0)
            exec();
    }

private:
    void onReadyRead(QTcpSocket *socket)
    {
        // Bytes left over from an earlier readyRead are kept in a dynamic property on the socket
        // and placed before the new ones.
        QByteArray data = socket->property("received").toByteArray() + socket->readAll();
        SignatureCheck::Request request;
        // Several requests in one read are answered in order. The loop stops when
        // parseStorageRequest returns 0 for an incomplete request.
        while (const qsizetype taken = parseStorageRequest(data, request)) {
            data.remove(0, taken);
            socket->write(m_owner.respond(request));
            if (asksToClose(request)) {
                socket->disconnectFromHost();
                return;
            }
            // The request is reset because parseStorageRequest appends headers rather than
            // replacing them.
            request = {};
        }
        socket->setProperty("received", data);
    }

    FakeStorageServer &m_owner;
};

FakeStorageServer::FakeStorageServer(const QString &bucketName, const QString &acceleration)
    : bucket(bucketName),
      accessKeyId(QStringLiteral("ASIA") + randomStorageText(16, kKeyAlphabet)),
      secretAccessKey(randomStorageText(40, kSecretAlphabet)),
      sessionToken(randomStorageText(180, kSecretAlphabet) + QStringLiteral("==")),
      m_acceleration(acceleration)
{
    m_thread = new Thread(*this);
    // acquire waits until run has either listened or failed, so the port read next is final.
    m_thread->start();
    m_thread->listening.acquire();
    m_port = m_thread->port;
}

FakeStorageServer::~FakeStorageServer()
{
    // quit ends exec, and wait joins the thread, whose QTcpServer is destroyed as run returns.
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

QString FakeStorageServer::root() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void FakeStorageServer::serveAsStorage(const QString &root)
{
    // Sets the variable in this process's environment, where children started later inherit it.
    qputenv("TALVO_STORAGE_ENDPOINT", root.toUtf8());
}

void FakeStorageServer::store(const QString &key, const QByteArray &body)
{
    const QMutexLocker locker(&m_mutex);
    // Stored as text/plain with no metadata, without any request or signature check.
    m_objects.insert(key, {body, QByteArrayLiteral("text/plain"), {}});
}

std::optional<FakeStorageServer::StoredObject> FakeStorageServer::object(const QString &key) const
{
    const QMutexLocker locker(&m_mutex);
    const auto found = m_objects.constFind(key);
    return found == m_objects.cend() ? std::nullopt : std::optional<StoredObject>(*found);
}

QStringList FakeStorageServer::keys() const
{
    const QMutexLocker locker(&m_mutex);
    QStringList names = m_objects.keys();
    // Sorted because QHash iteration order is unspecified.
    names.sort();
    return names;
}

void FakeStorageServer::removeAll()
{
    const QMutexLocker locker(&m_mutex);
    m_objects.clear();
}

int FakeStorageServer::requests(const QByteArray &method) const
{
    const QMutexLocker locker(&m_mutex);
    return m_requests.value(method);
}

int FakeStorageServer::refusedSignatures() const
{
    const QMutexLocker locker(&m_mutex);
    return m_refused;
}

QString FakeStorageServer::lastRefusal() const
{
    const QMutexLocker locker(&m_mutex);
    return m_lastRefusal;
}

QByteArray FakeStorageServer::respond(const SignatureCheck::Request &request)
{
    const QMutexLocker locker(&m_mutex);
    // The count is raised before the signature check, so refused requests are counted too.
    ++m_requests[request.method];
    const bool close = asksToClose(request);
    const QString fault =
        SignatureCheck::fault(request, {accessKeyId, secretAccessKey, sessionToken, region});
    if (!fault.isEmpty()) {
        ++m_refused;
        m_lastRefusal = fault;
        return storageError(403, "SignatureDoesNotMatch", fault).wire(close);
    }
    const qsizetype question = request.target.indexOf('?');
    // Only the path is percent-decoded. The query stays raw, so "accelerate" must match literally.
    const QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(question < 0 ? request.target : request.target.left(question)));
    const QByteArray query = question < 0 ? QByteArray() : request.target.mid(question + 1);
    const QString bucketPath = QLatin1Char('/') + bucket;
    // Path style means the first segment must be the bucket. For example, "/b/a/x.txt" with bucket
    // "b" yields the key "a/x.txt".
    if (path != bucketPath && !path.startsWith(bucketPath + QLatin1Char('/')))
        return storageError(404, "NoSuchBucket", QStringLiteral("The specified bucket does not exist")).wire(close);
    const QString key = path.mid(bucketPath.size() + 1);

    // The bucket itself answers only a GET of its acceleration status, with the query "accelerate"
    // or "accelerate=".
    if (key.isEmpty()) {
        if (request.method != "GET" || (query != "accelerate" && query != "accelerate="))
            return storageError(405, "MethodNotAllowed", QStringLiteral("Not played by this server")).wire(close);
        // An empty acceleration leaves out the Status element, as for a bucket that was never
        // configured.
        const QByteArray status = m_acceleration.isEmpty() ? QByteArray() : "<Status>" + m_acceleration.toUtf8() + "</Status>";
        return StorageReply{200,
                            {{"Content-Type", "application/xml"}},
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<AccelerateConfiguration "
                            "xmlns=\"http://s3.amazonaws.com/doc/2006-03-01/\">"
                                + status + "</AccelerateConfiguration>"}
            .wire(close);
    }
    if (request.method == "PUT") {
        // A PUT replaces any object under the same key. For example, the header X-Amz-Meta-Title:
        // t is lower-cased, loses its 11-character prefix and is stored as "title" with the value
        // "t".
        StoredObject stored{request.body, requestHeader(request, "Content-Type"), {}};
        for (const auto &[name, value] : request.headers) {
            const QByteArray lower = name.toLower();
            if (lower.startsWith("x-amz-meta-"))
                stored.metadata.insert(QString::fromLatin1(lower.mid(11)), QString::fromUtf8(value));
        }
        m_objects.insert(key, stored);
        // The ETag is the hex MD5 of the body, in double quotes, both here and on GET and HEAD.
        const QByteArray etag = '"' + QCryptographicHash::hash(request.body, QCryptographicHash::Md5).toHex() + '"';
        return StorageReply{200, {{"ETag", etag}}, {}}.wire(close);
    }
    if (request.method != "GET" && request.method != "HEAD")
        return storageError(405, "MethodNotAllowed", QStringLiteral("Not played by this server")).wire(close);
    const auto found = m_objects.constFind(key);
    if (found == m_objects.cend()) {
        StorageReply missing = storageError(404, "NoSuchKey", QStringLiteral("The specified key does not exist."));
        // A HEAD for a missing key gets the 404 head without its XML body.
        missing.headOnly = request.method == "HEAD";
        return missing.wire(close);
    }
    StorageReply reply{200, {{"Content-Type", found->contentType}}, found->body, request.method == "HEAD"};
    reply.headers.append({"ETag", '"' + QCryptographicHash::hash(found->body, QCryptographicHash::Md5).toHex() + '"'});
    for (auto it = found->metadata.cbegin(); it != found->metadata.cend(); ++it)
        reply.headers.append({"x-amz-meta-" + it.key().toLatin1(), it.value().toUtf8()});
    return reply.wire(close);
}

QByteArray FakeStorageServer::signInReply(const QJsonArray &variants) const
{
    return QJsonDocument(QJsonObject{{"projectVariants", variants},
                                     {"accessKeyId", accessKeyId},
                                     {"secretAccessKey", secretAccessKey},
                                     {"sessionToken", sessionToken},
                                     {"regionName", region},
                                     {"uploadBucket", bucket},
                                     {"userId", "u-1"},
                                     {"userEmail", "anna@example.org"},
                                     {"lastUploadUsername", "bo"}})
        .toJson();
}
