// The upload of a dictionary's files into the storage bucket: a fake storage
// server with its signature checks, behind a proxy that can refuse a put or cut the
// connection.
#include "core/settings_store.h"
#include "dictionary_folder.h"
#include "exchange/upload_host.h"
#include "exchange/web_uploader.h"
#include "manager/project_manager.h"
#include "app/my_app.h"
#include "storage_proxy.h"
#include "fake_storage_server.h"
#include "test_registry.h"

#include <QDir>
#include <QTest>
#include <memory>

class WebUploaderTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeStorageServer> server;
    std::unique_ptr<StorageProxy> proxy;
    std::unique_ptr<DictionaryFolder> folder;
    ProjectManager *pm = nullptr;
    std::unique_ptr<ManagerUploadHost> host;
    QString folderName;
    QStringList messages;
    int renewals = 0;
    int unlocks = 0;
    bool abort = false;

    const QString base = QStringLiteral("https://service.example/");
    const QString user = QStringLiteral("anna");

    // The credentials are the fake server's own, so every request the uploader signs can pass its
    // signature check. The user id "u-7" and the address are checked later in the change list and
    // in the messages.
    UploadGrant grant() const
    {
        return {{server->accessKeyId, server->secretAccessKey, server->sessionToken, server->region},
                server->bucket, QStringLiteral("u-7"), QStringLiteral("anna@example.org"), QString()};
    }

    // The session count comes from a fresh store for the same project, base and user. A run that
    // follows a failed one therefore starts from the count the failed run stored, 3 in
    // `cutAndResumed`.
    UploadVariant variant() const
    {
        const UploadSessionStore store(QStringLiteral("demo"), base, user);
        return {QStringLiteral("public"), QStringLiteral("s_1"), folderName, QString(),
                store.sessionCount(QStringLiteral("public")), false};
    }

    // One upload as the dialog runs it: the list of files already put read
    // first, the working files removed after.
    WebUploader::Outcome upload()
    {
        // Cleared so that `said()` sees only the messages of this run.
        messages.clear();
        UploadedFiles uploaded(folder->dir(), QStringLiteral("demo"));
        // Reading the list of files already put lets an upload that follows a cut connection skip
        // them.
        uploaded.read();
        WebUploader::Services services;
        // Each renewal is counted and hands back the same grant, so a refused put can be retried
        // with valid credentials.
        services.reauthenticate = [this] {
            ++renewals;
            return std::optional<UploadGrant>(grant());
        };
        services.unlock = [this] { ++unlocks; };
        // The uploader is told never to overwrite a newer web copy.
        services.overwriteNewerWebCopy = [] { return false; };
        WebUploader uploader(*host, UploadSessionStore(QStringLiteral("demo"), base, user), uploaded, abort,
                             services);
        connect(&uploader, &WebUploader::response_msg, this, [this](const QString &html) { messages << html; });
        UploadVariant chosen = variant();
        const WebUploader::Outcome outcome = uploader.upload(chosen, grant());
        // Called after both outcomes. After a failure `demo.uploads` still remains, as
        // `cutAndResumed` checks.
        uploader.removeWorkingFiles();
        return outcome;
    }

    // Reads straight from the server and then points storage back at the proxy. Such reads never
    // show among the proxy's passed puts and never meet its rules.
    StorageResult object(const QString &name) const
    {
        S3Client client(grant().credentials, server->bucket, false);
        FakeStorageServer::serveAsStorage(server->root());
        StorageResult result = client.getObject(folderName + name);
        FakeStorageServer::serveAsStorage(proxy->root());
        return result;
    }

    // `section(folderName, 1)` keeps what follows the folder name, e.g.
    // ".../demo-1/public/signs/1.json" gives "signs/1.json".
    QStringList putNames() const
    {
        QStringList names;
        for (const StorageProxy::Request &request : proxy->passedPuts())
            names << request.path.section(folderName, 1);
        return names;
    }

    bool said(const QString &text) const
    {
        return std::any_of(messages.cbegin(), messages.cend(), [&](const QString &m) { return m.contains(text); });
    }

