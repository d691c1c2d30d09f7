// Opening a dictionary whose change journal a crash left behind.
#include "shell/dialog_answerer.h"
#include "manager_test_app.h"
#include "core/working_folders.h"
#include "dictionary_folder.h"
#include "lock_fixtures.h"
#include "manager/change_journal.h"
#include "manager/project_manager.h"
#include "manager/record_sequence.h"
#include "manager/sign_file_version.h"
#include "media_maker.h"
#include "model/project.h"
#include "model/saved_media_log.h"
#include "model/sign_data.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

namespace {

// Builds a one-entry gloss list in language 1. For example, gloss("cat") gives
// [{"langId":1,"text":"cat"}], the shape used below for both glossTexts and sentenceTexts.
Json gloss(const QString &text)
{
    return Json::array({Json{{"langId", 1}, {"text", text.toStdString()}}});
}

} // namespace

class CrashRecoveryTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DictionaryFolder> dictionary;
    // Taken from the shared test app in init and never owned here. It outlives each test, so
    // cleanup must drop its project and sign before the next init points it at a new folder.
    ProjectManager *pm = nullptr;

    // The journal lives in the shared working folder, not the dictionary folder. init removes it
    // so that no test sees another test's records, and tests check that it is gone after open()
    // once every record has been settled.
    QString journalPath() const { return WorkingFolders::workingDir() + QStringLiteral("/changes-demo.json"); }
    // Lists the media files an interrupted save wrote. Only the unfinished-save test seeds it, and
    // that test expects it to be gone after recovery whichever answer is given.
    QString mediaLogPath() const { return WorkingFolders::workingDir() + QStringLiteral("/saved-media-demo.json"); }

    // A journal record of this dictionary.
    Json tagged(const Json &record) const
    {
        // The projectFile key comes first, and the record's own keys are copied over it
        // afterwards. So a record carrying its own projectFile replaces the tag, which
        // anotherDictionaryOfTheSameNameIsLeftAlone relies on.
        Json result = Json{{"projectFile", dictionary->projectFile().toStdString()}};
        for (auto it = record.begin(); it != record.end(); ++it)
            result[it.key()] = it.value();
        return result;
    }

    // Records are serialised in the given order. Order matters because a later record for the same
    // key wins, as the two projectName records and the two time records show.
    void writeJournal(const std::vector<Json> &records) const
    {
        TestFiles::write(journalPath(), RecordSequence::serialise(records));
    }

    // The record of a save of sign 1 with the gloss `text`.
    Json signRecord(const QString &text, bool saved, const QString &modified = QStringLiteral("2024-05-01T10:00:00+00:00"))
    {
        // Sign 1 with sense 101 in dialect 1 and the video that init writes. `saved` separates a
        // finished save, applied without asking, from an unfinished one, for which the user is
        // asked to Save or Discard.
        Json record = Json::object();
        record["id"] = 1;
        record["senses"] = Json::array({Json{{"id", 101}, {"dialectIds", Json::array({1})}, {"glossTexts", gloss(text)},
                                             {"sentences", Json::array()}}});
        record["path"] = (dictionary->dir() + QStringLiteral("/_signs/cat_id1.mp4")).toStdString();
        record["hash"] = "0123456789abcdef0123456789abcdef";
        record["extraTexts"] = Json::array();
        record["componentCodes"] = Json::array({"500"});
        record["extraMediaFiles"] = Json::array();
        // With false, opening raises exactly one "Unsaved Changes" question
        // (anUnfinishedSaveIsSavedOrDiscarded). With true, no question is asked
        // (everyRecordKindIsApplied).
        record["saved"] = saved;
        record["modifiedDateTime"] = modified.toStdString();
        return tagged(record);
    }

    // Reads the first gloss of the first sense from the sign file on disk, not from memory. Tests
    // therefore see what recovery actually wrote, or left untouched.
    QString storedGloss(qint64 id) const
    {
        const Json file = dictionary->readJson(QStringLiteral("_signs/%1.json").arg(id));
        return JsonStore::toQString(file["senses"][0]["glossTexts"][0]["text"]);
    }

    // Recovery runs inside openProject. This is true only when a project comes back, which happens
    // even when some records are kept for a later opening.
    bool open() const { return pm->openProject(dictionary->projectFile()) != nullptr; }

