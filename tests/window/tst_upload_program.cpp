// The web upload in the whole program under an X server, as a user meets
// it: the real `talvo` binary driven with key presses (xdotool) against a
// fake web dictionary service and a fake storage server, the bucket and the
// dictionary folder checked after.
#include "fake_storage_server.h"
#include "fake_web_site.h"
#include "program_run.h"
#include "window_fixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSemaphore>
#include <QThread>

using namespace ProgramRun;

namespace {

const QString kUploadMain = QStringLiteral("^Demo - Talvo");

// The web dictionary service on a thread of its own: the test's own thread
// waits on windows meanwhile. It answers every authentication with `reply`
// and every unlock with 200, and keeps the paths asked for.
class ServiceThread : public QThread
{
public:
    explicit ServiceThread(QByteArray reply) : m_reply(std::move(reply))
    {
        start();
        m_started.acquire();
    }
    ~ServiceThread() override
    {
        quit();
        wait();
    }

    QString root;

    QStringList paths() const
    {
        const QMutexLocker locker(&m_mutex);
        return m_paths;
    }

protected:
    void run() override
    {
        FakeWebSite site;
        const auto record = [this](const QByteArray &answer) {
            return [this, answer](const FakeWebSite::Request &request) {
                const QMutexLocker locker(&m_mutex);
                m_paths.append(request.path);
                return FakeWebSite::Answer{200, answer, {}};
            };
        };
        site.setHandler(QStringLiteral("/api/projects/authenticate-for-update"), record(m_reply));
        site.setHandler(QStringLiteral("/api/projects/unlock"), record("{}"));
        root = site.root();
        m_started.release();
        exec();
    }

private:
    QByteArray m_reply;
    QSemaphore m_started;
    mutable QMutex m_mutex;
    QStringList m_paths;
};

class UploadProgramTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture::Dictionary> dictionary;
    std::unique_ptr<FakeStorageServer> storage;
    std::unique_ptr<ServiceThread> service;
    std::unique_ptr<Run> run;

    QByteArray authReply() const
    {
        QJsonArray variants;
        for (const char *kind : {"private", "public"}) {
            variants.append(QJsonObject{
                {"projectVariant", kind},
                {"status", "ready"},
                {"uploadSessionId", QStringLiteral("s-%1").arg(QLatin1String(kind))},
                {"s3Folder", QStringLiteral("demo/%1/").arg(QLatin1String(kind))},
                {"lastUpload", QJsonObject{{"username", "bo"}, {"uploadTime", "2026-01-01T10:00:00Z"}}}});
        }
        return QJsonDocument(QJsonObject{{"projectVariants", variants},
                                         {"accessKeyId", storage->accessKeyId},
                                         {"secretAccessKey", storage->secretAccessKey},
                                         {"sessionToken", storage->sessionToken},
                                         {"regionName", storage->region},
                                         {"uploadBucket", storage->bucket},
                                         {"userId", "u-1"},
                                         {"userEmail", "anna@example.org"},
                                         {"lastUploadUsername", "bo"}})
            .toJson();
    }

    void focus(const QString &which)
    {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), which});
        QThread::msleep(300);
    }

    bool waitForObject(const QString &key, int timeoutMs = 60000) const
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!storage->object(key)) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(200);
        }
        return true;
    }

private Q_SLOTS:
    void cleanup()
    {
        run.reset();
        service.reset();
        storage.reset();
        dictionary.reset();
    }

    // Upload from the tools menu: the password typed, the public variant
    // (preselected) chosen, the files and then the control files in the
    // bucket; Done closes the dialog and no working file stays behind.
    void uploadFromTheToolsMenu()
    {
        dictionary = std::make_unique<WindowFixture::Dictionary>(QStringLiteral("Demo"), false);
        storage = std::make_unique<FakeStorageServer>(QStringLiteral("program-bucket"));
        QVERIFY(storage->isReady());
        FakeStorageServer::serveAsStorage(storage->root());
        storage->store(QStringLiteral("demo/public/demo.inventory"), R"({"files": []})");
        service = std::make_unique<ServiceThread>(authReply());
        run = std::make_unique<Run>(QStringLiteral("upload"));
        {
            QSettings settings = run->settings();
            settings.setValue(QStringLiteral("lastOpenedDatabase"), dictionary->projectFile());
            settings.setValue(QStringLiteral("FirstRun"), 0);
            settings.setValue(QStringLiteral("lastWebBackend"), service->root + QStringLiteral("/api/"));
            settings.setValue(QStringLiteral("lastWebUsername"), QStringLiteral("anna"));
            settings.setValue(QStringLiteral("rememberWebCredentials"), 0);
        }
        run->start();
        const QString window = run->pressStart(kUploadMain);
        QVERIFY2(!window.isEmpty(), "the main window did not show");
        focus(window);
        // The tools menu opens on its first entry: open, about, new, import, export, upload.
        keys({QStringLiteral("alt"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
              QStringLiteral("Down"), QStringLiteral("Down")});
        screen(QStringLiteral("upload-tools-menu.png"));
        keys({QStringLiteral("Return")});
        const QString dialog = waitForWindow(QStringLiteral("^Upload Dictionary$"), 30000);
        QVERIFY2(!dialog.isEmpty(), "the upload dialog did not show");
        focus(dialog);
        // The name is remembered, so the password field has the keyboard;
        // past the show and remember boxes and the settings button lies Upload.
        type(QStringLiteral("s3cr3t"));
        QThread::msleep(300);
        screen(QStringLiteral("upload-dialog.png"));
        keys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
              QStringLiteral("space")});
        const QString chooser = waitForWindow(QStringLiteral("^Select dictionary variant$"), 30000);
        QVERIFY2(!chooser.isEmpty(), "the variant choice did not show");
        QThread::msleep(500);
        screen(QStringLiteral("upload-variant-choice.png"));
        focus(chooser);
        keys({QStringLiteral("Return")});
        QVERIFY2(waitForObject(QStringLiteral("demo/public/demo.changes")), qPrintable(storage->keys().join(' ')));
        QThread::msleep(1000);
        screen(QStringLiteral("upload-end.png"));
        QVERIFY(storage->object(QStringLiteral("demo/public/signs/1.json")));
        QVERIFY(storage->object(QStringLiteral("demo/public/demo.json")));
        QVERIFY(storage->object(QStringLiteral("demo/public/demo.inventory")));
        QVERIFY(!storage->object(QStringLiteral("demo/private/demo.changes")));
        QCOMPARE(storage->refusedSignatures(), 0);
        // The private variant, not chosen, was unlocked.
        QVERIFY(service->paths().contains(QStringLiteral("/api/projects/unlock")));

        focus(dialog);
        keys({QStringLiteral("Return")});
        QVERIFY2(waitForNoWindow(QStringLiteral("^Upload Dictionary$"), 15000), "the dialog stayed");
        const QStringList working{"*.inventory", "*.changes", "*-changes.json", "*.uploads", "*.lock"};
        QCOMPARE(QDir(dictionary->folder.dir()).entryList(working, QDir::Files), QStringList());
        QVERIFY(!run->program.waitForFinished(500));
    }
};

} // namespace

TALVO_XVFB_TEST(UploadProgramTest)
#include "tst_upload_program.moc"