private Q_SLOTS:
    void initTestCase()
    {
        server = std::make_unique<FakeStorageServer>(QStringLiteral("web-dictionaries"));
        QVERIFY(server->isReady());
        // The proxy forwards to the server's port; the tests' storage traffic passes through it
        // from `init()` on.
        proxy = std::make_unique<StorageProxy>(server->port());
    }

    void cleanupTestCase()
    {
        // The proxy goes before the server it forwards to.
        proxy.reset();
        server.reset();
    }

    void init()
    {
        // Each test gets its own bucket folder and dictionary folder, so objects put by an earlier
        // test can't count as already uploaded.
        static int round = 0;
        folderName = QStringLiteral("demo-%1/public/").arg(++round);
        // A session id remembered by an earlier test is removed so that each upload starts without
        // one.
        getSettings()->remove(QStringLiteral("lastUploadSessionId"));
        pm = MyApp::instance()->pm;
        folder = std::make_unique<DictionaryFolder>(TestRegistry::sandbox(), QStringLiteral("dicts/web%1").arg(round));
        folder->writeProject(DictionaryFolder::projectObject());
        // Three signs, ids 1 to 3, each with a video at `_signs/catN_idN.mp4` holding "video N".
        // With `demo.json` and the logo that makes eight files to put.
        for (qint64 id : {1, 2, 3}) {
            Json sign = DictionaryFolder::signObject(id, id * 10, QStringLiteral("cat%1").arg(id));
            folder->writeSign(id, sign);
            folder->writeFile(QStringLiteral("_signs/cat%1_id%1.mp4").arg(id), QByteArray("video ") + char('0' + id));
        }
        folder->writeFile(QStringLiteral("project_logo.png"), QByteArrayLiteral("logo"));
        QVERIFY(pm->openProject(folder->projectFile()));
        host = std::make_unique<ManagerUploadHost>(*pm);
        // The service keeps an inventory of every dictionary it hosts.
        FakeStorageServer::serveAsStorage(server->root());
        S3Client client(grant().credentials, server->bucket, false);
        const QByteArray empty = R"({"projectName": "Demo", "projectId": "demo",
            "projectModifiedDateTime": "2020-12-04T00:00:00+00:00", "files": []})";
        QVERIFY(client.putObject(folderName + QStringLiteral("demo.inventory"), empty, "text/plain", {}).ok());
        FakeStorageServer::serveAsStorage(proxy->root());
        // Recorded requests are dropped, every request passes again, and a proxy closed by a cut
        // reopens.
        proxy->clear();
        proxy->setRule({});
        proxy->reopen();
        renewals = unlocks = 0;
        abort = false;
    }

    void cleanup()
    {
        // After each test, the server must not have refused any signature.
        QCOMPARE(server->refusedSignatures(), 0);
        host.reset();
        pm->closeProject(false);
    }

    // A first upload puts every file under its object name with its digest,
    // then the inventory and the change list; a second finds nothing to put.
    void firstAndSecondUpload()
    {
        QCOMPARE(upload(), WebUploader::Outcome::Finished);
        QStringList names = putNames();
        // The change list is put last and the inventory just before it. The other eight come in no
        // set order, hence the sort.
        QCOMPARE(names.takeLast(), QStringLiteral("demo.changes"));
        QCOMPARE(names.takeLast(), QStringLiteral("demo.inventory"));
        names.sort();
        QCOMPARE(names, (QStringList{"demo.json", "project_logo.png", "signs/1.json", "signs/2.json", "signs/3.json",
                                     "signs/cat1_id1.mp4", "signs/cat2_id2.mp4", "signs/cat3_id3.mp4"}));
        // Each put carries the content type and the session token; only the two control files lack
        // the md5 metadata.
        for (const StorageProxy::Request &put : proxy->passedPuts()) {
            QCOMPARE(put.header("Content-Type"), QByteArray("text/plain;charset=utf-8"));
            QVERIFY(!put.header("x-amz-security-token").isEmpty());
            const bool control = put.path.endsWith(QLatin1String(".changes")) || put.path.endsWith(QLatin1String(".inventory"));
            QCOMPARE(put.header("x-amz-meta-md5").isEmpty(), control);
        }
        const QString video = folder->dir() + QStringLiteral("/_signs/cat1_id1.mp4");
        const StorageResult sign = object(QStringLiteral("signs/1.json"));
        // The uploaded sign JSON names its video under "/signs/", not the local "/_signs/".
        QVERIFY(sign.body.contains("\"/signs/cat1_id1.mp4\""));
        QVERIFY(!sign.body.contains("/_signs/"));
        QCOMPARE(object(QStringLiteral("signs/cat1_id1.mp4")).body, QByteArray("video 1"));
        const Json changes = *JsonStore::parse(object(QStringLiteral("demo.changes")).body);
        QCOMPARE(keysOf(changes), (QStringList{"projectId", "userId", "uploadTime", "UILang", "newFiles",
                                               "changedFiles", "deletedFiles"}));
        QCOMPARE(JsonStore::text(changes, "userId"), QStringLiteral("u-7"));
        QCOMPARE(changes["newFiles"].size(), size_t(8));
        QVERIFY(said(QStringLiteral("anna@example.org")));
        // A finished upload with files to put calls no unlock, and the stored session for the
        // variant is cleared.
        QCOMPARE(unlocks, 0);
        QCOMPARE(UploadSessionStore(QStringLiteral("demo"), base, user).getSession(QStringLiteral("public")), QString());
        QCOMPARE(ProjectManager::getFreshHash(video), object(QStringLiteral("signs/cat1_id1.mp4")).metadata.value("md5"));

        // Cleared so that `passedPuts()` holds only the second run's puts.
        proxy->clear();
        QCOMPARE(upload(), WebUploader::Outcome::Finished);
        QVERIFY(said(QStringLiteral("Nothing to upload.")));
        QCOMPARE(unlocks, 1);
        QVERIFY(proxy->passedPuts().isEmpty());
        // No working file remains in the dictionary folder.
        const QStringList working{"*.inventory", "*.changes", "*-changes.json", "*.uploads"};
        QCOMPARE(QDir(folder->dir()).entryList(working, QDir::Files), QStringList());
    }

    // A connection cut after some puts keeps the list and the record; the
    // next upload puts only the rest.
    void cutAndResumed()
    {
        int puts = 0;
        // The fourth PUT cuts the connection, so exactly three puts pass and the upload fails.
        proxy->setRule([&puts](const StorageProxy::Request &request) {
            if (request.method == "PUT" && ++puts == 4)
                return StorageProxy::Action::Cut;
            return StorageProxy::Action::Pass;
        });
        QCOMPARE(upload(), WebUploader::Outcome::Failed);
        QVERIFY(said(QStringLiteral("No Internet connection.")));
        QVERIFY(folder->exists(QStringLiteral("demo.uploads")));
        // The failed run leaves 3 as the stored session count for "public".
        QCOMPARE(UploadSessionStore(QStringLiteral("demo"), base, user).sessionCount(QStringLiteral("public")), 3);
        const QStringList first = putNames();
        QCOMPARE(first.size(), 3);

        proxy->setRule({});
        proxy->reopen();
        proxy->clear();
        QCOMPARE(upload(), WebUploader::Outcome::Finished);
        QStringList second = putNames();
        // The five files not yet put, plus the inventory and the change list.
        QCOMPARE(second.size(), 5 + 2);
        for (const QString &name : first)
            QVERIFY2(!second.contains(name), qPrintable(name));
        QVERIFY(!folder->exists(QStringLiteral("demo.uploads")));
    }

    void refusedPuts_data()
    {
        QTest::addColumn<int>("refusals");
        QTest::addColumn<WebUploader::Outcome>("outcome");
        QTest::newRow("once: renewed and put") << 1 << WebUploader::Outcome::Finished;
        QTest::newRow("twice: failed, no control file") << 2 << WebUploader::Outcome::Failed;
    }

    void refusedPuts()
    {
        QFETCH(int, refusals);
        QFETCH(WebUploader::Outcome, outcome);
        int refused = 0;
        // Only puts of `signs/2.json` are refused, up to `refusals` times. With 1 the retry after
        // renewal passes; with 2 it is refused again.
        proxy->setRule([&refused, refusals](const StorageProxy::Request &request) {
            if (request.method == "PUT" && request.path.endsWith(QLatin1String("signs/2.json")) && refused < refusals) {
                ++refused;
                return StorageProxy::Action::Refuse;
            }
            return StorageProxy::Action::Pass;
        });
        QCOMPARE(upload(), outcome);
        // One renewal: a file refused again after it has failed.
        QCOMPARE(renewals, 1);
        // A finished run has put both the sign and the change list. A failed run has put neither
        // and reports the 403.
        const bool finished = outcome == WebUploader::Outcome::Finished;
        QCOMPARE(object(QStringLiteral("signs/2.json")).ok(), finished);
        QCOMPARE(object(QStringLiteral("demo.changes")).ok(), finished);
        QCOMPARE(said(QStringLiteral("Upload failed: 403")), !finished);
    }
};

TALVO_APP_TEST(WebUploaderTest)
#include "tst_web_uploader.moc"
