// The requests to the web dictionary service and the texts of its replies.
#include "core/settings_store.h"
#include "core/talvo_clock.h"
#include "exchange/service_messages.h"
#include "exchange/web_service_client.h"
#include "fake_web_site.h"
#include "self_signed_server.h"
#include "test_registry.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <memory>

class WebServiceTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeWebSite> site;

    // Each request in these tests goes under "/api/" of the fake site, so the paths given to
    // setAnswer and hold start with "/api/".
    QString base() const { return site->root() + QStringLiteral("/api/"); }

    // This is passed to errorHtml as the time formatter. The brackets in the expected texts show
    // exactly where the time text was put and what it was, and "[]" shows when there was none.
    static QString displayTime(const QString &iso) { return QStringLiteral("[%1]").arg(iso); }

private Q_SLOTS:
    void init()
    {
        // A fresh fake site for each test means requests() holds only what the current test sent.
        site = std::make_unique<FakeWebSite>();
        SettingsStore::writeStartupValues(*getSettings());
    }

    void cleanup()
    {
        site.reset();
        // The clock is set back to an empty function after every test, so the fixed time set in
        // timeTillExpires applies only there.
        TalvoClock::setClock({});
    }

    void authenticationRequest_data()
    {
        QTest::addColumn<QString>("session");
        QTest::addColumn<QStringList>("keys");
        // A first login sends three fields. A resumed one adds the stored session id as a fourth
        // and last field.
        QTest::newRow("first") << QString() << QStringList{"username", "password", "projectId"};
        QTest::newRow("resumed") << QStringLiteral("s-9")
                                 << QStringList{"username", "password", "projectId", "uploadSessionId"};
    }

    // The body's fields in their order, non-ASCII written as it is, the two
    // headers, and the reply handed back whatever its status.
    void authenticationRequest()
    {
        QFETCH(QString, session);
        QFETCH(QStringList, keys);
        // The service answers 401 with a JSON message, so the test shows that an error status
        // still reaches the caller together with its body.
        site->setAnswer(QStringLiteral("/api/projects/authenticate-for-update"), {401, R"({"message":"x"})", {}});
        WebServiceClient client;
        const ServiceReply reply = client.authenticate(base(), QStringLiteral("anna"), QStringLiteral("pässwörd"),
                                                       QStringLiteral("lsf-1"), session);
        QCOMPARE(reply.status, 401);
        QCOMPARE(reply.body, QByteArray(R"({"message":"x"})"));
        QCOMPARE(site->requests().size(), 1);
        const FakeWebSite::Request &request = site->requests().constFirst();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        // The authentication request carries a Content-MD5 header, while unlockRequest checks that
        // unlock sends none.
        QCOMPARE(request.header("Content-MD5"), QByteArray("b1e04fd9c2a7735e8d6f0a91c4b3e258"));
        QVERIFY(request.body.contains("\"pässwörd\""));
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        // Equal key counts rule out any field beyond the expected ones.
        QCOMPARE(body.keys().size(), keys.size());
        int last = -1;
        for (const QString &key : keys) {
            // Each key is found by its quoted name in the raw body and must come after the
            // previous key. This checks the field order, which the parsed QJsonObject, holding its
            // keys sorted, cannot show.
            const int at = int(request.body.indexOf('"' + key.toUtf8() + '"'));
            QVERIFY2(at > last, qPrintable(key));
            last = at;
        }
        QCOMPARE(body.value("projectId").toString(), QStringLiteral("lsf-1"));
        if (!session.isEmpty())
            QCOMPARE(body.value("uploadSessionId").toString(), session);
    }

    void unlockRequest()
    {
        site->setAnswer(QStringLiteral("/api/projects/unlock"), {200, "{}", {}});
        WebServiceClient client;
        QCOMPARE(client.unlock(base(), QStringLiteral("lsf-1"), QStringLiteral("s-9")).status, 200);
        const FakeWebSite::Request &request = site->requests().constFirst();
        // The unlock body is compact JSON with the project id first and the session id second.
        QCOMPARE(request.body, QByteArray(R"({"projectId":"lsf-1","uploadSessionId":"s-9"})"));
        QVERIFY(request.header("Content-MD5").isEmpty());
    }

    // Time-outs, closed ports, plain http off this machine, redirects and a
    // server whose certificate is not trusted never give a service answer.
    void madeUpReplies_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("requestsSeen");
        // Each row names the setup, the status and message the client makes up, and how many
        // requests reach the fake site. A held path times out after its request arrived, so one
        // request is seen.
        QTest::newRow("time-out") << "held" << 418 << QByteArray("request_timed_out") << 1;
        QTest::newRow("closed port") << "closed" << 400 << QByteArray("connection_error") << 0;
        QTest::newRow("plain http elsewhere") << "remote" << 400 << QByteArray("connection_error") << 0;
        // A redirect comes back as its own 302 with no message. One request seen means the client
        // did not go on to "/api/x".
        QTest::newRow("redirect not followed") << "redirect" << 302 << QByteArray() << 1;
    }

    void madeUpReplies()
    {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QFETCH(QByteArray, message);
        QFETCH(int, requestsSeen);
        QString root = base();
        // hold keeps the fake site from answering, so the client's own time-out ends the request.
        if (kind == QLatin1String("held"))
            site->hold(QStringLiteral("/api/projects/unlock"));
        if (kind == QLatin1String("closed"))
            root = FakeWebSite::closedRoot() + QStringLiteral("/api/");
        // A plain-http root on another host must end as a made-up connection_error with status
        // 400.
        if (kind == QLatin1String("remote"))
            root = QStringLiteral("http://192.0.2.1/api/");
        if (kind == QLatin1String("redirect"))
            site->setAnswer(QStringLiteral("/api/projects/unlock"), FakeWebSite::redirect(site->root() + "/api/x"));
        WebServiceClient client;
        const ServiceReply reply = client.unlock(root, QStringLiteral("lsf-1"), QStringLiteral("s-9"), 1);
        QCOMPARE(reply.status, status);
        // Made-up replies carry a JSON body whose "message" field names the failure. For the
        // redirect that field is absent, which gives an empty byte array.
        QCOMPARE(QJsonDocument::fromJson(reply.body).object().value("message").toString().toUtf8(), message);
        QCOMPARE(int(site->requests().size()), requestsSeen);
    }

    // An https service on this machine whose certificate nobody signed gets
    // no request: the client goes on as if no connection could be made.
    void selfSignedServiceRefused()
    {
        SelfSignedServer tls;
        QVERIFY(tls.isReady());
        WebServiceClient client;
        const ServiceReply reply = client.authenticate(tls.root(), QStringLiteral("anna"), QStringLiteral("secret"),
                                                       QStringLiteral("lsf-1"), QString(), 5);
        // A refused certificate is reported the same way as a closed port: status 400 with
        // connection_error.
        QCOMPARE(reply.status, 400);
        QCOMPARE(QJsonDocument::fromJson(reply.body).object().value("message").toString(),
                 QStringLiteral("connection_error"));
        // At least one TLS handshake began, yet no request was ever decrypted, so the credentials
        // were never sent in readable form.
        QVERIFY(tls.handshakesStarted() > 0);
        QCOMPARE(tls.decryptedRequests(), 0);
    }

    void errorTexts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("html");
        // Messages with a known code come wrapped in this red span. Raw bodies and unknown
        // messages do not.
        const QString red = QStringLiteral("<span style=\"color:red;\">%1</span>");
        // For something_went_wrong, the red label is followed by a second entry holding the whole
        // body, HTML-escaped down to its quotes.
        QTest::newRow("400 something went wrong")
            << 400 << QByteArray(R"({"message":"something_went_wrong","x":"<b>"})")
            << QStringList{red.arg("Something went wrong:"),
                           "{&quot;message&quot;:&quot;something_went_wrong&quot;,&quot;x&quot;:&quot;&lt;b&gt;&quot;}"};
        QTest::newRow("400 made-up connection error")
            << 400 << QByteArray(R"({"message":"connection_error"})") << QStringList{red.arg("Connection error.")};
        // A 400 body without a message yields one empty string, not an empty list.
        QTest::newRow("400 without message") << 400 << QByteArray("{}") << QStringList{QString()};
        QTest::newRow("401 wrong password")
            << 401 << QByteArray(R"({"message":"wrong_username_or_password"})")
            << QStringList{red.arg("You have entered a wrong username or password.")};
        // Bodies that are not JSON, here for 400, 401, 403 and 502, all become "Error: <br><br>"
        // followed by the escaped body.
        QTest::newRow("400 not JSON") << 400 << QByteArray("<h1>Bad</h1>")
                                      << QStringList{"Error: <br><br>&lt;h1&gt;Bad&lt;/h1&gt;"};
        QTest::newRow("401 not JSON") << 401 << QByteArray("<h1>No</h1>")
                                      << QStringList{"Error: <br><br>&lt;h1&gt;No&lt;/h1&gt;"};
        QTest::newRow("403 not JSON") << 403 << QByteArray("<h1>Forbidden</h1>")
                                      << QStringList{"Error: <br><br>&lt;h1&gt;Forbidden&lt;/h1&gt;"};
        QTest::newRow("403 not authorized") << 403 << QByteArray(R"({"message":"not_authorized"})")
                                            << QStringList{red.arg("You are not authorized to update this dictionary.")};
        // The locking user's name is escaped, and the start time passes through the formatter,
        // here displayTime.
        QTest::newRow("403 locked")
            << 403
            << QByteArray(
                   R"({"message":"project_is_locked","uploadSession":{"username":"<i>bo</i>","startTime":"2026-01-02T03:04:05Z"}})")
            << QStringList{red.arg("Dictionary was locked against updating by: &lt;i&gt;bo&lt;/i&gt;<br>On: "
                                   "[2026-01-02T03:04:05Z]")};
        // A missing user name shows as "unknown", and the missing time reaches the formatter as
        // empty, giving "[]".
        QTest::newRow("403 locked by nobody named")
            << 403 << QByteArray(R"({"message":"project_is_locked","uploadSession":{}})")
            << QStringList{red.arg("Dictionary was locked against updating by: unknown<br>On: []")};
        QTest::newRow("404 dictionary")
            << 404 << QByteArray(R"({"message":"dictionary_not_found"})")
            << QStringList{red.arg("This dictionary cannot be found. Please contact us if you want us to host your "
                                   "dictionary.")};
        // A 404 with any other message, or with a body that is not JSON, yields no entries at all.
        QTest::newRow("404 other") << 404 << QByteArray(R"({"message":"gone"})") << QStringList{};
        QTest::newRow("404 not JSON") << 404 << QByteArray("gone") << QStringList{};
        QTest::newRow("418 made-up time-out") << 418 << QByteArray(R"({"message":"request_timed_out"})")
                                              << QStringList{red.arg("Connection request timed out.")};
        // JSON without a message on a 500 yields the bare word "Error".
        QTest::newRow("500 JSON without message") << 500 << QByteArray(R"({"a":1})") << QStringList{"Error"};
        // An unknown message is shown HTML-escaped and not in red.
        QTest::newRow("500 HTML in a message") << 500 << QByteArray(R"({"message":"<a href='x'>y</a>"})")
                                               << QStringList{"&lt;a href='x'&gt;y&lt;/a&gt;"};
        QTest::newRow("502 HTML page") << 502 << QByteArray("<html>bad gateway</html>")
                                       << QStringList{"Error: <br><br>&lt;html&gt;bad gateway&lt;/html&gt;"};
    }

    void errorTexts()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, html);
        // Each row's whole list is compared, so an extra or a missing entry fails as well.
        QCOMPARE(ServiceMessages::errorHtml({status, body}, &WebServiceTest::displayTime), html);
    }

    // The inventory code's text holds the only live link: the contact page.
    void inventoryNotFoundLinksTheContactPage()
    {
        const QString html = ServiceMessages::messageHtml(QStringLiteral("inventory_not_found"));
        const QString link = ServiceMessages::contactLink();
        // The inventory_not_found text ends with the contact link itself, placed right after the
        // sentence.
        QVERIFY(html.contains(QStringLiteral("Inventory not found.<br>Please contact us through our website at: ") + link));
        QVERIFY(link.startsWith(QStringLiteral("<a href=\"http://127.0.0.1:9/contact.html\">")));
    }

    void timeTillExpires_data()
    {
        QTest::addColumn<QString>("expiresAt");
        QTest::addColumn<QString>("text");
        // The clock is fixed at noon UTC, and 14:30 the same day is 2 hours and 30 minutes away.
        // The six-digit fractional seconds still parse.
        QTest::newRow("two and a half hours") << "2026-03-01T14:30:00.000000Z" << "2 hours, 30 minutes";
        // An expiry two days later at 13:05:59+01:00 is 12:05:59 UTC, which is two days, five
        // minutes and 59 seconds ahead. Days and seconds are dropped, leaving "0 hours, 5
        // minutes".
        QTest::newRow("offset, days dropped") << "2026-03-03T13:05:59+01:00" << "0 hours, 5 minutes";
        // A time one minute before the fixed clock reads "expired".
        QTest::newRow("lapsed") << "2026-03-01T11:59:00Z" << "expired";
        // An unparsable time gives no value, which value_or turns into an empty string.
        QTest::newRow("unreadable") << "tomorrow" << QString();
    }

    void timeTillExpires()
    {
        QFETCH(QString, expiresAt);
        QFETCH(QString, text);
        // The clock function returns microseconds since the epoch, the milliseconds of noon UTC
        // times 1000.
        TalvoClock::setClock([] { return QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch() * 1000; });
        QCOMPARE(ServiceMessages::timeTillExpires(expiresAt).value_or(QString()), text);
    }
};

TALVO_TEST(WebServiceTest)
#include "tst_web_service.moc"
