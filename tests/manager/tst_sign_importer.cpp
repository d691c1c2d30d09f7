/*
 * Tests ProjectManager::importSignsFromProject on the manager that ManagerTestApp holds for all
 * tests. init writes a source dictionary and a file outside it, then opens a target dictionary
 * holding sign 100. The source has two real signs, a sign file that is not JSON, and a stub sign
 * marked new. Tests take whole-folder snapshots to show that the import leaves the source
 * untouched, or leaves the target untouched on refusal. They read the target's sign files back to
 * check new ids, renamed media and copied bytes, and check demo.json's stamp, sign count and lock
 * state. cleanup deletes the changes file and closes the project, so each test works on a newly
 * opened target.
 */
#include "manager_test_app.h"
#include "dictionary_folder.h"
#include "manager/project_manager.h"
#include "model/project.h"
#include "model/project_queries.h"
#include "test_registry.h"

#include <QDirIterator>
#include <QSignalSpy>
#include <QTest>

namespace {

using Snapshot = QMap<QString, QByteArray>;

// Every file below `dir` with its content.
Snapshot snapshot(const QString &dir)
{
    Snapshot files;
    // QDir::Hidden counts dot files too. Each key is the path relative to dir: dir + "/demo.json"
    // gives the key "/demo.json", so two snapshots of the same folder compare file by file.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files.insert(path.mid(dir.size()), file.readAll());
    }
    return files;
}

QString idOf(const Json &object)
{
    // Ids are compared as text, so signs, senses, sentences and media files all use the same
    // comparison.
    return ProjectQueries::idText(object["id"]);
}

} // namespace

// Importing the signs of a dictionary of two signs (1: a video, a sentence
// video and an extra picture; 2: a video, a missing extra video and a
// sentence whose path tries to leave the media folder) into a dictionary
// holding sign 100.
class SignImporterTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DictionaryFolder> source;
    std::unique_ptr<DictionaryFolder> target;
    // Owned by ManagerTestApp and shared by every test; only borrowed here, never deleted.
    ProjectManager *pm = nullptr;
    // Sign 2's sentence path "../../outside_id9.mp4", taken from the source's _sentences folder,
    // leads out of dicts/other to this file. Its bytes must never reach the target.
    const QString outside = TestRegistry::sandbox() + QStringLiteral("/dicts/outside_id9.mp4");

    // Sign 1 carries each kind of field the import must keep or renumber: component codes, dialect
    // and grammar category, a sentence with its video, an extra picture, and a key the model does
    // not know.
    static Json firstSign()
    {
        Json sign = DictionaryFolder::signObject(1, 11, QStringLiteral("cat"));
        sign["componentCodes"] = Json::array({"5a0", "101"});
        sign["senses"][0]["dialectIds"] = Json::array({7});
        sign["senses"][0]["grammarCategoryId"] = 3;
        sign["senses"][0]["sentences"] = Json::array({Json{{"id", 111},
                                                          {"path", "/_sentences/hi_id111.mp4"},
                                                          {"hash", "senthash"},
                                                          {"sentenceTexts", Json::array({Json{{"langId", 1}, {"text", "hi"}}})}}});
        sign["extraMediaFiles"] = Json::array({Json{{"id", 5}, {"path", "/_extra_pictures/pic_id5.png"}, {"hash", "pichash"}}});
        sign["unknownKey"] = "kept";
        return sign;
    }

    // Sign 2 carries the edge cases: a sentence path that climbs out of the media folders and an
    // extra video that is never written to disk.
    static Json secondSign()
    {
        Json sign = DictionaryFolder::signObject(2, 21, QStringLiteral("dog"));
        sign["senses"][0]["sentences"] = Json::array({Json{{"id", 211},
                                                          {"path", "../../outside_id9.mp4"},
                                                          {"hash", "x"},
                                                          {"sentenceTexts", Json::array()}}});
        sign["extraMediaFiles"] = Json::array({Json{{"id", 6}, {"path", "/_extra_videos/gone_id6.mp4"}, {"hash", "v"}}});
        return sign;
    }

    // Returns every target sign except 100, sorted by media path rather than by the unpredictable
    // new ids. "/_signs/cat_id…" sorts before "/_signs/dog_id…", so at(0) is always cat and at(1)
    // is always dog.
    QList<Json> importedSigns() const
    {
        QList<Json> signs;
        const QStringList names = QDir(target->dir() + QStringLiteral("/_signs")).entryList({"*.json"}, QDir::Files, QDir::Name);
        for (const QString &name : names) {
            const Json sign = target->readJson(QStringLiteral("_signs/") + name);
            if (idOf(sign) != QLatin1String("100"))
                signs.append(sign);
        }
        std::sort(signs.begin(), signs.end(), [](const Json &a, const Json &b) {
            return JsonStore::text(a, "path") < JsonStore::text(b, "path");
        });
        return signs;
    }

    // Media paths start with a slash, as in "/_signs/cat_id5.mp4". mid(1) drops it to give the
    // path inside the target folder.
    QByteArray targetFile(const Json &path) const { return target->read(JsonStore::toQString(path).mid(1)); }

