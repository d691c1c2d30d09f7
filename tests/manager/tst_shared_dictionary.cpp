// One session of a dictionary that other users share: what this session may
// write, and what it leaves alone, when other users' files change under it.
#include "shell/dialog_answerer.h"
#include "manager_test_app.h"
#include "core/process_info.h"
#include "core/working_folders.h"
#include "dictionary_folder.h"
#include "lock_fixtures.h"
#include "manager/lock_data.h"
#include "manager/project_manager.h"
#include "manager/removal_queue.h"
#include "model/project.h"
#include "model/sign_data.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

namespace {

// Builds one gloss entry in the shape of a sign's glossTexts array. edit() uses it to replace
// every gloss of a sign's first sense with this single entry.
Json sharedTextEntry(qint64 langId, const QString &text)
{
    return Json{{"langId", langId}, {"text", text.toStdString()}};
}

// The lock data of a live session of another user on another machine.
QByteArray othersLock()
{
    return LockFixtures::foreignLock();
}

} // namespace

// Each test function drives the one ProjectManager the test application shares, against a fresh
// copy of a small dictionary. init() writes the dictionary and cleanup() closes the project, so
// nothing carries over from one function to the next.
class SharedDictionaryTest : public QObject
{
    Q_OBJECT

    QString root;
    // The dictionary of the running test function or data row. cleanup() drops it only after the
    // project has been closed.
    std::unique_ptr<DictionaryFolder> dictionary;
    // Borrowed from the test application in each init(), not owned here.
    ProjectManager *pm = nullptr;

    // For example, path("_signs/1.json") gives "<dictionary folder>/_signs/1.json".
    QString path(const QString &relative) const { return dictionary->dir() + QLatin1Char('/') + relative; }
    // The change journal of the dictionary "demo" in the working folder. The refused-save tests
    // check that it was never written.
    QString journalPath() const { return WorkingFolders::workingDir() + QStringLiteral("/changes-demo.json"); }

    // Searches the open project's signs by their numeric id. It returns null when none matches,
    // and storedGloss() and edit() dereference the result without a check, so they need an id that
    // was loaded.
    SignPtr stored(qint64 id) const
    {
        for (const SignPtr &sign : pm->currentProject()->signs) {
            if (Project::getSignID(sign->id) == id)
                return sign;
        }
        return nullptr;
    }

    // The first gloss of the first sense of the sign held in memory, not the one on disk. It needs
    // at least one sense and one gloss.
    QString storedGloss(qint64 id) const { return stored(id)->senses.first().gloss_texts.first().text; }

    // The record of sign `id` with a new gloss.
    SignData edit(qint64 id, const QString &gloss) const
    {
        // Starts from the loaded sign, so the record differs from what this session holds only in
        // its gloss.
        SignData data = SignData::fromSign(*stored(id));
        data.json()["senses"][0]["glossTexts"] = Json::array({sharedTextEntry(1, gloss)});
        return data;
    }

    // The spy exists before saveSign() is called, so an emission made during the call is counted.
    // Exactly one save_finished is required, for refused saves as well as for successful ones.
    void save(SignData &data)
    {
        QSignalSpy finished(pm, &ProjectManager::save_finished);
        pm->saveSign(data);
        QCOMPARE(finished.count(), 1);
    }

    // Two signs, ids 1 and 2, with sense ids 101 and 102 and glosses "cat" and "dog". Each has the
    // video its name points to, and the three media folders are created empty.
    void writeDictionary(DictionaryFolder &folder) const
    {
        folder.writeProject(DictionaryFolder::projectObject());
        folder.writeSign(1, DictionaryFolder::signObject(1, 101, QStringLiteral("cat")));
        folder.writeSign(2, DictionaryFolder::signObject(2, 102, QStringLiteral("dog")));
        folder.writeFile(QStringLiteral("_signs/cat_id1.mp4"));
        folder.writeFile(QStringLiteral("_signs/dog_id2.mp4"));
        for (const char *media : {"_sentences", "_extra_videos", "_extra_pictures"})
            QVERIFY(QDir().mkpath(folder.dir() + QLatin1Char('/') + QLatin1String(media)));
    }

private Q_SLOTS:
    // Each function and data row gets its own folder. Spaces in the data tag become hyphens, so
    // the row "taken over by another user" adds "taken-over-by-another-user" after the function
    // name. The journal and the dialog answers are cleared so that nothing from an earlier test is
    // replayed.
    void init()
    {
        pm = ManagerTestApp::instance()->pm;
        root = TestRegistry::sandbox() + QLatin1Char('/') + QString::fromLatin1(QTest::currentTestFunction())
            + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        dictionary = std::make_unique<DictionaryFolder>(root, QStringLiteral("dicts/demo"));
        writeDictionary(*dictionary);
        QFile::remove(journalPath());
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
    }

