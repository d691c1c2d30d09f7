// The window's commands on whole dictionaries: deleting behind the deletion
// password, refusing to delete a dictionary another session has open, and
// making a new dictionary through the wizard.
#include "core/json_store.h"
#include "core/settings_store.h"
#include "driver_process.h"
#include "exchange/archive_support.h"
#include "exchange/import_project_dlg.h"
#include "exchange/talvo_file_dialog.h"
#include "manager/dictionary_archives.h"
#include "manager/my_path_watcher.h"
#include "model/project.h"
#include "shell/dialog_answerer.h"
#include "test_files.h"
#include "window/new_dictionary_wizard.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <functional>
#include <memory>
#include <vector>

using namespace WindowFixture;

namespace {

// Sends "status" to the other process and parses its reply from the fourth character on as JSON.
// It returns the "session" string, which is empty when the reply does not parse or lacks that key.
QString sessionOf(DriverProcess &driver)
{
    const QString status = driver.send(QStringLiteral("status"));
    return QJsonDocument::fromJson(status.mid(3).toUtf8()).object().value(QStringLiteral("session")).toString();
}

// The wizard as the user fills it in: the entries given, OK or Cancel.
class StandInWizard : public NewDictionaryWizard
{
public:
    // The wizard shows nothing. run() returns the preset OK or Cancel, and setupData() returns the
    // given entries. It also supplies one keyboard layout, which newDictionaryReplacesTheOpenOne
    // checks reaches the host.
    StandInWizard(NewProjectData entries, bool ok) : entries(std::move(entries)), ok(ok) {}

    bool run() override { return ok; }
    NewProjectData setupData() const override { return entries; }
    QVariant getSearchLangId() const override { return 1; }
    KeyboardLayouts getKeyboardLayouts() const override { return {{QVariant(1), QStringLiteral("us")}}; }
    QList<QPair<QVariant, QString>> getFontFamilies() const override { return {}; }
    QString projectLogo() const override { return QString(); }

    NewProjectData entries;
    bool ok;
};

// Minimal entries for a new dictionary: one written language and one focal dialect, North, at the
// given location.
NewProjectData entriesOf(const QString &name, const QString &location)
{
    NewProjectData data;
    data.name = name;
    data.location = location;
    data.writtenLanguages = {{1, QStringLiteral("English"), 1}};
    data.dialects = {{1, QStringLiteral("North"), QStringLiteral("N"), true}};
    data.creator = QStringLiteral("Tester");
    data.signLanguage = QStringLiteral("Test Sign Language");
    data.version = QStringLiteral("1");
    return data;
}

// A factory whose first wizard is filled in with `first` and OK; every later
// one starts from the previous entries (noted) and is cancelled.
struct WizardScript
{
    // The factory lambda captures this, so the script must outlive every createProject that uses
    // it.
    explicit WizardScript(NewProjectData entries) : first(std::move(entries)) {}

    NewProjectData first;
    QList<QString> previousNames;
    // made counts every wizard produced. It is 1 when creation succeeds and 2 when a failure makes
    // the window ask again.
    int made = 0;

    NewDictionaryWizardFactory factory()
    {
        // The window passes the previous wizard when it asks again. This factory then copies that
        // wizard's entries into a cancelled wizard and records their name, so a second attempt
        // always ends the command.
        return [this](QWidget *, const NewDictionaryWizard *previous) -> std::unique_ptr<NewDictionaryWizard> {
            ++made;
            if (!previous)
                return std::make_unique<StandInWizard>(first, true);
            previousNames << previous->setupData().name;
            return std::make_unique<StandInWizard>(previous->setupData(), false);
        };
    }
};

// The archives as the window's commands reach them: notes each call and,
// for an export, whether another user's change was still unread then.
class StandInArchives : public DictionaryArchives
{
public:
    // Records the path it was given. From the window's import action no path is passed, so the
    // record is "import " with nothing after it.
    void importArchive(const QString &archivePath) override { calls << QStringLiteral("import ") + archivePath; }
    void exportArchive() override
    {
        // projectChanged() is read at the moment of export. A record of plain "export" after
        // another user's change shows the window reloaded first.
        calls << (manager().projectChanged() ? QStringLiteral("export unread change") : QStringLiteral("export"));
    }

