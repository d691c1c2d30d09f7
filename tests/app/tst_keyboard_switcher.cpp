/*
 * Checks KeyboardSwitcher, which stores a keyboard per written language in the settings and
 * switches input engines by running the ibus command. IbusStandIn writes a shell script named ibus
 * into a sandbox bin folder placed first on PATH; the script logs its arguments, prints
 * kEngineList for list-engine and names a current engine for a bare engine call, so the tests read
 * its call log to see what ran. makeSwitcher wires a switcher to fixed language names and an
 * optional search-box language, and init clears the settings and removes the script before each
 * test. AppKeyboardTest repeats the checks through MyApp on an opened dictionary.
 */
#include "shell/keyboard_switcher.h"
#include "app/my_app.h"
#include "core/settings_store.h"
#include "shell/linux_keyboard.h"
#include "dictionary_folder.h"
#include "manager/project_manager.h"
#include "test_registry.h"
#include "window/main_window.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

// What ibus list-engine prints here: a "language:" line starts a group, indented lines give an
// engine id and its description after " - ", and the last line fits neither form and stays out of
// the parsed map.
const QByteArray kEngineList = "language: English\n"
                               "  xkb:us::eng - English (US)\n"
                               "  xkb:gb:extd:eng - English (UK, extended WinKeys)\n"
                               "language: Greek\n"
                               "  xkb:gr::ell - Greek\n"
                               "not a language line\n";

// A stand-in ibus on PATH: lists the engines above, answers "engine" with
// xkb:us::eng, and logs every call's arguments.
struct IbusStandIn
{
    // The script's folder, put first on PATH.
    QString bin = TestRegistry::sandbox() + QStringLiteral("/bin");
    // Each call appends its arguments as one line here.
    QString callLog = TestRegistry::sandbox() + QStringLiteral("/ibus-calls.txt");

    // Takes ibus off PATH and forgets the calls.
    void reset() const
    {
        QFile::remove(callLog);
        QFile::remove(bin + QStringLiteral("/ibus"));
        // PATH holds only the sandbox bin and system folders, so after reset no ibus is found
        // until install writes it.
        qputenv("PATH", bin.toUtf8() + ":/usr/bin:/bin");
    }

