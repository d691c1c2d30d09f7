/*
 * Tests KeyboardSwitcher, which stores a keyboard for each written language and switches the ibus
 * input engine when the focus moves between language fields. IbusStandIn records each ibus call as
 * text, such as "engine xkb:gr::ell" or "list-engine", and the tests assert on that record. init
 * clears the settings before each test. makeSwitcher supplies the language names, the search box's
 * language and the callback that writes the on/off state to the settings, and then sets the
 * start-up engine.
 */
#include "core/settings_store.h"
#include "ibus_stand_in.h"
#include "shell/keyboard_switcher.h"
#include "shell/linux_keyboard.h"
#include "test_registry.h"

#include <QTest>

class KeyboardSwitcherTest : public QObject
{
    Q_OBJECT

private:
    // Reset in init; a test that never calls install runs with ibus absent, and install can be
    // given the engine list to report.
    IbusStandIn ibus;

    KeyboardSwitcher makeSwitcher(std::optional<int> searchLanguage = std::nullopt)
    {
        KeyboardSwitcher::Context context;
        // Language 1 maps to Greek written, 2 to English written and any other id to an empty
        // name; stored keyboards are keyed by these names under Keyboards/.
        context.languageName = [](int id) {
            return id == 1 ? QStringLiteral("Greek written") : id == 2 ? QStringLiteral("English written") : QString();
        };
        // Captured by value: an empty optional means no search box language, and a number makes
        // that language's keyboard the one the search box keeps.
        context.searchBoxLanguage = [searchLanguage] { return searchLanguage; };
        context.setAutoKeyboard = [](int state) {
            getSettings()->setValue(QStringLiteral("autoKeyboardSwitchState"), state);
        };
        KeyboardSwitcher switcher(context);
        switcher.setStartupKeyboard(QStringLiteral("xkb:us::eng"));
        return switcher;
    }

private Q_SLOTS:
    void init()
    {
        ibus.reset();
        auto settings = getSettings();
        settings->clear();
        settings->sync();
    }

