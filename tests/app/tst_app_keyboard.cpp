/*
 * Checks the keyboard switching that MyApp offers on an opened dictionary. Before each test, init
 * puts the IbusStandIn script on PATH, turns automatic switching on in the settings and opens a
 * dictionary whose written languages are 1 English and 2 Ελληνικά; cleanup closes it without
 * saving. Keyboards given by language id or by name are stored under Keyboards/<language name>,
 * and a switch shows up as an "engine <id>" line in the script's call log, which is what the tests
 * compare.
 */
#include "app/my_app.h"
#include "core/settings_store.h"
#include "dictionary_folder.h"
#include "ibus_stand_in.h"
#include "manager/project_manager.h"
#include "test_registry.h"
#include "window/main_window.h"

#include <QLineEdit>
#include <QTest>

// The application's own switcher, on an open dictionary whose languages are
// 1 English and 2 Ελληνικά.
class AppKeyboardTest : public QObject
{
    Q_OBJECT

    IbusStandIn ibus;
    // Keeps the dictionary folder written in init alive while its project is open; the next init
    // replaces it.
    std::unique_ptr<DictionaryFolder> folder;
    // The application's own ProjectManager, borrowed and not owned; every test opens and closes
    // its project through it.
    ProjectManager *pm = nullptr;

private Q_SLOTS:
    void init()
    {
        // Removes the script and its call log before writing the script again, so calls() holds
        // only this test's calls.
        ibus.reset();
        ibus.install();
        // Switching must be on, or no ibus call is made and the comparisons of the last call have
        // nothing to find.
        getSettings()->setValue(QStringLiteral("autoKeyboardSwitchState"), int(Qt::Checked));
        pm = MyApp::instance()->pm;
        folder = std::make_unique<DictionaryFolder>(TestRegistry::sandbox(), QStringLiteral("keyboards"));
        Json project = DictionaryFolder::projectObject();
        // The tests below rely on these ids and names: id 2 must resolve to the settings key
        // Keyboards/Ελληνικά.
        project["writtenLanguages"] = Json::array({Json{{"langId", 1}, {"langName", "English"}, {"order", 1}},
                                                   Json{{"langId", 2}, {"langName", "Ελληνικά"}, {"order", 2}}});
        folder->writeProject(project);
        QVERIFY(pm->openProject(folder->projectFile()));
    }

    void cleanup() { pm->closeProject(false); }

    void keyboardsAreStoredAndSwitchedByTheDictionarysLanguageNames()
    {
        MyApp *app = MyApp::instance();
        // Entries may name a language by id or by name: id 2 resolves to Ελληνικά through the open
        // dictionary, while English is used as it stands.
        app->setKeyboardLayouts({{2, QStringLiteral("Greek[xkb:gr::ell]")},
                                 {QStringLiteral("English"), QStringLiteral("English[xkb:gb:extd:eng]")}});
        auto settings = getSettings();
        QCOMPARE(settings->value(QStringLiteral("Keyboards/Ελληνικά")).toString(), QStringLiteral("Greek[xkb:gr::ell]"));
        QCOMPARE(settings->value(QStringLiteral("Keyboards/English")).toString(),
                 QStringLiteral("English[xkb:gb:extd:eng]"));
        // getKeyboard gives back the stored value with its language part; the switch below passes
        // ibus only the engine inside the brackets.
        QCOMPARE(app->getKeyboard(2), QStringLiteral("Greek[xkb:gr::ell]"));
        app->changeKeyboard(2);
        QCOMPARE(ibus.calls().constLast(), QStringLiteral("engine xkb:gr::ell"));
        // Replaces the English keyboard stored above, so the next switch must use the US engine
        // rather than the extended UK one.
        app->setKeyboardValue(1, QStringLiteral("English[xkb:us::eng]"));
        app->changeKeyboard(1);
        QCOMPARE(ibus.calls().constLast(), QStringLiteral("engine xkb:us::eng"));
    }

    void theSearchBoxKeepsTheSearchLanguagesKeyboard()
    {
        MyApp *app = MyApp::instance();
        app->setKeyboardValue(2, QStringLiteral("Greek[xkb:gr::ell]"));
        // Makes 2 the search language, whose keyboard resetKeyboard restores at the end.
        pm->setSearchLangId(2);
        MainWindow window(*MyApp::instance()->pm, MyApp::instance());
        // Named search_box so that, once focused, it counts as the search box for keyboard
        // switching.
        auto *searchBox = new QLineEdit(&window);
        searchBox->setObjectName(QStringLiteral("search_box"));
        window.setCentralWidget(searchBox);
        window.show();
        window.activateWindow();
        // Focus only moves inside an active window, so the test waits for activation and then
        // polls until the box has the focus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        searchBox->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), searchBox);
        // Calls logged before this point are left out, so only what changeKeyboard runs is
        // checked.
        const qsizetype before = ibus.calls().size();
        app->changeKeyboard(); // a field left while the search box has the focus
        for (const QString &call : ibus.calls().mid(before))
            QVERIFY(!call.startsWith(QLatin1String("engine ")));
        // Leaving the field restores the search language's keyboard, the Greek engine stored
        // above.
        app->resetKeyboard();
        QCOMPARE(ibus.calls().constLast(), QStringLiteral("engine xkb:gr::ell"));
    }
};

TALVO_APP_TEST(AppKeyboardTest)
#include "tst_app_keyboard.moc"
