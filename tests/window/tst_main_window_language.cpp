// The window follows the display language: its texts are put into German as
// the retranslation steps give them.
#include "formsearch/clear_parameters_button.h"
#include "formsearch/component_widget.h"
#include "window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

using namespace WindowFixture;

namespace {

// Gives the first binding the platform has for the key, in native text, or an empty string when
// there is none. Expected tool tips built with it therefore match whichever platform runs the
// test.
QString bindingText(QKeySequence::StandardKey key)
{
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    return bindings.isEmpty() ? QString() : bindings.first().toString(QKeySequence::NativeText);
}

} // namespace

class MainWindowLanguageTest : public QObject
{
    Q_OBJECT

private:
    // Loaded fresh in init and removed in cleanup, so every test starts in English, and only the
    // tests that install it see German.
    QTranslator german;

private Q_SLOTS:
    void init()
    {
        // Earlier tests may have stored a language or window state. Clearing them keeps the
        // expected counts and texts fixed.
        clearWindowSettings();
        // The .qm file is looked up beside the test binary. If it is missing, the test fails here.
        QVERIFY(german.load(QCoreApplication::applicationDirPath() + QStringLiteral("/translations/de.qm")));
    }

    // removeTranslator just returns false when the translator was never installed, so tests that
    // don't install it are unaffected.
    void cleanup() { QCoreApplication::removeTranslator(&german); }

    void theStatusBarChoiceIsKept()
    {
        Window fixture;
        // Choosing a language in the status-bar box writes it to the displayLang setting at once.
        // No retranslation is needed for that.
        fixture.window->trans_combo->setCurrentText(QStringLiteral("Deutsch"));
        QCOMPARE(getSettings()->value(QStringLiteral("displayLang")).toString(), QStringLiteral("Deutsch"));
    }

