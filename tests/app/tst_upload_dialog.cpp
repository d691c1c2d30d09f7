// The upload dialog against a fake web dictionary service and a fake storage
// bucket, run through its real exec() and buttons.
#include "core/settings_store.h"
#include "exchange/credential_store.h"
#include "exchange/s3_client.h"
#include "keyring_session.h"
#include "shell/dialog_answerer.h"
#include "test_registry.h"
#include "upload_dialog_fixture.h"
#include "widget_lookup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <memory>

class UploadDialogTest : public UploadDialogFixture
{
    Q_OBJECT

    std::unique_ptr<KeyringSession> keyring;

private Q_SLOTS:
    void initTestCase()
    {
        // Before anything talks to the session bus.
        keyring = std::make_unique<KeyringSession>();
        QVERIFY(startStorage());
    }

    void cleanupTestCase()
    {
        server.reset();
        keyring.reset();
    }

    void init() { QVERIFY(openDictionary()); }

    void cleanup() { closeDictionary(); }

    // Error replies show their texts, escaped, and Upload is enabled again.
    void serviceErrors_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        QTest::newRow("wrong password") << 401 << QByteArray(R"({"message":"wrong_username_or_password"})")
                                        << "You have entered a wrong username or password.";
        QTest::newRow("400 not JSON") << 400 << QByteArray("<b>bad</b>") << "Error: \n\n<b>bad</b>";
        QTest::newRow("401 not JSON") << 401 << QByteArray("<b>denied</b>") << "Error: \n\n<b>denied</b>";
        QTest::newRow("403 not JSON") << 403 << QByteArray("<b>forbidden</b>") << "Error: \n\n<b>forbidden</b>";
        QTest::newRow("HTML in a message") << 500 << QByteArray(R"({"message":"<a href='x'>y</a>"})")
                                           << "<a href='x'>y</a>";
        QTest::newRow("closed port") << 0 << QByteArray() << "Connection error.";
    }

    void serviceErrors()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        if (status)
            service->setAnswer(QStringLiteral("/api/projects/authenticate-for-update"), {status, body, {}});
        bool uploadEnabled = false;
        const QString shown = run(
            [&](WebProjectUploadDlg &dialog) {
                uploadEnabled = dialog.findChild<QPushButton *>("uploadButton")->isEnabled();
            },
            QStringLiteral("Cancel"),
            [&](WebProjectUploadDlg &dialog) {
                if (!status)
                    dialog.findChild<QLineEdit *>("uploadToEdit")->setText(FakeWebSite::closedRoot() + "/");
            });
        QVERIFY2(shown.contains(text), qPrintable(shown));
        QVERIFY(uploadEnabled);
    }

    // One ready variant: no chooser, the files go up, Done ends the dialog;
    // the password is in no setting and no file.
    void uploadWithOneVariant()
    {
        service->setAnswer(QStringLiteral("/api/projects/authenticate-for-update"),
                           {200, authReply({ready("public", "s1")}), {}});
        bool done = false;
        const QString shown = run(
            [&](WebProjectUploadDlg &dialog) { done = dialog.findChild<QPushButton *>("doneButton")->isEnabled(); },
            QStringLiteral("Done"));
        QVERIFY2(shown.contains(QStringLiteral("All files have now been uploaded.")), qPrintable(shown));
        // A file that is neither a sign file nor the project file is named
        // on a line of its own, indented, as rich text like every message.
        QVERIFY2(shown.contains(QStringLiteral("\n    cat_id1.mp4\n")), qPrintable(shown));
        QVERIFY2(!shown.contains(QStringLiteral("&nbsp;")), qPrintable(shown));
        QVERIFY(done);
        S3Client client({server->accessKeyId, server->secretAccessKey, server->sessionToken, server->region},
                        server->bucket, false);
        QVERIFY(client.headObject(QStringLiteral("demo/public/signs/1.json")).ok());
        QVERIFY(client.headObject(QStringLiteral("demo/public/demo.changes")).ok());
        QCOMPARE(getSettings()->value(QStringLiteral("rememberWebCredentials")).toInt(), 0);
        QCOMPARE(getSettings()->value(QStringLiteral("lastWebUsername")).toString(), QString());
        QVERIFY(!filesHolding(secret.toUtf8()));
    }

    // Two ready variants: the chooser preselects the public one; Cancel in it
    // uploads nothing and enables Upload again.
    void variantChooser()
    {
        service->setAnswer(QStringLiteral("/api/projects/authenticate-for-update"),
                           {200, authReply({ready("private", "s2"), ready("public", "s3")}), {}});
        service->setAnswer(QStringLiteral("/api/projects/unlock"), {200, "{}", {}});
        bool publicChecked = false;
        bool uploadEnabled = false;
        const QString shown = run(
            [&](WebProjectUploadDlg &dialog) {
                uploadEnabled = dialog.findChild<QPushButton *>("uploadButton")->isEnabled();
            },
            QStringLiteral("Cancel"),
            [&](WebProjectUploadDlg &) {
                DialogAnswerer::answerWith([&](QDialog &chooser) {
                    publicChecked = chooser.findChild<QAbstractButton *>("variant_public")->isChecked();
                    QTest::mouseClick(WidgetLookup::buttonWithText(chooser, QStringLiteral("Cancel")), Qt::LeftButton);
                });
            });
        QVERIFY(publicChecked);
        QVERIFY(uploadEnabled);
        QVERIFY(shown.contains(QStringLiteral("No dictionary variant selected.")));
        // Cancelling the dialog unlocks both variants held by this user.
        QCOMPARE(service->requestsTo(QStringLiteral("/api/projects/unlock")).size(), 2);
    }

    // With the box ticked the password goes into the keyring (and nowhere
    // else) and comes back at the next opening, for the remembered address
    // only; with it unticked the entry is gone.
    void rememberedAndForgotten()
    {
        if (!keyring->isReady())
            QSKIP(qPrintable(QStringLiteral("no keyring can run here: ") + keyring->failure()));
        const CredentialStore store;
        store.deletePassword(QStringLiteral("anna"));
        service->setAnswer(QStringLiteral("/api/projects/authenticate-for-update"),
                           {200, authReply({ready("public", "s1")}), {}});
        service->setAnswer(QStringLiteral("/api/projects/unlock"), {200, "{}", {}});
        run([](WebProjectUploadDlg &) {}, QStringLiteral("Done"), [](WebProjectUploadDlg &dialog) {
            QTest::mouseClick(dialog.findChild<QAbstractButton *>("rememberBox"), Qt::LeftButton);
        });
        QCOMPARE(store.readPassword(QStringLiteral("anna")), std::optional<QString>(secret));
        QCOMPARE(getSettings()->value(QStringLiteral("lastWebUsername")).toString(), QStringLiteral("anna"));
        QCOMPARE(getSettings()->value(QStringLiteral("rememberWebCredentials")).toInt(), 1);
        QVERIFY(!filesHolding(secret.toUtf8()));

        // The next opening fills the password, until the address changes.
        QString filled;
        QString afterEdit;
        bool settingsShown = true;
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            auto *password = dialog.findChild<QLineEdit *>("passwordEdit");
            filled = password->text();
            settingsShown = dialog.findChild<QWidget *>("settingsArea")->isVisibleTo(&dialog);
            QTest::keyClicks(dialog.findChild<QLineEdit *>("uploadToEdit"), QStringLiteral("x"));
            afterEdit = password->text();
            QTest::mouseClick(dialog.findChild<QPushButton *>("cancelButton"), Qt::LeftButton);
        });
        {
            WebProjectUploadDlg dialog(*host, nullptr);
            DialogAnswerer::run(dialog);
        }
        QCOMPARE(filled, secret);
        QVERIFY(!settingsShown);
        QCOMPARE(afterEdit, QString());

        run([](WebProjectUploadDlg &) {}, QStringLiteral("Done"));
        QCOMPARE(store.readPassword(QStringLiteral("anna")), std::nullopt);
        QCOMPARE(getSettings()->value(QStringLiteral("lastWebUsername")).toString(), QString());
        QCOMPARE(getSettings()->value(QStringLiteral("rememberWebCredentials")).toInt(), 0);
    }

    // Cancel before any authentication sends nothing.
    void cancelBeforeAuthentication()
    {
        DialogAnswerer::answer(QStringLiteral("Cancel"));
        WebProjectUploadDlg dialog(*host, nullptr);
        QCOMPARE(DialogAnswerer::run(dialog), int(QDialog::Rejected));
        QVERIFY(service->requests().isEmpty());
    }
};

TALVO_APP_TEST(UploadDialogTest)
#include "tst_upload_dialog.moc"
