// The web upload in the whole program under an X server, as a user meets
// it: the real `talvo` binary driven with key presses (xdotool) against a
// fake web dictionary service and a fake storage server, the bucket and the
// dictionary folder checked after.
#include "fake_storage_server.h"
#include "fake_web_site.h"
#include "keyring_session.h"
#include "program_run.h"
#include "test_files.h"
#include "test_registry.h"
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
// and every unlock with 200, and keeps the paths asked for and the bodies
// sent.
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

    QByteArrayList bodiesTo(const QString &path) const
    {
        const QMutexLocker locker(&m_mutex);
        QByteArrayList bodies;
        for (qsizetype i = 0; i < m_paths.size(); ++i) {
            if (m_paths.at(i) == path)
                bodies.append(m_bodies.at(i));
        }
        return bodies;
    }

protected:
    void run() override
    {
        FakeWebSite site;
        const auto record = [this](const QByteArray &answer) {
            return [this, answer](const FakeWebSite::Request &request) {
                const QMutexLocker locker(&m_mutex);
                m_paths.append(request.path);
                m_bodies.append(request.body);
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
    QByteArrayList m_bodies;
};

class UploadProgramTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture::Dictionary> dictionary;
    std::unique_ptr<FakeStorageServer> storage;
    std::unique_ptr<ServiceThread> service;
    std::unique_ptr<Run> run;
    std::unique_ptr<KeyringSession> keyring;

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
        return storage->signInReply(variants);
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

    bool waitForRequests(const QString &path, int count, int timeoutMs = 60000) const
    {
        QDeadlineTimer deadline(timeoutMs);
        while (service->paths().count(path) < count) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(200);
        }
        return true;
    }

    // The program, as `run`, on the dictionary "Demo", its settings naming
    // the fake service and the remembered user; the main window's id, or
    // empty. With `debugOutputKept` every debug message is on and the
    // program's output goes to files.
    QString startProgram(const QString &name, int rememberCredentials, const QString &rememberedUser,
                         bool debugOutputKept = false)
    {
        run = std::make_unique<Run>(name);
        if (debugOutputKept) {
            run->environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=true"));
            run->environment.insert(QStringLiteral("G_MESSAGES_DEBUG"), QStringLiteral("all"));
            run->keepOutput = true;
        }
        dictionary = std::make_unique<WindowFixture::Dictionary>(QStringLiteral("Demo"), false);
        storage = std::make_unique<FakeStorageServer>(QStringLiteral("program-bucket"));
        if (!storage->isReady())
            return QString();
        FakeStorageServer::serveAsStorage(storage->root());
        storage->store(QStringLiteral("demo/public/demo.inventory"), R"({"files": []})");
        service = std::make_unique<ServiceThread>(authReply());
        {
            QSettings settings = run->settings();
            settings.setValue(QStringLiteral("lastOpenedDatabase"), dictionary->projectFile());
            settings.setValue(QStringLiteral("FirstRun"), 0);
            settings.setValue(QStringLiteral("lastWebBackend"), service->root + QStringLiteral("/api/"));
            settings.setValue(QStringLiteral("lastWebUsername"), rememberedUser);
            settings.setValue(QStringLiteral("rememberWebCredentials"), rememberCredentials);
        }
        run->start();
        return run->pressStart(kUploadMain);
    }

    // The upload dialog opened from the tools menu, the menu kept as `shot`;
    // its id, or empty.
    QString openUploadDialog(const QString &window, const QString &shot)
    {
        focus(window);
        // The tools menu opens on its first entry: open, about, new, import, export, upload.
        keys({QStringLiteral("alt"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
              QStringLiteral("Down"), QStringLiteral("Down")});
        screen(shot);
        keys({QStringLiteral("Return")});
        const QString dialog = waitForWindow(QStringLiteral("^Upload Dictionary$"), 30000);
        if (!dialog.isEmpty())
            focus(dialog);
        return dialog;
    }

    // The variant choice, once it shows, accepted with its preselection.
    bool acceptVariantChoice(const QString &shot)
    {
        const QString chooser = waitForWindow(QStringLiteral("^Select dictionary variant$"), 30000);
        if (chooser.isEmpty())
            return false;
        QThread::msleep(500);
        screen(shot);
        focus(chooser);
        keys({QStringLiteral("Return")});
        return true;
    }

    // Whether the upload's working files are gone from the dictionary folder
    // within `timeoutMs`.
    bool waitForNoWorkingFiles(int timeoutMs = 30000) const
    {
        const QStringList working{"*.inventory", "*.changes", "*-changes.json", "*.uploads"};
        QDeadlineTimer deadline(timeoutMs);
        while (!QDir(dictionary->folder.dir()).entryList(working, QDir::Files).isEmpty()) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(200);
        }
        return true;
    }

    // Whether the program's settings name `user` as remembered within `timeoutMs`.
    bool waitForRememberedUser(const QString &user, int timeoutMs = 30000) const
    {
        QDeadlineTimer deadline(timeoutMs);
        while (run->settings().value(QStringLiteral("lastWebUsername")).toString() != user) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(200);
        }
        return true;
    }

    // Done (the dialog's default once the upload is over) closes the dialog.
    bool pressDone(const QString &dialog)
    {
        focus(dialog);
        keys({QStringLiteral("Return")});
        return waitForNoWindow(QStringLiteral("^Upload Dictionary$"), 15000);
    }

