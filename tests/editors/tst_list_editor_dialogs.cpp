// The settings dialogs over a fixture dictionary and the real manager, each
// run through its real exec() and driven by clicks and typing: the view and
// editing states, titles and buttons, when OK or Save is enabled, the lock
// Edit takes and the refresh after another user's change, the time-out, and
// what each hands back.
#include "editors/dialects_widget.h"
#include "editors/edit_dialects_dlg.h"
#include "editors/edit_gram_cat_dlg.h"
#include "editors/edit_project_info_dlg.h"
#include "editors/edit_written_language_settings_dlg.h"
#include "editors/grammar_categories_widget.h"
#include "editors/written_languages_widget.h"
#include "editors_fixture.h"
#include "lock_fixtures.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>

using namespace EditorsFixture;

namespace {

// Returns the first push button with exactly this text that is shown inside the dialog, or null.
// Callers click the result without a check, so they rely on the button being shown in the dialog's
// current state.
QPushButton *button(QDialog &dialog, const QString &text)
{
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
        if (candidate->text() == text && candidate->isVisibleTo(&dialog))
            return candidate;
    }
    return nullptr;
}

// Collects the texts of the shown, labelled push buttons and sorts them, so a comparison does not
// depend on findChildren order or layout. The dialects dialog in view mode gives Cancel, Edit, Ok.
QStringList buttonTexts(QDialog &dialog)
{
    QStringList texts;
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
        if (candidate->isVisibleTo(&dialog) && !candidate->text().isEmpty())
            texts << candidate->text();
    }
    texts.sort();
    return texts;
}

// Replaces the line's content through key events rather than setText, so the widget sees the
// change as typing and reacts as it does to a user.
void typeText(QLineEdit *line, const QString &text)
{
    line->setFocus();
    line->selectAll();
    // Backspace removes the selected content; on an empty line it changes nothing.
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, text);
}

// The lock files the dialogs create in the dictionary folder. The list editors' Edit takes the
// full-project lock, as the tests below check, and the information dialog's Edit takes the project
// lock.
QString fullLock(Dictionary &dictionary) { return dictionary.folder.dir() + QStringLiteral("/full_project.lock"); }
QString projectLock(Dictionary &dictionary) { return dictionary.folder.dir() + QStringLiteral("/project.lock"); }

// Another user's change of the project file: `change` on its content and a
// newer time stamp.
void changeOnDisk(Dictionary &dictionary, const std::function<void(Json &)> &change)
{
    // Dereferences the read result directly, so the project file must exist and parse.
    Json project = *JsonStore::readFile(dictionary.folder.projectFile());
    change(project);
    // Set after `change`, so the project reads as newer on disk even when `change` leaves the
    // content alone. This is the "only a sign saved" case.
    project["timeStamp"] = "99999999";
    dictionary.folder.writeProject(project);
}

// Builds the Reload callback the dialogs call to refresh. It reloads the current project through
// the manager and, if a counter is given, increments it so a test can check how many reloads ran.
ListEditorDialog::Reload reloader(int *count = nullptr)
{
    return [count] {
        manager().reloadCurrentProject();
        if (count)
            ++*count;
    };
}

} // namespace

class ListEditorDialogsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // In unattended mode, DialogAnswerer runs the registered callbacks instead of leaving a dialog
    // waiting. The mode is switched off again in cleanupTestCase.
    void initTestCase() { DialogAnswerer::setUnattended(true); }
    void cleanupTestCase() { DialogAnswerer::setUnattended(false); }
    // Each test starts with no queued answers and no recorded questions. The stored focal-dialect
    // setting is also removed, so storedShowFocalDialect cannot carry over from an earlier test.
    void init()
    {
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
        getSettings()->remove(QStringLiteral("showFocalDialect"));
    }

    // ---- dialects ---------------------------------------------------------

    void dialectsViewModeStoresOnlyTheFocalSetting()
    {
        // The answer callback runs while the dialog's exec() is active, so values are collected
        // into locals and checked only after run returns.
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        EditDialectsDlg dialog(manager(), reloader(), nullptr, dictionary.project().dialects);
        QList<bool> shown;
        connect(&dialog, &EditDialectsDlg::showFocalDialect, this, [&shown](bool on) { shown << on; });
        QString title;
        QStringList buttons;
        QList<bool> okStates;
        DialogAnswerer::answerWith([&](QDialog &) {
            title = dialog.windowTitle();
            buttons = buttonTexts(dialog);
            // In view mode OK follows whether the focal setting differs from its start. Clicking
            // the toggle once enables it and a second click disables it again, giving false, true,
            // false.
            okStates << dialog.OKBtn->isEnabled();
            dialog.whatDialectsWidget->showFocalBtn->click();
            okStates << dialog.OKBtn->isEnabled();
            dialog.whatDialectsWidget->showFocalBtn->click();
            okStates << dialog.OKBtn->isEnabled();
            // A third click leaves the setting on, so OK is enabled when clicked and the stored
            // setting ends up true.
            dialog.whatDialectsWidget->showFocalBtn->click();
            dialog.OKBtn->click();
        });
        QCOMPARE(DialogAnswerer::run(dialog), int(QDialog::Accepted));
        QCOMPARE(title, QStringLiteral("Dialects"));
        QCOMPARE(buttons, (QStringList{"Cancel", "Edit", "Ok"}));
        QCOMPARE(okStates, (QList<bool>{false, true, false}));
        // The signal fires on every toggle with the new state, not only when the dialog is
        // accepted.
        QCOMPARE(shown, (QList<bool>{true, false, true}));
        QVERIFY(DialectsWidget::storedShowFocalDialect());
        // Accepting without pressing Edit never takes the full-project lock.
        QVERIFY(!dialog.acquired_full_project_lock);
        QVERIFY(!QFile::exists(fullLock(dictionary)));
    }

    void dialectsEditTakesTheFullLockAndHandsBackRows()
    {
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        EditDialectsDlg dialog(manager(), reloader(), nullptr, dictionary.project().dialects);
        QString title;
        bool locked = false;
        bool okBefore = true;
        DialogAnswerer::answerWith([&](QDialog &) {
            // The Edit click is handled synchronously, so the lock file already exists when
            // checked on the next lines.
            button(dialog, QStringLiteral("Edit"))->click();
            title = dialog.windowTitle();
            locked = QFile::exists(fullLock(dictionary));
            okBefore = dialog.OKBtn->isEnabled();
            // Removing an unused dialect asks no question. The change must enable OK, because the
            // following click is what makes run return Accepted.
            dialog.findChild<QPushButton *>(QStringLiteral("dialectRemove1"))->click(); // East, unused
            dialog.OKBtn->click();
        });
        QCOMPARE(DialogAnswerer::run(dialog), int(QDialog::Accepted));
        QCOMPARE(title, QStringLiteral("Edit Dialects"));
        QVERIFY(locked);
        QVERIFY(!okBefore);
        QVERIFY(dialog.acquired_full_project_lock);
        // Edit stays disabled once editing has begun, and the lock is still held after the dialog
        // is accepted.
        QVERIFY(!dialog.edit_btn->isEnabled());
        // Sorted by name: East, North, South.
        QCOMPARE(dialog.dialects(), (QVariantList{QVariantList{qint64(-3), "East", "E", false},
                                                  QVariantList{qint64(1), "North", "N", true},
                                                  QVariantList{qint64(2), "South", "S", false}}));
        // Accepting keeps the full lock; it is released only through the manager, which also
        // removes the lock file.
        manager().releaseFullProjectLock(&dialog);
        QVERIFY(!dialog.acquired_full_project_lock);
        QVERIFY(!QFile::exists(fullLock(dictionary)));
    }

    // A lock file on sign 2 owned by another user makes Edit refuse. The dialog stays in view
    // mode, with its title unchanged and Edit still enabled, and an explanatory message is shown.
    // The callback closes nothing, and the test expects Rejected.
    void editIsRefusedWhileAnotherUserEditsASign()
    {
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        dictionary.folder.writeFile(QStringLiteral("_signs/2.json.lock"), LockFixtures::foreignLock());
        EditGramCatDlg dialog(manager(), reloader(), nullptr, dictionary.project().grammar_categories);
        QString title;
        bool editEnabled = false;
        DialogAnswerer::answerWith([&](QDialog &) {
            button(dialog, QStringLiteral("Edit"))->click();
            title = dialog.windowTitle();
            editEnabled = dialog.edit_btn->isEnabled();
        });
        QCOMPARE(DialogAnswerer::run(dialog), int(QDialog::Rejected));
        QCOMPARE(title, QStringLiteral("Grammar Categories"));
        QVERIFY(editEnabled);
        QVERIFY(!dialog.acquired_full_project_lock);
        // Neither the full-project lock nor the project lock is left behind by the refused Edit.
        QVERIFY(!dialog.acquired_project_lock);
        QVERIFY(!QFile::exists(fullLock(dictionary)));
        QVERIFY(!QFile::exists(projectLock(dictionary)));
        QVERIFY(DialogAnswerer::askedTexts().join(' ').contains(QStringLiteral("Signs are being edited by another user.")));
    }

    void editAfterAnotherUsersListChangeRefreshes_data()
    {
        // The first row appends a fourth grammar category on disk. The second only raises the time
        // stamp, as a saved sign would.
        QTest::addColumn<bool>("listChanged");
        QTest::newRow("list changed") << true;
        QTest::newRow("only a sign saved") << false;
    }

    void editAfterAnotherUsersListChangeRefreshes()
    {
        QFETCH(bool, listChanged);
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        int reloads = 0;
        // Counts the reloads the dialog triggers through its Reload callback.
        EditGramCatDlg refreshing(manager(), reloader(&reloads), nullptr, dictionary.project().grammar_categories);
        // The project is changed before the dialog runs, so Edit meets a project that is newer on
        // disk than the loaded one.
        changeOnDisk(dictionary, [listChanged](Json &project) {
            if (listChanged)
                project["grammarCategories"].push_back(Json{{"id", 4}, {"name", "Adv"}});
        });
        int rows = 0;
        DialogAnswerer::answerWith([&](QDialog &) {
            button(refreshing, QStringLiteral("Edit"))->click();
            rows = refreshing.whatGramCatWidget->typeTable->rowCount();
        });
        DialogAnswerer::run(refreshing);
        // Both rows reload exactly once because the time stamp is newer. Only a changed list grows
        // the table from 3 to 4 rows and brings the "edited by another user" message.
        QCOMPARE(reloads, 1);
        QCOMPARE(rows, listChanged ? 4 : 3);
        const QString asked = DialogAnswerer::askedTexts().join(' ');
        QCOMPARE(asked.contains(QStringLiteral("Grammar categories have been edited by another user.")), listChanged);
        // Edit took the full lock, so it is released here to leave the folder unlocked for later
        // tests.
        manager().releaseFullProjectLock(&refreshing);
    }

    void timeOutReleasesTheLockAndRejects()
    {
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        EditDialectsDlg dialog(manager(), reloader(), nullptr, dictionary.project().dialects);
        DialogAnswerer::answerWith([&](QDialog &) {
            button(dialog, QStringLiteral("Edit"))->click();
            // While a dialog is editing, the manager records it as its edit widget. This is how a
            // time-out reaches the right dialog.
            QCOMPARE(manager().edit_widget.data(), &dialog);
            // Leaving edit with false, as a time-out does, must release the lock and make exec()
            // return Rejected.
            dialog.leaveEdit(false);
        });
        QCOMPARE(DialogAnswerer::run(dialog), int(QDialog::Rejected));
        QVERIFY(!dialog.acquired_full_project_lock);
        QVERIFY(!QFile::exists(fullLock(dictionary)));
        QVERIFY(!QFile::exists(projectLock(dictionary)));
    }

    // Removing a used dialect opens a delete question. The edit time-out then fires while that
    // question is still open.
    void aTimeOutWithADeleteQuestionOpenClosesBoth()
    {
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        EditDialectsDlg dialog(manager(), reloader(), nullptr, dictionary.project().dialects);
        bool questionShown = false;
        DialogAnswerer::answerWith([&](QDialog &) {
            button(dialog, QStringLiteral("Edit"))->click();
            // Registered only after Edit, so this callback answers the next dialog opened, which
            // is the delete question.
            DialogAnswerer::answerWith([&](QDialog &) {
                questionShown = true;
                DialogAnswerer::answer(QStringLiteral("reject")); // do not go on editing
                manager().onEditTimeout();
            });
            // Both the question and the dialog must close. The lock must be released and the
            // manager's edit widget cleared.
            dialog.findChild<QPushButton *>(QStringLiteral("dialectRemove3"))->click(); // South, used: asks
        });
        QCOMPARE(DialogAnswerer::run(dialog), int(QDialog::Rejected));
        QVERIFY(questionShown);
        QVERIFY(!dialog.acquired_full_project_lock);
        QVERIFY(!QFile::exists(fullLock(dictionary)));
        QVERIFY(!QFile::exists(projectLock(dictionary)));
        QVERIFY(!manager().edit_widget);
    }

    // Closing the project while a dialog is editing must reject the dialog and release its full
    // lock.
    void aDialogWhoseDictionaryClosesRejects()
    {
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        EditGramCatDlg dialog(manager(), reloader(), nullptr, dictionary.project().grammar_categories);
        DialogAnswerer::answerWith([&](QDialog &) {
            button(dialog, QStringLiteral("Edit"))->click();
            manager().closeProject();
        });
        QCOMPARE(DialogAnswerer::run(dialog), int(QDialog::Rejected));
        QVERIFY(!dialog.acquired_full_project_lock);
        QVERIFY(!QFile::exists(fullLock(dictionary)));
    }

    // ---- grammar categories ------------------------------------------------------

    void gramCatsOkFollowsTheGridWhileEditingOnly()
    {
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        EditGramCatDlg dialog(manager(), reloader(), nullptr, dictionary.project().grammar_categories);
        QList<bool> okStates;
        DialogAnswerer::answerWith([&](QDialog &) {
            // OK is disabled in view mode and stays disabled right after Edit. It becomes enabled
            // only once the grid differs from the loaded categories.
            QPushButton *ok = dialog.btnBox->button(QDialogButtonBox::Ok);
            okStates << ok->isEnabled();
            button(dialog, QStringLiteral("Edit"))->click();
            okStates << ok->isEnabled();
            QTableWidget *table = dialog.whatGramCatWidget->typeTable;
            // Changing the item text emits the table's item change just as typing into the cell
            // would.
            table->findItems(QStringLiteral("Verb"), Qt::MatchExactly).first()->setText(QStringLiteral("Action"));
            okStates << ok->isEnabled();
            ok->click();
        });
        QCOMPARE(DialogAnswerer::run(dialog), int(QDialog::Accepted));
        QCOMPARE(okStates, (QList<bool>{false, false, true}));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Grammar Categories"));
        // The returned list keeps the category's id 2 with its new name.
        QVERIFY(dialog.gram_cats().contains(QVariant(QVariantList{qint64(2), "Action"})));
        manager().releaseFullProjectLock(&dialog);
    }

    // ---- written languages -----------------------------------------------------------

    void languagesUserAndDictionarySettings()
    {
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        EditWrittenLanguageSettingsDlg dialog(manager(), reloader(), nullptr, manager().getProjectLangIds(), false);
        bool editAtFirst = true;
        bool editAfterChoice = false;
        bool okAfterFont = false;
        bool locked = false;
        QString title;
        bool editLooksDisabled = false;
        DialogAnswerer::answerWith([&](QDialog &) {
            // Edit starts disabled until a scope radio button is chosen.
            editAtFirst = dialog.edit_btn->isEnabled();
            // Drawn as any disabled button beside it: not a button that looks
            // clickable and does nothing.
            QPushButton disabled(dialog.edit_btn->text(), dialog.edit_btn->parentWidget());
            disabled.setAutoDefault(false);
            disabled.setEnabled(false);
            disabled.resize(dialog.edit_btn->size());
            editLooksDisabled = dialog.edit_btn->grab().toImage() == disabled.grab().toImage();
            // Choosing the dictionary scope enables Edit. Edit then takes the full lock and
            // switches the title.
            dialog.dictionary_radio_btn->click();
            editAfterChoice = dialog.edit_btn->isEnabled();
            dialog.edit_btn->click();
            locked = dialog.acquired_full_project_lock;
            title = dialog.windowTitle();
            // Switching back to the user scope and toggling the keyboard switch is enough to
            // enable OK.
            dialog.user_radio_btn->click();
            dialog.whatLanguagesWidget->keyboardSwitchBox->click();
            okAfterFont = dialog.OKBtn->isEnabled();
            dialog.CancelBtn->click();
        });
        QCOMPARE(DialogAnswerer::run(dialog), int(QDialog::Rejected));
        QVERIFY(!editAtFirst);
        QVERIFY(editLooksDisabled);
        QVERIFY(editAfterChoice);
        QVERIFY(locked);
        QCOMPARE(title, QStringLiteral("Edit Written Language Settings"));
        QVERIFY(okAfterFont);
        QVERIFY(dialog.user_radio_btn->isChecked());
        // Cancelling keeps the user scope selected and leaves the order unsaved to the file.
        QVERIFY(!dialog.save_order_to_file);
        manager().releaseFullProjectLock(&dialog);
    }

    // ---- dictionary information ---------------------------------------------------

    void informationSaveNeedsAChangeAndATitleAndSignLanguage_data()
    {
        // Each row types `text` into the line edit named `field` and expects Save to end up in the
        // state `save`.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("save");
        QTest::newRow("new title") << "change_name_edit" << "Other" << true;
        // Typing back the current title leaves nothing changed, so Save stays off. The same holds
        // for a blank title or a blank sign language name.
        QTest::newRow("title typed back") << "change_name_edit" << "editors" << false;
        QTest::newRow("blank title") << "change_name_edit" << "   " << false;
        QTest::newRow("blank sign language") << "change_lang_edit" << " " << false;
        QTest::newRow("new version") << "change_version_edit" << "2.0" << true;
        QTest::newRow("new creator") << "change_creator_edit" << "Ann" << true;
    }

    void informationSaveNeedsAChangeAndATitleAndSignLanguage()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, save);
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        EditProjectInfoDlg dialog(manager(), reloader(), nullptr);
        bool saveAtEdit = true;
        bool locked = false;
        DialogAnswerer::answerWith([&](QDialog &) {
            dialog.edit_btn->click();
            // Both the lock file on disk and the dialog's flag must show the project lock.
            locked = QFile::exists(projectLock(dictionary)) && dialog.acquired_project_lock;
            saveAtEdit = dialog.save_btn->isEnabled();
            typeText(dialog.findChild<QLineEdit *>(field), text);
        });
        QCOMPARE(DialogAnswerer::run(dialog), int(QDialog::Rejected));
        QVERIFY(locked);
        // Save starts disabled right after Edit, before anything is typed.
        QVERIFY(!saveAtEdit);
        QCOMPARE(dialog.save_btn->isEnabled(), save);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Dictionary Information"));
        // Leaving edit releases the project lock and deletes its file.
        dialog.leaveEdit(false);
        QVERIFY(!dialog.acquired_project_lock);
        QVERIFY(!QFile::exists(projectLock(dictionary)));
    }

    void informationRendersEscapedHeaderAndDescription()
    {
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        // Saved through the manager before the dialog is built, so the dialog reads these values.
        manager().saveProjectName(QStringLiteral("A <b>bold</b> & title"));
        manager().saveAuthorsMessage(QStringLiteral("<i>One</i>\n\nTwo"));
        EditProjectInfoDlg dialog(manager(), reloader(), nullptr);
        QString header;
        bool previewShown = false;
        bool previewButton = false;
        QString html;
        DialogAnswerer::answerWith([&](QDialog &) {
            header = dialog.header->text();
            previewShown = dialog.html_preview_edit->isVisible();
            html = dialog.html_preview_edit->toHtml();
            dialog.edit_btn->click();
            dialog.source_edit->setPlainText(QStringLiteral("a < b"));
            previewButton = dialog.preview_edit_btn->isEnabled();
        });
        DialogAnswerer::run(dialog);
        // Markup in the title is shown escaped as text in the header.
        QVERIFY(header.contains(QStringLiteral("A &lt;b&gt;bold&lt;/b&gt; &amp; title")));
        QVERIFY(header.contains(QStringLiteral("Dictionary description:")));
        QVERIFY(previewShown);
        // The description itself is rendered as HTML in the preview, so its italic tag shows as
        // italic.
        QVERIFY(html.contains(QStringLiteral("<span style=\" font-style:italic;\">One</span>")));
        // After editing the source, the preview button is disabled while Save is enabled.
        QVERIFY(!previewButton);
        QVERIFY(dialog.save_btn->isEnabled());
        dialog.leaveEdit(false);
    }

    void informationOfAReadOnlyDictionaryOffersOnlyClose()
    {
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        // Read-only is set on the loaded project before the dialog is built, which reduces the
        // buttons to Close.
        dictionary.project().writePermission = false;
        EditProjectInfoDlg dialog(manager(), reloader(), nullptr);
        QStringList buttons;
        QString permission;
        DialogAnswerer::answerWith([&](QDialog &) {
            buttons = buttonTexts(dialog);
            permission = dialog.findChild<QLabel *>(QStringLiteral("permission_lbl"))->text();
        });
        DialogAnswerer::run(dialog);
        QCOMPARE(buttons, QStringList{"Close"});
        QVERIFY(permission.contains(QStringLiteral("Read-only")));
    }
};

TALVO_APP_TEST(ListEditorDialogsTest)
#include "tst_list_editor_dialogs.moc"
