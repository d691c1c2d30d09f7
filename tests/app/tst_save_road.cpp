// The save road of one sign inside the program: a dictionary manager of the
// running application saves sign-data records into a fixture dictionary.
#include "shell/dialog_answerer.h"
#include "app/my_app.h"
#include "core/working_folders.h"
#include "shell/progress_dlg.h"
#include "dictionary_folder.h"
#include "lock_fixtures.h"
#include "core/record_ids.h"
#include "core/talvo_clock.h"
#include "manager/project_manager.h"
#include "media_maker.h"
#include "model/media_hashes.h"
#include "model/project.h"
#include "model/sign_data.h"
#include "test_files.h"
#include "test_registry.h"
#include "window/main_window.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Keys a sign file holds after a full save; the check compares lists, so the order of these names
// matters as well as the set.
const QStringList kSignFileKeys{"id", "modifiedDateTime", "path", "hash", "componentCodes", "senses", "extraMediaFiles",
                                "extraTexts"};

// Builds one language-tagged text entry, the shape these records use for gloss texts and sentence
// texts; the QString is converted to std::string for the Json value.
Json textEntry(qint64 langId, const QString &text)
{
    return Json{{"langId", langId}, {"text", text.toStdString()}};
}

} // namespace

// Each test slot runs against a fresh fixture dictionary. init builds and opens it; the slot edits
// a SignData record and saves it through the application's project manager; the slot then checks
// the files on disk and the manager's state; cleanup closes the project and clears any clock
// override.
class SaveRoadTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DictionaryFolder> dictionary;
    // The application's own project manager, fetched in init; the test borrows it and never
    // deletes it.
    ProjectManager *pm = nullptr;
    // A folder under the case's sandbox root, beside the dictionary folder rather than inside it,
    // so files chosen here reach the dictionary only through a save.
    QString media; // videos and pictures chosen "outside" the dictionary

    // Valid only between openFixture and cleanup; every helper below goes through it.
    Project *open() const { return pm->currentProject(); }

    // Linear search of the open project's signs by numeric sign id; returns null when no sign
    // matches, which the deletion cases use to prove a sign is gone.
    SignPtr stored(qint64 id) const
    {
        for (const SignPtr &sign : open()->signs) {
            if (Project::getSignID(sign->id) == id)
                return sign;
        }
        return nullptr;
    }

    // Dereferences stored() without a check, so call it only for ids present in the open project;
    // the result is the editable record the window would build from a stored sign.
    SignData recordOf(qint64 id) const { return SignData::fromSign(*stored(id)); }

    // Takes the lock of the record's sign, as the window does before a save.
    void lockSignOf(const SignData &data)
    {
        // A record whose id yields no numeric sign id is saved without a lock; a failed QVERIFY
        // here records the failure and returns from this helper only.
        if (const std::optional<qint64> id = Project::getSignID(data.id()))
            QVERIFY(pm->acquireSignLocks({QString::number(*id)}));
    }

    // Saves like the window: under the sign's lock, one save_finished per save.
    void save(SignData &data)
    {
        lockSignOf(data);
        // The spy is made before saveSign so a signal emitted during the call is counted; cases
        // whose save fails still expect exactly one.
        QSignalSpy finished(pm, &ProjectManager::save_finished);
        pm->saveSign(data);
        QCOMPARE(finished.count(), 1);
    }

    QString video(const QString &name) const
    {
        // Writes a 160x120 video into the chosen-media folder and returns its path; the progress
        // case treats such a video as lasting 1 s.
        return MediaMaker::video(media + QLatin1Char('/') + name, QSize(160, 120), 1);
    }

    // A dictionary of two signs; sign 1 has its video, a sentence with its
    // video and an extra picture in the media folders.
    void openFixture()
    {
        // Adds a second written language (id 2) and a second, non-focal dialect (id 2); later
        // cases rely on both, e.g. the placeholder sense gets one empty gloss per language and
        // dialect ids are saved sorted as [1, 2].
        Json project = DictionaryFolder::projectObject();
        project["writtenLanguages"].push_back(Json{{"langId", 2}, {"langName", "Français"}, {"order", 2}});
        project["dialects"].push_back(Json{{"id", 2}, {"name", "South"}, {"abbr", "S"}, {"focal", false}});
        dictionary->writeProject(project);
        Json one = DictionaryFolder::signObject(1, 101, QStringLiteral("cat"));
        // Sentence 201 is stored with a dictionary-relative path starting with '/', as stored
        // paths are; the hash strings are plain fixture text.
        one["senses"][0]["sentences"] = Json::array({Json{{"id", 201},
                                                          {"path", "/_sentences/sits_id201.mp4"},
                                                          {"hash", "aa"},
                                                          {"sentenceTexts", Json::array({textEntry(1, "sits")})}}});
        one["extraMediaFiles"] = Json::array({Json{{"id", 301}, {"path", "/_extra_pictures/pic_id301.png"}, {"hash", "bb"}}});
        dictionary->writeSign(1, one);
        dictionary->writeSign(2, DictionaryFolder::signObject(2, 102, QStringLiteral("dog")));
        // Each stored path named in the sign records gets a real file, so the open project
        // resolves every media path to something on disk.
        dictionary->writeFile(QStringLiteral("_signs/cat_id1.mp4"));
        dictionary->writeFile(QStringLiteral("_signs/dog_id2.mp4"));
        dictionary->writeFile(QStringLiteral("_sentences/sits_id201.mp4"));
        MediaMaker::picture(dictionary->dir() + QStringLiteral("/_extra_pictures/pic_id301.png"), QSize(8, 8));
        // The project is opened only after every file above exists; writePermission must hold or
        // no save could reach the files.
        QVERIFY(pm->openProject(dictionary->projectFile()));
        QVERIFY(open()->writePermission);
    }

    // Absolute form of a dictionary-relative path; stored paths begin with '/', which is why
    // callers strip it with mid(1) before passing them here.
    QString path(const QString &relative) const { return dictionary->dir() + QLatin1Char('/') + relative; }