    // The project is closed while its folder still exists; only then are the current sign and the
    // folder object dropped.
    void cleanup()
    {
        pm->closeProject(false);
        pm->sign.reset();
        dictionary.reset();
    }

    void aSaveUnderALockLostMeanwhileChangesNothing_data()
    {
        // One row puts a foreign lock in place of this session's lock, the other leaves no lock at
        // all.
        QTest::addColumn<bool>("takenOver"); // else the lock file was deleted
        QTest::newRow("taken over by another user") << true;
        QTest::newRow("deleted") << false;
    }

    void aSaveUnderALockLostMeanwhileChangesNothing()
    {
        QFETCH(bool, takenOver);
        // Sign 1 is locked by this session before its lock is taken away below.
        QVERIFY(pm->openProject(dictionary->projectFile()));
        QVERIFY(pm->acquireSignLocks({QStringLiteral("1")}));
        // While this session was asleep, its lock expired and went to another user.
        if (takenOver)
            dictionary->writeFile(QStringLiteral("_signs/1.json.lock"), othersLock());
        else
            QVERIFY(QFile::remove(path(QStringLiteral("_signs/1.json.lock"))));
        // Byte snapshots, so that any rewrite, even one with equal content in another layout,
        // fails the comparisons below.
        const QByteArray signBefore = dictionary->read(QStringLiteral("_signs/1.json"));
        const QByteArray projectBefore = dictionary->read(QStringLiteral("demo.json"));
        SignData data = edit(1, QStringLiteral("kitten"));
        // The spy is created before the save, so only the warning of this save is counted.
        QSignalSpy warned(pm, &ProjectManager::show_warning);
        save(data);
        // Both rows end with the same sentence, and only the takeover row names another user.
        QVERIFY(pm->saveFailure().endsWith(QStringLiteral("Your changes have not been saved.")));
        QCOMPARE(pm->saveFailure().contains(QStringLiteral("Another user")), takenOver);
        QCOMPARE(warned.count(), 1);
        QCOMPARE(dictionary->read(QStringLiteral("_signs/1.json")), signBefore);
        QCOMPARE(dictionary->read(QStringLiteral("demo.json")), projectBefore);
        // Besides the two files above, a refused save leaves no update time file and no journal,
        // and the in-memory sign keeps its old gloss.
        QVERIFY(!dictionary->exists(QStringLiteral("update_datetime.txt")));
        QCOMPARE(storedGloss(1), QStringLiteral("cat"));
        QVERIFY(!QFileInfo::exists(journalPath()));
        // The other user's lock is left in place, and in the deleted row no lock is recreated.
        QCOMPARE(dictionary->exists(QStringLiteral("_signs/1.json.lock")), takenOver);
    }

    void aSaveOfASignAnotherUserDeletedIsRefused()
    {
        QVERIFY(pm->openProject(dictionary->projectFile()));
        QVERIFY(pm->acquireSignLocks({QStringLiteral("1")}));
        // The sign file vanishes while this session still holds sign 1's lock.
        QVERIFY(QFile::remove(path(QStringLiteral("_signs/1.json"))));
        SignData data = edit(1, QStringLiteral("kitten"));
        save(data);
        QCOMPARE(pm->saveFailure(),
                 QStringLiteral("Sign 1 has been deleted by another user. Your changes have not been saved."));
        // The refused save does not recreate the deleted sign file.
        QVERIFY(!dictionary->exists(QStringLiteral("_signs/1.json")));
        QVERIFY(!QFileInfo::exists(journalPath()));
    }

