/*
 * Checks how ProjectManager writes a dictionary's file inventory and how FileInventory compares
 * two inventories into a change file. init builds a sandbox dictionary with a logo, sign 1, its
 * video and one sentence video, and opens it in the shared manager. Tests then add signs, rename
 * or delete files, or cancel the run, and read back demo.inventory or demo-changes.json.
 * Table-driven cases feed hand-made inventories to compareInventories, and the last tests chain
 * createInventory with createInventoryChangeFile to check the header keys, the file lists and the
 * project's modification time. cleanup removes the change file and closes the project so that the
 * next init starts afresh.
 */
#include "json_meta_type.h"
#include "manager_test_app.h"
#include "dictionary_folder.h"
#include "core/date_times.h"
#include "manager/file_inventory.h"
#include "manager/project_manager.h"
#include "model/media_hashes.h"
#include "model/project.h"
#include "test_registry.h"

#include <QCryptographicHash>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

namespace {

// toHex gives lower-case hex digits, so this matches the md5 strings written for media files.
QString md5Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

Json entry(const char *path, const char *md5)
{
    return Json{{"path", path}, {"md5", md5}};
}

// Builds an inventory object in the key order the comparison reads. Only the name, the files and
// the project modification time vary between cases.
Json inventory(const char *name, const Json &files, const char *modified = "2021-01-01T00:00:00+00:00")
{
    return Json{{"projectName", name},
                {"projectId", "demo"},
                {"versionId", "1"},
                {"projectModifiedDateTime", modified},
                {"inventoryDateTime", "2021-02-01T00:00:00+00:00"},
                {"files", files}};
}

// Collects the "path" of each entry in order, so tests can compare both membership and ordering.
QStringList pathsOf(const Json &entries)
{
    QStringList paths;
    for (const Json &item : entries)
        paths.append(JsonStore::text(item, "path"));
    return paths;
}

} // namespace

// Inventories of a dictionary with a logo and sign 1 (video and one sentence
// video), and the change file between two inventories.
class FileInventoryTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DictionaryFolder> folder;
    // The manager is owned by the test application and shared by every test, which is why cleanup
    // must close the project.
    ProjectManager *pm = nullptr;
    const QByteArray video = QByteArrayLiteral("sign video bytes");
    const QByteArray sentenceVideo = QByteArrayLiteral("sentence video bytes");

    // Gives the sign one sentence whose video is "/_sentences/hi_id<id*100>.mp4". For sign 1 this
    // is hi_id100.mp4, the file init writes.
    static Json signWithSentence(qint64 id, const char *videoName)
    {
        Json sign = DictionaryFolder::signObject(id, id * 10);
        sign["path"] = std::string("/_signs/") + videoName;
        sign["senses"][0]["sentences"] = Json::array({Json{{"id", id * 100},
                                                          {"path", "/_sentences/hi_id" + std::to_string(id * 100) + ".mp4"},
                                                          {"hash", "s"},
                                                          {"sentenceTexts", Json::array()}}});
        return sign;
    }

    QString inventoryFile() const { return folder->dir() + QStringLiteral("/demo.inventory"); }

    // Gives an empty Json when createInventory fails, so the is_object check in a caller fails
    // instead of reading a stale file.
    Json made()
    {
        const std::optional<QString> path = pm->createInventory();
        if (!path)
            return Json();
        return folder->readJson(QStringLiteral("demo.inventory"));
    }

