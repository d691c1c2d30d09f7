#include "app/keyboard_switcher.h"
#include "app/settings_store.h"
#include "editors/linux_keyboard.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

const QByteArray kEngineList = "language: English\n"
                               "  xkb:us::eng - English (US)\n"
                               "  xkb:gb:extd:eng - English (UK, extended WinKeys)\n"
                               "language: Greek\n"
                               "  xkb:gr::ell - Greek\n"
                               "not a language line\n";

} // namespace

class KeyboardSwitcherTest : public QObject
{
    Q_OBJECT

private:
    QString bin;
    QString calls;

    // A stand-in ibus: lists the engines above, answers "engine" with
    // xkb:us::eng, and logs every call's arguments.
    void installIbus(const QByteArray &listing = kEngineList)
    {
        QDir().mkpath(bin);
        QFile script(bin + QStringLiteral("/ibus"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"$*\" >> '" + calls.toUtf8() + "'\n"
                     "case \"$*\" in\n"
                     "  list-engine) printf '%s' '" + listing + "' ;;\n"
                     "  engine) echo xkb:us::eng ;;\n"
                     "esac\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QStringList ibusCalls() const
    {
        QFile file(calls);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    KeyboardSwitcher makeSwitcher(std::optional<int> searchLanguage = std::nullopt)
    {
        KeyboardSwitcher::Context context;
        context.languageName = [](int id) {
            return id == 1 ? QStringLiteral("Greek written") : id == 2 ? QStringLiteral("English written") : QString();
        };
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
        bin = TestRegistry::sandbox() + QStringLiteral("/bin");
        calls = TestRegistry::sandbox() + QStringLiteral("/ibus-calls.txt");
        QFile::remove(calls);
        QFile::remove(bin + QStringLiteral("/ibus"));
        qputenv("PATH", bin.toUtf8() + ":/usr/bin:/bin");
        auto settings = getSettings();
        settings->clear();
        settings->sync();
    }

    void theEngineOfAStoredKeyboardIsSwitchedTo_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("engine");
        QTest::newRow("language and engine") << "Greek[xkb:gr::ell]" << "xkb:gr::ell";
        QTest::newRow("engine alone") << "xkb:gr::ell" << "xkb:gr::ell";
        QTest::newRow("doubled bracket") << "Greek[xkb:gr::ell]]" << "xkb:gr::ell";
    }

    void theEngineOfAStoredKeyboardIsSwitchedTo()
    {
        QFETCH(QString, stored);
        QFETCH(QString, engine);
        installIbus();
        KeyboardSwitcher switcher = makeSwitcher();
        switcher.setKeyboardValue(1, stored);
        QCOMPARE(getSettings()->value(QStringLiteral("Keyboards/Greek written")).toString(), stored);
        switcher.changeKeyboard(1);
        QCOMPARE(ibusCalls().constLast(), QStringLiteral("engine ") + engine);
    }

    void aLanguageWithoutKeyboardGoesBackToTheStartupKeyboard()
    {
        installIbus();
        KeyboardSwitcher switcher = makeSwitcher();
        switcher.changeKeyboard(2);
        QCOMPARE(ibusCalls().constLast(), QStringLiteral("engine xkb:us::eng"));
    }

    void anEngineIbusDoesNotListIsNeverSwitchedTo()
    {
        installIbus();
        KeyboardSwitcher switcher = makeSwitcher();
        switcher.setKeyboardValue(QStringLiteral("Greek written"), QStringLiteral("Greek[; rm -rf x]"));
        switcher.changeKeyboard(1);
        for (const QString &call : ibusCalls())
            QVERIFY(!call.startsWith(QLatin1String("engine ")));
    }

    void nothingRunsWhenSwitchingIsOff()
    {
        installIbus();
        getSettings()->setValue(QStringLiteral("autoKeyboardSwitchState"), int(Qt::Unchecked));
        KeyboardSwitcher switcher = makeSwitcher();
        switcher.setKeyboardValue(1, QStringLiteral("Greek[xkb:gr::ell]"));
        switcher.changeKeyboard(1);
        switcher.changeKeyboard();
        switcher.resetKeyboard();
        QVERIFY(ibusCalls().isEmpty());
    }

    void theSearchBoxKeepsItsKeyboard()
    {
        installIbus();
        KeyboardSwitcher switcher = makeSwitcher(1);
        switcher.setKeyboardValue(1, QStringLiteral("Greek[xkb:gr::ell]"));
        switcher.changeKeyboard(); // leaving a field while the search box has the focus
        QVERIFY(ibusCalls().isEmpty());
        switcher.resetKeyboard(); // the search language's keyboard, not the start-up one
        QCOMPARE(ibusCalls().constLast(), QStringLiteral("engine xkb:gr::ell"));
    }

    void namesAndCurrentKeyboardComeFromIbus()
    {
        installIbus();
        KeyboardSwitcher switcher = makeSwitcher();
        QCOMPARE(switcher.getKeyboard(), QStringLiteral("xkb:us::eng"));
        QCOMPARE(switcher.getKeyboardName(QStringLiteral("Greek[xkb:gr::ell]")), QStringLiteral("Greek"));
        QCOMPARE(switcher.getKeyboardByName(QStringLiteral("English"), QStringLiteral("English (US)")),
                 QStringLiteral("xkb:us::eng"));
        QVERIFY(switcher.getKeyboardByName(QStringLiteral("Greek"), QStringLiteral("English (US)")).isEmpty());
    }

    void withoutIbusSwitchingIsTurnedOff()
    {
        KeyboardSwitcher switcher = makeSwitcher();
        QVERIFY(switcher.getKeyboard().isEmpty());
        QCOMPARE(getSettings()->value(QStringLiteral("autoKeyboardSwitchState")).toInt(), int(Qt::Unchecked));
    }

    void anEmptyEngineListTurnsSwitchingOff()
    {
        installIbus("");
        KeyboardSwitcher switcher = makeSwitcher();
        switcher.changeKeyboard(1);
        QCOMPARE(getSettings()->value(QStringLiteral("autoKeyboardSwitchState")).toInt(), int(Qt::Unchecked));
        QCOMPARE(ibusCalls(), (QStringList{QStringLiteral("list-engine"), QStringLiteral("list-engine")}));
    }

    void theEngineListIsReadPerLanguage()
    {
        const Keyboard::EngineMap engines = Keyboard::parseEngineList(QString::fromUtf8(kEngineList));
        QCOMPARE(engines.keys(), (QStringList{QStringLiteral("English"), QStringLiteral("Greek")}));
        QCOMPARE(engines.value(QStringLiteral("English")).size(), 2);
        QCOMPARE(engines.value(QStringLiteral("English")).at(1),
                 qMakePair(QStringLiteral("xkb:gb:extd:eng"), QStringLiteral("English (UK, extended WinKeys)")));
    }
};

TALVO_TEST(KeyboardSwitcherTest)
#include "tst_keyboard_switcher.moc"
