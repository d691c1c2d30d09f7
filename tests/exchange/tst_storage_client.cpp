// The storage client against a fake storage server that checks every signature,
// with temporary credentials and their session token.
#include "exchange/s3_client.h"
#include "fake_storage_server.h"
#include "self_signed_server.h"
#include "signature_check.h"
#include "test_registry.h"

#include <QTest>
#include <memory>

class StorageClientTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeStorageServer> server;

    StorageCredentials credentials() const
    {
        return {server->accessKeyId, server->secretAccessKey, server->sessionToken, server->region};
    }

private Q_SLOTS:
    void initTestCase()
    {
        server = std::make_unique<FakeStorageServer>(QStringLiteral("web-dictionaries"), QStringLiteral("Enabled"));
        QVERIFY(server->isReady());
        FakeStorageServer::serveAsStorage(server->root());
    }

    void cleanupTestCase() { server.reset(); }

    void putHeadAndGet_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accelerated");
        QTest::newRow("plain") << "lsf/public/signs/1234.json" << false;
        QTest::newRow("accelerated") << "lsf/public/sentences/a_id99.mp4" << true;
        QTest::newRow("blank") << "lsf/public/extra_pictures/a b.png" << false;
        QTest::newRow("non-ASCII") << QStringLiteral("lsf/public/signs/Grüße_日本語_ß.json") << false;
        QTest::newRow("reserved characters") << "lsf/public/extra_videos/a+b=c&d;e,f:g@h$i!j'k(l)m*n.mp4" << true;
        QTest::newRow("delimiters") << "lsf/public/extra_pictures/100% #1 ?x [y] {z} \"q\" <a>|^`.png" << false;
        QTest::newRow("tilde and dots") << "lsf/private/~a/b..c/.d" << false;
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
        // The server keeps the object under the very name given, with what was sent.
        const auto stored = server->object(key);
        QVERIFY2(stored, qPrintable(server->keys().join(QLatin1Char('\n'))));
        QCOMPARE(stored->contentType, QByteArray("text/plain;charset=utf-8"));
        QCOMPARE(stored->metadata.value(QStringLiteral("md5")), QStringLiteral("0123abc"));
        QCOMPARE(server->refusedSignatures(), 0);
    }

    // A header value is signed with its inner runs of blanks made one, as
    // the service reads it.
    void metadataWithInnerBlanks()
    {
        S3Client client(credentials(), server->bucket, false);
        const QHash<QString, QString> metadata{{QStringLiteral("note"), QStringLiteral("two  blanks   here")}};
        const StorageResult put = client.putObject(QStringLiteral("lsf/blanks.json"), "{}", "text/plain", metadata);
        QVERIFY2(put.ok(), qPrintable(server->lastRefusal()));
        QCOMPARE(server->object(QStringLiteral("lsf/blanks.json"))->metadata.value(QStringLiteral("note")),
                 QStringLiteral("two  blanks   here"));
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
        QVERIFY(!server->object(QStringLiteral("lsf/x")));
    }

    void closedPortIsAConnectionFailure()
    {
        FakeStorageServer::serveAsStorage(QStringLiteral("http://127.0.0.1:9"));
        S3Client client(credentials(), server->bucket, false);
        const StorageResult head = client.headObject(QStringLiteral("lsf/x"));
        FakeStorageServer::serveAsStorage(server->root());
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
    void productionAddresses_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::newRow("none") << QString();
        QTest::newRow("another machine") << "http://192.0.2.1:80";
        QTest::newRow("a name for this machine") << "http://localhost:9000";
        QTest::newRow("a name beginning like it") << "http://127.0.0.1.example.org:9000";
        QTest::newRow("another loopback address") << "http://127.0.0.2:9000";
        QTest::newRow("another scheme") << "ftp://127.0.0.1:21";
    }

    void productionAddresses()
    {
        QFETCH(QString, endpoint);
        FakeStorageServer::serveAsStorage(endpoint);
        const S3Client plain(credentials(), QStringLiteral("web"), false);
        const S3Client fast(credentials(), QStringLiteral("web"), true);
        const QString planted = plain.objectUrl(QStringLiteral("lsf/a b.json")).toString(QUrl::FullyEncoded);
        const QString accelerated = fast.objectUrl(QStringLiteral("lsf/x")).toString();
        const QString query = fast.objectUrl(QString(), true).toString();
        FakeStorageServer::serveAsStorage(server->root());
        QCOMPARE(planted, QStringLiteral("https://web.s3.eu-west-1.amazonaws.com/lsf/a%20b.json"));
        QCOMPARE(accelerated, QStringLiteral("https://web.s3-accelerate.amazonaws.com/lsf/x"));
        QCOMPARE(query, QStringLiteral("https://web.s3.eu-west-1.amazonaws.com/"));
    }

    // A storage server on this machine whose certificate nobody signed gets
    // no request through, and the failure is a connection failure.
    void selfSignedHttpsRefused()
    {
        SelfSignedServer tls;
        QVERIFY(tls.isReady());
        FakeStorageServer::serveAsStorage(tls.root());
        S3Client client(credentials(), server->bucket, false);
        const StorageResult head = client.headObject(QStringLiteral("lsf/x"));
        FakeStorageServer::serveAsStorage(server->root());
        QVERIFY(head.connectionFailed());
        QVERIFY(tls.handshakesStarted() > 0);
        QCOMPARE(tls.decryptedRequests(), 0);
    }

    // The server's own check agrees with the published example of a signed
    // request (GET of "test.txt" with a range, 24 May 2013).
    void signatureCheckKnowsThePublishedExample_data()
    {
        QTest::addColumn<QByteArray>("signature");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("as published") << QByteArray("f0e8bdb87c964420e857bd35b5d6ed310bd44f0170aba48dd91039c6036bdb41")
                                      << true;
        QTest::newRow("one digit changed")
            << QByteArray("f0e8bdb87c964420e857bd35b5d6ed310bd44f0170aba48dd91039c6036bdb42") << false;
    }

    void signatureCheckKnowsThePublishedExample()
    {
        QFETCH(QByteArray, signature);
        QFETCH(bool, accepted);
        const SignatureCheck::Request request{
            "GET",
            "/test.txt",
            {{"Host", "examplebucket.s3.amazonaws.com"},
             {"Range", "bytes=0-9"},
             {"x-amz-content-sha256", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
             {"x-amz-date", "20130524T000000Z"},
             {"Authorization", "AWS4-HMAC-SHA256 Credential=AKIAIOSFODNN7EXAMPLE/20130524/us-east-1/s3/aws4_request,"
                               "SignedHeaders=host;range;x-amz-content-sha256;x-amz-date,Signature="
                                   + signature}},
            QByteArray()};
        const QString fault = SignatureCheck::fault(
            request, {QStringLiteral("AKIAIOSFODNN7EXAMPLE"), QStringLiteral("wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY"),
                      QString(), QStringLiteral("us-east-1")});
        QCOMPARE(fault.isEmpty(), accepted);
    }
};

TALVO_TEST(StorageClientTest)
#include "tst_storage_client.moc"
