/*
 * Tests ProjectManager's life cycle on a small dictionary that each test writes into a sandbox
 * folder, usually through openDemo. It covers the session file, the file watch and the last-opened
 * setting set up on open and undone on close. It also covers the languages and font sizes stored
 * per project in settings, and the queue of media files deleted at close. Further tests cover
 * change detection, lock handling when the folder vanishes, and editing mode. Several tests plant
 * files or give ids, media paths or link files that point out of the dictionary. They check that
 * the manager neither reads, writes nor deletes through them. cleanup closes without a signal,
 * leaves editing mode and drops the folder, so every test starts with nothing open.
 */
#include "app/my_app.h"
#include "core/process_info.h"
#include "core/settings_store.h"
#include "dictionary_folder.h"
#include "manager/project_manager.h"
#include "manager/removal_queue.h"
#include "model/project.h"
#include "planted_files.h"
#include "planted_files.h"
#include "test_files.h"
#include "test_registry.h"
#include "window/main_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTest>

class ProjectManagerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DictionaryFolder> dictionary;
    ProjectManager *pm = nullptr;

    QString sessionFile() const
    {
        // The session file is named after this process's session id. It is expected to exist only
        // while the dictionary is open.
        return dictionary->dir() + QLatin1Char('/') + ProcessInfo::sessionId() + QStringLiteral(".user");
    }

    static Json twoLanguageProject()
    {
        Json project = DictionaryFolder::projectObject();
        // Adds written language 2, "Français", with order 2 after the default language 1.
        project["writtenLanguages"].push_back(Json{{"langId", 2}, {"langName", "Français"}, {"order", 2}});
        return project;
    }

    // Writes the project and one sign with id 1 and code 101, then opens it. It returns null when
    // the open is refused.
    Project *openDemo(const Json &project = twoLanguageProject())
    {
        dictionary->writeProject(project);
        dictionary->writeSign(1, DictionaryFolder::signObject(1, 101));
        return pm->openProject(dictionary->projectFile());
    }

    QString settingKey(const QString &name) const
    {
        // Per-project settings sit under "ProjectSettings/" followed by the project file's full
        // path.
        return QStringLiteral("ProjectSettings/") + dictionary->projectFile() + QLatin1Char('/') + name;
    }

