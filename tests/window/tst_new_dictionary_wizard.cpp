// The window's New dictionary through the real wizard, filled in as a user
// does: the dictionary made on disk with its languages, dialect, categories,
// search language, fonts, keyboards and logo; and a title another user takes
// meanwhile, which gives "Duplicate Name" and the filled wizard back.
#include "core/json_store.h"
#include "driver_process.h"
#include "editors/dialects_widget.h"
#include "editors/keyboard_combo.h"
#include "editors/new_project_widget.h"
#include "editors/written_languages_widget.h"
#include "ibus_stand_in.h"
#include "media_maker.h"
#include "model/project.h"
#include "test_files.h"
#include "window/new_dictionary_wizard.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>

using namespace WindowFixture;

namespace {

// Typed key by key: the blanks typed into the empty field fall away, the
// trailing one stays.
const QString kTyped = QStringLiteral("  Ngala: Signs & Words! ");
// The title as the dictionary stores it and as the wizard shows it again: kTyped without its two
// leading blanks, with the trailing blank kept.
const QString kTitle = QStringLiteral("Ngala: Signs & Words! ");
// The expected name of the made folder and of its .json file: the title in lower case, with the
// colon, ampersand, exclamation mark and blanks gone, and the words joined by hyphens.
const QString kSlug = QStringLiteral("ngala-signs-words");

// Types `text` key by key, as a keyboard of its script would.
void typeText(QWidget *field, const QString &text)
{
    // Each character goes as its own event with Key_unknown and the character as text, so the line
    // edit inserts the text without needing a key code for it. This is how the Greek name reaches
    // its field.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// Presses the list item of `chooser` whose text is `text`, with the pointer on it.
void pressItem(KeyboardComboBox &chooser, const QString &text)
{
    // Opens the popup only when its list is not already showing, so a second press on the same
    // chooser uses the list as it is.
    if (!chooser.view()->isVisible())
        chooser.showPopup();
    QAbstractItemView *list = chooser.view();
    // Compares each row of column 0 exactly, so indented entries such as "    English (US)" must
    // be given with their leading blanks.
    for (int row = 0; row < chooser.model()->rowCount(); ++row) {
        const QModelIndex index = chooser.model()->index(row, 0);
        if (index.data().toString() != text)
            continue;
        const QPoint point = list->visualRect(index).center();
        // Moves the real pointer onto the item as well as sending the click, so code that reads
        // the pointer's position finds it on the item.
        QCursor::setPos(list->viewport()->mapToGlobal(point));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
        return;
    }
    // A missing item fails the test; QFAIL also returns from this helper.
    QFAIL(qPrintable(QStringLiteral("no item ") + text));
}

// Returns the first installed family that differs from the application font and is not private, so
// the font check can tell a chosen font from the default. If there is no such family, it falls
// back to the application font.
QString otherFamily()
{
    for (const QString &family : QFontDatabase::families()) {
        if (family != QApplication::font().family() && !QFontDatabase::isPrivateFamily(family))
            return family;
    }
    return QApplication::font().family();
}

// Fills the three tabs: details (with the location and the logo through the
// window's choosers), one dialect, two languages with a font and a keyboard.
// `meanwhile` runs after the title was checked, before Ok.
std::function<void(QDialog &)> fillWizard(const QString &family, std::function<void()> meanwhile = {})
{
    // The lambda keeps its own copies of family and meanwhile because it runs later, when the
    // window asks for the wizard.
    return [family, meanwhile](QDialog &dialog) {
        auto &wizard = dynamic_cast<NewProjectDlg &>(dialog);
        ProjectWidget &details = *wizard.whatProjectWidget;
        // These two clicks open the location chooser and then the logo chooser, which take the
        // answerPath answers in that same order.
        details.change_loc_btn->click();
        details.add_logo_btn->click();
        QTest::keyClicks(details.project_name_edit, kTyped);
        QTest::keyClicks(details.language_name_edit, QStringLiteral("Ngala Sign Language"));
        QTest::keyClicks(details.project_version_edit, QStringLiteral(" 1.0 "));
        QTest::keyClicks(details.project_creator_edit, QStringLiteral("Ana"));
        // Waits until the details tab enables Next, rather than assuming the typing enabled it at
        // once.
        QTRY_VERIFY(details.dialectNextBtn->isEnabled());
        details.dialectNextBtn->click();
        DialectsWidget &dialects = *wizard.whatDialectsWidget;
        QTest::keyClicks(dialects.name, QStringLiteral("Plains"));
        QTest::keyClicks(dialects.abbr, QStringLiteral("P"));
        dialects.langNextBtn->click();
        // Language rows are found by object name, numbered from 1 in the order they were added.
        QTest::keyClicks(wizard.findChild<QLineEdit *>(QStringLiteral("languageName1")), QStringLiteral("English"));
        auto *keyboard = wizard.findChild<KeyboardComboBox *>(QStringLiteral("languageKeyboard1"));
        // The first press picks the language group; the second press picks the indented layout
        // under it.
        pressItem(*keyboard, QStringLiteral("English"));
        pressItem(*keyboard, QStringLiteral("    English (US)"));
        // Adds the second row, whose widgets end in 2.
        wizard.whatLanguagesWidget->addLanguageBtn->click();
        typeText(wizard.findChild<QLineEdit *>(QStringLiteral("languageName2")), QStringLiteral("Ελληνικά"));
        wizard.findChild<QFontComboBox *>(QStringLiteral("languageFont2"))->setCurrentFont(QFont(family));
        pressItem(*wizard.findChild<KeyboardComboBox *>(QStringLiteral("languageKeyboard2")), QStringLiteral("Greek"));
        pressItem(*wizard.findChild<KeyboardComboBox *>(QStringLiteral("languageKeyboard2")), QStringLiteral("    Greek"));
        // Runs when every tab is filled but Ok is not yet pressed. The duplicate test uses it to
        // make a dictionary elsewhere at that moment.
        if (meanwhile)
            meanwhile();
        QTRY_VERIFY(wizard.OKBtn->isEnabled());
        wizard.OKBtn->click();
    };
}

} // namespace

class NewDictionaryWizardTest : public QObject
{
    Q_OBJECT

