// The storage client against a moto_server that checks every signature,
// with temporary credentials and their session token.
#include "exchange/s3_client.h"
#include "storage_server.h"
#include "test_registry.h"

#include <QTest>
#include <memory>

class StorageClientTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StorageServer> server;

    StorageCredentials credentials() const
    {
        return {server->accessKeyId, server->secretAccessKey, server->sessionToken, server->region};
    }

private Q_SLOTS:
    void initTestCase()
    {
        server = std::make_unique<StorageServer>(QStringLiteral("web-dictionaries"), QStringLiteral("Enabled"));
        QVERIFY(server->isReady());
        StorageServer::serveAsStorage(server->root());
    }

    void cleanupTestCase() { server.reset(); }

    void putHeadAndGet_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accelerated");
        QTest::newRow("plain") << "lsf/public/signs/1234.json" << false;
        QTest::newRow("accelerated") << "lsf/public/sentences/a_id99.mp4" << true;
        QTest::newRow("blank") << "lsf/public/extra_pictures/a b.png" << false;
    }

    // A put with content type and metadata, seen by head and get, all signed
    // with the session token.
    void putHeadAndGet()
    {
        QFETCH(QString, key);
        QFETCH(bool, accelerated);
        S3Client client(credentials(), server->bucket, accelerated);
        const QByteArray body("{\n    \"id\": 1\n}");
        const StorageResult put = client.putObject(key, body, "text/plain;charset=utf-8",
                                                   {{QStringLiteral("md5"), QStringLiteral("0123abc")}});
        QVERIFY2(put.ok(), qPrintable(put.errorText + QString::number(put.status)));
        const StorageResult head = client.headObject(key);
        QVERIFY(head.ok());
        QCOMPARE(head.metadata.value(QStringLiteral("md5")), QStringLiteral("0123abc"));
        const StorageResult get = client.getObject(key);
        QVERIFY(get.ok());
        QCOMPARE(get.body, body);
    }

    void missingObjectIsAServiceError()
    {
        S3Client client(credentials(), server->bucket, false);
        const StorageResult head = client.headObject(QStringLiteral("nothing/here"));
        QCOMPARE(head.kind, StorageResult::Kind::ServiceError);
        QCOMPARE(head.status, 404);
        const StorageResult get = client.getObject(QStringLiteral("nothing/here"));
        QCOMPARE(get.status, 404);
        QVERIFY(!get.errorText.isEmpty());
    }

    void accelerationStatus()
    {
        S3Client client(credentials(), server->bucket, true);
        QCOMPARE(S3Client::accelerationStatus(client.getAccelerateConfiguration()), QStringLiteral("Enabled"));
    }

    // The server refuses what is not signed with the secret and the token.
    void wrongSecretOrNoTokenRefused_data()
    {
        QTest::addColumn<bool>("dropToken");
        QTest::newRow("wrong secret") << false;
        QTest::newRow("no token") << true;
    }

    void wrongSecretOrNoTokenRefused()
    {
        QFETCH(bool, dropToken);
        StorageCredentials wrong = credentials();
        if (dropToken)
            wrong.sessionToken.clear();
        else
            wrong.secretAccessKey += QLatin1Char('x');
        S3Client client(wrong, server->bucket, false);
        const StorageResult put = client.putObject(QStringLiteral("lsf/x"), "x", "text/plain;charset=utf-8", {});
        QCOMPARE(put.kind, StorageResult::Kind::ServiceError);
        QCOMPARE(put.status, 403);
    }

    void closedPortIsAConnectionFailure()
    {
        StorageServer::serveAsStorage(QStringLiteral("http://127.0.0.1:9"));
        S3Client client(credentials(), server->bucket, false);
        const StorageResult head = client.headObject(QStringLiteral("lsf/x"));
        StorageServer::serveAsStorage(server->root());
        QVERIFY(head.connectionFailed());
        QVERIFY(!head.errorText.isEmpty());
    }

    void plainNames_data()
    {
        QTest::addColumn<QString>("bucket");
        QTest::addColumn<QString>("region");
        QTest::addColumn<bool>("plain");
        QTest::newRow("plain") << "web-dictionaries.eu" << "eu-west-1" << true;
        QTest::newRow("bucket with a slash") << "web/evil" << "eu-west-1" << false;
        QTest::newRow("bucket naming a host") << "a.b@evil.org" << "eu-west-1" << false;
        QTest::newRow("upper case") << "Web" << "eu-west-1" << false;
        QTest::newRow("region with a point") << "web" << "evil.org" << false;
        QTest::newRow("empty region") << "web" << "" << false;
    }

    void plainNames()
    {
        QFETCH(QString, bucket);
        QFETCH(QString, region);
        QFETCH(bool, plain);
        QCOMPARE(S3Client::isPlainBucket(bucket) && S3Client::isPlainRegion(region), plain);
    }

    // Without the test endpoint (or with one that is not this machine) the
    // client addresses the storage service itself, over https only.
    void productionAddresses()
    {
        StorageServer::serveAsStorage(QStringLiteral("http://192.0.2.1:80"));
        const S3Client plain(credentials(), QStringLiteral("web"), false);
        const S3Client fast(credentials(), QStringLiteral("web"), true);
        const QString planted = plain.objectUrl(QStringLiteral("lsf/a b.json")).toString(QUrl::FullyEncoded);
        const QString accelerated = fast.objectUrl(QStringLiteral("lsf/x")).toString();
        const QString query = fast.objectUrl(QString(), true).toString();
        StorageServer::serveAsStorage(server->root());
        QCOMPARE(planted, QStringLiteral("https://web.s3.eu-west-1.amazonaws.com/lsf/a%20b.json"));
        QCOMPARE(accelerated, QStringLiteral("https://web.s3-accelerate.amazonaws.com/lsf/x"));
        QCOMPARE(query, QStringLiteral("https://web.s3.eu-west-1.amazonaws.com/"));
    }
};

TALVO_TEST(StorageClientTest)
#include "tst_storage_client.moc"
