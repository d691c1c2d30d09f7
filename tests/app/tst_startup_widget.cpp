/*
 * Exercises the start-up widget on its own. The checks cover controls that stay hidden until
 * showProjectControls, and how a last opened dictionary stored under lastOpenedDatabase is
 * offered, reported missing or dropped. They also cover Start, Return and Enter emitting the
 * startup signal with a project file path or "NO DICTIONARY", the progress line that replaces the
 * version text, the fixed square size, and storing the display language. init clears
 * lastOpenedDatabase before every test, so a value left by one test cannot make the next one offer
 * a dictionary. Project files are written into the test sandbox by writeProjectFile, and child
 * widgets are found by object name through part.
 */
#include "core/settings_store.h"
#include "app/startup_widget.h"
#include "test_registry.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// Creates the folder and writes json as demo.json in it, valid JSON or not; if the file cannot be
// opened the returned path is empty.
QString writeProjectFile(const QString &folder, const QByteArray &json)
{
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/demo.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(json);
    return path;
}

// A findChild by object name; it returns null when no child of that type has the name.
template <typename T>
T *part(const StartupWidget &widget, const char *name)
{
    return widget.findChild<T *>(QLatin1String(name));
}

} // namespace

class StartupWidgetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        auto settings = getSettings();
        settings->remove(QStringLiteral("lastOpenedDatabase"));
    }

    // Before showProjectControls only the message label shows; after it the language box, the
    // dictionary button and the button box replace it, while the progress bar stays hidden.
    void startsWithControlsHiddenAndShowsThemOnRequest()
    {
        StartupWidget widget(QStringLiteral("0.9.6"), QStringLiteral("260801"));
        widget.show();
        QVERIFY(!part<QComboBox>(widget, "trans_combo")->isVisible());
        QVERIFY(!part<QDialogButtonBox>(widget, "btnBox")->isVisible());
        QVERIFY(part<QLabel>(widget, "messageLabel")->isVisible());
        widget.showProjectControls();
        QVERIFY(part<QComboBox>(widget, "trans_combo")->isVisible());
        QVERIFY(part<QPushButton>(widget, "project_btn")->isVisible());
        QVERIFY(part<QDialogButtonBox>(widget, "btnBox")->isVisible());
        QVERIFY(!part<QLabel>(widget, "messageLabel")->isVisible());
        QVERIFY(!part<QProgressBar>(widget, "progress_bar")->isVisible());
    }

    void noLastDictionaryStartsWithout()
    {
        StartupWidget widget(QStringLiteral("0.9.6"), QStringLiteral("260801"));
        widget.show();
        widget.showProjectControls();
        QCOMPARE(part<QPushButton>(widget, "project_btn")->text(), QStringLiteral("No dictionary"));
        QCOMPARE(part<QPushButton>(widget, "start_btn")->text(), QStringLiteral("Start"));
        QCOMPARE(part<QPushButton>(widget, "cancel_btn")->text(), QStringLiteral("Cancel"));
        QCOMPARE(part<QPushButton>(widget, "project_btn")->toolTip(), QStringLiteral("Select dictionary to open"));
        QCOMPARE(part<QComboBox>(widget, "trans_combo")->toolTip(), QStringLiteral("Display language"));
        QVERIFY(part<QLabel>(widget, "project_info_lbl")->text().isEmpty());
        QSignalSpy startup(&widget, &StartupWidget::startup);
        QTest::mouseClick(part<QPushButton>(widget, "start_btn"), Qt::LeftButton);
        QCOMPARE(startup.size(), 1);
        // With no dictionary the signal carries the literal "NO DICTIONARY", not an empty path.
        QCOMPARE(startup.first().first().toString(), QStringLiteral("NO DICTIONARY"));
        QVERIFY(!part<QDialogButtonBox>(widget, "btnBox")->isVisible()); // messages take over
    }

    void enterDoesWhatStartDoes_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        // Return or Enter on the window itself, on the language box, on the dictionary button or
        // on Start must all act as Start.
        QTest::newRow("Return on the window") << QStringLiteral("StartupWidget") << int(Qt::Key_Return);
        QTest::newRow("Enter on the window") << QStringLiteral("StartupWidget") << int(Qt::Key_Enter);
        QTest::newRow("Return on the language box") << QStringLiteral("trans_combo") << int(Qt::Key_Return);
        QTest::newRow("Return on the dictionary button") << QStringLiteral("project_btn") << int(Qt::Key_Return);
        QTest::newRow("Enter on Start") << QStringLiteral("start_btn") << int(Qt::Key_Enter);
    }

    void enterDoesWhatStartDoes()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        StartupWidget widget(QStringLiteral("0.9.6"), QStringLiteral("260801"));
        widget.show();
        QSignalSpy startup(&widget, &StartupWidget::startup);
        // The window's own row is matched through its object name "StartupWidget".
        QWidget *target = focus == widget.objectName() ? &widget : widget.findChild<QWidget *>(focus);
        QVERIFY(target);
        QTest::keyClick(target, Qt::Key(key));
        // Only after showProjectControls does the same key emit the signal.
        QCOMPARE(startup.size(), 0); // nothing to start while the program prepares itself
        widget.showProjectControls();
        // Focus is set again so the second key reaches the same target once the controls are up.
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(startup.size(), 1);
        QCOMPARE(startup.first().first().toString(), QStringLiteral("NO DICTIONARY"));
        QVERIFY(!part<QDialogButtonBox>(widget, "btnBox")->isVisible()); // messages take over
    }

    void missingLastDictionaryIsReported()
    {
        // A Windows-style path with markup in its name tests both turning backslashes into slashes
        // and escaping the text in the label.
        const QString stored = QStringLiteral("C:\\gone\\<b>Signs</b>.json");
        getSettings()->setValue(QStringLiteral("lastOpenedDatabase"), stored);
        StartupWidget widget(QStringLiteral("0.9.6"), QStringLiteral("260801"));
        widget.show();
        widget.showProjectControls();
        // A stored path that does not exist falls back to "NO DICTIONARY", while the info label
        // explains why in red.
        QCOMPARE(widget.project(), QStringLiteral("NO DICTIONARY"));
        const QLabel *info = part<QLabel>(widget, "project_info_lbl");
        QVERIFY(info->isVisible());
        QVERIFY(info->text().contains(QStringLiteral("The last opened dictionary could not be found.")));
        QVERIFY(info->text().contains(QStringLiteral("Please select another dictionary to open.")));
        QVERIFY(info->text().contains(QStringLiteral("color:red")));
        // Slashes turned, outside text escaped.
        QVERIFY(info->text().contains(QStringLiteral("C:/gone/&lt;b&gt;Signs&lt;/b&gt;.json")));
    }

    void theMissingNoticeStaysUntilTheChoiceChanges()
    {
        getSettings()->setValue(QStringLiteral("lastOpenedDatabase"), QStringLiteral("/gone/demo.json"));
        StartupWidget widget(QStringLiteral("0.9.6"), QStringLiteral("260801"));
        widget.show();
        widget.showProjectControls();
        const QLabel *info = part<QLabel>(widget, "project_info_lbl");
        QTest::qWait(300); // past the texts' refresh after the display language was installed
        QVERIFY(info->isVisible());
        QVERIFY(info->text().contains(QStringLiteral("The last opened dictionary could not be found.")));
        // Changing the language retranslates the texts, but the notice must stay visible and keep
        // the path; back in English its sentence returns.
        part<QComboBox>(widget, "trans_combo")->setCurrentText(QStringLiteral("de  Deutsch"));
        QTest::qWait(300);
        QVERIFY(info->isVisible());
        QVERIFY(info->text().contains(QStringLiteral("/gone/demo.json")));
        part<QComboBox>(widget, "trans_combo")->setCurrentText(QStringLiteral("English"));
        QTest::qWait(300);
        QVERIFY(info->text().contains(QStringLiteral("The last opened dictionary could not be found.")));

        const QString file = writeProjectFile(TestRegistry::sandbox() + QStringLiteral("/dicts/chosen"),
                                              R"({"projectName": "Chosen"})");
        // Choosing a real dictionary replaces the notice; choosing a file that does not exist then
        // falls back to "NO DICTIONARY" and hides the info label.
        widget.selectProject(file);
        QVERIFY(!info->text().contains(QStringLiteral("/gone/demo.json")));
        widget.selectProject(TestRegistry::sandbox() + QStringLiteral("/dicts/none.json"));
        QCOMPARE(widget.project(), QStringLiteral("NO DICTIONARY"));
        QVERIFY(info->isHidden());
    }

    void lastDictionaryIsOffered()
    {
        const QString folder = TestRegistry::sandbox() + QStringLiteral("/dicts/demo");
        // The project file gives the name for the button and the version and modified time for the
        // info label.
        const QString file = writeProjectFile(folder, R"({"projectName": "Demo Signs", "projectId": "demo",
            "versionId": "2.1", "modifiedDateTime": "2026-03-04T05:06:07+00:00"})");
        getSettings()->setValue(QStringLiteral("lastOpenedDatabase"), file);
        StartupWidget widget(QStringLiteral("0.9.6"), QStringLiteral("260801"));
        widget.show();
        widget.showProjectControls();
        QCOMPARE(widget.project(), file);
        // project_dir is the parent of the dictionary's folder: for sandbox/dicts/demo/demo.json
        // it is sandbox/dicts.
        QCOMPARE(widget.project_dir(), TestRegistry::sandbox() + QStringLiteral("/dicts"));
        QCOMPARE(part<QPushButton>(widget, "project_btn")->text(), QStringLiteral("Demo Signs"));
        const QString info = part<QLabel>(widget, "project_info_lbl")->text();
        // Lines are joined by <br>; only the start is compared, and the modified time after it is
        // not checked.
        QVERIFY2(info.startsWith(QStringLiteral("Folder: ") + folder + QStringLiteral("<br>Version: 2.1 <br>Modified: ")),
                 qPrintable(info));
        QSignalSpy startup(&widget, &StartupWidget::startup);
        // Called directly, onStart emits the offered file path.
        widget.onStart();
        QCOMPARE(startup.first().first().toString(), file);
    }

    void selectingAFileThatIsNoDictionaryFallsBackToNone()
    {
        const QString folder = TestRegistry::sandbox() + QStringLiteral("/dicts/demo");
        const QString file = writeProjectFile(folder, R"({"projectName": "Demo Signs"})");
        StartupWidget widget(QStringLiteral("0.9.6"), QStringLiteral("260801"));
        // selectProject works without the widget being shown.
        widget.selectProject(file);
        QCOMPARE(widget.project(), file);
        // A file that is not JSON makes the widget drop the earlier valid choice rather than keep
        // it.
        const QString notADictionary = writeProjectFile(folder + QStringLiteral("/other"), "not json");
        widget.selectProject(notADictionary);
        QCOMPARE(widget.project(), QStringLiteral("NO DICTIONARY"));
        QCOMPARE(part<QPushButton>(widget, "project_btn")->text(), QStringLiteral("No dictionary"));
        QVERIFY(part<QLabel>(widget, "project_info_lbl")->isHidden());
    }

    void progressDisplay()
    {
        StartupWidget widget(QStringLiteral("0.9.6"), QStringLiteral("260801"));
        widget.show();
        const QLabel *version = part<QLabel>(widget, "version_build_lbl");
        // An empty text shows the version line built from the constructor's version and build,
        // e.g. "0.9.6 (260801)", and hides the bar; any other text replaces that line and shows
        // the bar.
        widget.setProgressText(QString());
        QCOMPARE(version->text(), QStringLiteral("Talvo™ 0.9.6 (260801)"));
        QVERIFY(!part<QProgressBar>(widget, "progress_bar")->isVisible());
        widget.setProgressText(QStringLiteral("Reading signs"));
        QCOMPARE(version->text(), QStringLiteral("Reading signs"));
        QVERIFY(part<QProgressBar>(widget, "progress_bar")->isVisible());
        widget.setMaximum(40);
        widget.setValue(10);
        QCOMPARE(widget.maximum(), 40);
        QCOMPARE(widget.value(), 10);
        // Text made only of spaces counts as empty and brings the version line back.
        widget.setProgressText(QStringLiteral("   "));
        QCOMPARE(version->text(), QStringLiteral("Talvo™ 0.9.6 (260801)"));
    }

    void isASquareOfAQuarterOfTheScreen()
    {
        StartupWidget widget(QStringLiteral("0.9.6"), QStringLiteral("260801"));
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        // The side is a quarter of the available width, e.g. 480 pixels on a 1920-pixel screen.
        const int side = widget.screen()->availableGeometry().width() / 4;
        QTRY_COMPARE(widget.size(), QSize(side, side));
        // A resize to a non-square size must be undone; QTRY because the window system applies
        // sizes later.
        widget.resize(side + 50, side - 20);
        QTRY_COMPARE(widget.size(), QSize(side, side));
    }

    void displayLanguageIsStoredAndTextsReset()
    {
        StartupWidget widget(QStringLiteral("0.9.6"), QStringLiteral("260801"));
        QComboBox *languages = part<QComboBox>(widget, "trans_combo");
        QVERIFY(languages->findText(QStringLiteral("English")) >= 0);
        // Right after construction the box shows the stored displayLang.
        QCOMPARE(getSettings()->value(QStringLiteral("displayLang")).toString(), languages->currentText());
        // Clearing Start's text first proves that the later "Start" comes from the reset.
        part<QPushButton>(widget, "start_btn")->setText(QString());
        widget.onDisplayLangChange(QStringLiteral("English"));
        QCOMPARE(getSettings()->value(QStringLiteral("displayLang")).toString(), QStringLiteral("English"));
        // QTRY because the texts are reset after the call returns, not inside it.
        QTRY_COMPARE(part<QPushButton>(widget, "start_btn")->text(), QStringLiteral("Start"));
    }
};

TALVO_APP_TEST(StartupWidgetTest)
#include "tst_startup_widget.moc"