    void aSaveNeverMakesTheDictionaryFolder()
    {
        QVERIFY(pm->openProject(dictionary->projectFile()));
        QVERIFY(pm->acquireSignLocks({QStringLiteral("1")}));
        const QString moved = root + QStringLiteral("/dicts/moved");
        // The whole dictionary folder moves away while this session has it open and holds a sign
        // lock.
        QVERIFY(QDir().rename(dictionary->dir(), moved));
        SignData data = edit(1, QStringLiteral("kitten"));
        save(data);
        // QVERIFY2 prints the actual message when the check fails.
        QVERIFY2(pm->saveFailure().contains(QStringLiteral("cannot be found")), qPrintable(pm->saveFailure()));
        // The save did not recreate any folder at the old path.
        QVERIFY(!QFileInfo::exists(dictionary->dir()));
        // The moved sign file still holds the gloss it had before the save.
        QVERIFY(TestFiles::read(moved + QStringLiteral("/_signs/1.json")).contains("\"cat\""));
        // Moved back so that cleanup() closes the project with its folder in place.
        QVERIFY(QDir().rename(moved, dictionary->dir()));
    }

    void aNewSignIsRefusedWhereItCannotBeMade_data()
    {
        // Each row sets up one obstacle and gives a piece of the warning text it must cause.
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("reason");
        QTest::newRow("read-only dictionary") << "read-only" << "open read-only";
        QTest::newRow("no sign folder") << "no _signs" << "cannot be found";
        QTest::newRow("fully locked by another user") << "full lock" << "locked against editing";
    }

