/*
 * Runs moto_server as a child process on a free local port, waits until it accepts connections,
 * then runs moto_setup.py against it to make the bucket and print credentials as JSON. The
 * server's environment lets the set-up's kSetupRequests requests through before its signature
 * checks start. A failed step returns early and leaves the credentials empty, which isReady
 * reports.
 */
#include "storage_server.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

// Requests the set-up makes before the server starts to check signatures.
constexpr int kSetupRequests = 5;

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    // The probe closes when it goes out of scope, which frees the port for moto_server to take.
    return probe.serverPort();
}

bool answers(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // True once a connection succeeds within 200 ms; used to poll for the server's start.
    return socket.waitForConnected(200);
}

} // namespace

StorageServer::StorageServer(const QString &bucketName, const QString &acceleration) : bucket(bucketName)
{
    m_port = freePort();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("INITIAL_NO_AUTH_ACTION_COUNT"), QString::number(kSetupRequests));
    m_server.setProcessEnvironment(environment);
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The server's output is discarded, while its errors go to the test's own error stream.
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.start(QStringLiteral("moto_server"),
                   {QStringLiteral("-H"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(m_port)});
    if (!m_server.waitForStarted(10000))
        return;
    QDeadlineTimer deadline(30000);
    // Polls every 100 ms for up to 30 s; when the deadline passes, the set-up runs anyway.
    while (!answers(m_port) && !deadline.hasExpired())
        QThread::msleep(100);
    QProcess setup;
    QStringList arguments{QStringLiteral(TALVO_SUPPORT_DIR "/moto_setup.py"), root(), bucket};
    if (!acceleration.isEmpty())
        arguments << acceleration;
    setup.start(QStringLiteral("python3"), arguments);
    // A set-up that times out or exits non-zero leaves the credentials empty, so isReady is false.
    if (!setup.waitForFinished(60000) || setup.exitCode() != 0)
        return;
    // Expects a JSON object on standard output with accessKeyId, secretAccessKey and sessionToken;
    // a missing key gives an empty string.
    const QJsonObject credentials = QJsonDocument::fromJson(setup.readAllStandardOutput()).object();
    accessKeyId = credentials.value(QLatin1String("accessKeyId")).toString();
    secretAccessKey = credentials.value(QLatin1String("secretAccessKey")).toString();
    sessionToken = credentials.value(QLatin1String("sessionToken")).toString();
}

StorageServer::~StorageServer()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    // Asks the server to stop first, and kills it only when it has not exited within 5 s.
    m_server.terminate();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

QString StorageServer::root() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void StorageServer::serveAsStorage(const QString &root)
{
    qputenv("TALVO_STORAGE_ENDPOINT", root.toUtf8());
}