private Q_SLOTS:
    void init()
    {
        pm = MyApp::instance()->pm;
        // Each test function gets its own root named after it, so files left by one case cannot
        // meet another.
        const QString root = TestRegistry::sandbox() + QStringLiteral("/") + QString::fromLatin1(QTest::currentTestFunction());
        dictionary = std::make_unique<DictionaryFolder>(root, QStringLiteral("dicts/demo"));
        media = root + QStringLiteral("/chosen");
        QDir().mkpath(media);
        // Drops any dialog answers a previous case queued, so every dialog in this case answers as
        // the case sets it.
        DialogAnswerer::clearAnswers();
        // Journals of earlier cases name other dictionaries of this name.
        QFile::remove(WorkingFolders::workingDir() + QStringLiteral("/changes-demo.json"));
        openFixture();
    }

    // The manager outlives the case, so its current sign is reset by hand; resetting the
    // DictionaryFolder comes after closing the project that uses its files.
    void cleanup()
    {
        pm->closeProject(false);
        pm->sign.reset();
        dictionary.reset();
        // Clears the clock function that aNewIdIsNeverOneInUse installs, so id generation in later
        // cases does not read its fixed moments.
        TalvoClock::setClock({});
    }

    // newSign first writes a stub sign file holding only id and new, plus a lock file; the save
    // then imports the chosen videos under new names, e.g. "cat sign.mov" becomes cat-sign_idN.mp4
    // and sits.mp4 becomes sits_idM.mp4, where M is the integer id given to the sentence.
    void aNewSignWithItsVideosIsSavedWhole()
    {
        // Read as text before the save and compared numerically afterwards, so the stamp must
        // strictly grow.
        const QString before = JsonStore::text(dictionary->readJson(QStringLiteral("demo.json")), "timeStamp");
        const SignPtr made = pm->newSign(video(QStringLiteral("cat sign.mov")));
        QVERIFY(made);
        const qint64 id = *Project::getSignID(made->id);
        QCOMPARE(keysOf(dictionary->readJson(QStringLiteral("_signs/%1.json").arg(id))), (QStringList{"id", "new"}));
        QVERIFY(QFileInfo::exists(path(QStringLiteral("_signs/%1.json.lock").arg(id))));

        SignData data = SignData::fromSign(*made);
        Json &sense = data.json()["senses"][0];
        sense["glossTexts"] = Json::array({textEntry(1, "cat"), textEntry(2, "chat")});
        // Given out of order on purpose; the saved file must hold them as [1, 2].
        sense["dialectIds"] = Json::array({2, 1});
        // "nn" is a temporary id; the save replaces it with an integer id, and that id also names
        // the imported sentence file.
        sense["sentences"] = Json::array({Json{{"id", "nn"},
                                               {"path", video(QStringLiteral("sits.mp4")).toStdString()},
                                               {"sentenceTexts", Json::array({textEntry(1, "sits")})}}});
        // One signs_found per save is expected, checked after the file assertions.
        QSignalSpy found(pm, &ProjectManager::signs_found);
        save(data);
        QVERIFY2(pm->saveFailure().isEmpty(), qPrintable(pm->saveFailure()));

        const Json file = dictionary->readJson(QStringLiteral("_signs/%1.json").arg(id));
        QCOMPARE(keysOf(file), kSignFileKeys);
        QCOMPARE(JsonStore::text(file, "path"), QStringLiteral("/_signs/cat-sign_id%1.mp4").arg(id));
        QVERIFY(QFileInfo(path(QStringLiteral("_signs/cat-sign_id%1.mp4").arg(id))).size() > 0);
        const Json &savedSense = file["senses"][0];
        QVERIFY(savedSense["id"].is_number_integer());
        QVERIFY(savedSense["dialectIds"] == Json::array({1, 2}));
        const Json &sentence = savedSense["sentences"][0];
        const qint64 sentenceId = sentence["id"].get<qint64>();
        QCOMPARE(JsonStore::text(sentence, "path"), QStringLiteral("/_sentences/sits_id%1.mp4").arg(sentenceId));
        QVERIFY(QFileInfo(path(QStringLiteral("_sentences/sits_id%1.mp4").arg(sentenceId))).size() > 0);
        // The sign file and the dictionary file both carry the project's last_save_datetime, so
        // one save stamps both with the same time.
        QCOMPARE(JsonStore::text(file, "modifiedDateTime"), open()->last_save_datetime);

        const Json dictionaryFile = dictionary->readJson(QStringLiteral("demo.json"));
        QVERIFY(JsonStore::text(dictionaryFile, "timeStamp").toLongLong() > before.toLongLong());
        QCOMPARE(JsonStore::text(dictionaryFile, "modifiedDateTime"), open()->last_save_datetime);
        // Two fixture signs plus the new one: 3.
        QCOMPARE(JsonStore::integer(dictionaryFile, "signCount"), qint64(3));
        // After a successful save neither the changes file nor the saved-media log remains and no
        // temporary id stays reserved.
        QVERIFY(!pm->getChangesFile());
        QVERIFY(!pm->getSavedMediaLog());
        QVERIFY(pm->tempIds().isEmpty());
        QCOMPARE(found.count(), 1);
        // The new sign becomes the manager's current sign and is appended last to the project's
        // sign list.
        QCOMPARE(Project::getSignID(pm->sign), id);
        QCOMPARE(Project::getSignID(open()->signs.last()), id);
        QVERIFY(!pm->projectTimestampChanged());
    }

    // Deleting sign 2's only sense must still leave one sense, so the save inserts a placeholder.
    void everySenseDeletedLeavesOnePlaceholder()
    {
        SignData data = recordOf(2);
        data.json()["senses"][0]["delete"] = true;
        save(data);
        const SignPtr sign = stored(2);
        QCOMPARE(sign->senses.size(), 1);
        const Sense &sense = sign->senses.first();
        QVERIFY(sense.id.is_number_integer());
        // The placeholder gets a fresh integer id, never the id 102 of the deleted sense.
        QVERIFY(sense.id != Json(102));
        QCOMPARE(*sense.dialect_ids, QList<qint64>{1});
        const Json file = dictionary->readJson(QStringLiteral("_signs/2.json"));
        // Empty gloss texts are not written: the file holds an empty array while the record in
        // memory holds one empty entry per language.
        QVERIFY(file["senses"][0]["glossTexts"] == Json::array());
        QVERIFY(file["senses"][0]["dialectIds"] == Json::array({1}));
        // The placeholder had one empty gloss per written language.
        QVERIFY(data.json()["senses"][0]["glossTexts"] == Json::array({textEntry(1, ""), textEntry(2, "")}));
    }

    // Deleting sign 1 queues its sign file, its video and its sentence video for removal, but not
    // a file another sign still uses, and removes the sign file and lock at once.
    void aDeletionQueuesItsFilesAndRemovesTheSign()
    {
        // Sign 2 shares the extra picture of sign 1.
        SignData two = recordOf(2);
        // The absolute path of sign 1's picture, given under a new entry id 302, makes sign 2 a
        // second user of that file.
        two.json()["extraMediaFiles"] =
            Json::array({Json{{"id", 302}, {"path", path(QStringLiteral("_extra_pictures/pic_id301.png")).toStdString()}}});
        save(two);
        // Puts the manager in delete mode; the save of a deleted record must clear the flag again.
        pm->onDeleteSign(true);
        SignData data = recordOf(1);
        data.json()["delete"] = true;
        // save() takes the same lock again, so a second acquisition by this session must succeed
        // for the case to pass.
        QVERIFY(pm->acquireSignLocks({QStringLiteral("1")}));
        QSignalSpy found(pm, &ProjectManager::signs_found);
        save(data);
        // Media files are only queued in possible_removals, not deleted, while the sign file and
        // its lock are gone right away.
        const QStringList queued = pm->possible_removals();
        QVERIFY(queued.contains(path(QStringLiteral("_signs/1.json"))));
        QVERIFY(queued.contains(path(QStringLiteral("_signs/cat_id1.mp4"))));
        QVERIFY(queued.contains(path(QStringLiteral("_sentences/sits_id201.mp4"))));
        QVERIFY(!queued.contains(path(QStringLiteral("_extra_pictures/pic_id301.png"))));
        QVERIFY(!dictionary->exists(QStringLiteral("_signs/1.json")));
        QVERIFY(!dictionary->exists(QStringLiteral("_signs/1.json.lock")));
        QVERIFY(!stored(1));
        // The manager keeps a current sign object but without its json.
        QVERIFY(pm->sign && !pm->sign->jsn);
        QCOMPARE(found.count(), 1);
        QVERIFY(!pm->delete_flag);
        // Two signs before, sign 1 deleted: 1.
        QCOMPARE(JsonStore::integer(dictionary->readJson(QStringLiteral("demo.json")), "signCount"), qint64(1));
    }

    // A stored sentence marked deleted queues its dictionary file; a new sentence deleted before
    // it was ever saved points at a chosen file outside, which is neither queued nor removed.
    void deletedSentencesAreQueuedOnlyFromTheDictionary()
    {
        const QString chosen = video(QStringLiteral("new.mp4"));
        SignData data = recordOf(1);
        Json &sense = data.json()["senses"][0];
        sense["sentences"][0]["delete"] = true;
        sense["sentences"].push_back(Json{{"id", "n"}, {"path", chosen.toStdString()}, {"delete", true}});
        save(data);
        QVERIFY(pm->possible_removals().contains(path(QStringLiteral("_sentences/sits_id201.mp4"))));
        QVERIFY(!pm->possible_removals().contains(chosen));
        QVERIFY(stored(1)->senses.first().sentences.isEmpty());
        QVERIFY(QFileInfo::exists(chosen));
    }

    // Sense 0 is deleted and a new sense added in the same save; sentence 201 of the deleted sense
    // is not queued, so the queue stays empty.
    void theSentencesOfADeletedSenseAreNotQueued()
    {
        SignData data = recordOf(1);
        Json extra = Json{{"id", "n"}, {"glossTexts", Json::array({textEntry(1, "kitten")})}, {"dialectIds", Json::array()}};
        data.json()["senses"].push_back(extra);
        data.json()["senses"][0]["delete"] = true;
        save(data);
        QVERIFY(pm->possible_removals().isEmpty());
        QCOMPARE(stored(1)->senses.size(), 1);
        QCOMPARE(stored(1)->senses.first().gloss_texts.first().text, QStringLiteral("kitten"));
    }

    // Replacing the extra media list drops entry 301, whose picture is queued, and imports
    // drawing.png as drawing_idN.png with a hash computed from the chosen file, which itself stays
    // in place.
    void extraMediaDroppedAndAdded()
    {
        const QString picture = MediaMaker::picture(media + QStringLiteral("/drawing.png"), QSize(16, 16));
        SignData data = recordOf(1);
        data.json()["extraMediaFiles"] = Json::array({Json{{"id", "n"}, {"path", picture.toStdString()}}});
        save(data);
        QVERIFY(pm->possible_removals().contains(path(QStringLiteral("_extra_pictures/pic_id301.png"))));
        const Json file = dictionary->readJson(QStringLiteral("_signs/1.json"));
        const Json &entry = file["extraMediaFiles"][0];
        const qint64 id = entry["id"].get<qint64>();
        QCOMPARE(JsonStore::text(entry, "path"), QStringLiteral("/_extra_pictures/drawing_id%1.png").arg(id));
        QVERIFY(QFileInfo::exists(path(QStringLiteral("_extra_pictures/drawing_id%1.png").arg(id))));
        QCOMPARE(JsonStore::text(entry, "hash"), MediaHashes::getFreshHash(picture));
        QVERIFY(QFileInfo::exists(picture));
    }

    void aFailedSignFileWriteKeepsTheJournal()
    {
        // A folder where the sign file should be: the write cannot succeed.
        QVERIFY(QFile::remove(path(QStringLiteral("_signs/2.json"))));
        // A folder where the sign file should be: the write cannot succeed.
        QVERIFY(QDir().mkpath(path(QStringLiteral("_signs/2.json"))));
        // Captured to prove the failed save leaves the dictionary file byte for byte unchanged.
        const QByteArray projectBefore = dictionary->read(QStringLiteral("demo.json"));
        SignData data = recordOf(2);
        data.json()["senses"].push_back(Json{{"id", "n"}, {"glossTexts", Json::array({textEntry(1, "pup")})}});
        QSignalSpy warned(pm, &ProjectManager::show_warning);
        save(data);
        QVERIFY(!pm->saveFailure().isEmpty());
        QCOMPARE(warned.count(), 1);
        QCOMPARE(dictionary->read(QStringLiteral("demo.json")), projectBefore);
        // Unlike a successful save, the saved-media log remains and the journal holds one record
        // marked saved.
        QVERIFY(pm->getSavedMediaLog());
        const std::vector<Json> records = pm->journal().readRecords();
        QCOMPARE(records.size(), std::size_t(1));
        // The new sense's id was recorded as soon as it was given.
        QVERIFY(records[0]["senses"][1]["id"].is_number_integer());
        QVERIFY(records[0]["senses"][1]["id"] == data.json()["senses"][1]["id"]);
        QVERIFY(ChangeJournal::isSaved(records[0]));
        // Temporary ids are released even though the save failed.
        QVERIFY(pm->tempIds().isEmpty());
    }

    // With a lock of another session on the project, the sign file is written but the dictionary
    // file is not stamped; the sign's modification time goes to update_datetime.txt and the stamp
    // is left pending.
    void theProjectLockOfAnotherSessionLeavesTheTimeBehind()
    {
        dictionary->writeFile(QStringLiteral("project.lock"), LockFixtures::foreignLock());
        const QByteArray projectBefore = dictionary->read(QStringLiteral("demo.json"));
        SignData data = recordOf(2);
        data.json()["componentCodes"] = Json::array({"1a"});
        save(data);
        QVERIFY(pm->saveFailure().isEmpty());
        QCOMPARE(dictionary->read(QStringLiteral("demo.json")), projectBefore);
        const QString modified = JsonStore::text(dictionary->readJson(QStringLiteral("_signs/2.json")), "modifiedDateTime");
        // update_datetime.txt holds exactly the sign file's modifiedDateTime text.
        QCOMPARE(QString::fromUtf8(dictionary->read(QStringLiteral("update_datetime.txt"))), modified);
        QVERIFY(pm->pendingProjectTimestampChange());
        QVERIFY(pm->projectChanged());
    }

    void aDictionaryFileThatCannotBeStampedIsTold()
    {
        // Someone broke the dictionary file after the open.
        dictionary->writeFile(QStringLiteral("demo.json"), "{broken");
        SignData data = recordOf(2);
        data.json()["componentCodes"] = Json::array({"1a"});
        // The second argument of show_warning carries the message text checked below.
        QSignalSpy warned(pm, &ProjectManager::show_warning);
        save(data);
        // The sign file holds the save; the user learns that others may not see it.
        QVERIFY(pm->saveFailure().isEmpty());
        QCOMPARE(dictionary->readJson(QStringLiteral("_signs/2.json"))["componentCodes"], Json::array({"1a"}));
        QCOMPARE(warned.count(), 1);
        // The warning names the dictionary file that could not be stamped.
        QVERIFY(warned.first().at(1).toString().contains(dictionary->projectFile()));
    }

    // A sentence video cannot be written (a folder holds its name) while the
    // sign video was already written over: nothing of the save stays.
    void anImportThatMakesNoFileFailsTheWholeSave()
    {
        // The sentence file is swapped for a folder of the same name, so writing the imported
        // sentence video there must fail.
        QVERIFY(QFile::remove(path(QStringLiteral("_sentences/sits_id201.mp4"))));
        QVERIFY(QDir().mkpath(path(QStringLiteral("_sentences/sits_id201.mp4"))));
        // The stored sign video is rewritten with a 96x64 video so its bytes can be compared after
        // the failed save.
        QVERIFY(!MediaMaker::video(path(QStringLiteral("_signs/cat_id1.mp4")), QSize(96, 64), 1).isEmpty());
        const QByteArray signBefore = dictionary->read(QStringLiteral("_signs/1.json"));
        const QByteArray videoBefore = dictionary->read(QStringLiteral("_signs/cat_id1.mp4"));
        SignData data = recordOf(1);
        Json &record = data.json();
        const QString signVideo = video(QStringLiteral("cat.mp4"));
        record["path"] = signVideo.toStdString();
        // The new video is named in both path and media_object[0];
        // aRecordWithoutItsVideoKeepsTheStoredOne removes both to keep the stored video.
        record["media_object"][0] = signVideo.toStdString();
        Json &sentence = record["senses"][0]["sentences"][0];
        const QString sentenceVideo = video(QStringLiteral("sits.mp4"));
        sentence["path"] = sentenceVideo.toStdString();
        sentence["media_object"][0] = sentenceVideo.toStdString();
        QSignalSpy warned(pm, &ProjectManager::show_warning);
        save(data);

        // The failure text and the one warning both name the sentence video that could not be
        // imported.
        QVERIFY(pm->saveFailure().contains(sentenceVideo));
        QCOMPARE(warned.count(), 1);
        QVERIFY(warned.first().at(1).toString().contains(sentenceVideo));
        QCOMPARE(dictionary->read(QStringLiteral("_signs/1.json")), signBefore);
        // The sign video that was already replaced is back to its earlier bytes, and no .old copy
        // remains.
        QCOMPARE(dictionary->read(QStringLiteral("_signs/cat_id1.mp4")), videoBefore);
        QVERIFY(!dictionary->exists(QStringLiteral("_signs/cat_id1.mp4.old")));
        // The stored sign keeps its fixture hash, so the in-memory project is not updated either.
        QCOMPARE(stored(1)->hash, QStringLiteral("0123456789abcdef0123456789abcdef"));
        QVERIFY(!pm->getChangesFile());
        QVERIFY(!pm->getSavedMediaLog());
    }

    void aVideoWithALongCjkNameIsImportedUnderANameThatFits()
    {
        // 83 copies of one CJK character take 3 bytes each in UTF-8, 249 bytes, so any name ending
        // in _idN.mp4 would pass 255 bytes; the save must shorten the stem while keeping that
        // ending.
        const QString chosen = video(QString(83, QChar(0x6f22)) + QStringLiteral(".mov"));
        QVERIFY(!chosen.isEmpty());
        const SignPtr made = pm->newSign(chosen);
        QVERIFY(made);
        const qint64 id = *Project::getSignID(made->id);
        SignData data = SignData::fromSign(*made);
        save(data);
        QVERIFY2(pm->saveFailure().isEmpty(), qPrintable(pm->saveFailure()));
        const Json file = dictionary->readJson(QStringLiteral("_signs/%1.json").arg(id));
        const QString name = QFileInfo(JsonStore::text(file, "path")).fileName();
        QVERIFY(name.toUtf8().size() <= 255);
        QVERIFY(name.endsWith(QStringLiteral("_id%1.mp4").arg(id)));
        QVERIFY(QFileInfo(path(QStringLiteral("_signs/") + name)).size() > 0);
        // The hash is computed from the chosen file, so the shortened copy has the same content.
        QCOMPARE(JsonStore::text(file, "hash"), MediaHashes::getFreshHash(chosen));
    }

    // An extra file that cannot be read as a picture is skipped with one warning naming it, while
    // the good picture in the same save is imported and the save succeeds.
    void anUnreadableExtraFileLeavesNoEntry()
    {
        const QString broken = MediaMaker::file(media + QStringLiteral("/broken.png"), "not a picture");
        const QString drawing = MediaMaker::picture(media + QStringLiteral("/drawing.png"), QSize(16, 16));
        SignData data = recordOf(1);
        data.json()["extraMediaFiles"].push_back(Json{{"id", "n"}, {"path", broken.toStdString()}});
        data.json()["extraMediaFiles"].push_back(Json{{"id", "nn"}, {"path", drawing.toStdString()}});
        QSignalSpy warned(pm, &ProjectManager::show_warning);
        save(data);
        QVERIFY(pm->saveFailure().isEmpty());
        const Json files = dictionary->readJson(QStringLiteral("_signs/1.json"))["extraMediaFiles"];
        QCOMPARE(files.size(), std::size_t(2));
        // The stored entry 301 stays first; the new picture follows it, and the broken one has no
        // entry.
        QCOMPARE(files[0]["id"], Json(301));
        QVERIFY(JsonStore::text(files[1], "path").startsWith(QStringLiteral("/_extra_pictures/drawing_id")));
        QCOMPARE(warned.count(), 1);
        QVERIFY(warned.first().at(1).toString().contains(broken));
    }

    // An unreadable sentence video fails the whole save: the failure text names it, the sign file
    // is unchanged and no changes file remains.
    void anUnreadableVideoFailsTheSave()
    {
        const QString broken = MediaMaker::file(media + QStringLiteral("/broken.mp4"), "not a video");
        const QByteArray signBefore = dictionary->read(QStringLiteral("_signs/2.json"));
        SignData data = recordOf(2);
        data.json()["senses"][0]["sentences"] = Json::array({Json{{"id", "n"}, {"path", broken.toStdString()}}});
        save(data);
        QVERIFY(pm->saveFailure().contains(broken));
        QCOMPARE(dictionary->read(QStringLiteral("_signs/2.json")), signBefore);
        QVERIFY(!pm->getChangesFile());
    }

    void aRecordWithoutItsVideoKeepsTheStoredOne_data()
    {
        // Covers both a missing path and an empty path.
        QTest::addColumn<bool>("empty");
        QTest::newRow("no path") << false;
        QTest::newRow("an empty path") << true;
    }

    void aRecordWithoutItsVideoKeepsTheStoredOne()
    {
        QFETCH(bool, empty);
        SignData data = recordOf(2);
        // Without media_object and with no usable path, the save keeps the stored video path and
        // hash while still writing the other changes.
        data.json().erase("media_object");
        if (empty)
            data.json()["path"] = "";
        else
            data.json().erase("path");
        data.json()["componentCodes"] = Json::array({"1b"});
        save(data);
        QVERIFY(pm->saveFailure().isEmpty());
        const Json file = dictionary->readJson(QStringLiteral("_signs/2.json"));
        QCOMPARE(file["path"], Json("/_signs/dog_id2.mp4"));
        QCOMPARE(file["hash"], Json("0123456789abcdef0123456789abcdef"));
        QCOMPARE(file["componentCodes"], Json::array({"1b"}));
        // In memory the path is absolute, while the file stores it relative with a leading '/'.
        QCOMPARE(stored(2)->path, path(QStringLiteral("_signs/dog_id2.mp4")));
    }

    // Killed after the save, the session never closes the dictionary: the
    // files the save made obsolete are listed in the folder at once.
    void obsoleteFilesAreListedForTheNextSession_data()
    {
        // With another name, the old video keeps its own name and becomes obsolete; with the same
        // name, the old file is first moved aside to .old.
        QTest::addColumn<QString>("chosenName");
        QTest::addColumn<QString>("obsolete");
        QTest::newRow("a video of another name") << "lion.mp4" << "_signs/cat_id1.mp4";
        QTest::newRow("a video of the same name") << "cat.mp4" << "_signs/cat_id1.mp4.old";
    }

    void obsoleteFilesAreListedForTheNextSession()
    {
        QFETCH(QString, chosenName);
        QFETCH(QString, obsolete);
        QVERIFY(!MediaMaker::video(path(QStringLiteral("_signs/cat_id1.mp4")), QSize(96, 64), 1).isEmpty());
        const QString chosen = video(chosenName);
        SignData data = recordOf(1);
        data.json()["path"] = chosen.toStdString();
        data.json()["media_object"][0] = chosen.toStdString();
        save(data);
        QVERIFY2(pm->saveFailure().isEmpty(), qPrintable(pm->saveFailure()));
        QVERIFY(dictionary->exists(obsolete));
        // files_to_remove.txt holds absolute paths separated by commas; empty parts are skipped.
        const QStringList listed = QString::fromUtf8(dictionary->read(QStringLiteral("files_to_remove.txt")))
                                       .split(QLatin1Char(','), Qt::SkipEmptyParts);
        QVERIFY2(listed.contains(path(obsolete)), qPrintable(listed.join(QLatin1Char(' '))));

        // The next session to open and close the dictionary removes them.
        RemovalQueue next;
        next.setPossibleRemovals(dictionary->dir());
        next.removeDeletedFilesOnClose(dictionary->dir());
        QVERIFY(!dictionary->exists(obsolete));
        // The sign's current video, found through its stored path without the leading '/', must
        // survive the removal.
        QVERIFY(QFileInfo(path(JsonStore::text(dictionary->readJson(QStringLiteral("_signs/1.json")), "path").mid(1)))
                    .size() > 0);
    }

    // An abort during the save rolls everything back: sign file, in-memory sentences, imported
    // files, journal and temporary ids.
    void anAbortedSaveLeavesNothing()
    {
        const QByteArray signBefore = dictionary->read(QStringLiteral("_signs/2.json"));
        SignData data = recordOf(2);
        // The temporary id comes from the manager itself, so the abort must release it.
        data.json()["senses"][0]["sentences"] =
            Json::array({Json{{"id", pm->getTempId().toStdString()}, {"path", video(QStringLiteral("runs.mp4")).toStdString()}}});
        lockSignOf(data);
        QSignalSpy finished(pm, &ProjectManager::save_finished);
        // A zero-delay timer fires only once control reaches an event loop, so the abort arrives
        // while saveSign is already running.
        QTimer::singleShot(0, pm, &ProjectManager::abortSave);
        pm->saveSign(data);
        QCOMPARE(finished.count(), 1);
        QVERIFY(pm->tempIds().isEmpty());
        // With all temporary ids released, the next one handed out is "n" again.
        QCOMPARE(pm->getTempId(), QStringLiteral("n"));
        QCOMPARE(dictionary->read(QStringLiteral("_signs/2.json")), signBefore);
        QVERIFY(stored(2)->senses.first().sentences.isEmpty());
        // No file of the sentence video's name was left in the sentences folder.
        QVERIFY(QDir(path(QStringLiteral("_sentences"))).entryList({QStringLiteral("runs*")}, QDir::Files).isEmpty());
        QVERIFY(!pm->getChangesFile());
        QVERIFY(!pm->getSavedMediaLog());
    }

    void aNewIdIsNeverOneInUse()
    {
        // Two moments whose ids have the same digits: 10000.05 s and 100000.5 s.
        QCOMPARE(RecordIds::idFromElapsed(10000.05), RecordIds::idFromElapsed(100000.5));
        // A sign with that id is written and the project reopened, so the id is in use.
        Json sign = DictionaryFolder::signObject(RecordIds::idFromElapsed(10000.05), 103, QStringLiteral("owl"));
        dictionary->writeSign(RecordIds::idFromElapsed(10000.05), sign);
        pm->closeProject(false);
        QVERIFY(pm->openProject(dictionary->projectFile()));
        // Moments are in microseconds: origin + 100000500000 is 100000.5 s after origin.
        const qint64 origin = 1607040000LL * 1000000LL;
        QList<qint64> moments{origin + 1000, origin + 100000500000LL, origin + 100000600000LL};
        // Captured by reference, so reassigning moments below changes what the clock returns; the
        // last moment keeps repeating once the others are taken.
        TalvoClock::setClock([&moments] { return moments.size() > 1 ? moments.takeFirst() : moments.first(); });
        // Only a new run's first id waits for a moving clock: make one.
        pm->getNewId();
        // The clock first gives 100000.5 s, whose id equals the stored sign's, so getNewId must
        // move on to 100000.6 s and return that id.
        moments = {origin + 100000500000LL, origin + 100000600000LL};
        QCOMPARE(pm->getNewId(), RecordIds::idFromElapsed(100000.6));
    }

    // makeNewSignFile refuses an id whose sign file exists and leaves it untouched, but writes a
    // stub with only id and new for an unused id.
    void aStubFileNeverReplacesASignFile()
    {
        const QByteArray before = dictionary->read(QStringLiteral("_signs/2.json"));
        QVERIFY(!pm->makeNewSignFile(2));
        QCOMPARE(dictionary->read(QStringLiteral("_signs/2.json")), before);
        QVERIFY(pm->makeNewSignFile(77));
        QCOMPARE(keysOf(dictionary->readJson(QStringLiteral("_signs/77.json"))), (QStringList{"id", "new"}));
    }

    void theProgressDialogListsTheFilesToImport()
    {
        // A main window is built for the application before the progress dialog is fetched below.
        MainWindow window(*MyApp::instance()->pm, MyApp::instance());
        SignData data = recordOf(1);
        data.json()["senses"][0]["sentences"].push_back(
            Json{{"id", "n"}, {"path", video(QStringLiteral("waves.mp4")).toStdString()}});
        // Media paths are listed as absolute paths in record order: sign video, sentence videos,
        // then extra media.
        QCOMPARE(ProjectManager::getMediaPaths({data}),
                 (QStringList{path(QStringLiteral("_signs/cat_id1.mp4")), path(QStringLiteral("_sentences/sits_id201.mp4")),
                              media + QStringLiteral("/waves.mp4"), path(QStringLiteral("_extra_pictures/pic_id301.png"))}));
        // Only the chosen outside video adds to the total duration.
        pm->setSaveProgressDuration({data});
        ProgressDlg *dialog = MyApp::instance()->getProgressDlg();
        QVERIFY(dialog);
        // Only the file from outside (a 1 s video); the files inside are sound.
        QVERIFY(qAbs(dialog->totalDuration() - 1.0) < 0.2);
    }
};

TALVO_APP_TEST(SaveRoadTest)
#include "tst_save_road.moc"