    void aNewSignIsRefusedWhereItCannotBeMade()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, reason);
        QVERIFY(pm->openProject(dictionary->projectFile()));
        // Three obstacles: the loaded project's write permission is cleared in memory, another
        // user holds full_project.lock, or the _signs folder is removed.
        if (obstacle == QLatin1String("read-only"))
            pm->currentProject()->writePermission = false;
        else if (obstacle == QLatin1String("full lock"))
            dictionary->writeFile(QStringLiteral("full_project.lock"), othersLock());
        else
            QVERIFY(QDir(path(QStringLiteral("_signs"))).removeRecursively());
        // A listing of every file in the folder, compared at the end to show that the refusal
        // created and removed nothing.
        const QStringList before = dictionary->tree();
        // Cleared first, so the check below shows that the refused call left no current sign
        // behind.
        pm->sign.reset();
        QSignalSpy warned(pm, &ProjectManager::show_warning);
        QSignalSpy found(pm, &ProjectManager::signs_found);
        // The video of an existing sign is offered; the call must return no sign.
        QVERIFY(!pm->newSign(path(QStringLiteral("_signs/cat_id1.mp4"))));
        QVERIFY(!pm->sign);
        QCOMPARE(found.count(), 0);
        QCOMPARE(warned.count(), 1);
        // The second argument of the first show_warning emission holds the message text.
        QVERIFY2(warned.at(0).at(1).toString().contains(reason), qPrintable(warned.at(0).at(1).toString()));
        QCOMPARE(dictionary->tree(), before);
    }

    void openingAnotherDictionaryClosesTheFirst()
    {
        // A second dictionary in the same test folder, with the same content as the first.
        DictionaryFolder other(root, QStringLiteral("dicts/other"));
        writeDictionary(other);
        QVERIFY(pm->openProject(dictionary->projectFile()));
        QVERIFY(pm->acquireSignLocks({QStringLiteral("1")}));
        QVERIFY(pm->acquireProjectLock());
        // The session file is named after this process's session id with ".user" appended. It
        // marks which dictionary this session has open.
        const QString session = ProcessInfo::sessionId() + QStringLiteral(".user");
        QVERIFY(dictionary->exists(session));
        QVERIFY(pm->openProject(other.projectFile()));
        // Opening the second dictionary removes the first one's session file, sign lock and
        // project lock, and creates a session file in the second.
        QVERIFY(!dictionary->exists(session));
        QVERIFY(!dictionary->exists(QStringLiteral("_signs/1.json.lock")));
        QVERIFY(!dictionary->exists(QStringLiteral("project.lock")));
        QVERIFY(other.exists(session));
        // The first dictionary's locks are no longer refreshed.
        pm->locks.updateLocks();
        QVERIFY(!dictionary->exists(QStringLiteral("_signs/1.json.lock")));
    }

    void theSignCountHoldsOtherUsersSigns()
    {
        QVERIFY(pm->openProject(dictionary->projectFile()));
        // Another user saved two new signs since this session opened; that
        // user's session counted them in the dictionary file.
        dictionary->writeSign(3, DictionaryFolder::signObject(3, 103, QStringLiteral("owl")));
        dictionary->writeSign(4, DictionaryFolder::signObject(4, 104, QStringLiteral("bat")));
        Json file = dictionary->readJson(QStringLiteral("demo.json"));
        // The file now counts 4 signs while this session has loaded only 2.
        file["signCount"] = 4;
        dictionary->writeProject(file);
        QVERIFY(pm->acquireSignLocks({QStringLiteral("1")}));
        SignData data = edit(1, QStringLiteral("kitten"));
        save(data);
        // An empty failure text means the save went through.
        QVERIFY(pm->saveFailure().isEmpty());
        // The save does not load the other user's signs into memory.
        QCOMPARE(pm->currentProject()->signs.size(), 2);
        // The count written by the save stays at 4; it is not lowered to this session's 2.
        QCOMPARE(JsonStore::integer(dictionary->readJson(QStringLiteral("demo.json")), "signCount"), qint64(4));
        // So does a write of the whole project file.
        QVERIFY(QFile::remove(path(QStringLiteral("_signs/4.json"))));
        QVERIFY(pm->acquireProjectLock());
        pm->updateProjectFile();
        pm->releaseProjectLock();
        QCOMPARE(JsonStore::integer(dictionary->readJson(QStringLiteral("demo.json")), "signCount"), qint64(3));
    }

    void aCopyOfASignFileIsLeftAlone_data()
    {
        QTest::addColumn<QString>("copy");
        // Sorted by name, "1.json" comes before "Copy of 1.json" ('1' sorts before 'C'), and "1
        // (conflicted copy).json" comes before "1.json" (a space sorts before '.').
        QTest::newRow("listed after the sign file") << "Copy of 1.json";
        QTest::newRow("listed before the sign file") << "1 (conflicted copy).json";
    }

    void aCopyOfASignFileIsLeftAlone()
    {
        QFETCH(QString, copy);
        // The copy holds sign 1's id, another gloss, and keys out of order.
        Json copied = DictionaryFolder::signObject(1, 101, QStringLiteral("copycat"));
        // Erasing and then re-adding "path" moves that key to the end, so the copy's key order
        // differs from that of 1.json.
        copied.erase("path");
        copied["path"] = "/_signs/copycat_id1.mp4";
        dictionary->writeFile(QStringLiteral("_signs/") + copy, JsonStore::serialise(copied));
        const QByteArray copyBefore = dictionary->read(QStringLiteral("_signs/") + copy);
        const QByteArray signBefore = dictionary->read(QStringLiteral("_signs/1.json"));
        // The spy is created before opening, so warnings issued while loading are counted.
        QSignalSpy warned(pm, &ProjectManager::show_warning);
        QVERIFY(pm->openProject(dictionary->projectFile()));
        // The copy adds no third sign, and sign 1 takes its gloss from 1.json, not from the copy.
        QCOMPARE(pm->currentProject()->signs.size(), 2);
        QCOMPARE(storedGloss(1), QStringLiteral("cat"));
        QCOMPARE(warned.count(), 1);
        // The warning names the copy, compared in HTML-escaped form.
        QVERIFY(warned.at(0).at(1).toString().contains(copy.toHtmlEscaped()));
        // Closed here, so the byte comparisons below also cover anything written when the project
        // closes.
        pm->closeProject(false);
        QCOMPARE(dictionary->read(QStringLiteral("_signs/") + copy), copyBefore);
        QCOMPARE(dictionary->read(QStringLiteral("_signs/1.json")), signBefore);
    }

    void aStubIsRemovedOnlyUnderItsLock()
    {
        // A stub holds only the id and the "new" flag, without senses or a video path.
        const Json stub = Json{{"id", 7}, {"new", true}};
        dictionary->writeFile(QStringLiteral("_signs/7.json"), JsonStore::serialise(stub));
        dictionary->writeFile(QStringLiteral("_signs/8.json"), JsonStore::serialise(Json{{"id", 8}, {"new", true}}));
        dictionary->writeFile(QStringLiteral("_signs/9.json"), JsonStore::serialise(Json{{"id", 9}, {"new", true}}));
        // Another user is making sign 7 and holds its lock; signs 8 and 9
        // were left by crashes, 9 with its lock.
        dictionary->writeFile(QStringLiteral("_signs/7.json.lock"), othersLock());
        // The modification time of this lock is set a day back, unlike the lock of sign 7.
        TestFiles::write(path(QStringLiteral("_signs/9.json.lock")), othersLock(), QDateTime::currentDateTime().addDays(-1));
        QVERIFY(pm->openProject(dictionary->projectFile()));
        // Sign 7 stays because its lock is live. Signs 8 (no lock) and 9 (old lock) are removed
        // together with 9's lock.
        QVERIFY(dictionary->exists(QStringLiteral("_signs/7.json")));
        for (const char *gone : {"_signs/8.json", "_signs/8.json.lock", "_signs/9.json", "_signs/9.json.lock"})
            QVERIFY2(!dictionary->exists(QLatin1String(gone)), gone);
        // No stub is counted as a sign.
        QCOMPARE(pm->currentProject()->signs.size(), 2);
        // The other user's save writes the sign and gives the lock back.
        dictionary->writeSign(7, DictionaryFolder::signObject(7, 107, QStringLiteral("owl")));
        QVERIFY(QFile::remove(path(QStringLiteral("_signs/7.json.lock"))));
        pm->updateProjectFiles();
        // Once the lock is gone, the full record the other user wrote is kept and is not removed
        // as a stub.
        QVERIFY(dictionary->readJson(QStringLiteral("_signs/7.json")).contains("senses"));
        QVERIFY(!dictionary->exists(QStringLiteral("_signs/7.json.lock")));
        // The re-read leaves no leftover sign files recorded.
        QVERIFY(pm->currentProject()->leftover_sign_files.isEmpty());
    }

    void aSignFileOutOfOrderIsRewrittenUnderItsLock()
    {
        Json shuffled = Json::object();
        const Json sign = DictionaryFolder::signObject(1, 101, QStringLiteral("cat"));
        // Copying the keys in reverse gives a sign file whose keys run in the opposite order to
        // signObject's.
        for (auto it = sign.rbegin(); it != sign.rend(); ++it)
            shuffled[it.key()] = it.value();
        dictionary->writeFile(QStringLiteral("_signs/1.json"), JsonStore::serialise(shuffled));
        const QByteArray before = dictionary->read(QStringLiteral("_signs/1.json"));
        // Another user is saving sign 1.
        dictionary->writeFile(QStringLiteral("_signs/1.json.lock"), othersLock());
        QVERIFY(pm->openProject(dictionary->projectFile()));
        // While another user holds the lock, loading leaves the file byte for byte as it was,
        // although the record held in memory is in order.
        QCOMPARE(dictionary->read(QStringLiteral("_signs/1.json")), before);
        QCOMPARE(keysOf(stored(1)->toFinalJsn()).first(), QStringLiteral("id"));
        // That save writes its own version; it is the one put in order.
        Json saved = shuffled;
        saved["senses"][0]["glossTexts"] = Json::array({sharedTextEntry(1, "their cat")});
        dictionary->writeFile(QStringLiteral("_signs/1.json"), JsonStore::serialise(saved));
        QVERIFY(QFile::remove(path(QStringLiteral("_signs/1.json.lock"))));
        // Only after the lock is gone is the file rewritten. Its keys return to signObject's
        // order, its gloss stays the other user's, and the rewrite leaves no lock behind.
        pm->updateProjectFiles();
        const Json rewritten = dictionary->readJson(QStringLiteral("_signs/1.json"));
        QCOMPARE(keysOf(rewritten), keysOf(sign));
        QCOMPARE(JsonStore::text(rewritten["senses"][0]["glossTexts"][0], "text"), QStringLiteral("their cat"));
        QVERIFY(!dictionary->exists(QStringLiteral("_signs/1.json.lock")));
    }

    void thisSessionsOwnNewSignSurvivesAReload()
    {
        QVERIFY(pm->openProject(dictionary->projectFile()));
        // Making a new sign creates a stub file and its lock, both named after the new sign's id.
        const SignPtr made = pm->newSign(path(QStringLiteral("_signs/cat_id1.mp4")));
        QVERIFY(made);
        const QString stub = QStringLiteral("_signs/%1.json").arg(Project::getSignID(made).value());
        // After a reload and a re-read of the files, this session's own stub and lock are still
        // there, because this session holds that lock.
        pm->reloadCurrentProject();
        pm->updateProjectFiles();
        QVERIFY(dictionary->exists(stub));
        QVERIFY(dictionary->exists(stub + QStringLiteral(".lock")));
        // Cleaning up the new sign removes both the stub and the lock.
        pm->cleanupNewSign();
        QVERIFY(!dictionary->exists(stub));
        QVERIFY(!dictionary->exists(stub + QStringLiteral(".lock")));
    }
};

