// The dictionary settings commands of the tools menu, on a dictionary opened
// by the window and the real manager, every dialog run through its real
// exec() and driven by clicks: after each accepted edit the project file and
// the sign files hold exactly the change, and no lock stays.
#include "editors/dialects_widget.h"
#include "editors/edit_dialects_dlg.h"
#include "editors/edit_gram_cat_dlg.h"
#include "editors/edit_project_info_dlg.h"
#include "editors/edit_written_language_settings_dlg.h"
#include "editors/grammar_categories_widget.h"
#include "editors/written_languages_widget.h"
#include "model/project.h"
#include "signpage/info_page.h"
#include "signpage/my_multiline_edit.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>

using namespace WindowFixture;

namespace {

// Languages 1 English and 2 Deutsch; dialects 1 North (focal) and 2 South;
// categories 1 Noun and 2 Verb. Sign 1 (South, Verb) has texts in both
// languages, signs 2 and 3 (North, no category) English glosses only.
void addLists(Dictionary &dictionary)
{
    Json project = DictionaryFolder::projectObject(QStringLiteral("Demo"));
    // Three signs are counted, matching the three sign files the fixture snapshots.
    project["signCount"] = 3;
    project["writtenLanguages"] = Json::array({Json{{"langId", 1}, {"langName", "English"}, {"order", 1}},
                                               Json{{"langId", 2}, {"langName", "Deutsch"}, {"order", 2}}});
    project["dialects"] = Json::array({Json{{"id", 1}, {"name", "North"}, {"abbr", "N"}, {"focal", true}},
                                       Json{{"id", 2}, {"name", "South"}, {"abbr", "S"}, {"focal", false}}});
    project["grammarCategories"] = Json::array({Json{{"id", 1}, {"name", "Noun"}}, Json{{"id", 2}, {"name", "Verb"}}});
    dictionary.folder.writeProject(project);
    Json sign = DictionaryFolder::signObject(1, 101, QStringLiteral("apple"));
    // Sign 1's sense is moved to South (id 2), so deleting South must rewrite it to the focal
    // North (id 1).
    sign["senses"][0]["dialectIds"] = Json::array({2});
    // Verb (id 2) is the category that the category test deletes, so this reference must end up
    // null.
    sign["senses"][0]["grammarCategoryId"] = 2;
    // A German gloss is added beside the English one, so deleting language 2 must remove just this
    // entry.
    sign["senses"][0]["glossTexts"].push_back(Json{{"langId", 2}, {"text", "Apfel"}});
    // The only extra text is German, so deleting language 2 leaves an empty array.
    sign["extraTexts"] = Json::array({Json{{"langId", 2}, {"text", "Obst"}}});
    dictionary.folder.writeSign(1, sign);
}

// Returns the first push button whose text matches exactly and that is visible within the dialog,
// or nullptr when none does. isVisibleTo asks about visibility relative to the dialog, so the
// match also works offscreen and skips buttons hidden inside it.
QPushButton *button(QDialog &dialog, const QString &text)
{
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
        if (candidate->text() == text && candidate->isVisibleTo(&dialog))
            return candidate;
    }
    return nullptr;
}

// Replaces the text by simulated keys rather than setText, so the edit reacts as it would to a
// user. The field takes focus first, then Backspace on the full selection empties it before the
// new text is typed.
void type(QLineEdit *line, const QString &text)
{
    line->setFocus();
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, text);
}

// Opens the prepared dictionary in a real window and snapshots the raw bytes of sign files 1 to 3
// and of the project file. Later checks compare against these bytes, so "unchanged" means byte for
// byte, not merely equal JSON.
class SettingsFixture
{
public:
    SettingsFixture()
    {
        // The lists must be on disk before open so that the window loads them.
        addLists(dictionary);
        window.open(dictionary.projectFile());
        // The snapshots are taken after open, so anything the open itself writes counts as the
        // baseline, not as a change made by a dialog.
        for (int id = 1; id <= 3; ++id)
            signFiles << dictionary.folder.read(QStringLiteral("_signs/%1.json").arg(id));
        projectBytes = dictionary.folder.read(QFileInfo(dictionary.projectFile()).fileName());
    }