private Q_SLOTS:
    // Each test function gets its own folder under the sandbox, named after the function, holding
    // sign 1 glossed "cat" and its video. The dialog answers and the record of asked texts are
    // cleared so that counts like askedTexts().size() start from zero.
    void init()
    {
        pm = ManagerTestApp::instance()->pm;
        dictionary = std::make_unique<DictionaryFolder>(
            TestRegistry::sandbox() + QLatin1Char('/') + QString::fromLatin1(QTest::currentTestFunction()),
            QStringLiteral("dicts/demo"));
        dictionary->writeProject(DictionaryFolder::projectObject());
        dictionary->writeSign(1, DictionaryFolder::signObject(1, 101, QStringLiteral("cat")));
        dictionary->writeFile(QStringLiteral("_signs/cat_id1.mp4"));
        QFile::remove(journalPath());
        QFile::remove(mediaLogPath());
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
    }

    void cleanup()
    {
        // Closes without saving, so that nothing from this test is written back before the folder
        // is released.
        pm->closeProject(false);
        pm->sign.reset();
        dictionary.reset();
    }

    void everyRecordKindIsApplied()
    {
        // Applied in journal order: projectName appears twice and the later "Second" must win,
        // while a null versionId must end as an empty string. Only the sign record is a save, and
        // it is finished.
        writeJournal({
            tagged(Json{{"projectName", "First"}}),
            tagged(Json{{"signLanguage", "New Sign"}}),
            tagged(Json{{"projectName", "Second"}}),
            tagged(Json{{"versionId", nullptr}}),
            tagged(Json{{"projectCreator", "Bo"}}),
            tagged(Json{{"projectDescription", "Beschreibung"}}),
            tagged(Json{{"grammarCategories", Json::array({Json{{"id", 1}, {"name", "noun"}, {"empty", false}}})}}),
            tagged(Json{{"writtenLanguages",
                         Json::array({Json{{"langName", "English"}, {"langId", 1}, {"order", 1}, {"empty", false}},
                                      Json{{"langName", "Deutsch"}, {"langId", 3}, {"order", 2}, {"empty", false}}})}}),
            tagged(Json{{"dialects", Json::array({Json{{"id", 1}, {"name", "North"}, {"abbr", "N"}, {"focal", true}},
                                                  Json{{"id", 4}, {"name", "East"}, {"abbr", "E"}, {"focal", false}}})}}),
            signRecord(QStringLiteral("kitten"), true),
        });
        QVERIFY(open());
        // Every record is finished, so recovery asks nothing.
        QVERIFY(DialogAnswerer::askedTexts().isEmpty());
        Project *project = pm->currentProject();
        QCOMPARE(project->name, QStringLiteral("Second"));
        QCOMPARE(project->sign_language, QStringLiteral("New Sign"));
        QCOMPARE(project->version_id, QString());
        QCOMPARE(project->project_creator, QStringLiteral("Bo"));
        QCOMPARE(project->description, QStringLiteral("Beschreibung"));
        QCOMPARE(project->grammar_categories.size(), 1);
        QCOMPARE(project->writtenLanguages.size(), 2);
        QCOMPARE(project->dialects.size(), 2);
        const Json file = dictionary->readJson(QStringLiteral("demo.json"));
        // Values reach the project file as well as memory. signCount below shows the file is
        // rewritten with its sign total after the sign record is applied.
        QCOMPARE(JsonStore::text(file, "projectName"), QStringLiteral("Second"));
        QCOMPARE(JsonStore::text(file, "projectDescription"), QStringLiteral("Beschreibung"));
        QCOMPARE(file["writtenLanguages"].size(), std::size_t(2));
        QCOMPARE(storedGloss(1), QStringLiteral("kitten"));
        // The journal file is removed once every record has been applied.
        QVERIFY(!QFileInfo::exists(journalPath()));
        QCOMPARE(JsonStore::integer(file, "signCount"), qint64(1));
    }

    void theLastRecordedTimeWins()
    {
        // Two time records for the same project. The later one in journal order (February) must
        // end both in memory and in the project file.
        writeJournal({tagged(Json{{"modifiedDateTime", "2024-01-01T00:00:00+00:00"}}),
                      tagged(Json{{"modifiedDateTime", "2024-02-01T00:00:00+00:00"}})});
        QVERIFY(open());
        QCOMPARE(pm->currentProject()->last_save_datetime, QStringLiteral("2024-02-01T00:00:00+00:00"));
        QCOMPARE(JsonStore::text(dictionary->readJson(QStringLiteral("demo.json")), "modifiedDateTime"),
                 QStringLiteral("2024-02-01T00:00:00+00:00"));
    }

    // Save keeps the journal's "kitten"; Discard leaves the file's "cat" from init.
    void anUnfinishedSaveIsSavedOrDiscarded_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("gloss");
        QTest::newRow("save") << QStringLiteral("Save") << QStringLiteral("kitten");
        QTest::newRow("discard") << QStringLiteral("Discard") << QStringLiteral("cat");
    }

    void anUnfinishedSaveIsSavedOrDiscarded()
    {
        QFETCH(QString, answer);
        QFETCH(QString, gloss);
        // The interrupted save had written one file of its own.
        const QString made = dictionary->dir() + QStringLiteral("/_sentences/half_id9.mp4");
        TestFiles::write(made, "half");
        TestFiles::write(mediaLogPath(), SavedMediaLog::targetLine(made) + SavedMediaLog::wroteLine(made));
        writeJournal({signRecord(QStringLiteral("kitten"), false)});
        DialogAnswerer::answer(answer);
        QVERIFY(open());
        // Exactly one question, whose text opens with the title line "Unsaved Changes" and then
        // explains the crash.
        QCOMPARE(DialogAnswerer::askedTexts().size(), 1);
        QVERIFY(DialogAnswerer::askedTexts().first().startsWith(QLatin1String("Unsaved Changes\n")));
        QVERIFY(DialogAnswerer::askedTexts().first().contains(QLatin1String("Talvo closed unexpectedly")));
        QCOMPARE(storedGloss(1), gloss);
        QCOMPARE(pm->currentProject()->signs.first()->senses.first().gloss_texts.first().text, gloss);
        // The journal, the media log and the full-project lock are gone after either answer.
        QVERIFY(!QFileInfo::exists(journalPath()));
        QVERIFY(!QFileInfo::exists(mediaLogPath()));
        QVERIFY(!QFileInfo::exists(dictionary->dir() + QStringLiteral("/full_project.lock")));
        if (answer == QLatin1String("Discard"))
            QVERIFY(!QFileInfo::exists(made));
    }

    // The crashed save had given the new sentence its id but not yet
    // imported its video, chosen outside the dictionary.
    void anUnfinishedSaveImportsItsNewSentenceVideo()
    {
        // The video is made outside the dictionary folder, so the save must import it. Later
        // checks show the chosen file is still there afterwards.
        const QString chosen = MediaMaker::video(TestRegistry::sandbox() + QStringLiteral("/chosen/waves.mp4"), QSize(96, 64), 1);
        QVERIFY(!chosen.isEmpty());
        const std::string file = chosen.toStdString();
        Json record = signRecord(QStringLiteral("kitten"), false);
        // The sentence still points at the chosen file, with an empty hash, as it stood before
        // import.
        record["senses"][0]["sentences"] = Json::array({Json{{"id", 555},
                                                             {"path", file},
                                                             {"media_object", Json::array({file, "sent", nullptr, nullptr, 0, 555, "", file})},
                                                             {"hash", ""},
                                                             {"sentenceTexts", gloss(QStringLiteral("waves"))}}});
        writeJournal({record});
        DialogAnswerer::answer(QStringLiteral("Save"));
        QVERIFY(open());
        const Json sentence = dictionary->readJson(QStringLiteral("_signs/1.json"))["senses"][0]["sentences"][0];
        // After Save the path is relative to the dictionary and named from "waves" and the
        // sentence id 555. The stored hash is the chosen file's fresh hash.
        QCOMPARE(sentence["path"], Json("/_sentences/waves_id555.mp4"));
        QVERIFY(QFileInfo(dictionary->dir() + QStringLiteral("/_sentences/waves_id555.mp4")).size() > 0);
        QCOMPARE(JsonStore::toQString(sentence["hash"]), ProjectManager::getFreshHash(chosen));
        QVERIFY(QFileInfo::exists(chosen));
        QVERIFY(!QFileInfo::exists(journalPath()));
    }

    void aSignLockedByAnotherUserWaitsForTheNextOpening()
    {
        // Another user's lock on sign 1 blocks only the sign record. The project name is applied,
        // and the sign record alone stays in the journal.
        dictionary->writeFile(QStringLiteral("_signs/1.json.lock"), LockFixtures::foreignLock());
        writeJournal({tagged(Json{{"projectName", "Renamed"}}), signRecord(QStringLiteral("kitten"), true)});
        QVERIFY(open());
        QCOMPARE(storedGloss(1), QStringLiteral("cat"));
        QCOMPARE(JsonStore::text(dictionary->readJson(QStringLiteral("demo.json")), "projectName"), QStringLiteral("Renamed"));
        const std::vector<Json> kept = pm->journal().readRecords();
        QCOMPARE(kept.size(), std::size_t(1));
        QVERIFY(ChangeJournal::isSignRecord(kept[0]));
        // Reopening after the lock is gone applies the kept record and removes the journal.
        pm->closeProject(false);
        QFile::remove(dictionary->dir() + QStringLiteral("/_signs/1.json.lock"));
        QVERIFY(open());
        QCOMPARE(storedGloss(1), QStringLiteral("kitten"));
        QVERIFY(!QFileInfo::exists(journalPath()));
    }

    void valuesWaitWhileAnotherUserHoldsTheProjectLock()
    {
        // With the project lock held by another user, the creator changes in memory only. The file
        // keeps its prior creator and the record stays journalled.
        dictionary->writeFile(QStringLiteral("project.lock"), LockFixtures::foreignLock());
        writeJournal({tagged(Json{{"projectCreator", "Cy"}})});
        QVERIFY(open());
        QCOMPARE(pm->currentProject()->project_creator, QStringLiteral("Cy"));
        QCOMPARE(JsonStore::text(dictionary->readJson(QStringLiteral("demo.json")), "projectCreator"), QStringLiteral("Ana"));
        QCOMPARE(pm->journal().readRecords().size(), std::size_t(1));
    }

    void anotherDictionaryOfTheSameNameIsLeftAlone()
    {
        // The same folder name under another path. The journal file is kept untouched, yet this
        // project's journal view reads no records from it.
        Json record = signRecord(QStringLiteral("kitten"), true);
        record["projectFile"] = "/elsewhere/demo/demo.json";
        writeJournal({record});
        QVERIFY(open());
        QCOMPARE(storedGloss(1), QStringLiteral("cat"));
        QVERIFY(QFileInfo::exists(journalPath()));
        QVERIFY(pm->journal().readRecords().empty());
    }

    void aSaveOverASignChangedSinceIsLeft_data()
    {
        // The combination of an unfinished save over a deleted sign has no row.
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("deletedSince"); // else saved again by another user
        QTest::newRow("finished save, sign saved by another") << true << false;
        QTest::newRow("unfinished save, sign saved by another") << false << false;
        QTest::newRow("finished save, sign deleted by another") << true << true;
    }

    void aSaveOverASignChangedSinceIsLeft()
    {
        QFETCH(bool, saved);
        QFETCH(bool, deletedSince);
        const QString signFile = dictionary->dir() + QStringLiteral("/_signs/1.json");
        // The crashed save began from the sign file as it was then.
        Json record = SignFileVersion::noted(signRecord(QStringLiteral("kitten"), saved), signFile);
        dictionary->writeSign(2, DictionaryFolder::signObject(2, 102, QStringLiteral("dog")));
        Json other = signRecord(QStringLiteral("puppy"), true);
        other["id"] = 2;
        // Sign 2 is noted the same way but left unchanged, so its record must still apply.
        other = SignFileVersion::noted(other, dictionary->dir() + QStringLiteral("/_signs/2.json"));
        writeJournal({record, other});
        // Then another user saved (or deleted) sign 1.
        QTest::qWait(20);
        if (deletedSince)
            QVERIFY(QFile::remove(signFile));
        else
            dictionary->writeSign(1, DictionaryFolder::signObject(1, 101, QStringLiteral("tomcat")));
        // What the other user left must survive byte for byte, and a deleted sign must stay
        // deleted.
        const QByteArray otherUsers = TestFiles::read(signFile);
        DialogAnswerer::answer(QStringLiteral("Save"));
        QSignalSpy warned(pm, &ProjectManager::show_warning);
        QVERIFY(open());
        QCOMPARE(TestFiles::read(signFile), otherUsers);
        QCOMPARE(QFileInfo::exists(signFile), !deletedSince);
        // Sign 2 is applied while sign 1's record alone is kept. A single warning, whose second
        // argument is the message, lists id 1 as saved by another user since.
        QCOMPARE(storedGloss(2), QStringLiteral("puppy"));
        const std::vector<Json> kept = pm->journal().readRecords();
        QCOMPARE(kept.size(), std::size_t(1));
        QCOMPARE(JsonStore::integer(kept[0], "id"), qint64(1));
        QCOMPARE(warned.count(), 1);
        QVERIFY(warned.at(0).at(1).toString().contains(QLatin1String("another user has saved them since:</b><br>1<br>")));
    }

    void aListEditCutOffIsCompletedInEverySignFile()
    {
        // Adds language 2, dialect 2 and category 2 (Verb). Sign 1 uses all three; sign 2 uses
        // only dialect 2.
        Json project = DictionaryFolder::projectObject();
        project["writtenLanguages"].push_back(Json{{"langId", 2}, {"langName", "Français"}, {"order", 2}});
        project["dialects"].push_back(Json{{"id", 2}, {"name", "South"}, {"abbr", "S"}, {"focal", false}});
        project["grammarCategories"] = Json::array({Json{{"id", 1}, {"name", "Noun"}}, Json{{"id", 2}, {"name", "Verb"}}});
        dictionary->writeProject(project);
        Json one = DictionaryFolder::signObject(1, 101, QStringLiteral("cat"));
        one["senses"][0]["dialectIds"] = Json::array({1, 2});
        one["senses"][0]["grammarCategoryId"] = 2;
        one["senses"][0]["glossTexts"].push_back(Json{{"langId", 2}, {"text", "chat"}});
        dictionary->writeSign(1, one);
        Json two = DictionaryFolder::signObject(2, 102, QStringLiteral("dog"));
        two["senses"][0]["dialectIds"] = Json::array({2});
        dictionary->writeSign(2, two);
        // The edit deleted Verb, South and Français; the crash came before
        // any sign file was rewritten.
        writeJournal({
            tagged(Json{{"grammarCategories", Json::array({Json{{"id", 1}, {"name", "Noun"}, {"empty", false}}})}}),
            tagged(Json{{"dialects", Json::array({Json{{"id", 1}, {"name", "North"}, {"abbr", "N"}, {"focal", true}}})}}),
            tagged(Json{{"writtenLanguages",
                         Json::array({Json{{"langName", "English"}, {"langId", 1}, {"order", 1}, {"empty", false}}})}}),
        });
        QVERIFY(open());
        const Json fileOne = dictionary->readJson(QStringLiteral("_signs/1.json"));
        // Sign 1 keeps dialect 1, loses its Verb category (now null) and drops the French gloss.
        // Sign 2, whose only dialect was South, ends with [1].
        QCOMPARE(fileOne["senses"][0]["dialectIds"], Json::array({1}));
        QVERIFY(fileOne["senses"][0]["grammarCategoryId"].is_null());
        QCOMPARE(fileOne["senses"][0]["glossTexts"], Json::array({Json{{"langId", 1}, {"text", "cat"}}}));
        QCOMPARE(dictionary->readJson(QStringLiteral("_signs/2.json"))["senses"][0]["dialectIds"], Json::array({1}));
        const Json projectFile = dictionary->readJson(QStringLiteral("demo.json"));
        QCOMPARE(projectFile["dialects"].size(), std::size_t(1));
        QCOMPARE(projectFile["writtenLanguages"].size(), std::size_t(1));
        // The signs in memory follow.
        const Sense &sense = pm->currentProject()->signs.last()->senses.first();
        QCOMPARE(*sense.dialect_ids, QList<qint64>{1});
        QVERIFY(!QFileInfo::exists(journalPath()));
        // The full-project lock taken for the rewrite is released afterwards.
        QVERIFY(!dictionary->exists(QStringLiteral("full_project.lock")));
    }

    // A list record holds the list the project file had; the recovery
    // completes it only while the file still has that list.
    void aListRecordIsDroppedOnceAnotherUserChangedTheList_data()
    {
        QTest::addColumn<bool>("changedSince");
        QTest::newRow("file as recorded") << false;
        QTest::newRow("language added since") << true;
    }

    void aListRecordIsDroppedOnceAnotherUserChangedTheList()
    {
        QFETCH(bool, changedSince);
        Json project = DictionaryFolder::projectObject();
        project["writtenLanguages"].push_back(Json{{"langId", 2}, {"langName", "Français"}, {"order", 2}});
        // "before" in the record holds this two-language list. In the changedSince row the file
        // gains Suomi afterwards, so the file no longer matches the record.
        const Json recordedBefore = project["writtenLanguages"];
        if (changedSince)
            project["writtenLanguages"].push_back(Json{{"langId", 3}, {"langName", "Suomi"}, {"order", 3}});
        dictionary->writeProject(project);
        Json one = DictionaryFolder::signObject(1, 101, QStringLiteral("cat"));
        one["senses"][0]["glossTexts"].push_back(Json{{"langId", 2}, {"text", "chat"}});
        one["senses"][0]["glossTexts"].push_back(Json{{"langId", 3}, {"text", "kissa"}});
        dictionary->writeSign(1, one);
        // The edit deleted Français; the crash came before any file was written.
        writeJournal({tagged(Json{
            {"writtenLanguages", Json::array({Json{{"langName", "English"}, {"langId", 1}, {"order", 1}, {"empty", false}}})},
            {"before", recordedBefore}})});
        QSignalSpy warned(pm, &ProjectManager::show_warning);
        QVERIFY(open());
        const Json languages = dictionary->readJson(QStringLiteral("demo.json"))["writtenLanguages"];
        // Unchanged: the list becomes English only, and the sign's glosses go from 3 to 2, since
        // only the French one is dropped and langId 3 stays. Changed: all 3 languages and 3
        // glosses stay, and one warning is shown.
        QCOMPARE(languages.size(), std::size_t(changedSince ? 3 : 1));
        const Json glosses = dictionary->readJson(QStringLiteral("_signs/1.json"))["senses"][0]["glossTexts"];
        QCOMPARE(glosses.size(), std::size_t(changedSince ? 3 : 2));
        QCOMPARE(warned.count(), changedSince ? 1 : 0);
        QVERIFY(!QFileInfo::exists(journalPath()));
    }

    void aListEditWaitsWhileAnotherUserEditsASign()
    {
        // A foreign lock on any sign file refuses the full-project lock that a list edit needs.
        dictionary->writeFile(QStringLiteral("_signs/1.json.lock"), LockFixtures::foreignLock());
        const QByteArray signBefore = dictionary->read(QStringLiteral("_signs/1.json"));
        writeJournal({tagged(Json{{"dialects", Json::array({Json{{"id", 1}, {"name", "North"}, {"abbr", "N"}, {"focal", true}},
                                                          Json{{"id", 3}, {"name", "East"}, {"abbr", "E"}, {"focal", false}}})}})});
        // Unattended mode keeps the refusal from waiting on the user; its text is still recorded,
        // as the comparison below shows.
        DialogAnswerer::setUnattended(true); // the full-project lock's refusal
        const bool opened = open();
        DialogAnswerer::setUnattended(false);
        QVERIFY(opened);
        QCOMPARE(DialogAnswerer::askedTexts(),
                 QStringList{QStringLiteral("Signs are being edited by another user.\nTry again later.")});
        // Nothing is written: the sign file is byte-identical, the project file and memory keep
        // one dialect, and the record waits in the journal.
        QCOMPARE(dictionary->read(QStringLiteral("_signs/1.json")), signBefore);
        QCOMPARE(dictionary->readJson(QStringLiteral("demo.json"))["dialects"].size(), std::size_t(1));
        QCOMPARE(pm->currentProject()->dialects.size(), 1);
        QCOMPARE(pm->journal().readRecords().size(), std::size_t(1));
    }

    void settersAreJournalledUntilTheProjectFileIsWritten()
    {
        QVERIFY(open());
        // Each setter journals a record together with the file's current value as "before", rather
        // than writing the project file.
        pm->saveProjectName(QStringLiteral("Neu"));
        pm->saveAuthorsMessage(QStringLiteral("Text"));
        const std::vector<Json> records = pm->journal().readRecords();
        QCOMPARE(records.size(), std::size_t(2));
        // Each with what the project file holds, for the recovery to check.
        const Json file = dictionary->readJson(QStringLiteral("demo.json"));
        QCOMPARE(records[0], (Json{{"projectName", "Neu"}, {"before", file["projectName"]}}));
        QCOMPARE(records[1], (Json{{"projectDescription", "Text"}, {"before", file["projectDescription"]}}));
        // updateProjectFile runs under the project lock. Once the file holds the values, the
        // journal is removed and the known-project info shows the new name.
        QVERIFY(pm->acquireProjectLock());
        pm->updateProjectFile();
        pm->releaseProjectLock();
        QVERIFY(!QFileInfo::exists(journalPath()));
        QCOMPARE(JsonStore::text(dictionary->readJson(QStringLiteral("demo.json")), "projectName"), QStringLiteral("Neu"));
        QCOMPARE(pm->getKnownProjectInfo(dictionary->projectFile())->name, QStringLiteral("Neu"));
    }
};

TALVO_APP_TEST(CrashRecoveryTest)
#include "tst_crash_recovery.moc"
