/*
 * Checks that changing the display language retranslates the start-up window, stores the choice in
 * settings, and that other panels and texts follow the installed translators. Tests either pick an
 * entry in the language box (object name trans_combo) or call setupTranslators directly. They then
 * wait with QTRY macros, because the new texts can arrive after the change returns. One test
 * serves a translation list from a fake web site and checks that the new entry appears only after
 * askWebTranslations. It also checks that choosing that entry makes exactly one download, whose
 * success or refusal decides whether the texts turn German.
 */
#include "app/my_app.h"
#include "app/startup_widget.h"
#include "core/settings_store.h"
#include "finder/component_descriptions.h"
#include "finder/dialect_dlg.h"
#include "finder/finder_search_box.h"
#include "fake_web_site.h"
#include "test_files.h"
#include "test_registry.h"
#include "window/main_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

class StartupLanguageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theStartupWindowFollowsTheDisplayLanguage()
    {
        // The German entry must already be known, or every German comparison below would fail for
        // a missing language rather than a missing retranslation.
        QVERIFY(MyApp::instance()->translation_dict.contains(QStringLiteral("de  Deutsch")));
        StartupWidget widget(QStringLiteral("0.9.6"), QStringLiteral("260801"));
        widget.show();
        // The language box and buttons are looked up after the project controls are shown; a null
        // lookup would crash the text checks that follow.
        widget.showProjectControls();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        auto *languages = widget.findChild<QComboBox *>(QStringLiteral("trans_combo"));
        auto *start = widget.findChild<QPushButton *>(QStringLiteral("start_btn"));
        auto *cancel = widget.findChild<QPushButton *>(QStringLiteral("cancel_btn"));
        auto *project = widget.findChild<QPushButton *>(QStringLiteral("project_btn"));
        QCOMPARE(start->text(), QStringLiteral("Start"));

        languages->setCurrentText(QStringLiteral("de  Deutsch"));
        // QTRY_COMPARE polls until Start reads "Starten"; after that the other texts are compared
        // at once, because they are expected to have changed together.
        QTRY_COMPARE(start->text(), QStringLiteral("Starten"));
        QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(project->text(), QStringLiteral("Kein Wörterbuch"));
        QCOMPARE(project->toolTip(), QStringLiteral("Wörterbuch zum Öffnen wählen"));
        QCOMPARE(languages->toolTip(), QStringLiteral("Anzeigesprache"));
        // The full box text is stored under displayLang, including the two spaces between code and
        // name.
        QCOMPARE(getSettings()->value(QStringLiteral("displayLang")).toString(), QStringLiteral("de  Deutsch"));
        QVERIFY(QTest::qWaitForWindowExposed(&widget)); // painted in German

        // Switching back to English also leaves English in use and stored for the tests that
        // follow.
        languages->setCurrentText(QStringLiteral("English"));
        QTRY_COMPARE(start->text(), QStringLiteral("Start"));
        QCOMPARE(project->text(), QStringLiteral("No dictionary"));
    }

    // Row "downloaded" answers the download with 200 and the German file, so Start turns to
    // "Starten"; row "refused" answers 404, so Start stays "Start".
    void theWebListComesLaterAndAChoiceDownloadsOnce_data()
    {
        QTest::addColumn<int>("downloadStatus");
        QTest::addColumn<QString>("startText");
        QTest::newRow("downloaded") << 200 << QStringLiteral("Starten");
        QTest::newRow("refused") << 404 << QStringLiteral("Start");
    }

    void theWebListComesLaterAndAChoiceDownloadsOnce()
    {
        QFETCH(int, downloadStatus);
        QFETCH(QString, startText);
        // The entry is named after the row tag, e.g. "downloaded Web" or "refused Web", so each
        // row adds an entry that no earlier row has put in the box.
        const QString web = QStringLiteral("%1 Web").arg(QLatin1String(QTest::currentDataTag()));
        FakeWebSite site;
        site.setAnswer(QStringLiteral("/test.html"), {200, "ok", {}});
        // The list maps the entry name to a file path named after the row tag; the German .qm read
        // from the build folder is served as the download whatever that path says.
        site.setAnswer(QStringLiteral("/translations.php"),
                       {200, QStringLiteral(R"({"%1": ["/files/%2.qm", 1900000000]})")
                                 .arg(web, QLatin1String(QTest::currentDataTag())).toUtf8(), {}});
        const QByteArray german =
            TestFiles::read(QCoreApplication::applicationDirPath() + QStringLiteral("/translations/de.qm"));
        site.setAnswer(QStringLiteral("/download_translation.php"), {downloadStatus, german, {}});
        site.serveAsTalvoWebsite();

        // The two language handlers the start connects to the box.
        StartupWidget widget(QStringLiteral("0.9.6"), QStringLiteral("260801"));
        MainWindow window(*MyApp::instance()->pm, MyApp::instance());
        auto *languages = widget.findChild<QComboBox *>(QStringLiteral("trans_combo"));
        connect(languages, &QComboBox::currentTextChanged, &window, &MainWindow::onDisplayLangChange);
        widget.show();
        widget.showProjectControls();
        // The entry is absent until askWebTranslations is called and the list arrives, which
        // QTRY_VERIFY waits for; adding it must neither change the current language nor start a
        // download.
        QCOMPARE(languages->findText(web), -1);
        MyApp::instance()->askWebTranslations();
        QTRY_VERIFY(languages->findText(web) >= 0);
        QCOMPARE(languages->currentText(), QStringLiteral("English")); // still the language in use
        QVERIFY(site.requestsTo(QStringLiteral("/download_translation.php")).isEmpty());

        languages->setCurrentText(web);
        auto *start = widget.findChild<QPushButton *>(QStringLiteral("start_btn"));
        // A fixed wait rather than QTRY, because in the refused row Start must stay "Start", and
        // polling for that would pass before the answer had even arrived.
        QTest::qWait(200);
        QCOMPARE(start->text(), startText);
        // Exactly one request, although both connected handlers react to the same change of the
        // box.
        QCOMPARE(site.requestsTo(QStringLiteral("/download_translation.php")).size(), 1);
        languages->setCurrentText(QStringLiteral("English"));
        QTRY_COMPARE(start->text(), QStringLiteral("Start"));
        qputenv("TALVO_WEBSITE", FakeWebSite::closedRoot().toUtf8());
    }

    void thePanelsFollowTheDisplayLanguage()
    {
        FinderSearchBox search(*MyApp::instance()->manager());
        QCOMPARE(search.placeholderText(), QStringLiteral("Search"));
        // Installed here without any start-up widget; the search box must still retranslate its
        // placeholder.
        MyApp::instance()->setupTranslators(QStringLiteral("de  Deutsch"));
        QTRY_COMPARE(search.placeholderText(), QStringLiteral("Suchen"));
        // A fresh ComponentDescriptions is built after each switch, and its dictionaries must give
        // the German texts.
        const ComponentDescriptions descriptions;
        QCOMPARE(descriptions.symbol_dict().value(QStringLiteral("11e")),
                 QStringLiteral("Zeige-, Mittelfinger und Daumen"));
        QCOMPARE(descriptions.symbol_dict().value(QStringLiteral("1001")), QStringLiteral("Einhändig"));
        QCOMPARE(descriptions.symbol_group_dict().value(QStringLiteral("144")), QStringLiteral("Vier Finger"));
        QCOMPARE(DialectDlg::focalMark(), QStringLiteral("(Hauptdialekt)"));

        MyApp::instance()->setupTranslators(QStringLiteral("English"));
        QTRY_COMPARE(search.placeholderText(), QStringLiteral("Search"));
        QCOMPARE(ComponentDescriptions().symbol_dict().value(QStringLiteral("11e")),
                 QStringLiteral("Index Middle Thumb"));
    }

    void theStoredLanguageIsInstalledAtStart()
    {
        // The stored displayLang must take effect when the widget is built, without the box being
        // touched; the German Cancel text shows it did.
        getSettings()->setValue(QStringLiteral("displayLang"), QStringLiteral("de  Deutsch"));
        StartupWidget widget(QStringLiteral("0.9.6"), QStringLiteral("260801"));
        widget.show();
        widget.showProjectControls();
        QTRY_COMPARE(widget.findChild<QPushButton *>(QStringLiteral("cancel_btn"))->text(), QStringLiteral("Abbrechen"));
        // Reinstalls English so the remaining tests start from English texts.
        MyApp::instance()->setupTranslators(QStringLiteral("English"));
    }
};

TALVO_XVFB_APP_TEST(StartupLanguageTest)
#include "tst_startup_language.moc"
