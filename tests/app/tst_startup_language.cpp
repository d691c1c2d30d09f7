#include "app/my_app.h"
#include "app/settings_store.h"
#include "app/startup_widget.h"
#include "test_registry.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

class StartupLanguageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theStartupWindowFollowsTheDisplayLanguage()
    {
        QVERIFY(MyApp::instance()->translation_dict.contains(QStringLiteral("de  Deutsch")));
        StartupWidget widget(QStringLiteral("0.9.6"), QStringLiteral("260801"));
        widget.show();
        widget.showProjectControls();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        auto *languages = widget.findChild<QComboBox *>(QStringLiteral("trans_combo"));
        auto *start = widget.findChild<QPushButton *>(QStringLiteral("start_btn"));
        auto *cancel = widget.findChild<QPushButton *>(QStringLiteral("cancel_btn"));
        auto *project = widget.findChild<QPushButton *>(QStringLiteral("project_btn"));
        QCOMPARE(start->text(), QStringLiteral("Start"));

        languages->setCurrentText(QStringLiteral("de  Deutsch"));
        QTRY_COMPARE(start->text(), QStringLiteral("Starten"));
        QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(project->text(), QStringLiteral("Kein Wörterbuch"));
        QCOMPARE(project->toolTip(), QStringLiteral("Wörterbuch zum Öffnen wählen"));
        QCOMPARE(languages->toolTip(), QStringLiteral("Anzeigesprache"));
        QCOMPARE(getSettings()->value(QStringLiteral("displayLang")).toString(), QStringLiteral("de  Deutsch"));
        QVERIFY(QTest::qWaitForWindowExposed(&widget)); // painted in German

        languages->setCurrentText(QStringLiteral("English"));
        QTRY_COMPARE(start->text(), QStringLiteral("Start"));
        QCOMPARE(project->text(), QStringLiteral("No dictionary"));
    }

    void theStoredLanguageIsInstalledAtStart()
    {
        getSettings()->setValue(QStringLiteral("displayLang"), QStringLiteral("de  Deutsch"));
        StartupWidget widget(QStringLiteral("0.9.6"), QStringLiteral("260801"));
        widget.show();
        widget.showProjectControls();
        QTRY_COMPARE(widget.findChild<QPushButton *>(QStringLiteral("cancel_btn"))->text(), QStringLiteral("Abbrechen"));
        MyApp::instance()->setupTranslators(QStringLiteral("English"));
    }
};

TALVO_XVFB_APP_TEST(StartupLanguageTest)
#include "tst_startup_language.moc"
