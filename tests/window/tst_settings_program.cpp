// The dictionary settings dialogs in the whole program under an X server:
// the real `talvo` with a dictionary open, each dialog chosen in the tools
// menu with the keyboard, switched to editing with Edit, changed with key
// presses and clicks and closed with OK or Save; the project file on disk is
// checked after each.
#include "core/json_store.h"
#include "program_run.h"
#include "settings_dialog_fixture.h"
#include "window_fixture.h"

#include <QElapsedTimer>
#include <QThread>

using namespace ProgramRun;
using namespace SettingsDialogFixture;

namespace {

const QString kWindow = QStringLiteral("^Demo - Talvo");

// Entries of the tools menu below its first one (Open dictionary), counted
// in Down presses; Delete dictionaries, disabled while the program's
// locations hold no dictionary, is passed over.
constexpr int kAboutDictionary = 1;
constexpr int kWrittenLanguages = 7;
constexpr int kGrammarCategories = 8;
constexpr int kDialects = 9;

QStringList namesOf(const Json &rows, const char *key)
{
    QStringList names;
    for (const Json &row : rows)
        names << JsonStore::text(row, key);
    names.sort();
    return names;
}

} // namespace

class SettingsProgramTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture::Dictionary> dictionary;
    std::unique_ptr<Run> run;
    QString window;

    Json projectFile() const { return JsonStore::readFile(dictionary->projectFile()).value_or(Json()); }

    // The sorted `key` values of the project file's list `list` once they
    // are `expected` (the command writes after its dialog closed), or as
    // they are when that does not come within a while.
    QStringList namesBecome(const char *list, const char *key, const QStringList &expected) const
    {
        QElapsedTimer clock;
        clock.start();
        QStringList names = namesOf(projectFile()[list], key);
        while (names != expected && clock.elapsed() < 30000) {
            QThread::msleep(200);
            names = namesOf(projectFile()[list], key);
        }
        return names;
    }

    // The dialog titled `title` chosen `downs` entries below the tools menu's
    // first; its window id, its view screenshot kept as `<shot>-view.png`.
    QString openFromTools(int downs, const QString &title, const QString &shot)
    {
        // The pointer out of the way, where no tooltip opens a window.
        xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        const QStringList before = visibleWindowsOf(run->program.processId());
        keys({QStringLiteral("alt")});
        // A loaded machine can take long over the key that opens the menu.
        if (waitForNewWindow(run->program.processId(), before).isEmpty()) {
            screen(shot + QStringLiteral("-no-menu.png"));
            return QString();
        }
        keys(QStringList(downs, QStringLiteral("Down")));
        screen(shot + QStringLiteral("-menu.png"));
        keys({QStringLiteral("Return")});
        const QString dialog = waitForWindow(QLatin1Char('^') + title + QLatin1Char('$'), 15000);
        if (!dialog.isEmpty()) {
            QThread::msleep(500);
            screen(shot + QStringLiteral("-view.png"));
        }
        return dialog;
    }

    // Clicks `window` at `right` pixels from its right edge and `bottom`
    // from its bottom edge (where a dialog has its buttons).
    static void clickFromBottomRight(const QString &window, int right, int bottom)
    {
        const QRect at = geometryOf(window);
        click(QPoint(at.x() + at.width() - right, at.y() + at.height() - bottom));
    }

    static void clickFromBottomLeft(const QString &window, int left, int bottom)
    {
        const QRect at = geometryOf(window);
        click(QPoint(at.x() + left, at.y() + at.height() - bottom));
    }

    static void clickFromTopLeft(const QString &window, int left, int top)
    {
        const QRect at = geometryOf(window);
        click(at.topLeft() + QPoint(left, top));
    }

