/*
 * Tests ExistingMediaDlg, the dialog shown when a chosen file matches one the dictionary already
 * uses. It covers whether a chosen path counts as inside the dictionary folder, the title,
 * headline and button texts for each media type, the sentence-text options offered when a sentence
 * video is reused, and the case each button ends the dialog with. init clears queued
 * DialogAnswerer answers and opens a fresh MediaDictionary through the application's
 * ProjectManager; cleanup closes it. Tests that need exec's result queue a callback with
 * answerWith that acts on the shown dialog and then call run. The other tests only show the dialog
 * and inspect its widgets and its members text_lbls, selected_texts and file_case.
 */
#include "dictionary_folder.h"
#include "manager/project_manager.h"
#include "manager_test_app.h"
#include "shell/dialog_answerer.h"
#include "sign_page_fixture.h"
#include "signpage/existing_media_dlg.h"
#include "test_registry.h"
#include "widget_lookup.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using SignPageFixture::text;

// Hashes are empty, and several sentences take one file name, so the dialog finds more than one
// sentence using a video.
Json sentence(qint64 id, const char *file, const Json &texts)
{
    return Json{{"id", id}, {"path", std::string("/_sentences/") + file}, {"hash", ""}, {"sentenceTexts", texts}};
}

// A dictionary in English (the search language) and French whose sentences
// 31, 32, 33 (sign 1) and 41 (sign 2) use "hi_id31.mp4" and whose sentence
// 51 uses "bye_id51.mp4" with a French text only.
struct MediaDictionary
{
    // Declared before manager, so the folder is written before the manager opens it.
    DictionaryFolder folder{TestRegistry::sandbox() + QStringLiteral("/dicts"), QStringLiteral("media")};
    ProjectManager *manager = ManagerTestApp::instance()->pm;

    MediaDictionary()
    {
        Json project = DictionaryFolder::projectObject();
        // Adds French as language 2 next to the languages projectObject holds.
        project["writtenLanguages"].push_back(Json{{"langId", 2}, {"langName", "Français"}, {"order", 2}});
        folder.writeProject(project);
        Json one = DictionaryFolder::signObject(1, 11);
        // Sentence 32 has an empty English text, and 51 has no English entry at all, so neither
        // can offer an English option.
        one["senses"][0]["sentences"] =
            Json::array({sentence(31, "hi_id31.mp4", Json::array({text(1, "Hello <b>you</b>"), text(2, "Bonjour")})),
                         sentence(32, "hi_id31.mp4", Json::array({text(1, ""), text(2, "Salut")})),
                         sentence(33, "hi_id31.mp4", Json::array({text(1, "Good day"), text(2, "Bonne journée")})),
                         sentence(51, "bye_id51.mp4", Json::array({text(2, "Au revoir")}))});
        folder.writeSign(1, one);
        Json two = DictionaryFolder::signObject(2, 21, QStringLiteral("dog"));
        two["senses"][0]["sentences"] =
            Json::array({sentence(41, "hi_id31.mp4", Json::array({text(1, "Hello <b>you</b>"), text(2, "Allô")}))});
        folder.writeSign(2, two);
        // The media files must exist on disk for the paths the sentences name.
        folder.writeFile(QStringLiteral("_sentences/hi_id31.mp4"));
        folder.writeFile(QStringLiteral("_sentences/bye_id51.mp4"));
        manager->openProject(folder.projectFile());
    }

    // Closing without saving leaves the shared manager free for the next test's dictionary.
    ~MediaDictionary() { manager->closeProject(false); }

    // Gives an absolute path inside the opened dictionary's folder.
    QString inside(const QString &relative) const { return folder.dir() + QLatin1Char('/') + relative; }
};

// Collects the texts of all buttons in no set order; callers test only whether a text is present.
QStringList buttonTexts(const QDialog &dialog)
{
    QStringList texts;
    for (const QPushButton *button : dialog.findChildren<QPushButton *>())
        texts.append(button->text());
    return texts;
}

// The text options in their order, as label texts.
QStringList optionTexts(const ExistingMediaDlg &dialog)
{
    // text_lbls maps each option label to its radio button; its keys do not follow the screen
    // order, so they are sorted by vertical position, which needs a shown dialog.
    QList<QLabel *> labels = dialog.text_lbls.keys();
    std::sort(labels.begin(), labels.end(), [](QLabel *a, QLabel *b) { return a->y() < b->y(); });
    QStringList texts;
    for (QLabel *label : labels)
        texts.append(label->text());
    return texts;
}