private Q_SLOTS:
    void init()
    {
        pm = ManagerTestApp::instance()->pm;
        source = std::make_unique<DictionaryFolder>(TestRegistry::sandbox(), QStringLiteral("dicts/other"));
        Json otherProject = DictionaryFolder::projectObject(QStringLiteral("Other"));
        otherProject["projectId"] = "other";
        source->writeProject(otherProject);
        source->writeSign(1, firstSign());
        source->writeSign(2, secondSign());
        // 3.json is not JSON and sign 4 is a stub marked new. The import skips both: only two
        // signs arrive, and the open project ends with 3.
        source->writeFile(QStringLiteral("_signs/3.json"), QByteArrayLiteral("not json"));
        source->writeSign(4, Json{{"id", 4}, {"new", true}});
        source->writeFile(QStringLiteral("_signs/cat_id1.mp4"), QByteArrayLiteral("cat video"));
        source->writeFile(QStringLiteral("_signs/dog_id2.mp4"), QByteArrayLiteral("dog video"));
        source->writeFile(QStringLiteral("_sentences/hi_id111.mp4"), QByteArrayLiteral("hi video"));
        source->writeFile(QStringLiteral("_extra_pictures/pic_id5.png"), QByteArrayLiteral("picture"));
        QFile secret(outside);
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("not to be copied");
        secret.close();

        target = std::make_unique<DictionaryFolder>(TestRegistry::sandbox(), QStringLiteral("dicts/target"));
        target->writeProject(DictionaryFolder::projectObject(QStringLiteral("Target")));
        target->writeSign(100, DictionaryFolder::signObject(100, 1001));
        // Only the target is opened. The source is read by its project path when importing.
        QVERIFY(pm->openProject(target->projectFile()));
    }

    void cleanup()
    {
        // Deleted before closing so the file does not reach the next test's open of the same
        // target.
        QFile::remove(pm->getChangesFilePath());
        pm->closeProject(false);
    }

    void copiesSignsUnderFreshIds()
    {
        // The import must read the source without writing to it, hidden files included.
        const Snapshot before = snapshot(source->dir());
        QSignalSpy reloaded(pm, &ProjectManager::project_reloaded);
        QVERIFY(pm->importSignsFromProject(source->projectFile()));
        QCOMPARE(snapshot(source->dir()), before);
        // One import gives exactly one reload of the open project.
        QCOMPARE(reloaded.count(), 1);

        const QList<Json> signs = importedSigns();
        QCOMPARE(signs.size(), 2);
        const Json &cat = signs.at(0);
        const Json &dog = signs.at(1);
        const QString catId = idOf(cat);
        const QString dogId = idOf(dog);
        QVERIFY(catId != dogId);
        // New ids must avoid both source ids and the target's existing 100.
        for (const QString &id : {catId, dogId})
            QVERIFY(id != QLatin1String("1") && id != QLatin1String("2") && id != QLatin1String("100"));

        // Everything but ids and media names stays as it was; keys in the
        // order every load gives a sign file (unknown keys first).
        Json expected = firstSign();
        Json sorted = expected;
        Project::sortSignJsn(sorted);
        // The imported sign's keys must come in the order sortSignJsn gives firstSign's keys.
        QCOMPARE(keysOf(cat), keysOf(sorted));
        // The media base name is kept and only the id suffix changes: cat_id1.mp4 becomes
        // cat_id<catId>.mp4.
        QCOMPARE(JsonStore::text(cat, "path"), QStringLiteral("/_signs/cat_id%1.mp4").arg(catId));
        QCOMPARE(targetFile(cat["path"]), QByteArrayLiteral("cat video"));
        const Json &sense = cat["senses"][0];
        QVERIFY(sense["id"].is_number_integer());
        // Sense ids are renewed like sign ids, while dialects, grammar category and glosses are
        // kept.
        QVERIFY(sense["id"] != Json(11));
        QVERIFY(sense["dialectIds"] == Json::array({7}));
        QVERIFY(sense["grammarCategoryId"] == Json(3));
        QVERIFY(sense["glossTexts"] == expected["senses"][0]["glossTexts"]);
        const Json &sentence = sense["sentences"][0];
        QVERIFY(sentence["id"] != Json(111));
        QCOMPARE(JsonStore::text(sentence, "path"), QStringLiteral("/_sentences/hi_id%1.mp4").arg(idOf(sentence)));
        QCOMPARE(targetFile(sentence["path"]), QByteArrayLiteral("hi video"));
        QVERIFY(sentence["sentenceTexts"] == expected["senses"][0]["sentences"][0]["sentenceTexts"]);
        const Json &picture = cat["extraMediaFiles"][0];
        QCOMPARE(JsonStore::text(picture, "path"), QStringLiteral("/_extra_pictures/pic_id%1.png").arg(idOf(picture)));
        QCOMPARE(targetFile(picture["path"]), QByteArrayLiteral("picture"));
        // These keys are copied unchanged, the hash and modification time included.
        for (const char *key : {"hash", "componentCodes", "modifiedDateTime", "unknownKey", "extraTexts"})
            QVERIFY2(cat[key] == expected[key], key);

        QCOMPARE(targetFile(dog["path"]), QByteArrayLiteral("dog video"));
        // A missing file keeps its record under the new name.
        const Json &gone = dog["extraMediaFiles"][0];
        QCOMPARE(JsonStore::text(gone, "path"), QStringLiteral("/_extra_videos/gone_id%1.mp4").arg(idOf(gone)));
        QVERIFY(!target->exists(JsonStore::text(gone, "path").mid(1)));
        // A path leaving the media folder is only a base name inside it.
        const Json &escaping = dog["senses"][0]["sentences"][0];
        // Nothing is copied for it, so the outside file's bytes never land in the target.
        QCOMPARE(JsonStore::text(escaping, "path"), QStringLiteral("/_sentences/outside_id%1.mp4").arg(idOf(escaping)));
        QVERIFY(!target->exists(JsonStore::text(escaping, "path").mid(1)));

        // Sign 100 plus the two imported signs, seen in the open project at once.
        QCOMPARE(pm->currentProject()->signs.size(), 3);
        QVERIFY(pm->currentProject()->getSign(catId.toLongLong()));
    }

    void stampsTheOpenDictionary()
    {
        const QString stampBefore = JsonStore::text(target->readJson(QStringLiteral("demo.json")), "timeStamp");
        QVERIFY(pm->importSignsFromProject(source->projectFile()));
        const Json projectFile = target->readJson(QStringLiteral("demo.json"));
        // Stamps are compared as integers taken from text, so the stamp must rise numerically.
        QVERIFY(JsonStore::text(projectFile, "timeStamp").toLongLong() > stampBefore.toLongLong());
        QCOMPARE(JsonStore::integer(projectFile, "signCount"), 3);
        QCOMPARE(JsonStore::text(projectFile, "modifiedDateTime"), pm->currentProject()->last_save_datetime);
        // After its own stamp, the manager must not see the timestamp as changed, and it must hold
        // no project lock: neither the full lock nor a project.lock file remains.
        QVERIFY(!pm->projectTimestampChanged());
        QVERIFY(!pm->isProjectFullyLocked());
        QVERIFY(!target->exists(QStringLiteral("project.lock")));
    }

    void importingTwiceGivesTwoCopies()
    {
        QVERIFY(pm->importSignsFromProject(source->projectFile()));
        QVERIFY(pm->importSignsFromProject(source->projectFile()));
        const QList<Json> signs = importedSigns();
        QCOMPARE(signs.size(), 4);
        QSet<QString> ids;
        QSet<QString> media;
        for (const Json &sign : signs) {
            ids.insert(idOf(sign));
            media.insert(JsonStore::text(sign, "path"));
            ids.insert(idOf(sign["senses"][0]));
        }
        // Four signs each add their own id and their first sense's id. Eight distinct values means
        // no id repeats across the two imports, and no sign id equals a sense id.
        QCOMPARE(ids.size(), 8);
        // Four distinct video paths mean the second import does not overwrite the first one's
        // media.
        QCOMPARE(media.size(), 4);
        QCOMPARE(pm->currentProject()->signs.size(), 5);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("readOnly");
        // Paths are relative to the source folder. 3.json is the file that is not JSON. demo.json
        // is a valid source, but the open target is made read-only.
        QTest::newRow("not a dictionary") << QStringLiteral("/_signs/3.json") << false;
        QTest::newRow("missing") << QStringLiteral("/missing.json") << false;
        QTest::newRow("open dictionary read-only") << QStringLiteral("/demo.json") << true;
    }

    void refusals()
    {
        QFETCH(QString, other);
        QFETCH(bool, readOnly);
        // Set only on the open project; init opens the target again for the next row.
        if (readOnly)
            pm->currentProject()->writePermission = false;
        const Snapshot before = snapshot(target->dir());
        QSignalSpy warnings(pm, &ProjectManager::show_warning);
        // Each refusal returns false with exactly one warning and leaves every target file as it
        // was.
        QVERIFY(!pm->importSignsFromProject(source->dir() + other));
        QCOMPARE(warnings.count(), 1);
        QCOMPARE(snapshot(target->dir()), before);
    }
};

TALVO_APP_TEST(SignImporterTest)
#include "tst_sign_importer.moc"