    void theEngineOfAStoredKeyboardIsSwitchedTo_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("engine");
        // Both stored forms yield the engine, whether it is in brackets after a name or stands
        // alone, and an extra closing bracket is tolerated.
        QTest::newRow("language and engine") << "Greek[xkb:gr::ell]" << "xkb:gr::ell";
        QTest::newRow("engine alone") << "xkb:gr::ell" << "xkb:gr::ell";
        QTest::newRow("doubled bracket") << "Greek[xkb:gr::ell]]" << "xkb:gr::ell";
    }

    void theEngineOfAStoredKeyboardIsSwitchedTo()
    {
        QFETCH(QString, stored);
        QFETCH(QString, engine);
        ibus.install();
        KeyboardSwitcher switcher = makeSwitcher();
        // The value is stored as given, under the language's name, and the switch then reads it
        // back from there.
        switcher.setKeyboardValue(1, stored);
        QCOMPARE(getSettings()->value(QStringLiteral("Keyboards/Greek written")).toString(), stored);
        switcher.changeKeyboard(1);
        QCOMPARE(ibus.calls().constLast(), QStringLiteral("engine ") + engine);
    }

    void aLanguageWithoutKeyboardGoesBackToTheStartupKeyboard()
    {
        ibus.install();
        KeyboardSwitcher switcher = makeSwitcher();
        switcher.changeKeyboard(2);
        // English written has no stored keyboard, so the start-up engine set in makeSwitcher is
        // chosen.
        QCOMPARE(ibus.calls().constLast(), QStringLiteral("engine xkb:us::eng"));
    }

    void anEngineIbusDoesNotListIsNeverSwitchedTo()
    {
        ibus.install();
        KeyboardSwitcher switcher = makeSwitcher();
        // The bracketed text is not an engine that ibus lists, so no engine call may follow,
        // whatever that text holds.
        switcher.setKeyboardValue(QStringLiteral("Greek written"), QStringLiteral("Greek[; rm -rf x]"));
        switcher.changeKeyboard(1);
        for (const QString &call : ibus.calls())
            QVERIFY(!call.startsWith(QLatin1String("engine ")));
    }

    void nothingRunsWhenSwitchingIsOff()
    {
        ibus.install();
        // With the state Unchecked, none of the three switching calls below may reach ibus.
        getSettings()->setValue(QStringLiteral("autoKeyboardSwitchState"), int(Qt::Unchecked));
        KeyboardSwitcher switcher = makeSwitcher();
        switcher.setKeyboardValue(1, QStringLiteral("Greek[xkb:gr::ell]"));
        switcher.changeKeyboard(1);
        switcher.changeKeyboard();
        switcher.resetKeyboard();
        QVERIFY(ibus.calls().isEmpty());
    }

    void theSearchBoxKeepsItsKeyboard()
    {
        ibus.install();
        KeyboardSwitcher switcher = makeSwitcher(1);
        switcher.setKeyboardValue(1, QStringLiteral("Greek[xkb:gr::ell]"));
        switcher.changeKeyboard(); // leaving a field while the search box has the focus
        QVERIFY(ibus.calls().isEmpty());
        switcher.resetKeyboard(); // the search language's keyboard, not the start-up one
        QCOMPARE(ibus.calls().constLast(), QStringLiteral("engine xkb:gr::ell"));
    }

    void namesAndCurrentKeyboardComeFromIbus()
    {
        ibus.install();
        KeyboardSwitcher switcher = makeSwitcher();
        QCOMPARE(switcher.getKeyboard(), QStringLiteral("xkb:us::eng"));
        QCOMPARE(switcher.getKeyboardName(QStringLiteral("Greek[xkb:gr::ell]")), QStringLiteral("Greek"));
        // Looks an engine up by language and ibus display name; a language that does not fit the
        // display name gives an empty string.
        QCOMPARE(switcher.getKeyboardByName(QStringLiteral("English"), QStringLiteral("English (US)")),
                 QStringLiteral("xkb:us::eng"));
        QVERIFY(switcher.getKeyboardByName(QStringLiteral("Greek"), QStringLiteral("English (US)")).isEmpty());
    }

    void withoutIbusSwitchingIsTurnedOff()
    {
        KeyboardSwitcher switcher = makeSwitcher();
        QVERIFY(switcher.getKeyboard().isEmpty());
        // Without ibus, the switcher turns the setting off itself through setAutoKeyboard.
        QCOMPARE(getSettings()->value(QStringLiteral("autoKeyboardSwitchState")).toInt(), int(Qt::Unchecked));
    }

    void anEmptyEngineListTurnsSwitchingOff()
    {
        ibus.install("");
        KeyboardSwitcher switcher = makeSwitcher();
        switcher.changeKeyboard(1);
        QCOMPARE(getSettings()->value(QStringLiteral("autoKeyboardSwitchState")).toInt(), int(Qt::Unchecked));
        // The engine list is asked for twice and, being empty, leads to no engine call and to
        // switching turned off.
        QCOMPARE(ibus.calls(), (QStringList{QStringLiteral("list-engine"), QStringLiteral("list-engine")}));
    }

    void theEngineListIsReadPerLanguage()
    {
        const Keyboard::EngineMap engines = Keyboard::parseEngineList(QString::fromUtf8(IbusStandIn::kEngineList));
        // Engines are grouped by language, with the languages as sorted map keys and each group a
        // list of (engine, display name) pairs.
        QCOMPARE(engines.keys(), (QStringList{QStringLiteral("English"), QStringLiteral("Greek")}));
        QCOMPARE(engines.value(QStringLiteral("English")).size(), 2);
        QCOMPARE(engines.value(QStringLiteral("English")).at(1),
                 qMakePair(QStringLiteral("xkb:gb:extd:eng"), QStringLiteral("English (UK, extended WinKeys)")));
    }
};


TALVO_TEST(KeyboardSwitcherTest)
#include "tst_keyboard_switcher.moc"
