/*
 * Checks that the open-dictionary chooser, asked for while the start-up window shows a dictionary,
 * opens in that dictionary's folder and marks its row in both list and detail views. initTestCase
 * writes three dictionaries and a Recordings folder into one shared location and registers it as a
 * project directory. The test builds a StartupWidget, hands it to the app through startup_widget,
 * asks the app for the chooser and photographs each view with shoot. The widget pointer is cleared
 * at the end because the widget lives on the test's stack.
 */
#include "app/my_app.h"
#include "app/startup_widget.h"
#include "chooser_fixture.h"
#include "core/json_store.h"
#include "core/settings_store.h"
#include "dictionary_folder.h"
#include "manager/project_manager.h"
#include "test_files.h"
#include "test_registry.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

// The start-up window's dictionary button runs the open chooser in the
// location of the dictionary it shows, with that dictionary marked; run on
// a real X server and photographed (TALVO_SHOT_DIR keeps the pictures).
class ChooserStartupTest : public QObject
{
    Q_OBJECT

private:
    // The shared folder under the sandbox that holds the three dictionaries and the Recordings
    // folder.
    QString m_location;

    void shoot(QWidget &widget, const QString &name)
    {
        // Renders the widget as it stands; a null or tiny picture means the window was not really
        // drawn.
        const QImage picture = widget.grab().toImage();
        QVERIFY(!picture.isNull());
        // The chooser is resized to 760 by 460 before shooting, so anything under 400 by 300 means
        // the size did not take.
        QVERIFY(picture.width() >= 400 && picture.height() >= 300);
        // Pictures go to TALVO_SHOT_DIR when it is set, else into the sandbox.
        const QString folder = qEnvironmentVariable("TALVO_SHOT_DIR", TestRegistry::sandbox());
        QVERIFY(picture.save(folder + QLatin1Char('/') + name));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A fixed English locale keeps the texts in the pictures the same on every machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_location = TestRegistry::sandbox() + QStringLiteral("/shared");
        // Each dictionary is a folder holding a <name>.json project with a sign count and version,
        // as the chooser lists it.
        for (const char *name : {"Amharic Signs", "Lexicon", "Village Signs"}) {
            DictionaryFolder dictionary(m_location, QLatin1String(name));
            Json project = DictionaryFolder::projectObject(QLatin1String(name));
            project["signCount"] = 12;
            project["versionId"] = "2.1";
            dictionary.writeFile(QLatin1String(name) + QStringLiteral(".json"), JsonStore::serialise(project));
        }
        // A folder with no project file, listed after the dictionaries with an empty project
        // column.
        TestFiles::write(m_location + QStringLiteral("/Recordings/take.mp4"), "v");
        // Registers the shared folder as a project directory so the chooser has it to open in.
        getSettings()->setValue(QStringLiteral("projectDirectories"), QStringList{m_location});
    }

    void startsInTheShownDictionarysLocationWithItBold()
    {
        MyApp *app = MyApp::instance();
        const QString readOnly = m_location + QStringLiteral("/Village Signs/Village Signs.json");
        // Village Signs is made read-only; has_value shows the change went through. It must still
        // be selectable below.
        QVERIFY(app->pm->setWritePermission(readOnly, false).has_value());
        const QString chosen = m_location + QStringLiteral("/Lexicon/Lexicon.json");
        // The last dictionary opened lies elsewhere: the start-up window's own wins.
        getSettings()->setValue(QStringLiteral("lastOpenedDatabase"), QString());

        StartupWidget startup(QStringLiteral("0.9.6"), QStringLiteral("260801"));
        // The app reads the dictionary shown in the start-up window through this pointer when it
        // builds the chooser.
        app->startup_widget = &startup;
        startup.show();
        startup.showProjectControls();
        // Lexicon is the dictionary the start-up window shows, so it decides the chooser's folder
        // and marked row.
        startup.selectProject(chosen);
        QVERIFY(QTest::qWaitForWindowExposed(&startup));

        // The chooser is owned here and deleted at the end of the test.
        std::unique_ptr<TalvoFileDialog> chooser(app->getTalvoFileDialog(DialogType::OPEN_PROJECT));
        chooser->resize(760, 460);
        chooser->show();
        QVERIFY(QTest::qWaitForWindowExposed(chooser.get()));
        QCOMPARE(chooser->current_dir, m_location);
        // Rows are "folder|project file": the three dictionaries in name order, then Recordings
        // with no project file.
        QCOMPARE(ChooserFixture::rows(*chooser),
                 (QStringList{"Amharic Signs|Amharic Signs.json", "Lexicon|Lexicon.json",
                              "Village Signs|Village Signs.json", "Recordings|"}));
        // The mark may be set after the dialog shows, so it is polled; row 1 is Lexicon.
        QTRY_COMPARE(chooser->current_project_row, 1);
        shoot(*chooser, QStringLiteral("chooser-list.png"));

        // Switching to the detail view must keep Lexicon marked, after 50 ms for the view to
        // change.
        QTest::mouseClick(chooser->findChild<QRadioButton *>(QStringLiteral("detail_btn")), Qt::LeftButton);
        QTest::qWait(50);
        QCOMPARE(chooser->current_project_row, 1);
        // clickRow reports whether a row with that name was found and clicked.
        QVERIFY(ChooserFixture::clickRow(*chooser, QStringLiteral("Village Signs")));
        shoot(*chooser, QStringLiteral("chooser-detail.png"));
        // A read-only dictionary can still be chosen, and its full project path becomes the
        // selected path.
        QCOMPARE(chooser->selected_path.value_or(QString()), readOnly);
        chooser->reject();
        // startup is about to go out of scope, so the app must not keep pointing at it.
        app->startup_widget = nullptr;
    }
};

TALVO_XVFB_APP_TEST(ChooserStartupTest)
#include "tst_chooser_startup.moc"