    QStringList calls;
};

// The export chooser's answer: the folder of `archive` listed, its name
// typed, OK clicked.
std::function<void(QDialog &)> exportTo(const QString &archive)
{
    // Answers the export chooser: lists the archive's folder, replaces the name field's text with
    // the archive's file name, and clicks OK. The object names must match the dialog's children,
    // or findChild returns null.
    return [archive](QDialog &dialog) {
        dynamic_cast<TalvoFileDialog &>(dialog).setupProjectTable(QFileInfo(archive).absolutePath());
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("dict_line_edit"));
        name->clear();
        name->insert(QFileInfo(archive).fileName());
        dialog.findChild<QPushButton *>(QStringLiteral("ok_btn"))->click();
    };
}

// Clicks the Cancel button of the progress shown while its label says
// `step`, once, as a user would.
class CancelClicker : public QObject
{
public:
    // A 1 ms timer polls the top-level widgets whenever the event loop runs, including while a
    // progress dialog processes events during a long export or import.
    explicit CancelClicker(const QString &step)
        : step(step)
    {
        startTimer(1);
    }

    bool clicked = false;

protected:
    void timerEvent(QTimerEvent *) override
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(top);
            // Skips everything once it has clicked, and any window that is not a visible progress
            // dialog whose label contains `step`. So at most one Cancel is ever clicked.
            if (clicked || !progress || !progress->isVisible() || !progress->labelText().contains(step))
                continue;
            for (QPushButton *button : progress->findChildren<QPushButton *>()) {
                if (button->isVisible() && button->text() == QLatin1String("Cancel")) {
                    clicked = true;
                    // A mouse click on the visible Cancel button goes through the same path a
                    // user's click would.
                    QTest::mouseClick(button, Qt::LeftButton);
                    return;
                }
            }
        }
    }

private:
    QString step;
};

} // namespace

