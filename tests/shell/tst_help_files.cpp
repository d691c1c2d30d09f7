/*
 * Tests HelpFiles, which picks the help index to open: a help archive on the site that is newer
 * than the local help is unpacked into the working folder, and otherwise the newer of the shipped
 * and the previously downloaded index is used. init gives each test function its own sandbox
 * folders and a shipped index with a fixed stamp. serveHelp sets up the redirect, the dated help
 * page and the zip that HelpFiles is expected to fetch. The last two data-driven tests check
 * SafeUnzip's member-name filter and HelpFiles::parseHttpDate directly.
 */
#include "shell/help_files.h"
#include "core/safe_unzip.h"
#include "core/web_site_client.h"
#include "fake_web_site.h"
#include "test_files.h"
#include "test_registry.h"
#include "zip_maker.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTest>

namespace {

// Last-Modified value served for the newer help; kNewerStamp is the seconds value it must parse
// to, which httpDates checks and which the unpacked index must carry as its modification time.
const QByteArray kNewerDate = "Tue, 01 Sep 2026 10:00:00 GMT";
const qint64 kNewerStamp = 1788256800;

// Sets the modification time as well as the content, so a test can decide which local help counts
// as newer.
void writeFile(const QString &path, const QByteArray &content, qint64 stamp)
{
    TestFiles::write(path, content, QDateTime::fromSecsSinceEpoch(stamp));
}


} // namespace

class HelpFilesTest : public QObject
{
    Q_OBJECT

private:
    // Recreated in init, so each test function starts with its own site and no recorded requests.
    std::unique_ptr<FakeWebSite> site;
    WebSiteClient client;
    QString docs;
    QString working;
    QString temp;

    QString shippedIndex() const { return docs + QStringLiteral("/help/en/index.html"); }
    QString downloadedIndex() const { return working + QStringLiteral("/docs/help/en/index.html"); }

    // The site's help page lives in /help/2026/ and is dated `date`; its
    // archive holds `members`.
    void serveHelp(const QByteArray &date, const QList<QPair<QString, QByteArray>> &members)
    {
        // The entry path redirects, so HelpFiles must follow it and read Last-Modified from the
        // final page before deciding whether to ask for /help/2026.zip.
        site->setAnswer(QStringLiteral("/help"), FakeWebSite::redirect(QStringLiteral("/help/2026/index.html")));
        site->setAnswer(QStringLiteral("/help/2026/index.html"), {200, "<html>help</html>", {{"Last-Modified", date}}});
        const QString archive = TestRegistry::sandbox() + QStringLiteral("/served.zip");
        // Removed first so that no archive left by an earlier test remains at this shared sandbox
        // path.
        QFile::remove(archive);
        QVERIFY(makeZip(archive, members));
        site->setAnswer(QStringLiteral("/help/2026.zip"), {200, TestFiles::read(archive), {}});
    }

private Q_SLOTS:
    void init()
    {
        site = std::make_unique<FakeWebSite>();
        site->serveAsTalvoWebsite();
        // Folders are named after the running test function, so files left by one test cannot
        // decide which index another test picks.
        const QString root = TestRegistry::sandbox() + QLatin1Char('/') + QString::fromLatin1(QTest::currentTestFunction());
        docs = root + QStringLiteral("/docs");
        working = root + QStringLiteral("/Talvo");
        temp = working + QStringLiteral("/temp");
        QDir().mkpath(temp);
        // Stamp 1700000000 is older than kNewerStamp and the newer download row (1800000000), but
        // newer than the old site date and the older download row (1600000000).
        writeFile(shippedIndex(), "<html>shipped</html>", 1700000000);
    }