    IbusStandIn ibus;
    // The folder made for each test, named after the test function.
    QString location;
    // A picture made once for all tests, taller than it is wide.
    QString logo;

private Q_SLOTS:
    void initTestCase()
    {
        // Set for the whole test case and set back in cleanupTestCase.
        DialogAnswerer::setUnattended(true);
        ibus.reset();
        ibus.install();
        logo = TestRegistry::sandbox() + QStringLiteral("/pictures/tall.png");
        QDir().mkpath(QFileInfo(logo).path());
        // 100 by 400 pixels; the stored logo is expected at half that size.
        MediaMaker::picture(logo, QSize(100, 400));
    }
    void cleanupTestCase()
    {
        DialogAnswerer::setUnattended(false);
        ibus.reset();
    }

    void init()
    {
        clearWindowSettings();
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
        // Removed and made again, so files from an earlier run cannot satisfy the checks.
        location = TestRegistry::sandbox() + QStringLiteral("/made-%1").arg(QTest::currentTestFunction());
        QDir(location).removeRecursively();
        QVERIFY(QDir().mkpath(location));
    }

    void theWizardMakesAndOpensTheDictionary()
    {
        Window fixture;
        fixture.window->new_dictionary_wizard = newProjectDlgFactory(*fixture.window, manager());
        const QString family = otherFamily();
        // Answers are queued in the order the dialogs appear: the wizard first, then the location
        // chooser, then the logo chooser it opens.
        DialogAnswerer::answerWith(fillWizard(family));
        DialogAnswerer::answerPath(location);
        DialogAnswerer::answerPath(logo);
        QSignalSpy opened(fixture.window.get(), &MainWindow::project_open);

        fixture.window->newProjectAction->trigger();

        // The dictionary opens asynchronously, so the test waits for project_open.
        QTRY_VERIFY(!opened.isEmpty());
        // Every queued answer was used, so no dialog was skipped.
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
        const QString folder = location + QLatin1Char('/') + kSlug;
        const QString file = folder + QLatin1Char('/') + kSlug + QStringLiteral(".json");
        QCOMPARE(manager().currentProject()->filename(), file);
        for (const char *media : {"_signs", "_sentences", "_extra_videos", "_extra_pictures"})
            QVERIFY2(QFileInfo(folder + QLatin1Char('/') + QLatin1String(media)).isDir(), media);
        const Json project = *JsonStore::readFile(file);
        // The trailing blank of the title is kept, while the version typed as " 1.0 " is stored
        // trimmed.
        QCOMPARE(QString::fromStdString(project["projectName"].get<std::string>()), kTitle);
        QCOMPARE(QString::fromStdString(project["versionId"].get<std::string>()), QStringLiteral("1.0"));
        QCOMPARE(project["writtenLanguages"],
                 Json::parse(R"([{"langId":1,"langName":"English","order":1},)"
                             R"({"langId":2,"langName":"Ελληνικά","order":2}])"));
        QCOMPARE(project["dialects"], Json::parse(R"([{"id":1,"name":"Plains","abbr":"P","focal":true}])"));
        // The wizard asks for no categories, yet the file holds four.
        QCOMPARE(project["grammarCategories"].size(), size_t(4));
        QCOMPARE(manager().search_lang_id(), 1);
        // The font is kept in the settings under "fontFamily" followed by the language name.
        QCOMPARE(getSettings()->value(QStringLiteral("fontFamilyΕλληνικά")).toString(), family);
        QCOMPARE(fixture.host.keyboardLayouts,
                 (KeyboardLayouts{{QStringLiteral("English"), QStringLiteral("English[xkb:us::eng]")},
                                  {QStringLiteral("Ελληνικά"), QStringLiteral("Greek[xkb:gr::ell]")}}));
        QImageReader stored(folder + QStringLiteral("/project_logo.png"));
        // The 100 by 400 picture is stored at 50 by 200, keeping its shape.
        QCOMPARE(stored.size(), QSize(50, 200));
        QVERIFY(fixture.window->newSignAction->isEnabled());
    }

