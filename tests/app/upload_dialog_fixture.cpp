/*
 * A fixture for the upload dialog's tests. `startStorage()` starts the fake storage server and
 * sends storage requests straight to it, once for the test class. For each test,
 * `openDictionary()` resets the settings, makes a new fake web service, and writes a one-sign
 * dictionary in a new folder. It then opens that dictionary in the project manager and puts an
 * empty inventory at `demo/public/`; `closeDictionary()` undoes this in reverse. `run()` hands
 * `DialogAnswerer` a callback that fills in and works the dialog while it runs, then returns what
 * the response area showed.
 */
#include "upload_dialog_fixture.h"

#include "app/my_app.h"
#include "core/settings_store.h"
#include "exchange/s3_client.h"
#include "manager/project_manager.h"
#include "shell/dialog_answerer.h"
#include "test_files.h"
#include "test_registry.h"

#include <QAbstractButton>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

QByteArray UploadDialogFixture::authReply(const QJsonArray &variants) const
{
    return server->signInReply(variants);
}

// A variant entry with status "ready". For example, `ready("public", "s_1")` gives s3Folder
// "demo/public/", the folder where `openDictionary()` puts the inventory.
QJsonObject UploadDialogFixture::ready(const char *kind, const char *session)
{
    return QJsonObject{{"projectVariant", kind},
                       {"status", "ready"},
                       {"uploadSessionId", session},
                       {"s3Folder", QStringLiteral("demo/%1/").arg(QLatin1String(kind))},
                       {"lastUpload", QJsonObject{{"username", "bo"}, {"uploadTime", "2026-01-01T10:00:00Z"}}}};
}

bool UploadDialogFixture::startStorage()
{
    server = std::make_unique<FakeStorageServer>(QStringLiteral("dialog-bucket"));
    if (!server->isReady())
        return false;
    FakeStorageServer::serveAsStorage(server->root());
    return true;
}

bool UploadDialogFixture::openDictionary()
{
    static int round = 0;
    // Clearing and then writing the startup values gives each test the same starting settings.
    getSettings()->clear();
    SettingsStore::writeStartupValues(*getSettings());
    service = std::make_unique<FakeWebSite>();
    pm = MyApp::instance()->pm;
    // The static counter gives each test a folder of its own, `dicts/dlg1`, `dicts/dlg2` and so
    // on.
    folder = std::make_unique<DictionaryFolder>(TestRegistry::sandbox(), QStringLiteral("dicts/dlg%1").arg(++round));
    folder->writeProject(DictionaryFolder::projectObject());
    folder->writeSign(1, DictionaryFolder::signObject(1, 10));
    folder->writeFile(QStringLiteral("_signs/cat_id1.mp4"), QByteArrayLiteral("video"));
    if (!pm->openProject(folder->projectFile()))
        return false;
    host = std::make_unique<ManagerUploadHost>(*pm);
    S3Client client({server->accessKeyId, server->secretAccessKey, server->sessionToken, server->region},
                    server->bucket, false);
    // The result is false if this put fails, so a caller can check the whole setup with one
    // verify.
    return client.putObject(QStringLiteral("demo/public/demo.inventory"), R"({"files": []})", "text/plain", {}).ok();
}

void UploadDialogFixture::closeDictionary()
{
    // Answers left from a test are cleared before the dictionary closes.
    DialogAnswerer::clearAnswers();
    host.reset();
    pm->closeProject(false);
    service.reset();
}

QString UploadDialogFixture::run(const std::function<void(WebProjectUploadDlg &)> &after, const QString &close,
                                 const std::function<void(WebProjectUploadDlg &)> &before)
{
    QString shown;
    // The callback runs while `DialogAnswerer::run` has the dialog open. `shown` is captured by
    // reference and read once `run` returns.
    DialogAnswerer::answerWith([&](QDialog &dialog) {
        auto &upload = static_cast<WebProjectUploadDlg &>(dialog);
        dialog.findChild<QLineEdit *>("uploadToEdit")->setText(base());
        dialog.findChild<QLineEdit *>("usernameEdit")->setText(QStringLiteral("anna"));
        dialog.findChild<QLineEdit *>("passwordEdit")->setText(secret);
        auto *box = dialog.findChild<QAbstractButton *>("rememberBox");
        // The box starts unchecked for each run; only `before` may check it.
        if (box->isChecked())
            QTest::mouseClick(box, Qt::LeftButton);
        if (before)
            before(upload);
        QTest::mouseClick(dialog.findChild<QPushButton *>("uploadButton"), Qt::LeftButton);
        // `after` sees the dialog after Upload was pressed and before the response text is taken.
        after(upload);
        shown = dialog.findChild<QTextBrowser *>("responseArea")->toPlainText();
        // Any `close` other than "Done" presses Cancel.
        QTest::mouseClick(dialog.findChild<QPushButton *>(close == QLatin1String("Done") ? "doneButton"
                                                                                           : "cancelButton"),
                          Qt::LeftButton);
    });
    WebProjectUploadDlg dialog(*host, nullptr);
    DialogAnswerer::run(dialog);
    return shown;
}

bool UploadDialogFixture::filesHolding(const QByteArray &text)
{
    // The sandbox and the two environment folders are searched, so text written to settings
    // outside the sandbox is found too.
    for (const QString &root :
         {TestRegistry::sandbox(), qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("HOME")}) {
        if (TestFiles::anyFileHolds(root, text))
            return true;
    }
    return false;
}
