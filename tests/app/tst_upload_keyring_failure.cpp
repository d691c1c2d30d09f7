// The upload dialog when the system keyring fails: none on the session bus,
// one that refuses, and one that never answers (a locked keyring whose
// prompt nobody answers). The password is typed and the upload runs; the
// user is told that the password could not be stored, the dialog never
// waits longer than its keyring time-out and keeps taking clicks meanwhile,
// and the password is in no setting or file. A password typed while the
// keyring is waited for is kept.
#include "core/settings_store.h"
#include "keyring_session.h"
#include "secrets_stand_in.h"
#include "shell/dialog_answerer.h"
#include "test_registry.h"
#include "upload_dialog_fixture.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <memory>
#include <optional>

class UploadKeyringFailureTest : public UploadDialogFixture
{
    Q_OBJECT

    // Far below the session bus's own 25 seconds for an unanswered call, so
    // only the dialog's time-out can have ended a wait this short.
    static constexpr qint64 kLongestWait = 15000;

    std::unique_ptr<KeyringSession> keyring;
    std::unique_ptr<SecretsStandIn> standIn;

private Q_SLOTS:
    void initTestCase()
    {
        // Before anything talks to the session bus.
        keyring = std::make_unique<KeyringSession>(KeyringSession::Secrets::None);
        if (!keyring->isReady())
            QSKIP(qPrintable(QStringLiteral("no session bus can run here: ") + keyring->failure()));
        QVERIFY(startStorage());
    }

    void cleanupTestCase()
    {
        server.reset();
        keyring.reset();
    }

    void init() { QVERIFY(openDictionary()); }

    void cleanup()
    {
        standIn.reset();
        closeDictionary();
    }

    void passwordNotStored_data()
    {
        QTest::addColumn<std::optional<SecretsStandIn::Manner>>("keyring");
        QTest::newRow("no keyring") << std::optional<SecretsStandIn::Manner>();
        QTest::newRow("refusing keyring") << std::optional(SecretsStandIn::Manner::Refusing);
        // Last: its unanswered calls are still open in the keyring library.
        QTest::newRow("keyring never answering") << std::optional(SecretsStandIn::Manner::Silent);
    }

    void passwordNotStored()
    {
        QFETCH(std::optional<SecretsStandIn::Manner>, keyring);
        if (keyring) {
            standIn = std::make_unique<SecretsStandIn>(*keyring);
            QVERIFY(standIn->isReady());
        }
        const bool silent = keyring == SecretsStandIn::Manner::Silent;
        service->setAnswer(QStringLiteral("/api/projects/authenticate-for-update"),
                           {200, authReply({ready("public", "s1")}), {}});
        service->setAnswer(QStringLiteral("/api/projects/unlock"), {200, "{}", {}});
        // Remembered from an earlier upload, so the opening asks the keyring
        // for the password.
        getSettings()->setValue(QStringLiteral("lastWebBackend"), base());
        getSettings()->setValue(QStringLiteral("lastWebUsername"), QStringLiteral("anna"));

        QElapsedTimer clock;
        qint64 opened = -1;
        qint64 uploaded = -1;
        qint64 ended = -1;
        QString filledIn;
        bool clickTakenWhileWaiting = false;
        bool done = false;
        QString shown;
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            opened = clock.elapsed();
            auto *password = dialog.findChild<QLineEdit *>("passwordEdit");
            auto *response = dialog.findChild<QTextBrowser *>("responseArea");
            auto *showPassword = dialog.findChild<QAbstractButton *>("showHideBox");
            filledIn = password->text();
            QTest::keyClicks(password, secret);
            // Once the files are up the dialog stores the password; a click
            // on the show-password box then still takes effect at once.
            QTimer watch;
            watch.setInterval(50);
            connect(&watch, &QTimer::timeout, &dialog, [&] {
                if (uploaded >= 0 || !response->toPlainText().contains(QStringLiteral("All files have now been uploaded.")))
                    return;
                uploaded = clock.elapsed();
                QTest::mouseClick(showPassword, Qt::LeftButton);
                clickTakenWhileWaiting = password->echoMode() == QLineEdit::Normal
                                         && !response->toPlainText().contains(QStringLiteral("could not be stored"));
            });
            watch.start();
            QTest::mouseClick(dialog.findChild<QPushButton *>("uploadButton"), Qt::LeftButton);
            ended = clock.elapsed();
            watch.stop();
            shown = response->toPlainText();
            auto *doneButton = dialog.findChild<QPushButton *>("doneButton");
            done = doneButton->isEnabled();
            QTest::mouseClick(doneButton, Qt::LeftButton);
        });
        clock.start();
        {
            WebProjectUploadDlg dialog(*host, nullptr);
            QCOMPARE(DialogAnswerer::run(dialog), int(QDialog::Accepted));
        }

        QVERIFY2(opened >= 0 && opened < kLongestWait, qPrintable(QString::number(opened)));
        QCOMPARE(filledIn, QString());
        QVERIFY(done);
        QVERIFY2(shown.contains(QStringLiteral("The password could not be stored in the system keyring.")),
                 qPrintable(shown));
        if (silent) {
            QVERIFY(uploaded >= 0);
            QVERIFY2(ended - uploaded < kLongestWait, qPrintable(QString::number(ended - uploaded)));
            QVERIFY(clickTakenWhileWaiting);
        }
        if (standIn)
            QVERIFY(standIn->calls() > 0);
        QCOMPARE(getSettings()->value(QStringLiteral("rememberWebCredentials")).toInt(), 1);
        QVERIFY(!filesHolding(secret.toUtf8()));
    }

    // While the keyring is asked for the password of a name being typed,
    // the user goes on to type the password; the keyring never answers, and
    // when the dialog gives up on it the typed password stays.
    void passwordTypedWhileWaitingKept()
    {
        standIn = std::make_unique<SecretsStandIn>(SecretsStandIn::Manner::Silent);
        QVERIFY(standIn->isReady());
        getSettings()->setValue(QStringLiteral("lastWebBackend"), base());
        QString kept;
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            auto *password = dialog.findChild<QLineEdit *>("passwordEdit");
            QTimer::singleShot(100, password, [&] { QTest::keyClicks(password, secret); });
            QTest::keyClicks(dialog.findChild<QLineEdit *>("usernameEdit"), QStringLiteral("b"));
            kept = password->text();
            QTest::mouseClick(dialog.findChild<QPushButton *>("cancelButton"), Qt::LeftButton);
        });
        WebProjectUploadDlg dialog(*host, nullptr);
        QCOMPARE(DialogAnswerer::run(dialog), int(QDialog::Rejected));
        QCOMPARE(kept, secret);
        QVERIFY(standIn->calls() > 0);
    }
};

TALVO_APP_TEST(UploadKeyringFailureTest)
#include "tst_upload_keyring_failure.moc"