private Q_SLOTS:
    void init()
    {
        pm = ManagerTestApp::instance()->pm;
        folder = std::make_unique<DictionaryFolder>(TestRegistry::sandbox(), QStringLiteral("dicts/inventory"));
        folder->writeProject(DictionaryFolder::projectObject());
        folder->writeSign(1, signWithSentence(1, "cat_id1.mp4"));
        folder->writeFile(QStringLiteral("_signs/cat_id1.mp4"), video);
        folder->writeFile(QStringLiteral("_sentences/hi_id100.mp4"), sentenceVideo);
        folder->writeFile(QStringLiteral("project_logo.png"), QByteArrayLiteral("logo"));
        // The project is opened only after every file exists, so the loaded dictionary matches the
        // folder.
        QVERIFY(pm->openProject(folder->projectFile()));
    }

    void cleanup()
    {
        // The change file is removed because some tests write demo-changes.json, and it would
        // otherwise remain for the next test.
        QFile::remove(pm->getChangesFilePath());
        pm->closeProject(false);
    }

    // The header keys come in a fixed order. The files are ordered project file, logo, sign file,
    // sign video, sentence video. A sign entry carries path, desktop_path and md5 in that order,
    // with desktop_path equal to the path. The project file's md5 comes from MediaHashes, while
    // media files get a plain MD5 of their bytes.
    void listsTheFilesInOrder()
    {
        const Json made = this->made();
        QVERIFY(made.is_object());
        QCOMPARE(keysOf(made), (QStringList{"projectName", "projectId", "versionId", "projectModifiedDateTime",
                                            "inventoryDateTime", "files"}));
        QCOMPARE(JsonStore::text(made, "projectName"), QStringLiteral("Demo"));
        QCOMPARE(JsonStore::text(made, "projectModifiedDateTime"), QStringLiteral("2020-12-04T00:01:40+00:00"));
        const Json &files = made["files"];
        QCOMPARE(pathsOf(files), (QStringList{"/demo.json", "/project_logo.png", "/_signs/1.json", "/_signs/cat_id1.mp4",
                                              "/_sentences/hi_id100.mp4"}));
        QCOMPARE(keysOf(files[2]), (QStringList{"path", "desktop_path", "md5"}));
        QCOMPARE(JsonStore::text(files[2], "desktop_path"), QStringLiteral("/_signs/1.json"));
        QCOMPARE(JsonStore::text(files[0], "md5"), MediaHashes::getFreshHash(folder->projectFile()));
        QCOMPARE(JsonStore::text(files[3], "md5"), md5Of(video));
        QCOMPARE(JsonStore::text(files[4], "md5"), md5Of(sentenceVideo));
    }

    void missingFiles()
    {
        Json second = signWithSentence(2, "cat_id1.mp4");
        second["extraMediaFiles"] = Json::array({Json{{"id", 5}, {"path", "/_extra_pictures/p_id5.png"}, {"hash", "p"}},
                                                 Json{{"id", 6}, {"path", "/_extra_videos/gone_id6.mp4"}, {"hash", "v"}}});
        folder->writeSign(2, second);
        folder->writeFile(QStringLiteral("_extra_pictures/p_id5.png"), QByteArrayLiteral("picture"));
        folder->writeSign(3, signWithSentence(3, "dog_id3.mp4"));
        // Reopening loads signs 2 and 3. Sign 3's file is then deleted behind the manager's back.
        QVERIFY(pm->openProject(folder->projectFile()));
        QFile::remove(folder->dir() + QStringLiteral("/_signs/3.json"));

        const QStringList paths = pathsOf(made()["files"]);
        // Sign 2 shares sign 1's video, which is listed once; its missing
        // sentence video and extra video are left out; sign 3 has no file.
        QCOMPARE(paths, (QStringList{"/demo.json", "/project_logo.png", "/_signs/1.json", "/_signs/cat_id1.mp4",
                                     "/_sentences/hi_id100.mp4", "/_signs/2.json", "/_extra_pictures/p_id5.png"}));
    }

    // Renaming to another name and extension that keep the "_id1" marker still lists the entry,
    // under its recorded path and with an empty md5.
    void aVideoFoundByItsIdMarkerKeepsItsRecordedPath()
    {
        QVERIFY(QFile::rename(folder->dir() + QStringLiteral("/_signs/cat_id1.mp4"),
                              folder->dir() + QStringLiteral("/_signs/renamed_id1.mov")));
        const Json files = made()["files"];
        QCOMPARE(pathsOf(files).at(3), QStringLiteral("/_signs/cat_id1.mp4"));
        QCOMPARE(JsonStore::text(files[3], "md5"), QString());
    }

    // A file counts as existing when a file in the same folder carries the same "_id<n>." marker:
    // dog_id1.mov stands for cat_id1.mp4. cat_id11.mp4 has another id, and names without the
    // marker or without the point after it are false.
    void pathsExist_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("exists");
        QTest::newRow("the file") << "_signs/cat_id1.mp4" << true;
        QTest::newRow("another file with the id marker") << "_signs/dog_id1.mov" << true;
        QTest::newRow("another id") << "_signs/cat_id11.mp4" << false;
        QTest::newRow("no marker") << "_signs/cat.mp4" << false;
        QTest::newRow("marker without a point") << "_signs/cat_id1" << false;
    }

    void pathsExist()
    {
        QFETCH(QString, relative);
        QFETCH(bool, exists);
        QCOMPARE(ProjectManager::doesPathExist(folder->dir() + QLatin1Char('/') + relative), exists);
    }

    void cancelledOrAbortedInventoryWritesNothing()
    {
        folder->writeSign(2, signWithSentence(2, "two_id2.mp4"));
        QVERIFY(pm->openProject(folder->projectFile()));
        // "earlier" is a marker content that shows whether any run below overwrote the inventory.
        folder->writeFile(QStringLiteral("demo.inventory"), QByteArrayLiteral("earlier"));

        QProgressDialog cancelled;
        cancelled.cancel();
        // A dialog cancelled before the run makes createInventory fail at once.
        QVERIFY(!pm->createInventory(nullptr, &cancelled));
        QCOMPARE(folder->read(QStringLiteral("demo.inventory")), QByteArrayLiteral("earlier"));

        QProgressDialog progress;
        // The flag is set from the event loop during the run, which must then give up without
        // writing.
        QTimer::singleShot(0, pm, [this] { pm->abort_inventory = true; });
        QVERIFY(!pm->createInventory(nullptr, &progress));
        QCOMPARE(folder->read(QStringLiteral("demo.inventory")), QByteArrayLiteral("earlier"));

        // Without a progress dialog events are processed all the same, so
        // an abort set by a press (here a timer) stops the inventory.
        QTimer::singleShot(0, pm, [this] { pm->abort_inventory = true; });
        QVERIFY(!pm->createInventory());
        QCOMPARE(folder->read(QStringLiteral("demo.inventory")), QByteArrayLiteral("earlier"));

        QProgressDialog complete;
        // Only this complete run replaces the file. The dialog's maximum is left at 3.
        QVERIFY(pm->createInventory(nullptr, &complete));
        QCOMPARE(complete.maximum(), 3);
        QVERIFY(folder->read(QStringLiteral("demo.inventory")) != QByteArrayLiteral("earlier"));
    }

    // With no dictionary open there is nothing to list, so createInventory fails.
    void noDictionaryNoInventory()
    {
        pm->closeProject(false);
        QVERIFY(!pm->createInventory());
    }

    // In "new, changed and deleted", the new files keep the newer inventory's order (d, e), /c is
    // changed because its md5 goes from 3 to 9, and /b is deleted. When the names differ,
    // projectName becomes oldProjectName and newProjectName at the front. When the modification
    // times differ, key 3 likewise splits into old and new.
    void comparison_data()
    {
        QTest::addColumn<Json>("older");
        QTest::addColumn<Json>("newer");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("newFiles");
        QTest::addColumn<QStringList>("changedFiles");
        QTest::addColumn<QStringList>("deletedFiles");
        const QStringList sameHeader{"projectName", "projectId", "versionId", "projectModifiedDateTime",
                                     "oldInventoryDateTime", "newInventoryDateTime", "newFiles", "changedFiles",
                                     "deletedFiles"};
        const Json files = Json::array({entry("/a", "1"), entry("/b", "2"), entry("/c", "3")});
        QTest::newRow("identical") << inventory("Demo", files) << inventory("Demo", files) << sameHeader << QStringList()
                                   << QStringList() << QStringList();
        QTest::newRow("new, changed and deleted")
            << inventory("Demo", files)
            << inventory("Demo", Json::array({entry("/d", "4"), entry("/c", "9"), entry("/a", "1"), entry("/e", "5")}))
            << sameHeader << QStringList{"/d", "/e"} << QStringList{"/c"} << QStringList{"/b"};
        QStringList renamed = sameHeader;
        renamed.replace(0, QStringLiteral("oldProjectName"));
        renamed.insert(1, QStringLiteral("newProjectName"));
        QTest::newRow("renamed") << inventory("Demo", files) << inventory("Other", files) << renamed << QStringList()
                                 << QStringList() << QStringList();
        QStringList saved = sameHeader;
        saved.replace(3, QStringLiteral("oldProjectModifiedDateTime"));
        saved.insert(4, QStringLiteral("newProjectModifiedDateTime"));
        QTest::newRow("saved since") << inventory("Demo", files)
                                     << inventory("Demo", files, "2022-01-01T00:00:00+00:00") << saved << QStringList()
                                     << QStringList() << QStringList();
    }

    void comparison()
    {
        QFETCH(Json, older);
        QFETCH(Json, newer);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, newFiles);
        QFETCH(QStringList, changedFiles);
        QFETCH(QStringList, deletedFiles);
        const Json changes = FileInventory::compareInventories(older, newer);
        QCOMPARE(keysOf(changes), keys);
        QCOMPARE(pathsOf(changes["newFiles"]), newFiles);
        QCOMPARE(pathsOf(changes["changedFiles"]), changedFiles);
        QCOMPARE(pathsOf(changes["deletedFiles"]), deletedFiles);
        // hasChanges must be true exactly when at least one of the three lists is non-empty.
        QCOMPARE(FileInventory::hasChanges(changes), !(newFiles + changedFiles + deletedFiles).isEmpty());
    }

    void changedFilesWithoutASaveGetANewModificationTime()
    {
        const QString web = TestRegistry::sandbox() + QStringLiteral("/web.inventory");
        QFile::remove(web);
        // The copy stands for the inventory made elsewhere, taken before the sentence video is
        // changed.
        QVERIFY(QFile::copy(*pm->createInventory(), web));
        const QString stampBefore = JsonStore::text(folder->readJson(QStringLiteral("demo.json")), "timeStamp");
        folder->writeFile(QStringLiteral("_sentences/hi_id100.mp4"), QByteArrayLiteral("another take"));
        const std::optional<QString> desktop = pm->createInventory();
        QVERIFY(desktop);

        // The change file is written beside the project as demo-changes.json, and its path is
        // returned.
        const std::optional<QString> changeFile = pm->createInventoryChangeFile(web, *desktop);
        QCOMPARE(changeFile, std::optional<QString>(folder->dir() + QStringLiteral("/demo-changes.json")));
        const Json changes = folder->readJson(QStringLiteral("demo-changes.json"));
        // The files changed without a save, so the header keeps projectModifiedDateTime at
        // position 3 and appends newProjectModifiedDateTime last. That value equals the project's
        // last save time, and demo.json is listed as changed alongside the video because the
        // project file was saved again with a newer timeStamp.
        QCOMPARE(keysOf(changes).last(), QStringLiteral("newProjectModifiedDateTime"));
        QCOMPARE(keysOf(changes).at(3), QStringLiteral("projectModifiedDateTime"));
        QCOMPARE(pathsOf(changes["changedFiles"]), (QStringList{"/_sentences/hi_id100.mp4", "/demo.json"}));
        QCOMPARE(JsonStore::text(changes, "newProjectModifiedDateTime"), pm->currentProject()->last_save_datetime);
        QVERIFY(JsonStore::text(changes, "newProjectModifiedDateTime") != QStringLiteral("2020-12-04T00:01:40+00:00"));
        const Json fresh = folder->readJson(QStringLiteral("demo.inventory"));
        // The new inventory date is taken from demo.inventory as it stands after the change file
        // is made.
        QCOMPARE(JsonStore::text(changes, "newInventoryDateTime"), JsonStore::text(fresh, "inventoryDateTime"));
        QVERIFY(DateTimes::timeStampIsNewer(JsonStore::text(folder->readJson(QStringLiteral("demo.json")), "timeStamp"), stampBefore));
    }

    void identicalInventoriesChangeNothing()
    {
        const QString web = TestRegistry::sandbox() + QStringLiteral("/web.inventory");
        QFile::remove(web);
        QVERIFY(QFile::copy(*pm->createInventory(), web));
        const QByteArray projectBefore = folder->read(QStringLiteral("demo.json"));
        // Comparing an inventory with a copy of itself yields no changes, adds no new modification
        // time and leaves demo.json byte for byte as it was.
        QVERIFY(pm->createInventoryChangeFile(web, inventoryFile()));
        const Json changes = folder->readJson(QStringLiteral("demo-changes.json"));
        QVERIFY(!FileInventory::hasChanges(changes));
        QVERIFY(!changes.contains("newProjectModifiedDateTime"));
        QCOMPARE(folder->read(QStringLiteral("demo.json")), projectBefore);
    }

    // An inventory whose "files" is not an array is refused, and so is a path that does not exist.
    // Neither call yields a change file path.
    void malformedInventoriesAreRefused()
    {
        const QString bad = TestRegistry::sandbox() + QStringLiteral("/bad.inventory");
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"files\": 3}");
        file.close();
        const QString good = *pm->createInventory();
        QVERIFY(!pm->createInventoryChangeFile(bad, good));
        QVERIFY(!pm->createInventoryChangeFile(good, bad + QStringLiteral(".missing")));
    }
};

TALVO_APP_TEST(FileInventoryTest)
#include "tst_file_inventory.moc"