// The files queued for removal at close, against what other users did since.
class RemovalAtCloseTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DictionaryFolder> dictionary;
    // Replaced by an empty queue in each init(), so queued paths do not carry over between rows.
    RemovalQueue queue;

    // No sign file in this folder points to this video, since only sign 2 is written.
    QString video() const { return dictionary->dir() + QStringLiteral("/_signs/cat_id1.mp4"); }

private Q_SLOTS:
    void init()
    {
        // Same folder naming as SharedDictionaryTest, with the dictionary "demo" placed directly
        // in the test folder.
        dictionary = std::make_unique<DictionaryFolder>(
            TestRegistry::sandbox() + QLatin1Char('/') + QString::fromLatin1(QTest::currentTestFunction())
                + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')),
            QStringLiteral("demo"));
        dictionary->writeSign(2, DictionaryFolder::signObject(2, 102, QStringLiteral("dog")));
        dictionary->writeFile(QStringLiteral("_signs/cat_id1.mp4"), "this session's old video");
        queue = RemovalQueue();
    }

    void aQueuedFileGoesOnlyWhileNobodyTookItsName_data()
    {
        QTest::addColumn<QString>("since");
        // "since" is what happens after the video is queued; "removed" is whether the close
        // deletes it.
        QTest::addColumn<bool>("removed");
        QTest::newRow("unchanged") << "nothing" << true;
        QTest::newRow("saved again by another user") << "rewritten" << false;
        QTest::newRow("named by another user's sign") << "named" << false;
        QTest::newRow("rewritten and queued again here") << "requeued" << true;
    }

    void aQueuedFileGoesOnlyWhileNobodyTookItsName()
    {
        QFETCH(QString, since);
        QFETCH(bool, removed);
        queue.addPossibleRemoval(video());
        // The 20 ms wait gives a rewrite a modification time later than the one the queue saw.
        QTest::qWait(20); // a later modification time
        if (since == QLatin1String("rewritten") || since == QLatin1String("requeued"))
            TestFiles::write(video(), "another user's new video");
        if (since == QLatin1String("requeued"))
            queue.addPossibleRemoval(video());
        // Another user's sign 3 now points its path at the queued video.
        if (since == QLatin1String("named")) {
            Json sign = DictionaryFolder::signObject(3, 103, QStringLiteral("cat"));
            sign["path"] = "/_signs/cat_id1.mp4";
            dictionary->writeSign(3, sign);
        }
        // In every row the queue is emptied by the close and no shared list file remains. Only the
        // "unchanged" and "requeued" rows lose the video.
        queue.removeDeletedFilesOnClose(dictionary->dir());
        QCOMPARE(!QFileInfo::exists(video()), removed);
        QVERIFY(queue.possible_removals().isEmpty());
        QVERIFY(!dictionary->exists(RemovalQueue::sharedListName()));
    }
};

TALVO_APP_TEST(SharedDictionaryTest)
TALVO_TEST(RemovalAtCloseTest)
#include "tst_shared_dictionary.moc"