// Each test builds its own dictionary and window. init and cleanup reset the shared settings,
// answers, archives and watcher between tests.
class MainWindowDictionariesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A box no answer was queued for takes its default instead of waiting.
    void initTestCase() { DialogAnswerer::setUnattended(true); }
    void cleanupTestCase() { DialogAnswerer::setUnattended(false); }

    void init()
    {
        clearWindowSettings();
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
        // A known deletion password, so tests that type "70968" pass the prompt.
        getSettings()->setValue(QStringLiteral("deletionPassword"), QStringLiteral("70968"));
    }

    void cleanup()
    {
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
        // Drops any archives a test installed, and restores the default poll interval that
        // onlyAnotherUsersSaveAsksForAReload shortens.
        manager().setDictionaryArchives(nullptr);
        manager().fileSystemWatcher.setInterval(MyPathWatcher::kPollMs);
    }

    void importGoesToTheArchives()
    {
        Dictionary dictionary(QStringLiteral("Importing"));
        Window fixture;
        fixture.open(dictionary.projectFile());
        const auto archives = std::make_shared<StandInArchives>();
        manager().setDictionaryArchives(archives);
        fixture.window->importProjectAction->trigger();
        QCOMPARE(archives->calls, QStringList{QStringLiteral("import ")});
    }

    // Another user's change is read before the export; without one the
    // dictionary is not reloaded.
    void exportReloadsAChangedDictionaryFirst_data()
    {
        QTest::addColumn<bool>("otherUser");
        QTest::newRow("another user deleted a sign") << true;
        QTest::newRow("no change") << false;
    }

    // In the otherUser row a second process opens the dictionary and deletes sign 3, allowing up
    // to 60 s. The window then sees projectChanged(). The export must reload first: the archives
    // record plain "export", the status bar says "Dictionary reloaded", and the sign count falls
    // from 3 to 2.
    void exportReloadsAChangedDictionaryFirst()
    {
        QFETCH(bool, otherUser);
        Dictionary dictionary(QStringLiteral("Exporting"));
        Window fixture;
        fixture.open(dictionary.projectFile());
        QVERIFY(manager().currentProject());
        const auto archives = std::make_shared<StandInArchives>();
        manager().setDictionaryArchives(archives);
        // Constructed in both rows but started only when another user is wanted.
        DriverProcess other(TestRegistry::sandbox() + QStringLiteral("/other"));
        if (otherUser) {
            QVERIFY(other.start());
            QVERIFY(other.send(QStringLiteral("open ") + dictionary.projectFile()).startsWith(QStringLiteral("ok")));
            QCOMPARE(other.send(QStringLiteral("delete-sign 3"), 60000), QStringLiteral("ok 3"));
            QVERIFY(manager().projectChanged());
        }
        // Cleared so any status message seen afterwards comes from the export itself.
        fixture.window->statusBar()->clearMessage();

        fixture.window->exportProjectAction->trigger();

        QCOMPARE(archives->calls, QStringList{QStringLiteral("export")});
        QCOMPARE(fixture.window->statusBar()->currentMessage(),
                 otherUser ? QStringLiteral("Dictionary reloaded") : QString());
        QCOMPARE(manager().currentProject()->signs.size(), otherUser ? 2 : 3);
        if (otherUser)
            other.send(QStringLiteral("quit"));
    }

    // The program's archives: an export needs an open dictionary; export
    // and import begin with their choosers (a cancel there does nothing).
    void theProgramsArchivesStartWithTheirChoosers_data()
    {
        // Rows: an export with no dictionary open shows no chooser, only the message; an export
        // shows ExportProjectDlg; an import shows TalvoFileDialog.
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("import");
        QTest::addColumn<QString>("chooser"); // the chooser's class; empty: none shown
        QTest::addColumn<QStringList>("told");
        QTest::newRow("export, no dictionary") << false << false << ""
                                              << QStringList{"First, open the dictionary you want to export"};
        QTest::newRow("export") << true << false << "ExportProjectDlg" << QStringList();
        QTest::newRow("import") << true << true << "TalvoFileDialog" << QStringList();
    }

    void theProgramsArchivesStartWithTheirChoosers()
    {
        QFETCH(bool, open);
        QFETCH(bool, import);
        QFETCH(QString, chooser);
        QFETCH(QStringList, told);
        Dictionary dictionary(QStringLiteral("Archived"));
        Window fixture;
        if (open)
            fixture.open(dictionary.projectFile());
        QCOMPARE(bool(manager().currentProject()), open);
        // The real archive support is used here, so the real choosers appear.
        manager().setDictionaryArchives(std::make_shared<ArchiveSupport>(manager()));
        QString shown;
        // The handler records the dialog's class name and does nothing else, which the command
        // treats as a cancel. Nothing follows it, and told stays empty. No handler is queued for
        // the row that expects no chooser.
        if (!chooser.isEmpty())
            DialogAnswerer::answerWith(
                [&shown](QDialog &dialog) { shown = QString::fromLatin1(dialog.metaObject()->className()); });
        if (import)
            fixture.window->importProject();
        else
            fixture.window->exportProject();
        QCOMPARE(shown, chooser);
        QCOMPARE(DialogAnswerer::askedTexts(), told);
    }

    // Cancel in the export's progress over an archive that exists: the old
    // archive keeps its bytes and its mode, and no unfinished file is left.
    void cancelledExportKeepsTheOldArchive()
    {
        // A first export, confirmed by OK, creates the archive. Its permissions are then set to
        // owner read-write plus group read, so the second export can be checked for keeping that
        // mode.
        Dictionary dictionary(QStringLiteral("Cancelled"));
        Window fixture;
        fixture.open(dictionary.projectFile());
        manager().setDictionaryArchives(std::make_shared<ArchiveSupport>(manager()));
        const QString folder = TestRegistry::sandbox() + QStringLiteral("/cancelled-export");
        QVERIFY(QDir().mkpath(folder));
        const QString archive = folder + QStringLiteral("/cancelled.pelda");
        DialogAnswerer::answerWith(exportTo(archive));
        DialogAnswerer::answer(QStringLiteral("OK"));
        fixture.window->exportProject();
        QVERIFY(QFileInfo::exists(archive));
        QVERIFY(QFile::setPermissions(archive, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        // The bytes and mode are captured before the cancelled export to compare against
        // afterwards.
        const QByteArray before = TestFiles::read(archive);
        const QFileDevice::Permissions mode = QFileInfo(archive).permissions();

        // The user clicks Cancel once the archive is being written.
        CancelClicker clicker(QStringLiteral("Exporting"));
        // The queued Yes and OK answer the message boxes this export raises. The clicker presses
        // Cancel once the progress label contains "Exporting".
        DialogAnswerer::clearAsked();
        DialogAnswerer::answerWith(exportTo(archive));
        DialogAnswerer::answer(QStringLiteral("Yes"));
        DialogAnswerer::answer(QStringLiteral("OK"));
        fixture.window->exportProject();

        QVERIFY(clicker.clicked);
        QVERIFY(askedContains(QStringLiteral("Export cancelled")));
        QCOMPARE(TestFiles::read(archive), before);
        QCOMPARE(QFileInfo(archive).permissions(), mode);
        // Hidden files are listed too, so any temporary file left by the cancelled write would
        // show up here.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("cancelled.pelda")});
    }

    // Cancel while an archive is unpacked over the dictionary it is to
    // replace (the one it was exported from): the dictionary stays as it
    // was, and no unpacked files remain.
    void cancelledImportKeepsTheReplacedDictionary()
    {
        // A folder replaced by an import holds the main file of its name.
        DictionaryFolder source(TestRegistry::sandbox() + QStringLiteral("/replaced"), QStringLiteral("demo"));
        // Sign ids 1 to 399 give the import many files to unpack, while the clicker waits for the
        // "Importing" progress.
        source.writeProject(DictionaryFolder::projectObject(QStringLiteral("Unpacked")));
        for (qint64 id = 1; id < 400; ++id)
            source.writeSign(id, DictionaryFolder::signObject(id, 100 + id, QStringLiteral("sign%1").arg(id)));
        Window fixture;
        fixture.open(source.projectFile());
        manager().setDictionaryArchives(std::make_shared<ArchiveSupport>(manager()));
        const QString archive = TestRegistry::sandbox() + QStringLiteral("/unpacked.pelda");
        DialogAnswerer::answerWith(exportTo(archive));
        DialogAnswerer::answer(QStringLiteral("OK"));
        fixture.window->exportProject();
        QVERIFY(QFileInfo::exists(archive));
        // The dictionary is closed before its own folder is imported over.
        manager().closeProject(false);

        // Snapshot before the import: the parent folder's listing, and each entry of the
        // dictionary folder with its bytes. Directories are stored as a null QByteArray.
        const QString location = QFileInfo(source.dir()).absolutePath();
        const QString folderName = QFileInfo(source.dir()).fileName();
        const QStringList locationBefore = QDir(location).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QMap<QString, QByteArray> before;
        for (const QString &entry : TestFiles::tree(source.dir()))
            before.insert(entry, QFileInfo(source.dir() + QLatin1Char('/') + entry).isFile()
                                     ? TestFiles::read(source.dir() + QLatin1Char('/') + entry)
                                     : QByteArray());
        DialogAnswerer::clearAsked();
        // Answers the import destination: the dictionary's own parent folder and folder name, with
        // replace ticked. The import then unpacks over the folder the archive was exported from.
        DialogAnswerer::answerWith([location, folderName](QDialog &dialog) {
            auto &destination = dynamic_cast<ImportProjectDlg &>(dialog);
            destination.setLocation(location);
            auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("folderNameEdit"));
            name->clear();
            name->insert(folderName);
            dialog.findChild<QCheckBox *>(QStringLiteral("replaceCheckBox"))->setChecked(true);
            dialog.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        });
        DialogAnswerer::answer(QStringLiteral("OK"));
        CancelClicker clicker(QStringLiteral("Importing"));
        // Called on a separate ArchiveSupport directly, not through the window. The OK queued
        // above answers the cancel message.
        ArchiveSupport(manager()).importArchive(archive);

        // On failure the message prints every text asked, to show where the import went instead.
        QVERIFY2(clicker.clicked, qPrintable(DialogAnswerer::askedTexts().join(QLatin1Char('\n'))));
        QVERIFY(askedContains(QStringLiteral("Import cancelled")));
        // The same entries must exist afterwards. Each file's bytes must match, while directories,
        // stored as null, are skipped.
        QCOMPARE(TestFiles::tree(source.dir()), QStringList(before.keys()));
        for (auto entry = before.cbegin(); entry != before.cend(); ++entry) {
            if (!entry.value().isNull())
                QCOMPARE(TestFiles::read(source.dir() + QLatin1Char('/') + entry.key()), entry.value());
        }
        // The parent folder must list exactly what it did before, so no unpacked folder is left
        // beside the dictionary.
        QCOMPARE(QDir(location).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), locationBefore);
    }

    void newDictionaryReplacesTheOpenOne()
    {
        Dictionary old(QStringLiteral("Old"));
        const QString location = TestRegistry::sandbox() + QStringLiteral("/new-dicts");
        QVERIFY(QDir().mkpath(location));
        Window fixture;
        fixture.open(old.projectFile());
        QVERIFY(manager().currentProject());
        WizardScript script(entriesOf(QStringLiteral("Fresh One"), location));
        // The window builds its wizard through this factory. The script supplies one wizard,
        // filled in and confirmed.
        fixture.window->new_dictionary_wizard = script.factory();
        QSignalSpy opened(fixture.window.get(), &MainWindow::project_open);

        fixture.window->createProject();

        // QTRY_VERIFY waits until project_open has been emitted for the new dictionary.
        QTRY_VERIFY(!opened.isEmpty());
        QCOMPARE(script.made, 1);
        // "Fresh One" becomes the folder and file name "fresh-one" under the chosen location.
        const QString file = location + QStringLiteral("/fresh-one/fresh-one.json");
        QVERIFY(QFileInfo::exists(file));
        QVERIFY(manager().currentProject());
        QCOMPARE(manager().currentProject()->filename(), file);
        QCOMPARE(manager().currentProject()->name, QStringLiteral("Fresh One"));
        QVERIFY(fixture.window->newSignAction->isEnabled());
        QCOMPARE(fixture.host.keyboardLayouts.size(), 1);
        // No override cursor may be left once creation has finished.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void anExistingNameAsksAgainWithTheEntriesKept()
    {
        const QString location = TestRegistry::sandbox() + QStringLiteral("/dup-dicts");
        QVERIFY(QDir().mkpath(location));
        // A dictionary of the same name is created first, so the wizard's creation fails as a
        // duplicate.
        QVERIFY(manager().newProject(entriesOf(QStringLiteral("Twice <i>"), location), QStringLiteral("json")));
        Window fixture;
        WizardScript script(entriesOf(QStringLiteral("Twice <i>"), location));
        fixture.window->new_dictionary_wizard = script.factory();
        DialogAnswerer::answer(QStringLiteral("OK"));

        fixture.window->createProject();

        // The failure raises the duplicate message, with the name's markup shown literally and the
        // location in parentheses. The window then asks again with a second wizard that starts
        // from "Twice <i>"; that wizard is cancelled, so no dictionary is open at the end.
        QCOMPARE(script.made, 2);
        QCOMPARE(script.previousNames, QList<QString>{QStringLiteral("Twice <i>")});
        QVERIFY2(askedContains(QStringLiteral("Dictionary already exists - Twice <i> (%1)").arg(location)),
                 qPrintable(DialogAnswerer::askedTexts().join('|')));
        QVERIFY(!manager().currentProject());
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void anotherFailureIsNotCalledADuplicate()
    {
        // The location is a file: nothing can be made there.
        const QString location = TestRegistry::sandbox() + QStringLiteral("/not-a-folder");
        // A plain file at the location path means the dictionary folder cannot be made.
        TestFiles::write(location, "x");
        Window fixture;
        WizardScript script(entriesOf(QStringLiteral("Nowhere"), location));
        fixture.window->new_dictionary_wizard = script.factory();
        DialogAnswerer::answer(QStringLiteral("OK"));

        fixture.window->createProject();

        // A second wizard is still offered, but the message is the general failure, never the
        // duplicate one.
        QCOMPARE(script.made, 2);
        QVERIFY(askedContains(QStringLiteral("The dictionary could not be created.")));
        QVERIFY(!askedContains(QStringLiteral("Dictionary already exists")));
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // No wizard factory is set, so the New command only shows this message.
    void withoutTheWizardNewDictionarySaysSo()
    {
        Window fixture;
        DialogAnswerer::answer(QStringLiteral("OK"));
        fixture.window->newProjectAction->trigger();
        QVERIFY(askedContains(QStringLiteral("This command is not available in this version of Talvo yet.")));
    }

    void startUpWritesTheDeletionPasswordWhenAbsent()
    {
        QSettings settings(TestRegistry::sandbox() + QStringLiteral("/password.ini"), QSettings::IniFormat);
        // The first write fills in "70968" when no password exists. A later write leaves a
        // password already set ("own") alone.
        SettingsStore::writeStartupValues(settings);
        QCOMPARE(settings.value(QStringLiteral("deletionPassword")).toString(), QStringLiteral("70968"));
        settings.setValue(QStringLiteral("deletionPassword"), QStringLiteral("own"));
        SettingsStore::writeStartupValues(settings);
        QCOMPARE(settings.value(QStringLiteral("deletionPassword")).toString(), QStringLiteral("own"));
    }

    void thePasswordIsAskedAgainUntilItMatchesExactly()
    {
        getSettings()->setValue(QStringLiteral("deletionPassword"), QStringLiteral("Secret9"));
        Window fixture;
        QStringList labels;
        // A wrong-case attempt is refused and the prompt is shown again, so the match is
        // case-sensitive. The second prompt's label adds "Incorrect password"; the first does not.
        typePassword(QStringLiteral("secret9"), &labels);
        typePassword(QStringLiteral("Secret9"), &labels);
        QVERIFY(fixture.window->deletionAllowed());
        QCOMPARE(labels.size(), 2);
        QVERIFY(labels.at(0).contains(QLatin1String("Password for deletion (see help file):")));
        QVERIFY(!labels.at(0).contains(QLatin1String("Incorrect password")));
        QVERIFY(labels.at(1).contains(QLatin1String("Incorrect password")));
    }

    void cancellingThePasswordEndsTheCommand()
    {
        Window fixture;
        // The first reject cancels the password prompt. The second would be taken by the
        // dictionary chooser if the command went on, so one unused answer shows the command
        // stopped at the password.
        DialogAnswerer::answer(QStringLiteral("reject"));
        // Were the chooser reached, this answer would be taken.
        DialogAnswerer::answer(QStringLiteral("reject"));
        fixture.window->deleteProjects();
        QCOMPARE(DialogAnswerer::pendingAnswers(), 1);
    }

    void testingSwitchesAtThePasswordDeleteNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("testing");
        // Each typed word starts from the opposite Testing value and flips it: "CabbageOn" turns
        // "0" into "1" and shows the testing tools button, "cabbageOFF" turns "1" into "0" and
        // hides it. Neither allows deletion.
        QTest::newRow("on") << QStringLiteral("CabbageOn") << true;
        QTest::newRow("off") << QStringLiteral("cabbageOFF") << false;
    }

    void testingSwitchesAtThePasswordDeleteNothing()
    {
        QFETCH(QString, typed);
        QFETCH(bool, testing);
        getSettings()->setValue(QStringLiteral("Testing"), testing ? QStringLiteral("0") : QStringLiteral("1"));
        Window fixture;
        typePassword(typed);
        QVERIFY(!fixture.window->deletionAllowed());
        QCOMPARE(getSettings()->value(QStringLiteral("Testing")).toString(),
                 testing ? QStringLiteral("1") : QStringLiteral("0"));
        QCOMPARE(fixture.window->testing_tools_btn->isVisibleTo(fixture.window.get()), testing);
    }

    void noPasswordSetMatchesNothing()
    {
        // With no password stored, an empty entry does not match. The reject answers the repeated
        // prompt and ends it.
        getSettings()->remove(QStringLiteral("deletionPassword"));
        Window fixture;
        typePassword(QString());
        DialogAnswerer::answer(QStringLiteral("reject"));
        QVERIFY(!fixture.window->deletionAllowed());
    }

    void deletingTheLastOpenedDictionary()
    {
        Dictionary dictionary(QStringLiteral("Gone"));
        Json project = DictionaryFolder::projectObject(QStringLiteral("Gone <b>soon</b>"));
        project["signCount"] = 3;
        dictionary.folder.writeProject(project);
        const QString dir = QFileInfo(dictionary.projectFile()).path();
        Window fixture;
        fixture.open(dictionary.projectFile());
        QVERIFY(manager().currentProject());
        // The dictionary is also the last opened one, so deleting it must remove that setting.
        getSettings()->setValue(QStringLiteral("lastOpenedDatabase"), dictionary.projectFile());
        QSignalSpy opened(fixture.window.get(), &MainWindow::project_open);

        // The four answers, in order: the password, the chosen dictionary file, Yes to the
        // deletion question, and OK to the completion message. pendingAnswers() of 0 confirms
        // every one was used.
        typePassword(QStringLiteral("70968"));
        DialogAnswerer::answerPath(dictionary.projectFile());
        DialogAnswerer::answer(QStringLiteral("Yes"));
        DialogAnswerer::answer(QStringLiteral("OK"));
        fixture.window->deleteProjects();

        // Deleting the open dictionary removes its folder and closes it. project_open is emitted
        // once with false, and the new sign action is disabled.
        QVERIFY(!QFileInfo::exists(dir));
        QVERIFY(!manager().currentProject());
        QVERIFY(!getSettings()->contains(QStringLiteral("lastOpenedDatabase")));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().first().toBool(), false);
        QVERIFY(!fixture.window->newSignAction->isEnabled());
        QVERIFY(askedContains(QStringLiteral("Delete the following dictionaries?")));
        // The completion message lists the dictionary's project name, markup included, not its
        // folder name.
        QVERIFY(askedContains(QStringLiteral("Deletion complete\nGone <b>soon</b>")));
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
    }

    void answeringNoKeepsTheDictionary()
    {
        Dictionary dictionary(QStringLiteral("Kept"));
        Window fixture;
        typePassword(QStringLiteral("70968"));
        DialogAnswerer::answerPath(dictionary.projectFile());
        // No at the deletion question keeps the file, and no completion message is shown.
        DialogAnswerer::answer(QStringLiteral("No"));
        fixture.window->deleteProjects();
        QVERIFY(QFileInfo::exists(dictionary.projectFile()));
        QVERIFY(!askedContains(QStringLiteral("Deletion complete")));
    }

    // Another process has the dictionary open: it stays, and the user is
    // told who has it open.
    void aDictionaryOpenElsewhereIsNotDeleted()
    {
        Dictionary dictionary(QStringLiteral("Shared"));
        DriverProcess other(TestRegistry::sandbox() + QStringLiteral("/other-user"));
        QVERIFY(other.start());
        QVERIFY(other.send(QStringLiteral("open ") + dictionary.projectFile()).startsWith(QLatin1String("ok")));
        // The other process's session id ends with "_" and its pid. The refusal message must list
        // it.
        const QString session = sessionOf(other);
        QVERIFY(session.endsWith(QLatin1Char('_') + QString::number(other.pid())));

        Window fixture;
        typePassword(QStringLiteral("70968"));
        DialogAnswerer::answerPath(dictionary.projectFile());
        DialogAnswerer::answer(QStringLiteral("Yes"));
        DialogAnswerer::answer(QStringLiteral("OK"));
        // The same answers as a successful deletion, but the check for other users refuses and
        // shows who has the dictionary open.
        fixture.window->deleteProjects();

        QVERIFY(QFileInfo::exists(dictionary.projectFile()));
        QVERIFY2(askedContains(QStringLiteral("Cannot delete dictionary")), qPrintable(DialogAnswerer::askedTexts().join('|')));
        QVERIFY(askedContains(QStringLiteral("This dictionary is open by other users:")));
        QVERIFY(askedContains(session));
        QVERIFY(!askedContains(QStringLiteral("Deletion complete")));
        other.send(QStringLiteral("quit"));
    }

    // Runs of this machine killed with the dictionary open have ended: their
    // session files keep nobody from deleting it.
    void sessionFilesOfKilledRunsDoNotKeepTheDictionary()
    {
        Dictionary dictionary(QStringLiteral("Crashed"));
        const QString dir = QFileInfo(dictionary.projectFile()).path();
        std::vector<std::unique_ptr<DriverProcess>> runs;
        // Three processes open the dictionary, and each leaves a *.user file in its folder.
        for (int run = 1; run <= 3; ++run) {
            runs.push_back(std::make_unique<DriverProcess>(TestRegistry::sandbox() + QStringLiteral("/killed%1").arg(run)));
            QVERIFY(runs.back()->start());
            QVERIFY(runs.back()->send(QStringLiteral("open ") + dictionary.projectFile()).startsWith(QLatin1String("ok")));
        }
        // Killing their process groups ends them without any cleanup, so all three *.user files
        // remain.
        for (const auto &run : runs)
            run->killProcessGroup();
        QCOMPARE(QDir(dir).entryList({QStringLiteral("*.user")}, QDir::Files).size(), 3);

        Window fixture;
        typePassword(QStringLiteral("70968"));
        DialogAnswerer::answerPath(dictionary.projectFile());
        DialogAnswerer::answer(QStringLiteral("Yes"));
        DialogAnswerer::answer(QStringLiteral("OK"));
        // Those files belong to runs that have ended, so the deletion proceeds and removes the
        // folder.
        fixture.window->deleteProjects();

        QVERIFY2(!askedContains(QStringLiteral("Cannot delete dictionary")), qPrintable(DialogAnswerer::askedTexts().join('|')));
        QVERIFY(askedContains(QStringLiteral("Deletion complete\nCrashed")));
        QVERIFY(!QFileInfo::exists(dir));
    }

    // While another dictionary is being merged into this one, the program's
    // own writes (the sign count at an open, a reload or a change of display
    // language) are refused without a word; the user hears of the merge when
    // a command of theirs needs the dictionary.
    void aPendingMergeIsToldOnlyToTheUsersCommands()
    {
        Dictionary dictionary(QStringLiteral("Merging"));
        // A folder named after the dictionary folder plus "_merge", placed beside it, is what
        // makes a merge pending here.
        QVERIFY(QDir().mkpath(QFileInfo(dictionary.projectFile()).path() + QStringLiteral("_merge")));
        Window fixture;
        fixture.open(dictionary.projectFile());
        QVERIFY(manager().currentProject());
        // An open, a reload, and installing then removing a translator, which sends
        // language-change events, must all pass without any message.
        fixture.window->reloadProject(true);
        QTranslator german;
        QVERIFY(german.load(QCoreApplication::applicationDirPath() + QStringLiteral("/translations/de.qm")));
        QCoreApplication::installTranslator(&german);
        QApplication::processEvents();
        QCoreApplication::removeTranslator(&german);
        QApplication::processEvents();
        QCOMPARE(DialogAnswerer::askedTexts(), QStringList());

        manager().findSignById(1);
        QApplication::processEvents();
        // Editing is a user's command. It is refused with the merge message, and editing stays
        // off.
        fixture.window->editSignAction->trigger();
        QVERIFY(!fixture.window->editing);
        QCOMPARE(DialogAnswerer::askedTexts(),
                 QStringList{QStringLiteral("Another dictionary is currently being merged with this one.\n"
                                            "Complete merge before further editing.")});
    }

    // After an open the window writes the sign count into the dictionary
    // file when the file's count is off, keeping the file's time stamp as it
    // found it: here one that does not match the file's modification date,
    // as older releases left it. That write of the program's own asks for no
    // reload; a save of another user still does.
    void onlyAnotherUsersSaveAsksForAReload_data()
    {
        QTest::addColumn<bool>("otherUser");
        QTest::newRow("opened alone") << false;
        QTest::newRow("another user deletes a sign") << true;
    }

    void onlyAnotherUsersSaveAsksForAReload()
    {
        QFETCH(bool, otherUser);
        Dictionary dictionary(QStringLiteral("Counted"));
        Json project = DictionaryFolder::projectObject(QStringLiteral("Counted"));
        // The stored count of 7 is off from the 3 signs on disk, and the time stamp "99" is one
        // that does not match the file's date. The window rewrites the count to 3 after opening.
        project["timeStamp"] = "99";
        project["signCount"] = 7;
        project["meaningCategories"] = Json::array();
        dictionary.folder.writeProject(project);
        // A short poll interval keeps the waits below short; cleanup restores the default.
        const int pollMs = 300;
        manager().fileSystemWatcher.setInterval(pollMs);
        Window fixture;
        fixture.open(dictionary.projectFile());
        QVERIFY(manager().currentProject());
        const QString projectName = QFileInfo(dictionary.projectFile()).fileName();
        QCOMPARE(JsonStore::integer(dictionary.folder.readJson(projectName), "signCount"), qint64(3));

        DriverProcess other(TestRegistry::sandbox() + QStringLiteral("/other"));
        if (otherUser) {
            QVERIFY(other.start());
            QVERIFY(other.send(QStringLiteral("open ") + dictionary.projectFile()).startsWith(QLatin1String("ok")));
            QCOMPARE(other.send(QStringLiteral("delete-sign 3"), 60000), QStringLiteral("ok 3"));
            // Another user's save must show the reload action within two polls plus a second.
            QTRY_VERIFY_WITH_TIMEOUT(fixture.window->reloadProjectAction->isVisible(), 2 * pollMs + 1000);
            other.send(QStringLiteral("quit"));
        } else {
            // Alone, four polls pass without the reload action appearing, and projectChanged()
            // stays false. So the window's own count write asked for no reload.
            QTest::qWait(4 * pollMs);
            QVERIFY(!fixture.window->reloadProjectAction->isVisible());
            QVERIFY(!manager().projectChanged());
        }
    }

    void cannotDeleteWithoutOtherUsersBlamesOtherPrograms()
    {
        Dictionary dictionary(QStringLiteral("Alone"));
        Window fixture;
        DialogAnswerer::answer(QStringLiteral("OK"));
        // Called with no other users' sessions present, the message names the dictionary and
        // points to other programs holding its media files instead.
        fixture.window->showCannotDeleteMessage(QStringLiteral("A <i>name</i>"), dictionary.projectFile());
        QVERIFY(askedContains(QStringLiteral("Cannot delete dictionary\n\nA <i>name</i>")));
        QVERIFY(askedContains(QStringLiteral("Media files from this dictionary may be open by other programs.")));
    }

};

TALVO_APP_TEST(MainWindowDictionariesTest)

#include "tst_main_window_dictionaries.moc"