    void aTitleTakenMeanwhileGivesTheFilledWizardBack()
    {
        Window fixture;
        fixture.window->new_dictionary_wizard = newProjectDlgFactory(*fixture.window, manager());
        // Another process in its own folder, which makes a dictionary while the wizard is still
        // open.
        DriverProcess other(TestRegistry::sandbox() + QStringLiteral("/other"));
        QVERIFY(other.start());
        const QString data = TestRegistry::sandbox() + QStringLiteral("/other-data.json");
        // Same location, with a title that differs from kTitle only in case and punctuation; the
        // refusal below shows that it takes the same name.
        Json creation{{"name", "Ngala signs, words"}, {"location", location.toStdString()},
                      {"writtenLanguages", Json::array({Json::array({0, "English", 1})})},
                      {"dialects", Json::array({Json::array({0, "North", "N", true})})}};
        TestFiles::write(data, JsonStore::serialise(creation));
        QString made;
        DialogAnswerer::answerWith(fillWizard(otherFamily(), [&other, &data, &made] {
            // Blocks for up to 60000 ms; the reply is checked below to start with "ok ".
            made = other.send(QStringLiteral("new-dictionary ") + data, 60000);
        }));
        DialogAnswerer::answerPath(location);
        DialogAnswerer::answerPath(logo);
        // Closes the "already exists" message.
        DialogAnswerer::answer(QStringLiteral("OK"));
        bool refusedAgain = false;
        QString titleAgain;
        KeyboardLayouts keyboardsAgain;
        // The second answer is for the wizard shown again. It records the title, the keyboards and
        // whether the name is marked invalid with its label visible, then cancels so that nothing
        // opens.
        DialogAnswerer::answerWith([&refusedAgain, &titleAgain, &keyboardsAgain](QDialog &dialog) {
            auto &wizard = dynamic_cast<NewProjectDlg &>(dialog);
            titleAgain = wizard.project_name();
            keyboardsAgain = wizard.getKeyboardLayouts();
            refusedAgain = !wizard.whatProjectWidget->valid_project_name &&
                           wizard.whatProjectWidget->exist_proj_label->isVisible();
            wizard.CancelBtn->click();
        });

        fixture.window->newProjectAction->trigger();

        QVERIFY2(made.startsWith(QStringLiteral("ok ")), qPrintable(made));
        QVERIFY2(askedContains(QStringLiteral("Dictionary already exists - ")) &&
                     askedContains(QStringLiteral("Ngala: Signs & Words!")),
                 qPrintable(DialogAnswerer::askedTexts().join('|')));
        QCOMPARE(titleAgain, kTitle);
        QCOMPARE(keyboardsAgain,
                 (KeyboardLayouts{{QStringLiteral("English"), QStringLiteral("English[xkb:us::eng]")},
                                  {QStringLiteral("Ελληνικά"), QStringLiteral("Greek[xkb:gr::ell]")}}));
        QVERIFY(refusedAgain);
        // After the cancel, no dictionary is open.
        QVERIFY(!manager().currentProject());
        // Ends the other process.
        other.send(QStringLiteral("quit"));
    }
};

TALVO_APP_TEST(NewDictionaryWizardTest)
#include "tst_new_dictionary_wizard.moc"