private Q_SLOTS:
    void init()
    {
        dictionary = std::make_unique<WindowFixture::Dictionary>(QStringLiteral("Demo"));
        dictionary->folder.writeProject(projectWithLists(
            QStringLiteral("Demo"), 3, {QStringLiteral("English"), QStringLiteral("Deutsch")},
            {{QStringLiteral("North"), QStringLiteral("N")}, {QStringLiteral("South"), QStringLiteral("S")}},
            {QStringLiteral("Noun"), QStringLiteral("Verb")}));
        run = std::make_unique<Run>(QStringLiteral("settings"));
        {
            QSettings settings = run->settings();
            settings.setValue(QStringLiteral("lastOpenedDatabase"), dictionary->projectFile());
            settings.setValue(QStringLiteral("FirstRun"), 0);
        }
        run->start();
        window = run->pressStart(kWindow);
        QVERIFY2(!window.isEmpty(), "the main window did not show");
    }

    void cleanup()
    {
        run.reset();
        dictionary.reset();
    }

    void theFourDialogsFromTheToolsMenu()
    {
        // Dialects: Edit, the add button has the focus; a new dialect West.
        const QString dialects = openFromTools(kDialects, QStringLiteral("Dialects"), QStringLiteral("dialects"));
        QVERIFY2(!dialects.isEmpty(), "the dialects dialog did not open");
        clickFromBottomRight(dialects, 217, 16); // Edit
        QVERIFY2(!waitForWindow(QStringLiteral("^Edit Dialects$"), 15000).isEmpty(), "Edit did not switch to editing");
        keys({QStringLiteral("space")});
        type(QStringLiteral("West"));
        keys({QStringLiteral("Tab")});
        type(QStringLiteral("W"));
        screen(QStringLiteral("dialects-edit.png"));
        keys({QStringLiteral("Return")});
        QVERIFY2(waitForNoWindow(QStringLiteral("Dialects$"), 30000), "the dialects dialog stayed open");
        QCOMPARE(namesBecome("dialects", "name", {"North", "South", "West"}), (QStringList{"North", "South", "West"}));
        QVERIFY(!holdsFullProjectLock(dictionary->folder));

        // Grammar categories: Edit, the add button has the focus; a new
        // category Adverb.
        const QString categories =
            openFromTools(kGrammarCategories, QStringLiteral("Grammar Categories"), QStringLiteral("categories"));
        QVERIFY2(!categories.isEmpty(), "the categories dialog did not open");
        clickFromBottomRight(categories, 212, 15); // Edit
        QVERIFY2(!waitForWindow(QStringLiteral("^Edit Grammar Categories$"), 15000).isEmpty(),
                 "Edit did not switch to editing");
        keys({QStringLiteral("space")});
        type(QStringLiteral("Adverb"));
        keys({QStringLiteral("Return")});
        screen(QStringLiteral("categories-edit.png"));
        keys({QStringLiteral("Return")});
        QVERIFY2(waitForNoWindow(QStringLiteral("Grammar Categories$"), 30000), "the categories dialog stayed open");
        QCOMPARE(namesBecome("grammarCategories", "name", {"Adverb", "Noun", "Verb"}),
                 (QStringList{"Adverb", "Noun", "Verb"}));

        // Written languages: Dictionary settings, Edit; the add button has
        // the focus; a new language Dutch.
        const QString languages =
            openFromTools(kWrittenLanguages, QStringLiteral("Written Language Settings"), QStringLiteral("languages"));
        QVERIFY2(!languages.isEmpty(), "the languages dialog did not open");
        clickFromBottomLeft(languages, 129, 16); // Dictionary settings
        clickFromBottomLeft(languages, 337, 16); // Edit dictionary settings
        QVERIFY2(!waitForWindow(QStringLiteral("^Edit Written Language Settings$"), 15000).isEmpty(),
                 "Edit did not switch to editing");
        keys({QStringLiteral("space")});
        type(QStringLiteral("Dutch"));
        screen(QStringLiteral("languages-edit.png"));
        keys({QStringLiteral("Return")});
        QVERIFY2(waitForNoWindow(QStringLiteral("Written Language Settings$"), 30000),
                 "the languages dialog stayed open");
        QCOMPARE(namesBecome("writtenLanguages", "langName", {"Deutsch", "Dutch", "English"}),
                 (QStringList{"Deutsch", "Dutch", "English"}));

        // About dictionary: Edit, a new title typed in its field, Save; the
        // window takes the new title.
        const QString information =
            openFromTools(kAboutDictionary, QStringLiteral("Dictionary Information"), QStringLiteral("information"));
        QVERIFY2(!information.isEmpty(), "the information dialog did not open");
        clickFromBottomRight(information, 215, 16); // Edit
        QVERIFY2(!waitForWindow(QStringLiteral("^Edit Dictionary Information$"), 15000).isEmpty(),
                 "Edit did not switch to editing");
        clickFromTopLeft(information, 189, 95); // the title field
        keys({QStringLiteral("ctrl+a")});
        type(QStringLiteral("Fruit signs"));
        screen(QStringLiteral("information-edit.png"));
        clickFromBottomRight(information, 134, 20); // Save
        QVERIFY2(waitForNoWindow(QStringLiteral("Dictionary Information$"), 30000),
                 "the information dialog stayed open");
        // The title is written before the window takes it.
        QVERIFY2(!waitForWindow(QStringLiteral("^Fruit signs - Talvo"), 30000).isEmpty(), "the window kept its title");
        QCOMPARE(JsonStore::text(projectFile(), "projectName"), QStringLiteral("Fruit signs"));
        QVERIFY(!holdsProjectLock(dictionary->folder));
        QVERIFY(!holdsFullProjectLock(dictionary->folder));
        QVERIFY(!run->program.waitForFinished(500));
    }
};

TALVO_XVFB_TEST(SettingsProgramTest)
#include "tst_settings_program.moc"