    // Languages the web site offers later join the box without changing the
    // language in use.
    void laterLanguagesJoinTheBox()
    {
        getSettings()->setValue(QStringLiteral("displayLang"), QStringLiteral("English"));
        Window fixture;
        QComboBox *box = fixture.window->trans_combo;
        // Two languages are listed at start. Filling the box with three, two of which are already
        // there, adds only the new one, which gives three.
        QCOMPARE(box->count(), 2);
        fixture.window->fillDisplayLanguages({QStringLiteral("Deutsch"), QStringLiteral("English"),
                                              QStringLiteral("Français")});
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->currentText(), QStringLiteral("English"));
        QCOMPARE(getSettings()->value(QStringLiteral("displayLang")).toString(), QStringLiteral("English"));
    }

    void textsFollowTheLanguage()
    {
        Dictionary dictionary(QStringLiteral("Sprache"));
        Window fixture;
        fixture.open(dictionary.projectFile());
        MainWindow &window = *fixture.window;
        // The setting is written before the translator goes in, so after retranslation the box
        // shows German. Until then, the help text is still the English one.
        getSettings()->setValue(QStringLiteral("displayLang"), QStringLiteral("Deutsch"));
        QCOMPARE(window.helpAction->text(), QStringLiteral("Help"));

        QCoreApplication::installTranslator(&german);
        // installTranslator posts a LanguageChange event. Processing events delivers it to the
        // window, whose retranslation steps give the German texts checked below.
        QApplication::processEvents();

        QCOMPARE(window.reset_btn->text(), QStringLiteral("Anzeige zurücksetzen"));
        QCOMPARE(window.trans_combo->currentText(), QStringLiteral("Deutsch"));
        QCOMPARE(window.trans_combo->toolTip(), QStringLiteral("Anzeigesprache ändern"));
        // The count of 3 is the test dictionary's sign count. The surrounding spaces are part of
        // the label text.
        QCOMPARE(window.message_lbl->text(), QStringLiteral("  3 Gebärden im Wörterbuch    "));
        QCOMPARE(window.dialect_lbl->text(), QStringLiteral("  Alle Dialekte  "));
        QCOMPARE(window.windowTitle(), QStringLiteral("Sprache - Talvo™ 0.9.6 (260801)"));
        QCOMPARE(window.database_lbl->toolTip(), QStringLiteral("Dieses Wörterbuch kann bearbeitet werden."));
        QCOMPARE(window.showEmptyGlossesBtn->toolTip(), QStringLiteral("Gebärden ohne Glosse ausblenden"));
        QCOMPARE(window.filterDialectsAction->toolTip(), QStringLiteral("Gebärden nach Dialekt anzeigen"));
        QCOMPARE(window.searchSignsAction->toolTip(), QStringLiteral("Nach Gebärden suchen"));
        QCOMPARE(window.handshapeSymbolViewAction->toolTip(), QStringLiteral("Zu SignWriting-Handformen wechseln"));
        QCOMPARE(window.photoHelpAction->toolTip(), QStringLiteral("Fotos über Handformen ausblenden"));
        QCOMPARE(window.addSenseAction->toolTip(), QStringLiteral("Neue Glosse oder Bedeutung hinzufügen"));
        // Tool tips with a shortcut append the platform binding after the translated text and its
        // spaces.
        QCOMPARE(window.newSignAction->toolTip(), QStringLiteral("Neue Gebärde   ") + bindingText(QKeySequence::New));
        QCOMPARE(window.helpAction->text(), QStringLiteral("Hilfedokumente lesen"));
        QCOMPARE(window.helpAction->toolTip(),
                 QStringLiteral("Hilfe zu Talvo    ") + bindingText(QKeySequence::HelpContents));
        QCOMPARE(window.newProjectAction->toolTip(), QStringLiteral("Neues Wörterbuch anlegen"));
        QCOMPARE(window.newProjectAction->text(), QStringLiteral("Neues Wörterbuch"));
        QCOMPARE(window.importProjectAction->toolTip(), QStringLiteral("Wörterbucharchiv importieren (.pelda)"));
        QCOMPARE(window.aboutTalvoAction->toolTip(), QStringLiteral("Alles über Talvo"));
        QCOMPARE(window.closeTalvoAction->text(), QStringLiteral("Talvo schließen"));
        QCOMPARE(window.search_dock->windowTitle(), QStringLiteral("Gebärden suchen"));
        // Only the start and an HTML line break are checked, so the rest of this longer tip may
        // change without failing the test.
        QVERIFY(window.clearParamBtn->toolTip().startsWith(QStringLiteral("Klicken, um alle Indexparameter")));
        QVERIFY(window.clearParamBtn->toolTip().contains(QStringLiteral("<br>")));
        // The testing tools stay in English.
        QCOMPARE(window.snapShotAction->text(), QStringLiteral("Snapshot"));
    }

    // With the palette shown only the enabled switch action gets its text.
    void theEnabledSwitchActionIsRetranslated()
    {
        Dictionary dictionary(QStringLiteral("Sprache"));
        Window fixture;
        fixture.open(dictionary.projectFile());
        MainWindow &window = *fixture.window;
        // Sign 1 is opened through the manager, and events are processed so the window reacts
        // before the palette page is shown.
        manager().findSignById(1);
        QApplication::processEvents();
        window.switchCompInfo(window.componentWidget);
        // After switching to the palette page, the info switch is the enabled one of the two
        // switch actions.
        QVERIFY(window.switchInfoAction->isEnabled());
        QCoreApplication::installTranslator(&german);
        QApplication::processEvents();
        QVERIFY(window.switchInfoAction->toolTip().startsWith(QStringLiteral("Gebärdeninformationen anzeigen   ")));
        // The disabled parameters switch gets no tool tip at all, not even an English one.
        QVERIFY(window.switchCompAction->toolTip().isEmpty());
    }
};

TALVO_APP_TEST(MainWindowLanguageTest)

#include "tst_main_window_language.moc"