    // Parses the project file from disk rather than the manager's memory, so a check sees only
    // what was actually written.
    Json projectFile() const { return *JsonStore::readFile(dictionary.projectFile()); }
    Json signFile(int id) const { return dictionary.folder.readJson(QStringLiteral("_signs/%1.json").arg(id)); }
    bool signFileUnchanged(int id) const
    {
        // Ids are 1-based and index signFiles at id - 1, so only ids 1 to 3 are valid here.
        return dictionary.folder.read(QStringLiteral("_signs/%1.json").arg(id)) == signFiles.at(id - 1);
    }
    bool projectFileUnchanged() const
    {
        return dictionary.folder.read(QFileInfo(dictionary.projectFile()).fileName()) == projectBytes;
    }
    bool noLocks() const
    {
        // Both lock files must be gone once the dialog has closed; a lock that was taken and not
        // handed back would leave one of them behind.
        return !dictionary.folder.exists(QStringLiteral("project.lock"))
            && !dictionary.folder.exists(QStringLiteral("full_project.lock"));
    }
    // The manager's changes file must not exist after the command has finished.
    bool noJournal() const { return !QFile::exists(manager().getChangesFilePath()); }

    Dictionary dictionary;
    Window window;
    QList<QByteArray> signFiles;
    QByteArray projectBytes;
};

} // namespace

class MainWindowSettingsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // All dialogs are answered by DialogAnswerer instead of waiting for a user. The flag is reset
    // after the last test.
    void initTestCase() { DialogAnswerer::setUnattended(true); }
    void cleanupTestCase() { DialogAnswerer::setUnattended(false); }
    void init()
    {
        // Queued answers, the record of asked messages and the stored display settings are
        // cleared, so nothing from one test leaks into the next.
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
        clearWindowSettings();
        getSettings()->remove(QStringLiteral("showFocalDialect"));
        getSettings()->remove(QStringLiteral("ProjectSettings"));
    }

    void deletingADialectGivesItsSensesTheFocalOne()
    {
        SettingsFixture fixture;
        // The callback runs inside the dialog's exec(). "Yes" is queued before the remove click,
        // because the confirmation is asked during that click.
        DialogAnswerer::answerWith([](QDialog &dialog) {
            button(dialog, QStringLiteral("Edit"))->click();
            DialogAnswerer::answer(QStringLiteral("Yes"));
            // Row buttons are found by object names that carry the dialect id.
            dialog.findChild<QPushButton *>(QStringLiteral("dialectRemove2"))->click(); // South
            button(dialog, QStringLiteral("Ok"))->click();
        });
        // The call returns after the dialog has closed, so the files can be checked straight away.
        fixture.window.window->onEditProjectDialects();
        QVERIFY(fixture.projectFile()["dialects"]
                == Json::array({Json{{"id", 1}, {"name", "North"}, {"abbr", "N"}, {"focal", true}}}));
        QVERIFY(fixture.signFile(1)["senses"][0]["dialectIds"] == Json::array({1}));
        // Signs 2 and 3 never used South, so they must stay byte-identical.
        QVERIFY(fixture.signFileUnchanged(2));
        QVERIFY(fixture.signFileUnchanged(3));
        QVERIFY(fixture.noLocks());
        QVERIFY(fixture.noJournal());
    }

    // The dialog of a sign's editor: the editor keeps its unsaved gloss
    // through the reload, and its sense follows the deletion.
    void aDialectDeletedWhileASignIsEditedReachesItsSave()
    {
        SettingsFixture fixture;
        MainWindow &window = *fixture.window.window;
        // Sign 1 is selected and events are processed, so the sign page is filled before Edit is
        // triggered.
        manager().findSignById(1);
        QApplication::processEvents();
        window.editSignAction->trigger();
        QVERIFY(window.editing);
        MyMultilineEdit *gloss = nullptr;
        // The gloss field is found by its current text; if several fields match, the last one is
        // kept.
        for (MyMultilineEdit *field : window.infoPage->findChildren<MyMultilineEdit *>()) {
            if (field->toPlainText() == QLatin1String("apple"))
                gloss = field;
        }
        QVERIFY(gloss);
        gloss->selectAll();
        gloss->insertPlainText(QStringLiteral("red apple"));
        // QTRY_VERIFY spins the event loop until the window notices the unsaved edit.
        QTRY_VERIFY(window.dirty());
        DialogAnswerer::answerWith([](QDialog &dialog) {
            // While the dialog is open, the manager's edit widget is the dialog itself; afterwards
            // it must return to the window.
            QCOMPARE(manager().edit_widget.data(), &dialog);
            button(dialog, QStringLiteral("Edit"))->click();
            DialogAnswerer::answer(QStringLiteral("Yes"));
            dialog.findChild<QPushButton *>(QStringLiteral("dialectRemove2"))->click(); // South
            button(dialog, QStringLiteral("Ok"))->click();
        });
        window.onEditProjectDialects();
        QVERIFY(window.editing);
        QCOMPARE(manager().edit_widget.data(), &window);
        // The dialect rewrite reaches the sign file while the sign is still being edited, before
        // any save.
        QVERIFY(fixture.signFile(1)["senses"][0]["dialectIds"] == Json::array({1}));
        QTRY_VERIFY(window.saveSignAction->isEnabled());
        window.saveSignAction->trigger();
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Sign saved"));
        const Json sense = fixture.signFile(1)["senses"][0];
        // The saved sense carries both the user's unsaved gloss and the dialog's new dialect id.
        QCOMPARE(JsonStore::toQString(sense["glossTexts"][0]["text"]), QStringLiteral("red apple"));
        QVERIFY(sense["dialectIds"] == Json::array({1}));
        QVERIFY(fixture.noLocks());
    }

    void theFocalSettingFromViewModeWritesNoFile()
    {
        SettingsFixture fixture;
        DialogAnswerer::answerWith([](QDialog &dialog) {
            // A cast to a reference throws std::bad_cast if any other dialog comes up.
            auto &dialects = dynamic_cast<EditDialectsDlg &>(dialog);
            // Only the show-focal button is clicked, without Edit, so no lock or list edit is
            // involved.
            dialects.whatDialectsWidget->showFocalBtn->click();
            dialects.OKBtn->click();
        });
        fixture.window.window->onEditProjectDialects();
        // init removed the stored key, so the stored value comes from this click.
        QVERIFY(DialectsWidget::storedShowFocalDialect());
        QVERIFY(fixture.projectFileUnchanged());
        QVERIFY(fixture.signFileUnchanged(1));
        QVERIFY(fixture.noLocks());
    }

    void deletingACategoryLeavesItsSensesWithout()
    {
        SettingsFixture fixture;
        DialogAnswerer::answerWith([](QDialog &dialog) {
            auto &categories = dynamic_cast<EditGramCatDlg &>(dialog);
            button(dialog, QStringLiteral("Edit"))->click();
            DialogAnswerer::answer(QStringLiteral("Yes"));
            QTableWidget *table = categories.whatGramCatWidget->typeTable;
            // Sorted by name: Noun, Verb; a click on Verb's delete cell.
            const QRect cell = table->visualItemRect(table->item(1, editors::REMOVE_COL));
            // The delete cell is a table item, not a button, so the click goes to the viewport at
            // the cell's centre. visualItemRect already gives viewport coordinates.
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
            categories.btnBox->button(QDialogButtonBox::Ok)->click();
        });
        fixture.window.window->onEditGramCats();
        QVERIFY(fixture.projectFile()["grammarCategories"] == Json::array({Json{{"id", 1}, {"name", "Noun"}}}));
        // The deleted category leaves the sense with no category at all; it is not reassigned to
        // the remaining Noun.
        QVERIFY(fixture.signFile(1)["senses"][0]["grammarCategoryId"].is_null());
        QVERIFY(fixture.signFileUnchanged(2));
        QVERIFY(fixture.noLocks());
        QVERIFY(fixture.noJournal());
    }

    void languageEdits_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("delete Deutsch") << "delete";
        QTest::newRow("rename Deutsch") << "rename";
    }

    void languageEdits()
    {
        QFETCH(QString, edit);
        SettingsFixture fixture;
        DialogAnswerer::answerWith([edit](QDialog &dialog) {
            auto &languages = dynamic_cast<EditWrittenLanguageSettingsDlg &>(dialog);
            languages.dictionary_radio_btn->click();
            languages.edit_btn->click();
            if (edit == QLatin1String("delete")) {
                // The removal asks for confirmation, so "Yes" is queued before the click.
                DialogAnswerer::answer(QStringLiteral("Yes"));
                dialog.findChild<QPushButton *>(QStringLiteral("languageRemove2"))->click();
            } else {
                type(dialog.findChild<QLineEdit *>(QStringLiteral("languageName2")), QStringLiteral("German"));
            }
            languages.OKBtn->click();
        });
        fixture.window.window->onEditTextSettings();
        const Json languages = fixture.projectFile()["writtenLanguages"];
        if (edit == QLatin1String("delete")) {
            QCOMPARE(languages.size(), size_t(1));
            const Json sign = fixture.signFile(1);
            // The English gloss from signObject survives; only the langId 2 entry is removed.
            QVERIFY(sign["senses"][0]["glossTexts"] == Json::array({Json{{"langId", 1}, {"text", "apple"}}}));
            QVERIFY(sign["extraTexts"] == Json::array());
        } else {
            QCOMPARE(JsonStore::toQString(languages[1]["langName"]), QStringLiteral("German"));
            // Sign texts refer to languages by langId, not by name, so a rename leaves the sign
            // file untouched.
            QVERIFY(fixture.signFileUnchanged(1));
        }
        QVERIFY(fixture.signFileUnchanged(2));
        QVERIFY(fixture.noLocks());
        QVERIFY(fixture.noJournal());
    }

    void displaySettingsAloneWriteNothingAndCancelPutsThemBack()
    {
        SettingsFixture fixture;
        // Builds a dialog callback that clicks the second show box, Deutsch's, then presses OK
        // when ok is true and Cancel otherwise.
        auto hideDeutsch = [](bool ok) {
            return [ok](QDialog &dialog) {
                auto &languages = dynamic_cast<EditWrittenLanguageSettingsDlg &>(dialog);
                QList<QCheckBox *> shows;
                for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
                    if (box->toolTip() == QLatin1String("Show or hide language"))
                        shows << box;
                }
                shows.at(1)->click();
                (ok ? languages.OKBtn : languages.CancelBtn)->click();
            };
        };
        DialogAnswerer::answerWith(hideDeutsch(false));
        fixture.window.window->onEditTextSettings();
        // Cancel undoes the hidden box: both languages stay selected.
        QCOMPARE(manager().selected_lang_ids(), (QList<int>{1, 2}));
        DialogAnswerer::answerWith(hideDeutsch(true));
        fixture.window.window->onEditTextSettings();
        QCOMPARE(manager().selected_lang_ids(), QList<int>{1});
        // Showing and hiding languages only changes the manager's selection and writes no
        // dictionary file.
        QVERIFY(fixture.projectFileUnchanged());
        QVERIFY(fixture.signFileUnchanged(1));
        QVERIFY(fixture.noJournal());
        QVERIFY(fixture.noLocks());
    }

    void anOrderOnlyOkStoresTheUsersOrderAndWritesNoFile()
    {
        SettingsFixture fixture;
        DialogAnswerer::answerWith([](QDialog &dialog) {
            auto &languages = dynamic_cast<EditWrittenLanguageSettingsDlg &>(dialog);
            // The loop stops after the first click; a second Move down on the other row would swap
            // the two back.
            for (QPushButton *move : dialog.findChildren<QPushButton *>()) {
                if (move->toolTip() == QLatin1String("Move down") && move->isEnabled()) {
                    move->click(); // English below Deutsch
                    break;
                }
            }
            languages.OKBtn->click();
        });
        fixture.window.window->onEditTextSettings();
        QCOMPARE(manager().getProjectLangIds(), (QList<int>{2, 1}));
        // The order is kept in the user's settings under ProjectSettings/<project file
        // path>/<language name>/order; Deutsch moving to the top gives order 1.
        const QString prefix = QStringLiteral("ProjectSettings/") + fixture.dictionary.projectFile();
        QCOMPARE(getSettings()->value(prefix + QStringLiteral("/Deutsch/order")).toInt(), 1);
        // The new order lives only in settings, so the project file keeps its bytes.
        QVERIFY(fixture.projectFileUnchanged());
        QVERIFY(fixture.signFileUnchanged(1));
        QVERIFY(fixture.noJournal());
        QVERIFY(fixture.noLocks());
    }

    void aNewTitleIsStoredAndRenamesTheWindow()
    {
        SettingsFixture fixture;
        DialogAnswerer::answerWith([](QDialog &dialog) {
            auto &information = dynamic_cast<EditProjectInfoDlg &>(dialog);
            // The name field is typed only after Edit is clicked, and save_btn both stores the
            // name and closes the dialog.
            information.edit_btn->click();
            type(information.change_name_edit, QStringLiteral("Fruit signs"));
            information.save_btn->click();
        });
        fixture.window.window->onEditProjectInfo();
        QCOMPARE(JsonStore::toQString(fixture.projectFile()["projectName"]), QStringLiteral("Fruit signs"));
        // The window title now begins with the new name followed by " - ".
        QVERIFY(fixture.window.window->windowTitle().startsWith(QStringLiteral("Fruit signs - ")));
        QVERIFY(fixture.signFileUnchanged(1));
        QVERIFY(fixture.noLocks());
        QVERIFY(fixture.noJournal());
    }
};

TALVO_APP_TEST(MainWindowSettingsTest)
#include "tst_main_window_settings.moc"