private Q_SLOTS:
    void cleanup()
    {
        run.reset();
        service.reset();
        storage.reset();
        dictionary.reset();
        keyring.reset();
    }

    // Upload from the tools menu: the password typed, the public variant
    // (preselected) chosen, the files and then the control files in the
    // bucket; Done closes the dialog and no working file stays behind.
    void uploadFromTheToolsMenu()
    {
        const QString window = startProgram(QStringLiteral("upload"), 0, QStringLiteral("anna"));
        QVERIFY2(!window.isEmpty(), "the main window did not show");
        const QString dialog = openUploadDialog(window, QStringLiteral("upload-tools-menu.png"));
        QVERIFY2(!dialog.isEmpty(), "the upload dialog did not show");
        // The name is remembered, so the password field has the keyboard;
        // past the show and remember boxes and the settings button lies Upload.
        type(QStringLiteral("s3cr3t"));
        QThread::msleep(300);
        screen(QStringLiteral("upload-dialog.png"));
        keys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
              QStringLiteral("space")});
        QVERIFY2(acceptVariantChoice(QStringLiteral("upload-variant-choice.png")), "the variant choice did not show");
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

        QVERIFY2(pressDone(dialog), "the dialog stayed");
        const QStringList working{"*.inventory", "*.changes", "*-changes.json", "*.uploads", "*.lock"};
        QCOMPARE(QDir(dictionary->folder.dir()).entryList(working, QDir::Files), QStringList());
        QVERIFY(!run->program.waitForFinished(500));
    }

    // With every debug message on and the program's output kept: an upload
    // whose typed password the keyring remembers, then a second upload with
    // the password the keyring fills in. The password, the storage secret
    // key and the session token are in neither output, nor in any file of
    // the test's and the program's folders, the dictionary's among them.
    void secretsStayOutOfOutputAndFiles()
    {
        keyring = std::make_unique<KeyringSession>();
        if (!keyring->isReady())
            QSKIP(qPrintable(QStringLiteral("no keyring can run here: ") + keyring->failure()));
        const QByteArray password = "Pa55-w0rd-kept";
        const QString window = startProgram(QStringLiteral("secrets"), 1, QString(), true);
        QVERIFY2(!window.isEmpty(), "the main window did not show");

        // No name is remembered yet: the name field has the keyboard, then
        // the password field, then past the show and remember boxes and the
        // settings button Upload.
        QString dialog = openUploadDialog(window, QStringLiteral("upload-secrets-menu.png"));
        QVERIFY2(!dialog.isEmpty(), "the upload dialog did not show");
        type(QStringLiteral("anna"));
        keys({QStringLiteral("Tab")});
        type(QString::fromLatin1(password));
        keys({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("Tab"),
              QStringLiteral("space")});
        QVERIFY2(acceptVariantChoice(QStringLiteral("upload-secrets-choice.png")), "the variant choice did not show");
        QVERIFY2(waitForObject(QStringLiteral("demo/public/demo.changes")), qPrintable(storage->keys().join(' ')));
        // The name is remembered once the keyring took the password.
        QVERIFY(waitForRememberedUser(QStringLiteral("anna")));
        QVERIFY2(pressDone(dialog), "the dialog stayed");

        // Opened again, the dialog has the password from the keyring and
        // Upload the keyboard; nothing is left to upload, and the chosen
        // variant is unlocked after the other.
        dialog = openUploadDialog(window, QStringLiteral("upload-secrets-menu-again.png"));
        QVERIFY2(!dialog.isEmpty(), "the upload dialog did not show again");
        screen(QStringLiteral("upload-secrets-remembered.png"));
        keys({QStringLiteral("space")});
        QVERIFY2(acceptVariantChoice(QStringLiteral("upload-secrets-choice-again.png")),
                 "the variant choice did not show again");
        QVERIFY(waitForRequests(QStringLiteral("/api/projects/unlock"), 3));
        QVERIFY(waitForNoWorkingFiles());
        screen(QStringLiteral("upload-secrets-end.png"));
        QVERIFY2(pressDone(dialog), "the dialog stayed");
        const QByteArrayList authentications =
            service->bodiesTo(QStringLiteral("/api/projects/authenticate-for-update"));
        QCOMPARE(authentications.size(), 2);
        QCOMPARE(QJsonDocument::fromJson(authentications.last()).object().value("password").toString(),
                 QString::fromLatin1(password));

        QVERIFY(closeWindow(window));
        QVERIFY(run->endsCleanly(30000));
        QFile output(run->outputFile());
        QFile errors(run->errorFile());
        QVERIFY(output.open(QIODevice::ReadOnly));
        QVERIFY(errors.open(QIODevice::ReadOnly));
        const QByteArray printed = output.readAll() + errors.readAll();
        // Debug messages reached the kept output: the checks below read it.
        QVERIFY2(printed.contains("DEBUG"), printed.constData());
        const QByteArrayList secrets{password, storage->secretAccessKey.toLatin1(), storage->sessionToken.toLatin1()};
        for (const QByteArray &secret : secrets) {
            QVERIFY2(!printed.contains(secret), secret.constData());
            QVERIFY2(!TestFiles::anyFileHolds(TestRegistry::sandbox(), secret), secret.constData());
        }
    }
};

} // namespace

TALVO_XVFB_TEST(UploadProgramTest)
#include "tst_upload_program.moc"