    void aNewerHelpOnTheSiteIsUnpacked()
    {
        serveHelp(kNewerDate, {{QStringLiteral("en/index.html"), "<html>new</html>"},
                               {QStringLiteral("en/Termsofuse.html"), "<html>terms</html>"}});
        HelpFiles help(client, docs, working, temp);
        // The downloaded index is returned as built here, while the shipped index is compared in
        // canonical form in the other tests.
        QCOMPARE(help.getHelpFile(), downloadedIndex());
        QCOMPARE(TestFiles::read(downloadedIndex()), QByteArray("<html>new</html>"));
        QCOMPARE(TestFiles::read(working + QStringLiteral("/docs/help/en/Termsofuse.html")), QByteArray("<html>terms</html>"));
        QCOMPARE(QFileInfo(downloadedIndex()).lastModified().toSecsSinceEpoch(), kNewerStamp);
        // The first request to /help must carry a User-Agent that names the program.
        QVERIFY(site->requestsTo(QStringLiteral("/help")).constFirst().header("User-Agent").contains("Talvo/"));
        // No override cursor may be left set once the lookup is over.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void aMemberOutsideTheHelpFolderIsRefused()
    {
        serveHelp(kNewerDate, {{QStringLiteral("en/index.html"), "<html>new</html>"}, {QStringLiteral("../x"), "evil"}});
        HelpFiles help(client, docs, working, temp);
        // A single member that escapes the help folder refuses the whole archive: not even the
        // valid index is unpacked, and the shipped index is used.
        QCOMPARE(help.getHelpFile(), QFileInfo(shippedIndex()).canonicalFilePath());
        QVERIFY(!QFile::exists(working + QStringLiteral("/docs/x")));
        QVERIFY(!QFile::exists(downloadedIndex()));
    }

    void aHelpNotNewerIsNotFetched()
    {
        // A Last-Modified older than the shipped index's stamp must stop HelpFiles before the zip
        // is requested.
        serveHelp("Sat, 01 Jan 2000 00:00:00 GMT", {{QStringLiteral("en/index.html"), "<html>old</html>"}});
        HelpFiles help(client, docs, working, temp);
        QCOMPARE(help.getHelpFile(), QFileInfo(shippedIndex()).canonicalFilePath());
        QVERIFY(site->requestsTo(QStringLiteral("/help/2026.zip")).isEmpty());
    }

    void withoutTheSiteTheNewerLocalHelpIsUsed_data()
    {
        QTest::addColumn<qint64>("downloadedStamp");
        QTest::addColumn<bool>("downloadedUsed");
        QTest::newRow("downloaded newer") << qint64(1800000000) << true;
        QTest::newRow("downloaded older") << qint64(1600000000) << false;
    }

    void withoutTheSiteTheNewerLocalHelpIsUsed()
    {
        QFETCH(qint64, downloadedStamp);
        QFETCH(bool, downloadedUsed);
        // Points the client at a site the test expects not to answer, so only the local files
        // decide.
        qputenv("TALVO_WEBSITE", "http://127.0.0.1:9");
        writeFile(downloadedIndex(), "<html>downloaded</html>", downloadedStamp);
        HelpFiles help(client, docs, working, temp);
        const QString expected = downloadedUsed ? downloadedIndex() : shippedIndex();
        QCOMPARE(help.getHelpFile(), QFileInfo(expected).canonicalFilePath());
        QCOMPARE(QFile::exists(downloadedIndex()), downloadedUsed); // an older download is removed
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void unsafeMemberNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "en/index.html" << true;
        // Parent steps anywhere in the path, absolute paths, drive letters and backslashes are
        // refused; only the plain relative name passes.
        QTest::newRow("parent") << "../x" << false;
        QTest::newRow("inner parent") << "en/../../x" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("drive") << "C:/x" << false;
        QTest::newRow("backslash") << "..\\x" << false;
    }

    void unsafeMemberNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(SafeUnzip::isSafeMemberName(name), safe);
    }

    void httpDates_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("gmt") << kNewerDate << kNewerStamp;
        // Only a GMT zone is accepted; another zone or unparseable text gives no value, which
        // value_or turns into -1.
        QTest::newRow("not gmt") << QByteArray("Tue, 01 Sep 2026 10:00:00 CET") << qint64(-1);
        QTest::newRow("garbage") << QByteArray("yesterday") << qint64(-1);
    }

    void httpDates()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint64, seconds);
        QCOMPARE(HelpFiles::parseHttpDate(text).value_or(-1), seconds);
    }
};

TALVO_TEST(HelpFilesTest)
#include "tst_help_files.moc"
