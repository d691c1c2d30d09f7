// The password that guards deleting dictionaries, and the testing switch
// typed at the same prompt.
#include "core/settings_store.h"
#include "shell/dialog_answerer.h"
#include "test_registry.h"
#include "window/deletion_password.h"

#include <QInputDialog>
#include <QSettings>
#include <QTest>

// Checks the deletion prompt: the stored password, the retries after a wrong one, cancelling, and
// the two texts that flip the testing switch instead of allowing deletion.
class DeletionPasswordTest : public QObject
{
    Q_OBJECT

private:
    // Each value the switch callback receives, in order; every row compares this list with its
    // testing column.
    QList<bool> switched;

    bool ask()
    {
        return DeletionPassword::ask(nullptr, [this](bool on) { switched << on; });
    }

private Q_SLOTS:
    // Removing the key before writing the startup values puts the default password 70968 back, so
    // a row with an empty stored value runs against that default.
    void init()
    {
        switched.clear();
        DialogAnswerer::clearAnswers();
        auto settings = getSettings();
        settings->remove(QStringLiteral("deletionPassword"));
        SettingsStore::writeStartupValues(*settings);
    }

    // Clearing the queued answers stops answers left over from a failed row from answering dialogs
    // in the next test.
    void cleanup() { DialogAnswerer::clearAnswers(); }

    // A password already stored survives a later startup write; only a missing key gets the
    // default.
    void startUpWritesTheDefaultOnlyWhenAbsent()
    {
        QCOMPARE(getSettings()->value(QStringLiteral("deletionPassword")).toString(), QStringLiteral("70968"));
        getSettings()->setValue(QStringLiteral("deletionPassword"), QStringLiteral("owl"));
        SettingsStore::writeStartupValues(*getSettings());
        QCOMPARE(getSettings()->value(QStringLiteral("deletionPassword")).toString(), QStringLiteral("owl"));
    }

    void answers_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QList<bool>>("testing");
        QTest::addColumn<int>("asked");
        const QList<bool> none;
        QTest::newRow("right at once") << QString() << QStringList{QStringLiteral("70968")} << true << none << 1;
        QTest::newRow("wrong, then right")
            << QString() << QStringList{QStringLiteral("123"), QStringLiteral("70968")} << true << none << 2;
        // Both the default and the lowercase "owl" are refused, so the password comparison is
        // case-sensitive. Only the third try, "Owl", passes.
        QTest::newRow("another stored password")
            << QStringLiteral("Owl") << QStringList{QStringLiteral("70968"), QStringLiteral("owl"), QStringLiteral("Owl")}
            << true << none << 3;
        // "CabbageOn" and "cabbageoff" differ in case yet both work, so the switch words match
        // without regard to case. Each returns false after a single prompt.
        QTest::newRow("testing on") << QString() << QStringList{QStringLiteral("CabbageOn")} << false
                                    << QList<bool>{true} << 1;
        QTest::newRow("testing off") << QString() << QStringList{QStringLiteral("cabbageoff")} << false
                                     << QList<bool>{false} << 1;
        QTest::newRow("cancelled after a wrong one")
            << QString() << QStringList{QStringLiteral("x"), QString()} << false << none << 2;
        // No stored password: an empty text is no password.
        QTest::newRow("nothing stored") << QStringLiteral("<none>") << QStringList{QString(), QString()} << false
                                        << none << 2;
    }

    void answers()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, typed);
        QFETCH(bool, allowed);
        QFETCH(QList<bool>, testing);
        QFETCH(int, asked);
        if (stored == QLatin1String("<none>"))
            getSettings()->setValue(QStringLiteral("deletionPassword"), QString());
        else if (!stored.isEmpty())
            getSettings()->setValue(QStringLiteral("deletionPassword"), stored);
        int shown = 0;
        for (int i = 0; i < typed.size(); ++i) {
            const QString text = typed.at(i);
            const bool last = i == typed.size() - 1;
            // The lambda runs later, inside ask(), so text and i are copied. The shown counter is
            // captured by reference so it counts the dialogs that actually appear.
            DialogAnswerer::answerWith([&shown, text, last, allowed, i](QDialog &dialog) {
                ++shown;
                auto &input = static_cast<QInputDialog &>(dialog);
                QCOMPARE(input.labelText().contains(QStringLiteral("Incorrect password")), i > 0);
                QVERIFY(input.labelText().contains(QStringLiteral("Password for deletion (see help file):")));
                // The last of a refused series is a cancel (or the switch).
                if (text.isEmpty() && last && !allowed) {
                    input.reject();
                    return;
                }
                input.setTextValue(text);
                input.accept();
            });
        }
        QCOMPARE(ask(), allowed);
        QCOMPARE(shown, asked);
        QCOMPARE(switched, testing);
        // Zero pending answers means every queued answer met a prompt.
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
    }
};

TALVO_APP_TEST(DeletionPasswordTest)

#include "tst_deletion_password.moc"
