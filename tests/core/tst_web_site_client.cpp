/*
 * Checks how the web site client reaches the site and which addresses it allows, and what
 * checkForUpdates makes of the site's answers. checkForUpdates returns either an UpdateOffer or a
 * NoUpdate reason. It first asks the test page and reports Unreachable if that fails. It then asks
 * the update page with details of the system, and only when a newer version is offered together
 * with a notes file does it download those notes from the download page. init rebuilds the fake
 * site with a working test page before each test.
 */
#include "core/app_constants.h"
#include "core/software_updater.h"
#include "core/web_site_client.h"
#include "fake_web_site.h"
#include "test_registry.h"

#include <QSysInfo>
#include <QTest>

namespace {

// Version text of the running program, as sent in the update query.
const QString kRunning = QStringLiteral("0.9.6_260801");

} // namespace

class WebSiteClientTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeWebSite> site;
    WebSiteClient client;
    bool success = true;
    bool abort = false;

    // Each check builds a new updater around the shared client and result flags.
    UpdateCheck check()
    {
        SoftwareUpdater updater(client, success, abort);
        return updater.checkForUpdates();
    }

private Q_SLOTS:
    void init()
    {
        site = std::make_unique<FakeWebSite>();
        site->serveAsTalvoWebsite();
        site->setAnswer(QStringLiteral("/test.html"), {200, "<html></html>", {}});
    }

    void reachabilityAsksTheTestPageWithTheUserAgent()
    {
        const std::optional<WebReply> reply = client.checkForAccess();
        QVERIFY(reply);
        QVERIFY(reply->ok());
        QCOMPARE(site->requests().size(), 1);
        const FakeWebSite::Request &request = site->requests().constFirst();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.path, QStringLiteral("/test.html"));
        // The user agent is a fixed browser-like string followed by a program token with the
        // running version.
        QCOMPARE(request.header("User-Agent"),
                 QByteArray("Mozilla/5.0 (X11; Linux x86_64; rv:121.0) Gecko/20100101 Firefox/121.0 Talvo/0.9.6_260801"));
    }

    void aClosedPortGivesNoReply()
    {
        // Port 9 is closed: checkForAccess gives no reply, and the update check reports
        // Unreachable.
        qputenv("TALVO_WEBSITE", "http://127.0.0.1:9");
        QVERIFY(!client.checkForAccess());
        QCOMPARE(std::get<NoUpdate>(check()), NoUpdate::Unreachable);
    }

    void onlySecureAddressesOrTheLocalTestHost_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://www.example.org/test.html" << true;
        QTest::newRow("http elsewhere") << "http://www.example.org/test.html" << false;
        QTest::newRow("http local") << "http://127.0.0.1:8080/test.html" << true;
        QTest::newRow("ftp") << "ftp://127.0.0.1/test.html" << false;
    }

    void onlySecureAddressesOrTheLocalTestHost()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(WebSiteClient::isAllowed(QUrl(url)), allowed);
    }

    void aPlainAddressIsNeverAsked()
    {
        // A plain-http host that is not local is refused before any request, so get gives no
        // reply.
        qputenv("TALVO_WEBSITE", "http://localhost.invalid");
        QVERIFY(!client.get(QStringLiteral("test.html")));
    }

    void aMissingTestPageCountsAsUnreachable()
    {
        // A 404 on the test page counts as unreachable, and the update page is then never asked.
        site->setAnswer(QStringLiteral("/test.html"), {404, "gone", {}});
        QCOMPARE(std::get<NoUpdate>(check()), NoUpdate::Unreachable);
        QVERIFY(site->requestsTo(QStringLiteral("/update_talvo.php")).isEmpty());
    }

    void anUpdateIsOfferedWithItsNotes()
    {
        // The answer is "installer path,notes path"; the notes are requested by the last part of
        // their path.
        site->setAnswer(QStringLiteral("/update_talvo.php"),
                        {200, "files/talvo-setup-0.9.7-261001.deb,files/notes-0.9.7.txt", {}});
        site->setAnswer(QStringLiteral("/download_update_files.php"), {200, "## [0.9.7] - 2026-10-01", {}});
        const UpdateCheck answer = check();
        const auto *offer = std::get_if<UpdateOffer>(&answer);
        QVERIFY(offer);
        QCOMPARE(offer->fileName, QStringLiteral("files/talvo-setup-0.9.7-261001.deb"));
        QCOMPARE(offer->notes, QStringLiteral("## [0.9.7] - 2026-10-01"));

        const QList<FakeWebSite::Request> query = site->requestsTo(QStringLiteral("/update_talvo.php"));
        QCOMPARE(query.size(), 1);
        // The query must carry these four parameters in exactly this order.
        const QList<QPair<QString, QString>> expected{{QStringLiteral("os"), QStringLiteral("linux")},
                                                      {QStringLiteral("os_long_name"), QSysInfo::prettyProductName()},
                                                      {QStringLiteral("machine"), SoftwareUpdater::getMachine()},
                                                      {QStringLiteral("version"), kRunning}};
        QCOMPARE(query.constFirst().query, expected);
        QVERIFY(query.constFirst().header("User-Agent").endsWith("Talvo/0.9.6_260801"));
        const QList<FakeWebSite::Request> notes = site->requestsTo(QStringLiteral("/download_update_files.php"));
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes.constFirst().query,
                 (QList<QPair<QString, QString>>{{QStringLiteral("f"), QStringLiteral("notes-0.9.7.txt")}}));
    }

    void noUpdateIsOffered_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        // Same or older versions, a missing notes name, a build part that is not six digits, a
        // missing x.y.z version, and a server error all give UpToDate. In each case no notes
        // request is made.
        QTest::newRow("same version") << 200 << QByteArray("setup-0.9.6-260801.deb,notes.txt");
        QTest::newRow("older version") << 200 << QByteArray("setup-0.9.5-250101.deb,notes.txt");
        QTest::newRow("one name") << 200 << QByteArray("setup-0.9.7-261001.deb");
        QTest::newRow("no six-digit build") << 200 << QByteArray("setup-0.9.7-2610.deb,notes.txt");
        QTest::newRow("unreadable version") << 200 << QByteArray("setup-261001.deb,notes.txt");
        QTest::newRow("server error") << 500 << QByteArray("setup-0.9.7-261001.deb,notes.txt");
    }

    void noUpdateIsOffered()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        site->setAnswer(QStringLiteral("/update_talvo.php"), {status, answer, {}});
        site->setAnswer(QStringLiteral("/download_update_files.php"), {200, "notes", {}});
        QCOMPARE(std::get<NoUpdate>(check()), NoUpdate::UpToDate);
        QVERIFY(site->requestsTo(QStringLiteral("/download_update_files.php")).isEmpty());
    }

    void missingNotesOfferNothing()
    {
        // No answer is set for the notes page, so although the offered version is newer, no offer
        // is made.
        site->setAnswer(QStringLiteral("/update_talvo.php"), {200, "setup-0.9.7-261001.deb,notes.txt", {}});
        QCOMPARE(std::get<NoUpdate>(check()), NoUpdate::UpToDate);
    }

    void offeredVersionFromTheFileStem_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("version");
        // The version is the last two parts of the stem joined by "_": "setup-0.9.6-260801.exe" →
        // "0.9.6_260801". Folders are ignored, and a missing build part gives no version.
        QTest::newRow("plain") << "setup-0.9.6-260801.exe" << "0.9.6_260801";
        QTest::newRow("folders") << "a/b/Talvo_1.2.3_270102.zip" << "1.2.3_270102";
        QTest::newRow("no build") << "setup-0.9.6.exe" << QString();
    }

    void offeredVersionFromTheFileStem()
    {
        QFETCH(QString, file);
        QFETCH(QString, version);
        QCOMPARE(SoftwareUpdater::offeredVersion(file).value_or(QString()), version);
    }
};

TALVO_TEST(WebSiteClientTest)
#include "tst_web_site_client.moc"