private Q_SLOTS:
    void init()
    {
        pm = MyApp::instance()->pm;
        dictionary = std::make_unique<DictionaryFolder>(TestRegistry::sandbox(), QStringLiteral("dicts/demo"));
    }

    void cleanup()
    {
        pm->closeProject(false);
        pm->editing = false;
        pm->sign.reset();
        dictionary.reset();
    }

    void refreshIntervalsAreAQuarterOfTheTimeOut_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<int>("interval");
        // The setting is in seconds, and the interval is a quarter of it in milliseconds: 1000 s
        // gives 250000 ms.
        QTest::newRow("1000 s") << QVariant(1000) << 250000;
        // A missing, non-numeric, zero or negative value falls back to 1800 s, which gives 450000
        // ms.
        QTest::newRow("absent") << QVariant() << 450000;
        QTest::newRow("text") << QVariant(QStringLiteral("abc")) << 450000;
        QTest::newRow("zero") << QVariant(0) << 450000;
        QTest::newRow("negative") << QVariant(-60) << 450000;
    }

    void refreshIntervalsAreAQuarterOfTheTimeOut()
    {
        QFETCH(QVariant, setting);
        QFETCH(int, interval);
        {
            auto settings = getSettings();
            if (setting.isValid())
                settings->setValue(QStringLiteral("lockTimeoutSeconds"), setting);
            else
                settings->remove(QStringLiteral("lockTimeoutSeconds"));
        }
        // A fresh manager reads the setting on construction. Its lock timer is not running yet.
        ProjectManager manager;
        QCOMPARE(manager.locks.lock_update_timer.interval(), interval);
        QCOMPARE(manager.locks.user_update_timer.interval(), interval);
        QVERIFY(!manager.locks.lock_update_timer.isActive());
        // Puts the setting back to 1800 so that managers built later are not affected.
        getSettings()->setValue(QStringLiteral("lockTimeoutSeconds"), 1800);
    }

    void theApplicationAnswersTheMainWindowsEditingState()
    {
        MyApp *app = MyApp::instance();
        // The application's editing property mirrors the main window's editing flag. With no
        // window, it is false.
        QVERIFY(!app->property("editing").toBool());
        QVERIFY(!app->dirty());
        MainWindow window(*MyApp::instance()->pm, MyApp::instance());
        window.editing = true;
        QVERIFY(app->property("editing").toBool());
        // An amendment asks the window through the application, by type.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("invokeMethod")));
        QSignalSpy dirty(pm, &ProjectManager::dirty);
        // onAmended is expected to emit dirty once, carrying the window's own dirty state.
        pm->onAmended();
        QCOMPARE(dirty.size(), 1);
        QCOMPARE(dirty.constFirst().constFirst().toBool(), window.dirty());
        window.editing = false;
        QVERIFY(!app->property("editing").toBool());
        QVERIFY(!app->dirty());
    }

    void nothingOpen()
    {
        QCOMPARE(pm->getCurrentProjectName(), QString());
        QCOMPARE(pm->getCurrentProjectSignLanguage(), QString());
        QCOMPARE(pm->getCurrentProjectDir(), QString());
        QVERIFY(!pm->current_project_filename());
        // With nothing open, editing is allowed, the UI language is "en", and the dictionary
        // version falls back to the Version setting.
        QVERIFY(pm->ableToEdit());
        QCOMPARE(pm->getCurrentDateTimeStr(), QString());
        QCOMPARE(pm->default_lang_id(), 0);
        QCOMPARE(pm->getLangName(1), QString());
        QCOMPARE(pm->getCurrentUILang(), QStringLiteral("en"));
        QCOMPARE(pm->getProjectTalvoVersion(), getSettings()->value(QStringLiteral("Version")).toString());
    }

    void openingAReadWriteDictionary()
    {
        QSignalSpy closed(pm, &ProjectManager::project_closed);
        Project *project = openDemo();
        QVERIFY(project);
        QCOMPARE(pm->currentProject(), project);
        QCOMPARE(pm->getCurrentProjectName(), QStringLiteral("Demo"));
        QCOMPARE(*pm->current_project_filename(), dictionary->projectFile());
        QVERIFY(QFileInfo::exists(sessionFile()));
        QCOMPARE(*pm->thisUser(), ProcessInfo::sessionId());
        QVERIFY(pm->fileSystemWatcher.paths().contains(dictionary->projectFile()));
        QCOMPARE(getSettings()->value(QStringLiteral("lastOpenedDatabase")).toString(), dictionary->projectFile());
        // The repairs found by the load were written under the project lock.
        QVERIFY(!project->project_updates);
        QVERIFY(!QFileInfo::exists(dictionary->dir() + QStringLiteral("/project.lock")));
        // Without stored settings, all written languages are selected and search uses the default
        // language 1.
        QCOMPARE(pm->default_lang_id(), 1);
        QCOMPARE(pm->selected_lang_ids(), (QList<int>{1, 2}));
        QCOMPARE(pm->search_lang_id(), 1);

        // Without the false, closing emits project_closed once, removes the session file and the
        // watch, and leaves the empty record as the current sign.
        pm->closeProject();
        QCOMPARE(closed.size(), 1);
        QVERIFY(!QFileInfo::exists(sessionFile()));
        QVERIFY(!pm->currentProject());
        QVERIFY(pm->fileSystemWatcher.paths().isEmpty());
        QVERIFY(pm->sign && !pm->sign->jsn); // the empty record
    }

    void newSenseAndSentenceForTheInformationPage()
    {
        QVERIFY(openDemo());
        QList<Json> senseIds;
        QList<std::pair<Json, QString>> sentences;
        QList<Json> sentenceIds;
        connect(pm, &ProjectManager::newSense, this, [&](const Sense &sense) { senseIds.append(sense.id); });
        connect(pm, &ProjectManager::newSentence, this, [&](const Json &senseId, const Sentence &sentence) {
            sentences.append({senseId, sentence.path});
            sentenceIds.append(sentence.id);
        });
        pm->addNewSense();
        pm->addNewSense();
        QCOMPARE(senseIds.size(), 2);
        // Unsaved records carry temporary ids, never the same twice.
        QVERIFY(senseIds.at(0).is_string());
        QVERIFY(senseIds.at(0) != senseIds.at(1));

        const QString video = dictionary->dir() + QStringLiteral("/elsewhere.mp4");
        dictionary->writeFile(QStringLiteral("elsewhere.mp4"));
        // The video lies inside the dictionary folder but outside the media folders. The signal
        // carries the sense id and this path unchanged.
        pm->addNewSentence(video, senseIds.at(0));
        QCOMPARE(sentences.size(), 1);
        QCOMPARE(sentences.at(0).first, senseIds.at(0));
        QCOMPARE(sentences.at(0).second, video);
        QVERIFY(sentenceIds.at(0).is_string());
        // The lambdas capture locals by reference, so they must be disconnected before those
        // locals go out of scope.
        disconnect(pm, nullptr, this, nullptr);
    }

    void closingWithoutSignal()
    {
        QVERIFY(openDemo());
        QSignalSpy closed(pm, &ProjectManager::project_closed);
        pm->closeProject(false);
        QCOMPARE(closed.size(), 0);
        QVERIFY(!pm->currentProject());
    }

    void storedSearchLanguage_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("second language kept") << 2 << 2;
        // Language 7 does not exist, so search falls back to language 1 and the fallback is
        // written back to the setting.
        QTest::newRow("language no longer there") << 7 << 1;
    }

    void storedSearchLanguage()
    {
        QFETCH(int, stored);
        QFETCH(int, expected);
        getSettings()->setValue(settingKey(QStringLiteral("search_lang_id")), stored);
        // A single stored value is read as a one-element list.
        getSettings()->setValue(settingKey(QStringLiteral("selected_lang_ids")), 2); // a single value is a list
        QVERIFY(openDemo());
        QCOMPARE(pm->search_lang_id(), expected);
        QCOMPARE(pm->selected_lang_ids(), QList<int>{2});
        QCOMPARE(getSettings()->value(settingKey(QStringLiteral("search_lang_id"))).toInt(), expected);
    }

    void selectedLanguages()
    {
        QSignalSpy changed(pm, &ProjectManager::lang_selection_change);
        // With nothing open, only the member changes and no signal is emitted.
        pm->setSelectedLangIds({5});
        QCOMPARE(pm->selected_lang_ids(), QList<int>{5});
        QCOMPARE(changed.size(), 0); // no dictionary open: the member only
        QVERIFY(openDemo());
        // {2, -1} is expected back as {2, 1} and stored as a list of strings.
        pm->setSelectedLangIds({2, -1});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(pm->selected_lang_ids(), (QList<int>{2, 1}));
        QCOMPARE(getSettings()->value(settingKey(QStringLiteral("selected_lang_ids"))).toStringList(),
                 (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
        // Names are accepted in place of ids. "Français" and 1 resolve to the same list, so no
        // second signal follows.
        pm->setSelectedLangIds({QStringLiteral("Français"), 1});
        QCOMPARE(changed.size(), 1); // the same list
    }

    void searchLanguage()
    {
        QVERIFY(openDemo());
        QSignalSpy changed(pm, &ProjectManager::search_lang_change);
        // A language name resolves to its id. Setting the same id again emits nothing, and an
        // invalid value resets to the default language 1.
        pm->setSearchLangId(QStringLiteral("Français"));
        QCOMPARE(pm->search_lang_id(), 2);
        QCOMPARE(changed.size(), 1);
        pm->setSearchLangId(2);
        QCOMPARE(changed.size(), 1);
        pm->setSearchLangId(QVariant());
        QCOMPARE(pm->search_lang_id(), 1);
        QCOMPARE(changed.size(), 2);
    }

    void fonts()
    {
        // Font sizes are read from "fontSize" plus the language name. They default to 12 when the
        // setting is absent or empty, and the family defaults to the application font.
        QCOMPARE(pm->getFontSize(QStringLiteral("Never")), 12);
        QCOMPARE(pm->getFontFamily(QStringLiteral("Never")), QGuiApplication::font().family());
        getSettings()->setValue(QStringLiteral("fontSizeEmpty"), QString());
        QCOMPARE(pm->getFontSize(QStringLiteral("Empty")), 12);
        QVERIFY(openDemo());
        QSignalSpy sizes(pm, &ProjectManager::font_size_change);
        QSignalSpy families(pm, &ProjectManager::font_family_change);
        // Languages may be given by name or by id. Each change emits the id and the new value, so
        // "English" is reported as id 1.
        pm->setFontSizes({{QVariant(QStringLiteral("English")), 14}, {QVariant(2), 16}});
        QCOMPARE(getSettings()->value(QStringLiteral("fontSizeEnglish")).toInt(), 14);
        QCOMPARE(pm->getFontSize(QStringLiteral("Français")), 16);
        QCOMPARE(sizes.size(), 2);
        QCOMPARE(sizes.at(0), (QVariantList{1, 14}));
        QCOMPARE(sizes.at(1), (QVariantList{2, 16}));
        // The search font follows the search language, which is language 1 here.
        QCOMPARE(pm->getSearchFontSize(), 14);
        pm->setFontFamilies({{QVariant(1), QStringLiteral("Serif")}});
        QCOMPARE(families.at(0), (QVariantList{1, QStringLiteral("Serif")}));
        QCOMPARE(pm->getSearchFontFamily(), QStringLiteral("Serif"));
    }

    void languageRows_data()
    {
        QTest::addColumn<QVariantList>("rows");
        QTest::addColumn<int>("emitted");
        // Each row is a list, with a leading 0 marking a new language. The signal is expected only
        // when a language is added or deleted.
        QTest::newRow("one added") << QVariantList{QVariantList{1}, QVariantList{2}, QVariantList{0, QStringLiteral("New")}} << 1;
        // A negative id marks a language to delete.
        QTest::newRow("one deleted") << QVariantList{QVariantList{1}, QVariantList{-2}} << 1;
        // A row that is no list, like the plain 0, is expected neither to add a language nor to
        // emit.
        QTest::newRow("only existing") << QVariantList{QVariantList{1}, QVariantList{2}, QVariant(0)} << 0;
    }

    void languageRows()
    {
        QFETCH(QVariantList, rows);
        QFETCH(int, emitted);
        QSignalSpy changed(pm, &ProjectManager::lang_list_changed);
        pm->setLanguages(rows);
        QCOMPARE(changed.size(), emitted);
    }

    void filesToRemoveAreTakenOnlyFromTheMediaFolders()
    {
        const QString dir = dictionary->dir();
        dictionary->writeFile(QStringLiteral("_signs/old_id1.mp4"));
        dictionary->writeFile(QStringLiteral("_extra_pictures/old_id2.png"));
        dictionary->writeFile(QStringLiteral("keep.txt"));
        dictionary->writeFile(QStringLiteral("_signs/2.json"), "another sign");
        dictionary->writeFile(QStringLiteral("_signs/2.json.lock"), "another lock");
        const QString outside = TestRegistry::sandbox() + QStringLiteral("/outside.txt");
        QFile(outside).open(QIODevice::WriteOnly);
        // Of the listed entries, only existing media files in the media folders may be queued. A
        // path through "..", a file outside the dictionary, a missing file, and a sign record or
        // lock file must all be left out.
        const QStringList listed{dir + QStringLiteral("/_signs/old_id1.mp4"), dir + QStringLiteral("/_extra_pictures/old_id2.png"),
                                 dir + QStringLiteral("/keep.txt"), dir + QStringLiteral("/_signs/../keep.txt"), outside,
                                 dir + QStringLiteral("/_signs/gone.mp4"), dir + QStringLiteral("/_signs/2.json"),
                                 dir + QStringLiteral("/_signs/2.json.lock")};
        // The list is comma-separated with a trailing comma, giving one empty entry at the end.
        dictionary->writeFile(QStringLiteral("files_to_remove.txt"), (listed.join(QLatin1Char(',')) + QLatin1Char(',')).toUtf8());
        QVERIFY(openDemo());
        // The list file is consumed on open.
        QVERIFY(!dictionary->exists(QStringLiteral("files_to_remove.txt")));
        QCOMPARE(pm->possible_removals(),
                 (QStringList{dir + QStringLiteral("/_signs/old_id1.mp4"), dir + QStringLiteral("/_extra_pictures/old_id2.png")}));
        pm->closeProject();
        // The files taken from the list are deleted at close, and everything else is left in
        // place.
        QVERIFY(!dictionary->exists(QStringLiteral("_signs/old_id1.mp4")));
        QVERIFY(!dictionary->exists(QStringLiteral("_extra_pictures/old_id2.png")));
        QVERIFY(dictionary->exists(QStringLiteral("keep.txt")));
        QVERIFY(dictionary->exists(QStringLiteral("_signs/2.json")));
        QVERIFY(dictionary->exists(QStringLiteral("_signs/2.json.lock")));
        QVERIFY(QFileInfo::exists(outside));
    }

    void theSharedListNeverNamesAFolder()
    {
        dictionary->writeFile(QStringLiteral("_sentences/folder/inner.mp4"));
        dictionary->writeFile(QStringLiteral("files_to_remove.txt"),
                              (dictionary->dir() + QStringLiteral("/_sentences/folder,")).toUtf8());
        RemovalQueue queue;
        // A listed folder is never queued, so even its contents survive removeDeletedFilesOnClose.
        queue.setPossibleRemovals(dictionary->dir());
        QVERIFY(queue.possible_removals().isEmpty());
        queue.removeDeletedFilesOnClose(dictionary->dir());
        QVERIFY(dictionary->exists(QStringLiteral("_sentences/folder/inner.mp4")));
    }

    void queuedFoldersOfThisSessionGoAtClose()
    {
        QVERIFY(openDemo());
        QDir().mkpath(dictionary->dir() + QStringLiteral("/test/inner"));
        // A backslash path is expected to come back with a forward slash, and an empty path is
        // ignored.
        pm->addPossibleRemoval(dictionary->dir() + QStringLiteral("\\test"));
        pm->addPossibleRemoval(QString());
        QCOMPARE(pm->possible_removals(), QStringList{dictionary->dir() + QStringLiteral("/test")});
        pm->closeProject();
        // A folder queued by this session itself is deleted at close together with its contents,
        // and the queue ends empty.
        QVERIFY(!dictionary->exists(QStringLiteral("test")));
        QVERIFY(pm->possible_removals().isEmpty());
    }

    void writeProbeTouchesNothingItDidNotMake()
    {
        // Another user's "test" folder, and a link of that name to a folder
        // outside: the probe makes and removes only a folder of its own.
        dictionary->writeFile(QStringLiteral("test/left.txt"), "another user's");
        const QString outside = QFileInfo(dictionary->dir()).path() + QStringLiteral("/outside");
        TestFiles::write(outside + QStringLiteral("/test.txt"), "outside");
        QVERIFY(QFile::link(outside, dictionary->dir() + QStringLiteral("/test.txt")));
        const QStringList before = TestFiles::tree(dictionary->dir());
        // The probe runs twice. The folder tree, the linked file's content and the removal queue
        // are expected to be exactly as before.
        QVERIFY(pm->isWritableLocation(dictionary->projectFile()));
        QVERIFY(pm->isWritableLocation(dictionary->projectFile()));
        QCOMPARE(TestFiles::tree(dictionary->dir()), before);
        QCOMPARE(TestFiles::read(outside + QStringLiteral("/test.txt")), QByteArray("outside"));
        QVERIFY(pm->possible_removals().isEmpty());
        // A project file in a folder that does not exist is not writable.
        QVERIFY(!pm->isWritableLocation(dictionary->dir() + QStringLiteral("/missing/demo.json")));
    }

    void readWriteState_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("readWrite");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("other extension") << QStringLiteral("demo.txt") << false;
        QTest::newRow("project file") << QStringLiteral("demo.json") << true;
        // The .pelda extension alone is not enough: a file that is not a valid zip is not
        // read-write.
        QTest::newRow("archive that is no zip") << QStringLiteral("demo.pelda") << false;
    }

    void readWriteState()
    {
        QFETCH(QString, file);
        QFETCH(bool, readWrite);
        dictionary->writeProject(DictionaryFolder::projectObject());
        dictionary->writeFile(QStringLiteral("demo.txt"));
        dictionary->writeFile(QStringLiteral("demo.pelda"), "not a zip");
        QCOMPARE(pm->isReadWrite(file.isEmpty() ? file : dictionary->dir() + QLatin1Char('/') + file), readWrite);
    }

    void catalogueAnswersFirst()
    {
        dictionary->writeProject(DictionaryFolder::projectObject());
        // The first field of the known-project information is the read-write flag. Once set, it
        // answers before the file on disk is checked.
        pm->setKnownProjectInfo(dictionary->projectFile(), {false, QStringLiteral("Demo"), QStringLiteral("demo"), {}, 0, {}});
        QVERIFY(!pm->isReadWrite(dictionary->projectFile()));
        pm->setKnownProjectInfo(dictionary->projectFile(), {true, QStringLiteral("Demo"), QStringLiteral("demo"), {}, 0, {}});
        QVERIFY(pm->isReadWrite(dictionary->projectFile()));
    }

    void changeTests()
    {
        QVERIFY(openDemo());
        QVERIFY(!pm->projectChanged());
        QSignalSpy changed(pm, &ProjectManager::project_changed);
        // Touching the file without a new time stamp is no change.
        pm->fileSystemWatcher.onTimeout();
        QCOMPARE(changed.size(), 0);
        // Another session left a later save time.
        dictionary->writeFile(QStringLiteral("update_datetime.txt"), "2020-12-04T00:05:00+00:00");
        QVERIFY(!pm->projectTimestampChanged());
        QVERIFY(pm->projectChanged());
        QFile::remove(dictionary->dir() + QStringLiteral("/update_datetime.txt"));
        Json project = dictionary->readJson(QStringLiteral("demo.json"));
        project["timeStamp"] = "999";
        QVERIFY(JsonStore::writeFile(dictionary->projectFile(), project));
        QFile file(dictionary->projectFile());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Moves the file's modification time 10 s ahead together with the new timeStamp value, so
        // the next tick counts as a change.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime));
        file.close();
        pm->fileSystemWatcher.onTimeout();
        QCOMPARE(changed.size(), 1);
        QSignalSpy reloaded(pm, &ProjectManager::project_reloaded);
        pm->reloadCurrentProject();
        QCOMPARE(reloaded.size(), 1);
        // A reload emits project_reloaded and keeps the session file and the watch.
        QVERIFY(QFileInfo::exists(sessionFile())); // session and watch stay
    }

    void aLostFolderClosesTheDictionary()
    {
        QVERIFY(openDemo());
        QVERIFY(pm->acquireSignLocks({QStringLiteral("1")}));
        QSignalSpy closed(pm, &ProjectManager::project_closed);
        QSignalSpy warned(pm, &ProjectManager::show_warning);
        const QString moved = dictionary->dir() + QStringLiteral("-away");
        QVERIFY(QDir().rename(dictionary->dir(), moved));
        pm->fileSystemWatcher.onTimeout();
        QCOMPARE(closed.size(), 1);
        QCOMPARE(warned.size(), 1);
        // The warning title and the centered text name the dictionary, which is "Demo" here.
        QCOMPARE(warned.at(0).at(0).toString(), QStringLiteral("Connection to dictionary lost"));
        QCOMPARE(warned.at(0).at(1).toString(),
                 QStringLiteral("<center>Connection to dictionary lost<br>Demo<br>This dictionary has been closed.</center>"));
        QVERIFY(!pm->currentProject());
        // The close drops the sign locks and stops the lock timer.
        QVERIFY(pm->locks.sign_locks.isEmpty());
        QVERIFY(!pm->locks.lock_update_timer.isActive());
        // Back again, nothing of the lost session is touched.
        QVERIFY(QDir().rename(moved, dictionary->dir()));
        pm->locks.updateLocks();
        // The lock file written by acquireSignLocks is removed neither by the close nor by
        // updateLocks afterwards.
        QVERIFY(dictionary->exists(QStringLiteral("_signs/1.json.lock")));
    }

    void leavingEditingMode()
    {
        Project *project = openDemo();
        QVERIFY(project);
        QSignalSpy found(pm, &ProjectManager::signs_found);
        pm->sign = project->signs.value(0);
        // Leaving editing mode on a saved sign keeps it current and emits nothing.
        pm->enterEditingMode();
        pm->leaveEditingMode();
        QVERIFY(!pm->editing);
        QCOMPARE(found.size(), 0);
        QCOMPARE(pm->sign, project->signs.value(0));
        // A new sign has no record to return to. Leaving editing mode emits signs_found once and
        // makes the empty record current.
        pm->sign->isNew = true;
        pm->enterEditingMode();
        pm->leaveEditingMode();
        QCOMPARE(found.size(), 1);
        QVERIFY(pm->sign && !pm->sign->jsn);
        QCOMPARE(pm->signs.size(), 1);
    }

    void displayTextOfTheOpenDictionary()
    {
        QVERIFY(openDemo());
        QVERIFY(!pm->getCurrentDateTimeStr().isEmpty());
        // Text that does not parse as a date yields an empty string.
        QCOMPARE(pm->getCurrentDateTimeStr(QStringLiteral("not a date")), QString());
    }

    void aPlantedRemovalListIsNoList_data() { PlantedFiles::addKinds(false); }

    void aPlantedRemovalListIsNoList()
    {
        QFETCH(PlantedFiles::Kind, kind);
        PlantedFiles planted(QFileInfo(dictionary->dir()).path() + QStringLiteral("/outside"));
        const QString list = dictionary->dir() + QStringLiteral("/files_to_remove.txt");
        // Plants each kind from PlantedFiles at the removal list's path. The queue must not take
        // entries from it.
        planted.plant(kind, dictionary->dir(), list);
        const auto before = planted.outsideState();
        RemovalQueue queue;
        queue.setPossibleRemovals(dictionary->dir());
        QVERIFY(queue.possible_removals().isEmpty());
        // A removal that fails is listed: never through what was planted.
        const QString busy = dictionary->dir() + QStringLiteral("/_signs/busy_id1.mp4");
        // busy_id1.mp4 is made a folder holding a file, so the file can be queued and its removal
        // can fail. Inner is removed before the close.
        dictionary->writeFile(QStringLiteral("_signs/busy_id1.mp4/inner"));
        queue.addPossibleRemoval(busy);
        QVERIFY(QFile::remove(busy + QStringLiteral("/inner")));
        queue.removeDeletedFilesOnClose(dictionary->dir());
        // Nothing outside the dictionary changes, and the planted entry stays as it was.
        QCOMPARE(planted.outsideState(), before);
        QVERIFY(PlantedFiles::stillPlanted(kind, list));
    }

    void aPlantedQueuedFileIsNotDeletedThrough_data() { PlantedFiles::addKinds(); }

    void aPlantedQueuedFileIsNotDeletedThrough()
    {
        QFETCH(PlantedFiles::Kind, kind);
        PlantedFiles planted(QFileInfo(dictionary->dir()).path() + QStringLiteral("/outside"));
        const QString queued = dictionary->dir() + QStringLiteral("/_signs/old_id1.mp4");
        QVERIFY(openDemo());
        pm->addPossibleRemoval(queued);
        // The plant replaces the queued path after it was queued, so the close must not delete
        // through it.
        planted.plant(kind, dictionary->dir(), queued);
        const auto before = planted.outsideState();
        pm->closeProject();
        QCOMPARE(planted.outsideState(), before);
        QVERIFY(PlantedFiles::stillPlanted(kind, queued));
        // No removal list is written back for the planted entry.
        QVERIFY(!dictionary->exists(QStringLiteral("files_to_remove.txt")));
    }

    void aMediaPathNamingADictionaryFileNamesNothing_data()
    {
        QTest::addColumn<QString>("stored");
        // A sign's media path naming another sign's record, a lock, a session file or a text file
        // is expected to be cleared at load.
        QTest::newRow("another sign's file") << QStringLiteral("/_signs/2.json");
        QTest::newRow("a sign lock") << QStringLiteral("/_signs/2.json.lock");
        QTest::newRow("a session file") << QStringLiteral("/_signs/ana_12.user");
        QTest::newRow("a text file") << QStringLiteral("/_signs/notes.txt");
    }

    void aMediaPathNamingADictionaryFileNamesNothing()
    {
        QFETCH(QString, stored);
        const QString named = dictionary->dir() + stored;
        Json sign = DictionaryFolder::signObject(1, 101);
        sign["path"] = stored.toStdString();
        dictionary->writeProject(twoLanguageProject());
        dictionary->writeSign(1, sign);
        // 2.json is written later as sign 2's record, so it is not written here.
        if (!stored.endsWith(QLatin1String("2.json")))
            dictionary->writeFile(stored.mid(1), "kept");
        dictionary->writeSign(2, DictionaryFolder::signObject(2, 201, QStringLiteral("dog")));
        const QByteArray content = dictionary->read(stored.mid(1));
        Project *project = pm->openProject(dictionary->projectFile());
        QVERIFY(project);
        const SignPtr first = project->getSign(Json(1));
        QVERIFY(first);
        QCOMPARE(first->path, QString());
        pm->addObsoleteMedia(named);
        // Offering such a path as obsolete media must not queue it, and its content survives the
        // close.
        QVERIFY(!pm->possible_removals().contains(named));
        pm->closeProject();
        QCOMPARE(dictionary->read(stored.mid(1)), content);
    }

    void idsThatCannotNameFilesAreRefusedAtLoad()
    {
        Json sign = DictionaryFolder::signObject(1, 101);
        // A sign whose id climbs out of the folder is dropped at load, so only sign 2 remains.
        sign["id"] = "../../victim";
        dictionary->writeProject(twoLanguageProject());
        dictionary->writeSign(1, sign);
        dictionary->writeSign(2, DictionaryFolder::signObject(2, 201, QStringLiteral("dog")));
        Project *project = pm->openProject(dictionary->projectFile());
        QVERIFY(project);
        QCOMPARE(project->signs.size(), 1);
        QCOMPARE(project->signs.first()->id, Json(2));
        pm->closeProject();

        Json refused = twoLanguageProject();
        // The same kind of project id makes the whole open fail.
        refused["projectId"] = "../../victim";
        QVERIFY(!openDemo(refused));
    }

    void aPlantedSessionFileIsNotWrittenThrough_data() { PlantedFiles::addKinds(false); }

    void aPlantedSessionFileIsNotWrittenThrough()
    {
        QFETCH(PlantedFiles::Kind, kind);
        PlantedFiles planted(QFileInfo(dictionary->dir()).path() + QStringLiteral("/outside"));
        QVERIFY(openDemo());
        planted.plant(kind, dictionary->dir(), sessionFile());
        const auto before = planted.outsideState();
        // Neither the session update nor the close may write through the planted session file.
        pm->locks.updateUserLock();
        pm->closeProject();
        QCOMPARE(planted.outsideState(), before);
        QVERIFY(PlantedFiles::stillPlanted(kind, sessionFile()));
    }

    void aPlantedProjectFileIsNotWrittenThrough_data() { PlantedFiles::addKinds(false); }

    void aPlantedProjectFileIsNotWrittenThrough()
    {
        QFETCH(PlantedFiles::Kind, kind);
        PlantedFiles planted(QFileInfo(dictionary->dir()).path() + QStringLiteral("/outside"));
        Project *project = openDemo();
        QVERIFY(project);
        planted.plant(kind, dictionary->dir(), dictionary->projectFile());
        const auto before = planted.outsideState();
        project->name = QStringLiteral("Renamed");
        // Saving through a planted project file is expected to fail. The sign count update must
        // not write through it either.
        QVERIFY(!project->updateProject());
        project->updateProjectSignCount(7);
        QCOMPARE(planted.outsideState(), before);
        QVERIFY(PlantedFiles::stillPlanted(kind, dictionary->projectFile()));
    }
};

TALVO_APP_TEST(ProjectManagerTest)
#include "tst_project_manager.moc"