QLabel *optionLabel(const ExistingMediaDlg &dialog, const QString &text)
{
    // Returns the first label whose text matches exactly, or nullptr when none does.
    for (QLabel *label : dialog.text_lbls.keys()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

QStringList textsOf(const QList<SentenceText> &texts)
{
    QStringList found;
    for (const SentenceText &text : texts)
        found.append(QString::number(text.lang_id) + QLatin1Char(':') + text.text);
    return found;
}

class ExistingMediaDlgTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MediaDictionary> dict;

    std::unique_ptr<ExistingMediaDlg> dialogFor(const QString &chosen, const QString &existing, const QString &type,
                                                bool editing = false)
    {
        // Shown but not executed, so label positions and focus are valid while the test keeps
        // control.
        auto dialog =
            std::make_unique<ExistingMediaDlg>(*dict->manager, nullptr, chosen, existing, type, editing);
        dialog->show();
        return dialog;
    }

private Q_SLOTS:
    void init()
    {
        DialogAnswerer::clearAnswers();
        dict = std::make_unique<MediaDictionary>();
    }

    // Closes the dictionary before the next init opens another one in the same folder.
    void cleanup() { dict.reset(); }

    void insideOrOutsideByPath_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("inside");
        const QString dir = TestRegistry::sandbox() + QStringLiteral("/dicts/media");
        // The dot-dot rows expect the path to be resolved before the check, and the "_old" row
        // expects a shared name start alone not to count as inside.
        QTest::newRow("in a media folder") << dir + "/_signs/a_id1.mp4" << true;
        QTest::newRow("through a dot-dot into it") << dir + "/../media/_signs/a_id1.mp4" << true;
        QTest::newRow("a sibling folder sharing the name's start") << dir + "_old/_signs/a_id1.mp4" << false;
        QTest::newRow("through a dot-dot out of it") << dir + "/../elsewhere/a.mp4" << false;
        // The dictionary folder itself is not inside itself.
        QTest::newRow("the folder's own name as a file") << dir << false;
        QTest::newRow("elsewhere") << TestRegistry::sandbox() + "/videos/a.mp4" << false;
    }

    void insideOrOutsideByPath()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, inside);
        // The static check and the dialog built from the same path must agree.
        QCOMPARE(ExistingMediaDlg::isInsideFolder(chosen, dict->manager->getCurrentProjectDir()), inside);
        auto dialog = dialogFor(chosen, dict->inside("_signs/a_id1.mp4"), "sign");
        // Inside gives the "Use It Again" title with no original button; outside gives "Already
        // Used" with one.
        QCOMPARE(dialog->windowTitle(), inside ? QStringLiteral("Use It Again") : QStringLiteral("Already Used"));
        QCOMPARE(dialog->findChild<QPushButton *>(QStringLiteral("btn_original")) != nullptr, !inside);
        QVERIFY(dialog->findChild<QPushButton *>(QStringLiteral("btn_existing")));
    }

    void headlinesAndButtonTexts_data()
    {
        QTest::addColumn<bool>("inside");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("existingButton");
        QTest::newRow("sign in") << true << "sign" << "_signs/a_id1.mp4" << "This video already used for another sign"
                                 << "Use existing video";
        QTest::newRow("extra video in") << true << "ex_video" << "_extra_videos/a_id1.mp4"
                                        << "This extra video already used for another sign" << "Use existing video";
        QTest::newRow("extra picture in") << true << "ex_picture" << "_extra_pictures/a_id1.png"
                                          << "This extra picture already used for another sign"
                                          << "Use existing picture";
        // For ex_media, the existing file's folder decides whether the texts speak of a picture or
        // a video.
        QTest::newRow("extra medium in the pictures") << true << "ex_media" << "_extra_pictures/a_id1.png"
                                                      << "This extra picture already used for another sign"
                                                      << "Use existing picture";
        QTest::newRow("extra medium in the videos") << true << "ex_media" << "_extra_videos/a_id1.mp4"
                                                    << "This extra video already used for another sign"
                                                    << "Use existing video";
        QTest::newRow("sign out") << false << "sign" << "_signs/a_id1.mp4" << "You have used this file before"
                                  << "Use existing video";
        QTest::newRow("extra picture out") << false << "ex_picture" << "_extra_pictures/a_id1.png"
                                           << "You have used this file before" << "Use existing picture";
    }

    void headlinesAndButtonTexts()
    {
        QFETCH(bool, inside);
        QFETCH(QString, type);
        QFETCH(QString, existing);
        QFETCH(QString, headline);
        QFETCH(QString, existingButton);
        // The outside path needs no real file; only its place outside the dictionary counts.
        const QString chosen = inside ? dict->inside(existing) : TestRegistry::sandbox() + "/videos/file";
        auto dialog = dialogFor(chosen, dict->inside(existing), type);
        bool found = false;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            found = found || label->text().contains(QStringLiteral(">%1<").arg(headline));
        QVERIFY2(found, qPrintable(headline));
        QCOMPARE(dialog->btn_existing->text(), existingButton);
        if (!inside) {
            // Only one word differs, e.g. "Use existing picture" becomes "Use original picture";
            // the copy keeps replace from changing existingButton.
            QCOMPARE(dialog->btn_original->text(), QString(existingButton).replace("existing", "original"));
            QCOMPARE(dialog->btn_original->toolTip(), QStringLiteral("Use original file."));
        }
        QVERIFY(buttonTexts(*dialog).contains(QStringLiteral("View signs that use this video")));
        QVERIFY(buttonTexts(*dialog).contains(QStringLiteral("Do nothing (cancel)")));
    }

    void noViewButtonWhileEditing()
    {
        // Passing editing as true removes the view button but keeps cancel.
        auto dialog = dialogFor(dict->inside("_signs/a_id1.mp4"), dict->inside("_signs/a_id1.mp4"), "sign", true);
        QVERIFY(!buttonTexts(*dialog).contains(QStringLiteral("View signs that use this video")));
        QVERIFY(buttonTexts(*dialog).contains(QStringLiteral("Do nothing (cancel)")));
    }

    void sentenceTextsAreOffered()
    {
        auto dialog = dialogFor(TestRegistry::sandbox() + "/videos/hi.mp4", dict->inside("_sentences/hi_id31.mp4"),
                                "sent");
        QCOMPARE(dialog->btn_existing->text(), QStringLiteral("Use existing video with a text option below"));
        QCOMPARE(dialog->btn_original->text(), QStringLiteral("Use original video with a text option below"));
        // Sentence 32 has no English text; 31 repeats the text of 41, which keeps it.
        QCOMPARE(optionTexts(*dialog), (QStringList{"Good day", "Hello <b>you</b>", "No text"}));
        QLabel *hello = optionLabel(*dialog, QStringLiteral("Hello <b>you</b>"));
        // Plain text format shows the markup in the sentence literally instead of rendering it.
        QCOMPARE(hello->textFormat(), Qt::PlainText);
        // "No text" starts checked, and no texts are selected until the user picks another option.
        QVERIFY(dialog->text_lbls.value(optionLabel(*dialog, QStringLiteral("No text")))->isChecked());
        QVERIFY(!dialog->selected_texts);
    }

    void clickingAnOptionLabelChoosesIt()
    {
        auto dialog = dialogFor(TestRegistry::sandbox() + "/videos/hi.mp4", dict->inside("_sentences/hi_id31.mp4"),
                                "sent");
        QLabel *hello = optionLabel(*dialog, QStringLiteral("Hello <b>you</b>"));
        // Clicking the label, not its radio button, checks the option.
        QTest::mouseClick(hello, Qt::LeftButton);
        QVERIFY(dialog->text_lbls.value(hello)->isChecked());
        // The option stands for its whole sentence, every language.
        QCOMPARE(textsOf(dialog->selected_texts.value()), (QStringList{"1:Hello <b>you</b>", "2:Allô"}));
        // Choosing an option moves focus to the existing button.
        QCOMPARE(dialog->focusWidget(), dialog->btn_existing);

        // Clicking the radio button itself selects that sentence's texts just as the label does.
        QTest::mouseClick(dialog->text_lbls.value(optionLabel(*dialog, QStringLiteral("Good day"))), Qt::LeftButton);
        QCOMPARE(textsOf(dialog->selected_texts.value()), (QStringList{"1:Good day", "2:Bonne journée"}));
        // Clicking "No text" clears the selection again.
        QTest::mouseClick(optionLabel(*dialog, QStringLiteral("No text")), Qt::LeftButton);
        QVERIFY(!dialog->selected_texts);
    }

    void sentenceWithoutSearchLanguageTextsShowsOnlyNoText()
    {
        auto dialog = dialogFor(TestRegistry::sandbox() + "/videos/bye.mp4", dict->inside("_sentences/bye_id51.mp4"),
                                "sent");
        // Sentence 51 has only a French text, and options come from English alone, so only "No
        // text" is left.
        QCOMPARE(optionTexts(*dialog), QStringList{"No text"});
        QCOMPARE(dialog->btn_existing->text(), QStringLiteral("Use existing video with a text option below"));
    }

    void caseButtonsEndTheDialogWithTheirCase_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("fileCase");
        QTest::newRow("original") << "Use original video" << int(ExistingMediaDlg::UseOriginal);
        QTest::newRow("existing") << "Use existing video" << int(ExistingMediaDlg::UseExisting);
        QTest::newRow("nothing") << "Do nothing (cancel)" << int(ExistingMediaDlg::DoNothing);
    }

    void caseButtonsEndTheDialogWithTheirCase()
    {
        QFETCH(QString, button);
        QFETCH(int, fileCase);
        ExistingMediaDlg dialog(*dict->manager, nullptr, TestRegistry::sandbox() + "/videos/a.mp4",
                                dict->inside("_signs/a_id1.mp4"), "sign", false);
        // None of these three buttons may emit the view signal.
        QSignalSpy view(&dialog, &ExistingMediaDlg::view_signs_for_file);
        DialogAnswerer::answerWith([button](QDialog &shown) {
            QTest::mouseClick(WidgetLookup::buttonWithText(shown, button), Qt::LeftButton);
        });
        // The result of exec is the case value, and file_case holds the same value.
        QCOMPARE(DialogAnswerer::run(dialog), fileCase);
        QCOMPARE(dialog.file_case, std::optional<int>(fileCase));
        QCOMPARE(view.count(), 0);
    }

    void viewSignsReportsTheExistingFile()
    {
        const QString existing = dict->inside("_signs/a_id1.mp4");
        ExistingMediaDlg dialog(*dict->manager, nullptr, TestRegistry::sandbox() + "/videos/a.mp4", existing, "sign",
                                false);
        QSignalSpy view(&dialog, &ExistingMediaDlg::view_signs_for_file);
        QPushButton *viewButton = nullptr;
        DialogAnswerer::answerWith([&viewButton](QDialog &shown) {
            viewButton = WidgetLookup::buttonWithText(shown, QStringLiteral("View signs that use this video"));
            QTest::mouseClick(viewButton, Qt::LeftButton);
        });
        // The view button ends the dialog with ViewSigns and emits the existing file's path once,
        // and the button is disabled afterwards.
        QCOMPARE(DialogAnswerer::run(dialog), int(ExistingMediaDlg::ViewSigns));
        QCOMPARE(view.count(), 1);
        QCOMPARE(view.first().first().toString(), existing);
        QVERIFY(!viewButton->isEnabled());
    }

    void closingWithoutAButtonLeavesNoCase()
    {
        ExistingMediaDlg dialog(*dict->manager, nullptr, TestRegistry::sandbox() + "/videos/a.mp4",
                                dict->inside("_signs/a_id1.mp4"), "sign", false);
        // Closing the window without a button rejects the dialog and leaves file_case empty.
        DialogAnswerer::answerWith([](QDialog &shown) { shown.close(); });
        QCOMPARE(DialogAnswerer::run(dialog), int(QDialog::Rejected));
        QVERIFY(!dialog.file_case);
    }

    void staysOnTop()
    {
        // The chosen path and the existing path are the same here; only the window flags are
        // checked.
        ExistingMediaDlg dialog(*dict->manager, nullptr, dict->inside("_signs/a_id1.mp4"),
                                dict->inside("_signs/a_id1.mp4"), "sign", false);
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    }

    void lookAtTheDialog()
    {
        auto dialog = dialogFor(TestRegistry::sandbox() + "/videos/hi.mp4", dict->inside("_sentences/hi_id31.mp4"),
                                "sent");
        const QString picture = TestRegistry::sandbox() + QStringLiteral("/existing_media.png");
        // Saves pictures of both dialog forms to the sandbox and prints their paths; only the
        // saving itself is asserted.
        QVERIFY(dialog->grab().save(picture));
        auto inside = dialogFor(dict->inside("_signs/a_id1.mp4"), dict->inside("_signs/a_id1.mp4"), "sign");
        const QString insidePicture = TestRegistry::sandbox() + QStringLiteral("/existing_media_inside.png");
        QVERIFY(inside->grab().save(insidePicture));
        qInfo("pictures: %s %s", qPrintable(picture), qPrintable(insidePicture));
    }
};

} // namespace

TALVO_APP_TEST(ExistingMediaDlgTest)

#include "tst_existing_media_dlg.moc"