    void install(const QByteArray &listing = kEngineList) const
    {
        QDir().mkpath(bin);
        QFile script(bin + QStringLiteral("/ibus"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script logs "$*", prints the listing for list-engine and xkb:us::eng for a bare
        // engine call; engine with an id is only logged.
        script.write("#!/bin/sh\necho \"$*\" >> '" + callLog.toUtf8() + "'\n"
                     "case \"$*\" in\n"
                     "  list-engine) printf '%s' '" + listing + "' ;;\n"
                     "  engine) echo xkb:us::eng ;;\n"
                     "esac\n");
        script.close();
        // The owner's execute bit lets the shell run the script when it is found on PATH.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QStringList calls() const
    {
        QFile file(callLog);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // One call per line; with no log file there were no calls, and the list is empty.
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
};

} // namespace

class KeyboardSwitcherTest : public QObject
{
    Q_OBJECT

private:
    IbusStandIn ibus;

    // Language 1 is named Greek written and 2 English written, other ids have none; the search box
    // has the given language or none; switching off writes the settings key the tests read back.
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
        // The engine a language with no stored keyboard falls back to.
        switcher.setStartupKeyboard(QStringLiteral("xkb:us::eng"));
        return switcher;
    }

private Q_SLOTS:
    void init()
    {
        ibus.reset();
        auto settings = getSettings();
        // Clears every key, the stored keyboards and the switching state included, so no test sees
        // another's settings.
        settings->clear();
        settings->sync();
    }

    void theEngineOfAStoredKeyboardIsSwitchedTo_data()
    {
        // The engine is the text inside the brackets: Greek[xkb:gr::ell] and the doubled closing
        // bracket both give xkb:gr::ell, and a value without brackets is taken whole.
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
        ibus.install();
        KeyboardSwitcher switcher = makeSwitcher();
        switcher.setKeyboardValue(1, stored);
        // The value is stored as given, under the language's name from the context rather than its
        // id.
        QCOMPARE(getSettings()->value(QStringLiteral("Keyboards/Greek written")).toString(), stored);
        switcher.changeKeyboard(1);
        QCOMPARE(ibus.calls().constLast(), QStringLiteral("engine ") + engine);
    }

    void aLanguageWithoutKeyboardGoesBackToTheStartupKeyboard()
    {
        ibus.install();
        KeyboardSwitcher switcher = makeSwitcher();
        // Language 2 has no stored keyboard, so the switch goes to the start-up engine.
        switcher.changeKeyboard(2);
        QCOMPARE(ibus.calls().constLast(), QStringLiteral("engine xkb:us::eng"));
    }

    void anEngineIbusDoesNotListIsNeverSwitchedTo()
    {
        ibus.install();
        KeyboardSwitcher switcher = makeSwitcher();
        // Stored by language name; the text in its brackets is no engine in the listing.
        switcher.setKeyboardValue(QStringLiteral("Greek written"), QStringLiteral("Greek[; rm -rf x]"));
        switcher.changeKeyboard(1);
        // No engine switch at all is run for that value.
        for (const QString &call : ibus.calls())
            QVERIFY(!call.startsWith(QLatin1String("engine ")));
    }

    void nothingRunsWhenSwitchingIsOff()
    {
        ibus.install();
        // With switching unchecked none of the three calls below runs ibus, not even to list
        // engines.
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
        // Language 1 is the search box's language here.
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
        // The current keyboard is what ibus prints for a bare engine call.
        QCOMPARE(switcher.getKeyboard(), QStringLiteral("xkb:us::eng"));
        // The name is the part before the brackets.
        QCOMPARE(switcher.getKeyboardName(QStringLiteral("Greek[xkb:gr::ell]")), QStringLiteral("Greek"));
        // The language and description are looked up in the listing to give the engine id; a
        // description under another language gives nothing.
        QCOMPARE(switcher.getKeyboardByName(QStringLiteral("English"), QStringLiteral("English (US)")),
                 QStringLiteral("xkb:us::eng"));
        QVERIFY(switcher.getKeyboardByName(QStringLiteral("Greek"), QStringLiteral("English (US)")).isEmpty());
    }

    void withoutIbusSwitchingIsTurnedOff()
    {
        // No script is installed, so ibus cannot run: there is no current keyboard, and the
        // context turns switching off in the settings.
        KeyboardSwitcher switcher = makeSwitcher();
        QVERIFY(switcher.getKeyboard().isEmpty());
        QCOMPARE(getSettings()->value(QStringLiteral("autoKeyboardSwitchState")).toInt(), int(Qt::Unchecked));
    }

    void anEmptyEngineListTurnsSwitchingOff()
    {
        // ibus runs but lists no engines.
        ibus.install("");
        KeyboardSwitcher switcher = makeSwitcher();
        switcher.changeKeyboard(1);
        QCOMPARE(getSettings()->value(QStringLiteral("autoKeyboardSwitchState")).toInt(), int(Qt::Unchecked));
        // Only two list-engine calls were made, and no engine was set.
        QCOMPARE(ibus.calls(), (QStringList{QStringLiteral("list-engine"), QStringLiteral("list-engine")}));
    }

    void theEngineListIsReadPerLanguage()
    {
        // parseEngineList maps each language to its engine id and description pairs in listed
        // order.
        const Keyboard::EngineMap engines = Keyboard::parseEngineList(QString::fromUtf8(kEngineList));
        QCOMPARE(engines.keys(), (QStringList{QStringLiteral("English"), QStringLiteral("Greek")}));
        QCOMPARE(engines.value(QStringLiteral("English")).size(), 2);
        QCOMPARE(engines.value(QStringLiteral("English")).at(1),
                 qMakePair(QStringLiteral("xkb:gb:extd:eng"), QStringLiteral("English (UK, extended WinKeys)")));
    }
};

// The application's own switcher, on an open dictionary whose languages are
// 1 English and 2 Ελληνικά.
class AppKeyboardTest : public QObject
{
    Q_OBJECT

    IbusStandIn ibus;
    // Owns the dictionary folder written in init while its project is open.
    std::unique_ptr<DictionaryFolder> folder;
    ProjectManager *pm = nullptr;

private Q_SLOTS:
    void init()
    {
        ibus.reset();
        ibus.install();
        // Switching is turned on so that the changes below run ibus.
        getSettings()->setValue(QStringLiteral("autoKeyboardSwitchState"), int(Qt::Checked));
        pm = MyApp::instance()->pm;
        folder = std::make_unique<DictionaryFolder>(TestRegistry::sandbox(), QStringLiteral("keyboards"));
        Json project = DictionaryFolder::projectObject();
        project["writtenLanguages"] = Json::array({Json{{"langId", 1}, {"langName", "English"}, {"order", 1}},
                                                   Json{{"langId", 2}, {"langName", "Ελληνικά"}, {"order", 2}}});
        folder->writeProject(project);
        QVERIFY(pm->openProject(folder->projectFile()));
    }

    void cleanup() { pm->closeProject(false); }

    void keyboardsAreStoredAndSwitchedByTheDictionarysLanguageNames()
    {
        MyApp *app = MyApp::instance();
        // Language 2 is given by id and English by name; both are stored under the language's
        // name.
        app->setKeyboardLayouts({{2, QStringLiteral("Greek[xkb:gr::ell]")},
                                 {QStringLiteral("English"), QStringLiteral("English[xkb:gb:extd:eng]")}});
        auto settings = getSettings();
        QCOMPARE(settings->value(QStringLiteral("Keyboards/Ελληνικά")).toString(), QStringLiteral("Greek[xkb:gr::ell]"));
        QCOMPARE(settings->value(QStringLiteral("Keyboards/English")).toString(),
                 QStringLiteral("English[xkb:gb:extd:eng]"));
        QCOMPARE(app->getKeyboard(2), QStringLiteral("Greek[xkb:gr::ell]"));
        app->changeKeyboard(2);
        QCOMPARE(ibus.calls().constLast(), QStringLiteral("engine xkb:gr::ell"));
        // Overrides the UK keyboard stored above, so switching to 1 must now run the US engine.
        app->setKeyboardValue(1, QStringLiteral("English[xkb:us::eng]"));
        app->changeKeyboard(1);
        QCOMPARE(ibus.calls().constLast(), QStringLiteral("engine xkb:us::eng"));
    }

    void theSearchBoxKeepsTheSearchLanguagesKeyboard()
    {
        MyApp *app = MyApp::instance();
        app->setKeyboardValue(2, QStringLiteral("Greek[xkb:gr::ell]"));
        // The search language is 2, whose Greek keyboard resetKeyboard brings back.
        pm->setSearchLangId(2);
        MainWindow window;
        auto *searchBox = new QLineEdit(&window);
        searchBox->setObjectName(QStringLiteral("search_box"));
        window.setCentralWidget(searchBox);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        searchBox->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), searchBox);
        // Only calls logged after this point are checked.
        const qsizetype before = ibus.calls().size();
        app->changeKeyboard(); // a field left while the search box has the focus
        for (const QString &call : ibus.calls().mid(before))
            QVERIFY(!call.startsWith(QLatin1String("engine ")));
        // Returning from the field restores the search language's keyboard, not the start-up one.
        app->resetKeyboard();
        QCOMPARE(ibus.calls().constLast(), QStringLiteral("engine xkb:gr::ell"));
    }
};

TALVO_TEST(KeyboardSwitcherTest)
TALVO_APP_TEST(AppKeyboardTest)
#include "tst_keyboard_switcher.moc"
