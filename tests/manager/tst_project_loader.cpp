/*
 * Exercises the dictionary loader through Project's constructor and, in a few cases, through
 * ProjectManager::openProject. Each case builds a folder on disk with DictionaryFolder under the
 * sandbox, then checks what the load holds in memory and what it leaves on disk. The cases cover
 * the current one-file-per-sign layout and the split of an old one-file layout into sign files and
 * underscore media folders. They also cover moving stray folders out beside the dictionary, and
 * repairs of sense ids, media lists and paths, which wait in sign_updates or project_updates until
 * updateSignFile or updateProject writes them. Dialogs raised during a load are answered either
 * through DialogAnswerer's queued answers or by a DialogCloser that accepts whatever modal dialog
 * appears.
 */
#include "shell/dialog_answerer.h"
#include "manager_test_app.h"
#include "core/settings_store.h"
#include "core/talvo_clock.h"
#include "manager/project_manager.h"
#include "model/project.h"
#include "model/project_loader.h"
#include "dictionary_folder.h"
#include "test_registry.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <map>
#include <set>

namespace {

// Closes the next modal dialog as soon as it shows, remembering its texts.
class DialogCloser
{
public:
    // The first poll is queued on the event loop, so it runs only once something spins that loop,
    // such as the exec loop of a modal dialog that the load under test enters.
    DialogCloser()
    {
        QTimer::singleShot(10, [this] { poll(); });
    }
    // Set once a modal dialog has been found and accepted; cases compare it with whether they
    // expect a dialog at all.
    bool seen = false;
    // Every QLabel text of the accepted dialog, joined with no separator, so cases can search it
    // for the full paths of the moved folders.
    QString text;

private:
    // Checks every 10 ms for the application's active modal widget. A QDialog is accepted after
    // its label texts are gathered; otherwise another poll is queued as long as no dialog has been
    // seen.
    void poll()
    {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            seen = true;
            for (const QLabel *label : dialog->findChildren<QLabel *>())
                text += label->text();
            // Accepting ends the dialog's own exec loop, so the load that raised it can go on.
            dialog->accept();
            return;
        }
        if (!seen)
            QTimer::singleShot(10, [this] { poll(); });
    }
};

} // namespace

// Each private slot is one QTest case, run in declaration order after initTestCase; a slot ending
// in _data supplies the rows of the case with the same name.
class TestProjectLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void currentLayoutRoundTrip();
    void signFileReorderedAtLoad();
    void oneFileLayout();
    void oneFileLayoutKeepsWhatWasNotSplit();
    void oneFileSignsAreWrittenOnce();
    void oneFileSignWithAFileAlready_data();
    void oneFileSignWithAFileAlready();
    void failedOneFileOpenLeavesTheProjectFile();
    void oldMediaFolders();
    void strayFolders_data();
    void strayFolders();
    void notADictionaryMovesNothing();
    void linkedFoldersStayWhereTheyAre();
    void duplicateSenseIds();
    void duplicateSenseIdsFollowNameOrderAmongManyFiles();
    void extraMediaOutOfOrder();
    void leftoverStubs();
    void dateTimeKeyRenamed();
    void userLanguageOrder();
    void deferredRewriteKeepsNewerTimes();
    void timeStampMovesOnlyForward();
    void mediaPathsStayInsideTheDictionary();
    void failedRewriteKeepsPendingRepairs();
    void stampWritesTellTheirFailure();
    void aDeeplyNestedSignFileIsUnreadable();
    void theStrayFolderDialogGoesThroughTheAnswerer();
    void signsWithoutATextPathAreRepaired_data();
    void signsWithoutATextPathAreRepaired();
    void oneSignFileWhateverTheCaseOfItsExtension();
    void signFilesAreListedAsASortedFolderListingGivesThem();
    void aLongMediaNameIsShortenedInTheOrderOfTheFiles();

private:
    // Dictionaries are created beneath this folder, and stray folders are moved into it beside
    // them, so cases look both inside a dictionary and at its siblings.
    QString root() const { return TestRegistry::sandbox() + QStringLiteral("/dicts"); }
};

void TestProjectLoader::initTestCase()
{
    // Every case runs with this Version value already in the settings.
    getSettings()->setValue(QStringLiteral("Version"), QStringLiteral("0.9.6_260801"));
}

// A dictionary already in the current layout: sign files sit in _signs beside their videos, and
// the project keys start out of order with an unknown key first.
void TestProjectLoader::currentLayoutRoundTrip()
{
    DictionaryFolder folder(root(), QStringLiteral("current"));
    Json project = DictionaryFolder::projectObject();
    // Without projectName in project, update() below adds the remaining keys after extra and
    // projectName, so the file starts with extra, then projectName, then the rest.
    project.erase("projectName");
    Json reordered = Json{{"extra", Json{{"a", 1.5}, {"b", 2}}}, {"projectName", "Demo"}};
    reordered.update(project);
    folder.writeProject(reordered);
    folder.writeSign(11, DictionaryFolder::signObject(11, 21, QStringLiteral("dog")));
    folder.writeSign(5, DictionaryFolder::signObject(5, 22, QStringLiteral("cat")));
    folder.writeFile(QStringLiteral("_signs/dog_id11.mp4"));
    folder.writeFile(QStringLiteral("_signs/cat_id5.mp4"));
    // Kept to show that the load does not rewrite a sign file that is already in order.
    const QByteArray signBefore = folder.read(QStringLiteral("_signs/5.json"));

    Project loaded(folder.projectFile());
    // A non-null jsn means the project file parsed, and writePermission means the folder was found
    // writable.
    QVERIFY(!loaded.jsn.is_null());
    QVERIFY(loaded.writePermission);
    // The project file's repairs (its key order, and a sign count of 2 below) are queued in
    // project_updates; only updateProject writes them.
    QVERIFY(loaded.project_updates);
    QVERIFY(loaded.sign_updates.isEmpty());
    // Signs are held in id order, so sign 5 comes first even though 11.json sorts before 5.json by
    // name ('1' < '5').
    QCOMPARE(loaded.signs.size(), 2);
    QCOMPARE(loaded.signs.at(0)->id, Json(5));
    // The stored relative path is resolved against the dictionary folder into an absolute one.
    QCOMPARE(loaded.signs.at(0)->path, folder.dir() + QStringLiteral("/_signs/cat_id5.mp4"));
    QCOMPARE(loaded.signs.at(0)->senses.at(0).gloss_texts.at(0).lang_name, QStringLiteral("English"));
    QCOMPARE(loaded.name, QStringLiteral("Demo"));
    QCOMPARE(loaded.size, 0);
    // The load left the sign file byte for byte as it was.
    QCOMPARE(folder.read(QStringLiteral("_signs/5.json")), signBefore);

    // updateProject writes the queued repairs and clears the flag once the write has succeeded.
    QVERIFY(loaded.updateProject());
    QVERIFY(!loaded.project_updates);
    // The unknown extra key stays first, the project object's keys follow in their own order, and
    // signCount becomes the two signs loaded.
    Json expected = Json{{"extra", Json{{"a", 1.5}, {"b", 2}}}};
    expected.update(DictionaryFolder::projectObject());
    expected["signCount"] = 2;
    QCOMPARE(folder.read(QStringLiteral("demo.json")), JsonStore::serialise(expected));
    // Besides the files written here, the load created the empty _extra_pictures, _extra_videos
    // and _sentences folders; tree() lists paths relative to the dictionary, sorted.
    QCOMPARE(folder.tree(), QStringList({"_extra_pictures", "_extra_videos", "_sentences", "_signs",
                                         "_signs/11.json", "_signs/5.json", "_signs/cat_id5.mp4",
                                         "_signs/dog_id11.mp4", "demo.json"}));
}

// A sign file whose top-level and sense keys are out of order is read into memory in canonical
// order, while the file on disk is left for the manager to rewrite.
void TestProjectLoader::signFileReorderedAtLoad()
{
    DictionaryFolder folder(root(), QStringLiteral("reorder"));
    folder.writeProject(DictionaryFolder::projectObject());
    Json sign = DictionaryFolder::signObject(7, 30);
    sign.erase("extraTexts");
    // Sign 7 starts with the unknown key zz, then senses and id; its one sense lists its four keys
    // in the reverse of the order the load restores.
    Json shuffled = Json{{"zz", "kept"}, {"senses", sign["senses"]}, {"id", 7}};
    shuffled["senses"][0] = Json{{"glossTexts", sign["senses"][0]["glossTexts"]},
                                 {"meaningCategoryIds", Json::array({3})},
                                 {"id", 30},
                                 {"dialectIds", Json::array({1})}};
    // path, hash and modifiedDateTime come last, again out of their canonical places.
    for (const char *key : {"path", "hash", "modifiedDateTime"})
        shuffled[key] = sign[key];
    folder.writeSign(7, shuffled);
    folder.writeSign(8, DictionaryFolder::signObject(8, 31));
    const QByteArray untouched = folder.read(QStringLiteral("_signs/8.json"));

    const QByteArray shuffledBefore = folder.read(QStringLiteral("_signs/7.json"));
    Project loaded(folder.projectFile());
    // sign_jsns holds the parsed JSON of each sign, and its front is sign 7, the lower id.
    const Json &read = *loaded.sign_jsns.front();
    // The unknown key stays first and the known keys follow in canonical order; componentCodes,
    // extraMediaFiles and extraTexts are absent from the file and are not added.
    QCOMPARE(keysOf(read), QStringList({"zz", "id", "modifiedDateTime", "path", "hash", "senses"}));
    QCOMPARE(keysOf(read["senses"][0]), QStringList({"id", "dialectIds", "meaningCategoryIds", "glossTexts"}));
    // Gloss texts are still objects after the reorder.
    QVERIFY(read["senses"][0]["glossTexts"][0].is_object());
    // The file is rewritten in order by the manager, under the sign's lock.
    QCOMPARE(loaded.unsorted_sign_files, QStringList{folder.dir() + QStringLiteral("/_signs/7.json")});
    QCOMPARE(folder.read(QStringLiteral("_signs/7.json")), shuffledBefore);
    // Sign 8, written in order, is neither rewritten nor listed.
    QCOMPARE(folder.read(QStringLiteral("_signs/8.json")), untouched);
}

// An old one-file dictionary: the signs sit in the project file's signs array, and their media sit
// in signs, sentences and extra_pictures without the leading underscore.
void TestProjectLoader::oneFileLayout()
{
    DictionaryFolder folder(root(), QStringLiteral("onefile"));
    Json project = DictionaryFolder::projectObject();
    Json sign = DictionaryFolder::signObject(3, 40, QStringLiteral("fish"));
    sign["path"] = "/signs/fish_id3.mp4";
    sign["senses"][0]["sentences"] =
        Json::array({Json{{"id", 50}, {"path", "/sentences/s_id50.mp4"}, {"hash", ""}, {"sentenceTexts", Json::array()}}});
    sign["extraMediaFiles"] = Json::array({Json{{"id", 60}, {"path", "/extra_pictures/p_id60.png"}, {"hash", ""}}});
    project["signs"] = Json::array({sign});
    folder.writeProject(project);
    folder.writeFile(QStringLiteral("signs/fish_id3.mp4"));
    folder.writeFile(QStringLiteral("sentences/s_id50.mp4"));
    folder.writeFile(QStringLiteral("extra_pictures/p_id60.png"));

    // The load splits the sign into _signs/3.json and rewrites each media path (the sign video,
    // its sentence and its extra picture) to the underscore folder the file was moved to.
    Project loaded(folder.projectFile());
    QCOMPARE(loaded.signs.size(), 1);
    const Json written = folder.readJson(QStringLiteral("_signs/3.json"));
    QCOMPARE(written["path"], Json("/_signs/fish_id3.mp4"));
    QCOMPARE(written["senses"][0]["sentences"][0]["path"], Json("/_sentences/s_id50.mp4"));
    QCOMPARE(written["extraMediaFiles"][0]["path"], Json("/_extra_pictures/p_id60.png"));
    // The signs array is removed from demo.json once the split is written.
    QVERIFY(!folder.readJson(QStringLiteral("demo.json")).contains("signs"));
    // The media type follows the folder the file sits in: a file under _extra_pictures is an
    // ex_picture.
    QCOMPARE(loaded.signs.at(0)->extra_media_files.at(0).media_object.mediatype(), QStringLiteral("ex_picture"));
    // The old folders are gone once emptied, and each file now sits in its underscore folder.
    QCOMPARE(folder.tree(), QStringList({"_extra_pictures", "_extra_pictures/p_id60.png", "_extra_videos", "_sentences",
                                         "_sentences/s_id50.mp4", "_signs", "_signs/3.json", "_signs/fish_id3.mp4",
                                         "demo.json"}));
}

// Signs as an old dictionary's conversion embeds them (no modification time)
// are written once, in order, by the split: the load does not find them out
// of order, so nothing writes them again.
void TestProjectLoader::oneFileSignsAreWrittenOnce()
{
    DictionaryFolder folder(root(), QStringLiteral("writtenonce"));
    Json project = DictionaryFolder::projectObject();
    Json converted = DictionaryFolder::signObject(3, 40, QStringLiteral("fish"));
    // With no modifiedDateTime, the split writes this sign as it stands, changing only its path.
    converted.erase("modifiedDateTime");
    converted["path"] = "/signs/fish_id3.mp4";
    const Json bird = DictionaryFolder::signObject(4, 41, QStringLiteral("bird"));
    // Sign 4 is embedded with its keys shuffled and without modifiedDateTime, so the split must
    // put its keys in order.
    Json shuffled = Json::object();
    for (const char *key : {"senses", "extraTexts", "id", "hash", "path", "componentCodes", "extraMediaFiles"})
        shuffled[key] = bird[key];
    project["signs"] = Json::array({converted, shuffled});
    folder.writeProject(project);

    Project loaded(folder.projectFile());
    QCOMPARE(loaded.signs.size(), 2);
    // Nothing is queued: neither the manager's reorder list nor sign_updates gets an entry,
    // because the split already wrote each file in order.
    QCOMPARE(loaded.unsorted_sign_files, QStringList());
    QCOMPARE(loaded.sign_updates.size(), 0);
    Json expected = converted;
    expected["path"] = "/_signs/fish_id3.mp4";
    // A byte comparison: only the path moved to the underscore folder, and the rest of the
    // converted sign is written as it was read.
    QCOMPARE(folder.read(QStringLiteral("_signs/3.json")), JsonStore::serialise(expected));
    // Shuffled sign 4 comes out in canonical key order, still without a modifiedDateTime key.
    QCOMPARE(keysOf(folder.readJson(QStringLiteral("_signs/4.json"))),
             QStringList({"id", "path", "hash", "componentCodes", "senses", "extraMediaFiles", "extraTexts"}));
}

// A split that cannot write every sign file keeps the signs it did not write in demo.json.
void TestProjectLoader::oneFileLayoutKeepsWhatWasNotSplit()
{
    DictionaryFolder folder(root(), QStringLiteral("halfsplit"));
    Json project = DictionaryFolder::projectObject();
    // This sign's id is not a number, so it has no numeric file name, and the checks below find it
    // still embedded.
    Json noId = DictionaryFolder::signObject(0, 42, QStringLiteral("owl"));
    noId["id"] = "not a number";
    project["signs"] = Json::array({DictionaryFolder::signObject(3, 40, QStringLiteral("fish")),
                                    DictionaryFolder::signObject(4, 41, QStringLiteral("bird")), noId});
    folder.writeProject(project);
    // A folder where the file of sign 4 should go: it cannot be written.
    QVERIFY(QDir().mkpath(folder.dir() + QStringLiteral("/_signs/4.json")));
    // Drops answers left by earlier cases, so that exactly the one answer below is queued for the
    // moved-folders dialog.
    DialogAnswerer::clearAnswers();
    DialogAnswerer::answer(QStringLiteral("accept")); // the folder is moved out

    Project loaded(folder.projectFile());
    // Only sign 3 was split and loaded; sign 4 and the sign without a numeric id are not in
    // memory.
    QCOMPARE(loaded.signs.size(), 1);
    QCOMPARE(loaded.signs.at(0)->id, Json(3));
    const Json rewritten = folder.readJson(QStringLiteral("demo.json"));
    // demo.json is rewritten with just the two unsplit signs, in their original order and with
    // their content intact, for example sign 4's gloss bird.
    QCOMPARE(rewritten["signs"].size(), std::size_t(2));
    QCOMPARE(rewritten["signs"][0]["id"], Json(4));
    QCOMPARE(rewritten["signs"][1]["id"], Json("not a number"));
    QCOMPARE(rewritten["signs"][0]["senses"][0]["glossTexts"][0]["text"], Json("bird"));
    // With no answers left, the dialog was shown and used the queued answer.
    QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
}

// Four rows: the embedded copy of sign 10000 either matches the first version (fish) or differs
// from it (trout), and that first version is either already a sign file or embedded ahead of the
// copy.
void TestProjectLoader::oneFileSignWithAFileAlready_data()
{
    QTest::addColumn<QString>("embeddedGloss");
    QTest::addColumn<bool>("firstAsFile"); // else embedded before it
    QTest::newRow("same content") << QStringLiteral("fish") << true;
    QTest::newRow("different content") << QStringLiteral("trout") << true;
    QTest::newRow("same content embedded twice") << QStringLiteral("fish") << false;
    QTest::newRow("different content embedded twice") << QStringLiteral("trout") << false;
}

// Sign 10000 is embedded in the project file and has a sign file too (left
// by a program that split the file while an older one still wrote into it),
// or is embedded twice.
void TestProjectLoader::oneFileSignWithAFileAlready()
{
    QFETCH(QString, embeddedGloss);
    QFETCH(bool, firstAsFile);
    // Ids come from a clock that moves one second at each reading, from
    // 1000 s after the time origin: 10000, 10010, 10020 and so on. The signs
    // hold the first of them, so a fresh id must pass over them.
    const qint64 origin = QDateTime(QDate(2020, 12, 4), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch() * 1000;
    // The clock counts microseconds: origin is milliseconds times 1000, and each reading adds the
    // current seconds times 1000000, then moves seconds on by one.
    qint64 seconds = 1000;
    TalvoClock::setClock([&seconds, origin] { return origin + seconds++ * 1000000; });
    // Puts the default clock back however the case ends, so later cases never see this one.
    const auto restoreClock = qScopeGuard([] { TalvoClock::setClock({}); });

    DictionaryFolder folder(root(), QStringLiteral("onefile-twice"));
    Json project = DictionaryFolder::projectObject();
    Json embedded = DictionaryFolder::signObject(10000, 40, embeddedGloss);
    embedded["path"] = "/signs/fish_id10000.mp4";
    // Sign 10010 is embedded beside the copy, and sign 10020 below has its own file, so a fresh id
    // must skip both as well.
    project["signs"] = Json::array({embedded, DictionaryFolder::signObject(10010, 41, QStringLiteral("bird"))});
    const Json first = DictionaryFolder::signObject(10000, 40, QStringLiteral("fish"));
    // The first version is either written as _signs/10000.json or inserted at the head of the
    // signs array, ahead of the other embedded copy.
    if (firstAsFile)
        folder.writeSign(10000, first);
    else
        project["signs"].insert(project["signs"].begin(), first);
    folder.writeProject(project);
    folder.writeSign(10020, DictionaryFolder::signObject(10020, 42, QStringLiteral("owl")));
    folder.writeFile(QStringLiteral("_signs/fish_id10000.mp4"));
    const QByteArray fileBefore = folder.read(QStringLiteral("_signs/10000.json"));

    // Opened through the manager while its show_warning signal is watched: the open must succeed
    // with no warning at all.
    ProjectManager *pm = ManagerTestApp::instance()->pm;
    QSignalSpy warnings(pm, &ProjectManager::show_warning);
    const Project *opened = pm->openProject(folder.projectFile());
    // Closes the project whenever the case returns, including the early return for matching
    // content.
    const auto close = qScopeGuard([pm] { pm->closeProject(false); });
    QVERIFY(opened);
    QCOMPARE(warnings.count(), 0);
    QVERIFY(!folder.readJson(QStringLiteral("demo.json")).contains("signs"));
    // The sign file keeps its content; the first embedded version is the
    // file's.
    if (firstAsFile)
        QCOMPARE(folder.read(QStringLiteral("_signs/10000.json")), fileBefore);
    else
        QCOMPARE(folder.readJson(QStringLiteral("_signs/10000.json"))["senses"][0]["glossTexts"][0]["text"], Json("fish"));

    // Maps each sign's numeric id to its first gloss; an id that is not an integer would fall to
    // key 0.
    std::map<qint64, QString> glosses;
    for (const SignPtr &sign : opened->signs)
        glosses[JsonStore::toInteger(sign->id).value_or(0)] = sign->senses.at(0).gloss_texts.at(0).text;
    // Identical content counts as one sign: three signs, none under a new id.
    if (embeddedGloss == QLatin1String("fish")) {
        QCOMPARE(glosses, (std::map<qint64, QString>{{10000, "fish"}, {10010, "bird"}, {10020, "owl"}}));
        return;
    }
    // The embedded version is a sign of its own, under a new id of the clock
    // that no other sign holds.
    QCOMPARE(glosses.size(), std::size_t(4));
    // std::map orders by key, and the fresh id lies above 10020, so the last entry holds it.
    const qint64 fresh = glosses.rbegin()->first;
    QCOMPARE(glosses, (std::map<qint64, QString>{{10000, "fish"}, {10010, "bird"}, {10020, "owl"}, {fresh, "trout"}}));
    // The fresh id is a multiple of ten, above 10020 and below ten times the clock's next second.
    // If the open read seconds 1000 to 1004, seconds is now 1005, so fresh must be 10030 or 10040.
    QCOMPARE(fresh % 10, 0);
    QVERIFY2(fresh > 10020 && fresh < seconds * 10, qPrintable(QString::number(fresh)));
    // The new sign gets a file named after the fresh id, and it keeps the embedded copy's video
    // path and its gloss trout.
    const Json kept = folder.readJson(QStringLiteral("_signs/%1.json").arg(fresh));
    QCOMPARE(kept["id"], Json(fresh));
    QCOMPARE(kept["path"], Json("/_signs/fish_id10000.mp4"));
    QCOMPARE(kept["senses"][0]["glossTexts"][0]["text"], Json("trout"));
}

// An old one-file dictionary whose sentence video lies in both the old and
// the new folder cannot be opened: nothing is split, and once the clash is
// gone the next open splits it.
void TestProjectLoader::failedOneFileOpenLeavesTheProjectFile()
{
    DictionaryFolder folder(root(), QStringLiteral("onefile-blocked"));
    Json project = DictionaryFolder::projectObject();
    Json sign = DictionaryFolder::signObject(3, 40, QStringLiteral("fish"));
    sign["senses"][0]["sentences"] =
        Json::array({Json{{"id", 50}, {"path", "/sentences/s_id50.mp4"}, {"hash", ""}, {"sentenceTexts", Json::array()}}});
    project["signs"] = Json::array({sign});
    folder.writeProject(project);
    // The same sentence video lies both in the old sentences folder and in _sentences, so the old
    // file cannot be moved to its new place.
    folder.writeFile(QStringLiteral("sentences/s_id50.mp4"));
    folder.writeFile(QStringLiteral("_sentences/s_id50.mp4"));
    const QByteArray before = folder.read(QStringLiteral("demo.json"));

    ProjectManager *pm = ManagerTestApp::instance()->pm;
    QSignalSpy warnings(pm, &ProjectManager::show_warning);
    // The open fails with one warning whose first argument is the title shown.
    QVERIFY(!pm->openProject(folder.projectFile()));
    QCOMPARE(warnings.count(), 1);
    QCOMPARE(warnings.at(0).at(0).toString(), QStringLiteral("Cannot open dictionary"));
    // demo.json stays byte for byte as it was, and no sign file was written.
    QCOMPARE(folder.read(QStringLiteral("demo.json")), before);
    QVERIFY(!folder.exists(QStringLiteral("_signs/3.json")));

    // With the copy in _sentences removed, the clash is gone and the same open can split the
    // dictionary.
    QVERIFY(QFile::remove(folder.dir() + QStringLiteral("/_sentences/s_id50.mp4")));
    const Project *opened = pm->openProject(folder.projectFile());
    const auto close = qScopeGuard([pm] { pm->closeProject(false); });
    QVERIFY(opened);
    QCOMPARE(opened->signs.size(), 1);
    QCOMPARE(opened->signs.at(0)->id, Json(3));
    QVERIFY(!folder.readJson(QStringLiteral("demo.json")).contains("signs"));
    // Closed before the tree is read, so the listing reflects the folder after the manager has
    // finished with it.
    pm->closeProject(false);
    // The old sentences folder is gone and its video sits in _sentences.
    QCOMPARE(folder.tree(), QStringList({"_extra_pictures", "_extra_videos", "_sentences", "_sentences/s_id50.mp4",
                                         "_signs", "_signs/3.json", "demo.json"}));
}

// A dictionary whose sign file and media still sit in the old folders without the underscore.
void TestProjectLoader::oldMediaFolders()
{
    DictionaryFolder folder(root(), QStringLiteral("oldfolders"));
    folder.writeProject(DictionaryFolder::projectObject());
    // The last argument puts the sign file in signs instead of _signs.
    folder.writeSign(4, DictionaryFolder::signObject(4, 41, QStringLiteral("owl")), QStringLiteral("signs"));
    folder.writeFile(QStringLiteral("signs/owl_id4.mp4"));
    folder.writeFile(QStringLiteral("extra_videos/v_id9.mp4"));
    // A hidden file that is no sign media keeps the old sentences folder from being empty.
    folder.writeFile(QStringLiteral("sentences/.hidden"));

    Project loaded(folder.projectFile());
    QCOMPARE(loaded.signs.size(), 1);
    // The video was moved, and the path held in memory points into _signs.
    QCOMPARE(loaded.signs.at(0)->path, folder.dir() + QStringLiteral("/_signs/owl_id4.mp4"));
    // An old folder with something left in it stays.
    QCOMPARE(folder.tree(), QStringList({"_extra_pictures", "_extra_videos", "_extra_videos/v_id9.mp4", "_sentences",
                                         "_signs", "_signs/4.json", "_signs/owl_id4.mp4", "demo.json", "sentences",
                                         "sentences/.hidden"}));
}

// Each row gives the folders written into the dictionary, the folders already existing beside it
// under root(), the names the stray folders should be moved to, and whether the moved-folders
// dialog shows.
void TestProjectLoader::strayFolders_data()
{
    QTest::addColumn<QStringList>("stray");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("moved");
    QTest::addColumn<bool>("dialog");
    // A moved folder is named after the dictionary and the folder's path, joined by underscores:
    // tmp in dictionary stray becomes stray_tmp.
    QTest::newRow("one folder") << QStringList{"tmp"} << QStringList{} << QStringList{"stray_tmp"} << true;
    // The counter runs on across folders: tmp tries stray_tmp, then stray_tmp_1, and lands on
    // stray_tmp_1_2; x then finds stray_x taken and lands on stray_x_3.
    QTest::newRow("counter adds up")
        << QStringList{"tmp", "x"} << QStringList{"stray_tmp", "stray_tmp_1", "stray_x"}
        << QStringList{"stray_tmp_1_2", "stray_x_3"} << true;
    // This row expects tmp to end up whole at stray_tmp, still holding inner/file.txt, and no
    // dialog to be shown.
    QTest::newRow("nested: inner move fails") << QStringList{"tmp/inner"} << QStringList{} << QStringList{"stray_tmp"}
                                              << false;
    // A folder inside a media folder keeps that path in its name: _signs/sub gives
    // stray__signs_sub, with two underscores.
    QTest::newRow("inside a media folder") << QStringList{"_signs/sub"} << QStringList{}
                                           << QStringList{"stray__signs_sub"} << true;
    // Another session checking at this moment that it can write here.
    QTest::newRow("another session's write probe")
        << QStringList{".talvo-write-probe-2k9x"} << QStringList{} << QStringList{} << false;
}

void TestProjectLoader::strayFolders()
{
    QFETCH(QStringList, stray);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, moved);
    QFETCH(bool, dialog);
    // Starts from an empty root, so only this row's existing folders can clash with the moved
    // names.
    QDir(root()).removeRecursively();
    DictionaryFolder folder(root(), QStringLiteral("stray"));
    folder.writeProject(DictionaryFolder::projectObject());
    for (const QString &name : stray)
        folder.writeFile(name + QStringLiteral("/file.txt"));
    for (const QString &name : existing)
        QDir().mkpath(root() + QLatin1Char('/') + name);

    // Set up before the load, so a modal dialog raised inside the Project constructor is closed
    // and its text captured.
    DialogCloser closer;
    Project loaded(folder.projectFile());
    QCOMPARE(closer.seen, dialog);
    // Each expected target holds the file, either directly or under inner for the nested row, and
    // a dialog that was shown names the target's full path.
    for (const QString &name : moved) {
        QVERIFY2(QFileInfo::exists(root() + QLatin1Char('/') + name + QStringLiteral("/file.txt"))
                     || QFileInfo::exists(root() + QLatin1Char('/') + name + QStringLiteral("/inner/file.txt")),
                 qPrintable(name));
        if (dialog)
            QVERIFY(closer.text.contains(root() + QLatin1Char('/') + name));
    }
    // Afterwards the dictionary holds only its project file and the four media folders, except
    // when nothing was moved or shown, where the stray folder stays; tree() is sorted, so the
    // expected list is sorted too.
    QStringList left{"_extra_pictures", "_extra_videos", "_sentences", "_signs", "demo.json"};
    if (!dialog && moved.isEmpty())
        left += {stray.first(), stray.first() + QStringLiteral("/file.txt")};
    left.sort();
    QCOMPARE(folder.tree(), left);
}

// A project file that is not JSON is not treated as a dictionary: jsn stays null, no signs are
// read, no media folders are created and the unknown photos folder is not moved.
void TestProjectLoader::notADictionaryMovesNothing()
{
    DictionaryFolder folder(root(), QStringLiteral("notadict"));
    folder.writeFile(QStringLiteral("demo.json"), QByteArrayLiteral("not json"));
    folder.writeFile(QStringLiteral("photos/a.jpg"));
    Project loaded(folder.projectFile());
    QVERIFY(loaded.jsn.is_null());
    QVERIFY(loaded.signs.isEmpty());
    QCOMPARE(folder.tree(), QStringList({"demo.json", "photos", "photos/a.jpg"}));
}

// Symbolic links to folders, whether at the top of the dictionary or inside a media folder, are
// neither moved nor reported, and the folder they point at is left whole.
void TestProjectLoader::linkedFoldersStayWhereTheyAre()
{
    // Emptied first, so that the outside folder and the moved name do not already exist from
    // earlier cases.
    QDir(root()).removeRecursively();
    DictionaryFolder folder(root(), QStringLiteral("linked"));
    folder.writeProject(DictionaryFolder::projectObject());
    const QString outside = root() + QStringLiteral("/outside");
    QVERIFY(QDir().mkpath(outside + QStringLiteral("/inner")));
    QVERIFY(QFile::link(outside, folder.dir() + QStringLiteral("/elsewhere")));
    QVERIFY(QDir().mkpath(folder.dir() + QStringLiteral("/_sentences")));
    QVERIFY(QFile::link(outside, folder.dir() + QStringLiteral("/_sentences/elsewhere")));
    // A real stray folder beside them is still moved out.
    folder.writeFile(QStringLiteral("_signs/sub/file.txt"));

    DialogAnswerer::clearAnswers();
    QString shown;
    // The queued answer reads the moved-folders label before accepting, so the case can check what
    // the user is told.
    DialogAnswerer::answerWith([&shown](QDialog &dialog) {
        shown = dialog.findChild<QLabel *>(QStringLiteral("movedFoldersLabel"))->text();
        dialog.accept();
    });
    Project loaded(folder.projectFile());
    QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
    // The real folder _signs/sub was moved out as linked__signs_sub, while neither link appears
    // among the moved folders.
    QVERIFY(shown.contains(root() + QStringLiteral("/linked__signs_sub")));
    QVERIFY(!shown.contains(QStringLiteral("elsewhere")));
    // Both links are still links, and the folder they point at keeps its inner folder.
    QVERIFY(QFileInfo(folder.dir() + QStringLiteral("/elsewhere")).isSymLink());
    QVERIFY(QFileInfo(folder.dir() + QStringLiteral("/_sentences/elsewhere")).isSymLink());
    QVERIFY(QFileInfo(outside + QStringLiteral("/inner")).isDir());
    QVERIFY(QFileInfo::exists(root() + QStringLiteral("/linked__signs_sub/file.txt")));
}

// Two signs share sense id 7: the sign whose file is read first keeps it, and the other gets a new
// id and is queued for rewriting.
void TestProjectLoader::duplicateSenseIds()
{
    DictionaryFolder folder(root(), QStringLiteral("dupes"));
    folder.writeProject(DictionaryFolder::projectObject());
    folder.writeSign(20, DictionaryFolder::signObject(20, 7, QStringLiteral("a")));
    folder.writeSign(10, DictionaryFolder::signObject(10, 7, QStringLiteral("b")));
    folder.writeFile(QStringLiteral("_signs/a_id20.mp4"));
    folder.writeFile(QStringLiteral("_signs/b_id10.mp4"));

    Project loaded(folder.projectFile());
    // "10.json" sorts before "20.json": sign 10 keeps sense 7.
    QCOMPARE(loaded.signs.at(0)->senses.at(0).id, Json(7));
    const Json newId = loaded.signs.at(1)->senses.at(0).id;
    QVERIFY(newId != Json(7));
    // Only sign 20, the one whose sense changed, is queued in sign_updates.
    QCOMPARE(loaded.sign_updates.size(), 1);
    QCOMPARE(loaded.sign_updates.at(0)->id, Json(20));
    // updateSignFile writes the queued sign to its file and returns true on success.
    QVERIFY(loaded.updateSignFile(loaded.sign_updates.at(0)));
    const Json written = folder.readJson(QStringLiteral("_signs/20.json"));
    QCOMPARE(written["senses"][0]["id"], newId);
    // The rewritten file has the canonical key order.
    QCOMPARE(keysOf(written), QStringList({"id", "modifiedDateTime", "path", "hash", "componentCodes", "senses",
                                           "extraMediaFiles", "extraTexts"}));
    // The modification time is checked against a fixed value, so the result does not depend on
    // when the case runs.
    QCOMPARE(written["modifiedDateTime"], Json("2021-01-01T09:30:05.250000+00:00"));
}

void TestProjectLoader::duplicateSenseIdsFollowNameOrderAmongManyFiles()
{
    // Enough sign files to be read by several workers. Signs 201..299 and
    // 1001..1099 share a sense id pairwise; "1001.json" sorts before
    // "201.json", so the higher id keeps the sense id although its sign
    // comes later in id order.
    DictionaryFolder folder(root(), QStringLiteral("dupes-many"));
    folder.writeProject(DictionaryFolder::projectObject());
    // 99 pairs give 198 sign files.
    constexpr int kPairs = 99;
    for (int k = 1; k <= kPairs; ++k) {
        // Sign 200+k and sign 1000+k share sense id 5000+k, and each gets its video.
        for (const qint64 id : {qint64(200 + k), qint64(1000 + k)}) {
            folder.writeSign(id, DictionaryFolder::signObject(id, 5000 + k));
            folder.writeFile(QStringLiteral("_signs/cat_id%1.mp4").arg(id));
        }
    }

    Project loaded(folder.projectFile());
    QCOMPARE(loaded.signs.size(), 2 * kPairs);
    QList<qint64> expectedUpdates;
    std::set<Json> newIds;
    for (int k = 1; k <= kPairs; ++k) {
        const SignPtr lower = loaded.getSign(Json(200 + k));
        const SignPtr higher = loaded.getSign(Json(1000 + k));
        QVERIFY(lower && higher);
        // The higher id, whose file name sorts first, keeps 5000+k.
        QCOMPARE(higher->senses.at(0).id, Json(5000 + k));
        const Json given = lower->senses.at(0).id;
        // Each new sense id is an integer above 5099, the largest sense id in the files.
        QVERIFY(given.is_number_integer());
        QVERIFY(given.get<qint64>() > 5000 + kPairs);
        newIds.insert(given);
        expectedUpdates.append(200 + k);
    }
    // There are 99 distinct new ids, so no two repaired senses share one.
    QCOMPARE(int(newIds.size()), kPairs);
    // In memory the signs are in id order.
    QCOMPARE(loaded.signs.first()->id, Json(201));
    QCOMPARE(loaded.signs.last()->id, Json(1000 + kPairs));
    // sign_updates lists the repaired signs 201 to 299 in ascending order, matching the order the
    // loop above appended them.
    QList<qint64> updates;
    for (const SignPtr &sign : std::as_const(loaded.sign_updates))
        updates.append(sign->id.get<qint64>());
    QCOMPARE(updates, expectedUpdates);
}

// Extra media entries are sorted by id, and the entry whose file is missing (id 6) is dropped;
// both changes are queued as one sign update.
void TestProjectLoader::extraMediaOutOfOrder()
{
    DictionaryFolder folder(root(), QStringLiteral("extras"));
    folder.writeProject(DictionaryFolder::projectObject());
    Json sign = DictionaryFolder::signObject(2, 70);
    sign["extraMediaFiles"] = Json::array({Json{{"id", 5}, {"path", "/_extra_pictures/p_id5.png"}, {"hash", "h5"}},
                                           Json{{"id", 3}, {"path", "/_extra_videos/v_id3.mp4"}, {"hash", "h3"}},
                                           Json{{"id", 4}, {"path", "/_extra_pictures/q_id4.jpg"}, {"hash", "h4"}},
                                           Json{{"id", 6}, {"path", "/_extra_pictures/gone_id6.png"}, {"hash", "h6"}}});
    sign["extraTexts"] = Json::array({Json{{"langId", 1}, {"text", "note"}}});
    folder.writeSign(2, sign);
    folder.writeFile(QStringLiteral("_signs/cat_id2.mp4"));
    folder.writeFile(QStringLiteral("_extra_pictures/p_id5.png"));
    folder.writeFile(QStringLiteral("_extra_videos/v_id3.mp4"));
    folder.writeFile(QStringLiteral("_extra_pictures/q_id4.jpg"));

    Project loaded(folder.projectFile());
    QCOMPARE(loaded.sign_updates.size(), 1);
    // Three entries remain in memory once id 6 is dropped.
    QCOMPARE(loaded.signs.at(0)->extra_media_files.size(), 3);
    QVERIFY(loaded.updateSignFile(loaded.sign_updates.at(0)));
    const Json written = folder.readJson(QStringLiteral("_signs/2.json"));
    // Written in ascending id order 3, 4, 5, with their paths and hashes unchanged.
    QCOMPARE(written["extraMediaFiles"],
             Json::array({Json{{"id", 3}, {"path", "/_extra_videos/v_id3.mp4"}, {"hash", "h3"}},
                          Json{{"id", 4}, {"path", "/_extra_pictures/q_id4.jpg"}, {"hash", "h4"}},
                          Json{{"id", 5}, {"path", "/_extra_pictures/p_id5.png"}, {"hash", "h5"}}}));
    // The extra texts are written back as they were.
    QCOMPARE(written["extraTexts"], Json::array({Json{{"langId", 1}, {"text", "note"}}}));
}

// Stub sign files holding only an id and new: true are not loaded as signs, whether or not a lock
// file lies beside them.
void TestProjectLoader::leftoverStubs()
{
    DictionaryFolder folder(root(), QStringLiteral("stubs"));
    folder.writeProject(DictionaryFolder::projectObject());
    folder.writeSign(12, Json{{"id", 12}, {"new", true}});
    folder.writeFile(QStringLiteral("_signs/12.json.lock"));
    QFile(folder.dir() + QStringLiteral("/_signs/12.json.lock"))
        .open(QIODevice::ReadWrite); // keep it, then age it
    // The lock's modification time is set 4000 s back, so stub 12 has an old lock while stub 13
    // below has a fresh one.
    QFile old(folder.dir() + QStringLiteral("/_signs/12.json.lock"));
    old.open(QIODevice::ReadWrite);
    old.setFileTime(QDateTime::currentDateTime().addSecs(-4000), QFileDevice::FileModificationTime);
    old.close();
    folder.writeSign(13, Json{{"id", 13}, {"new", true}});
    folder.writeFile(QStringLiteral("_signs/13.json.lock"));
    // 14.json holds a stub whose id, 99, differs from its file name.
    folder.writeSign(14, Json{{"id", 99}, {"new", true}});
    folder.writeSign(112, DictionaryFolder::signObject(112, 80));
    folder.writeFile(QStringLiteral("_signs/cat_id112.mp4"));

    Project loaded(folder.projectFile());
    QCOMPARE(loaded.signs.size(), 1);
    QCOMPARE(loaded.signs.at(0)->id, Json(112));
    // The stubs named after their ids are left to the manager, which
    // deletes them under their sign locks; the load itself deletes nothing.
    QCOMPARE(loaded.leftover_sign_files, (QStringList{folder.dir() + QStringLiteral("/_signs/12.json"),
                                                      folder.dir() + QStringLiteral("/_signs/13.json")}));
    // Every file, the locks included, is still on disk after the load.
    for (const char *file : {"_signs/12.json", "_signs/12.json.lock", "_signs/13.json", "_signs/13.json.lock",
                             "_signs/14.json", "_signs/112.json"})
        QVERIFY2(folder.exists(QLatin1String(file)), file);
}

void TestProjectLoader::dateTimeKeyRenamed()
{
    DictionaryFolder folder(root(), QStringLiteral("datetime"));
    Json project = DictionaryFolder::projectObject();
    project.erase("timeStamp");
    // The old key dateTime holds the stamp as a string.
    project["dateTime"] = "12345";
    folder.writeProject(project);
    Project loaded(folder.projectFile());
    // The load renames dateTime to timeStamp, keeps its value and puts it at index 3 of the key
    // order.
    QCOMPARE(loaded.jsn["timeStamp"], Json("12345"));
    QVERIFY(!loaded.jsn.contains("dateTime"));
    QCOMPARE(keysOf(loaded.jsn).indexOf("timeStamp"), 3);
}

// Per-user settings under ProjectSettings/<project file>/<language name>/order override the order
// numbers written in the project file.
void TestProjectLoader::userLanguageOrder()
{
    DictionaryFolder folder(root(), QStringLiteral("languages"));
    Json project = DictionaryFolder::projectObject();
    project["writtenLanguages"] = Json::array({Json{{"langId", 1}, {"langName", "English"}, {"order", 1}},
                                               Json{{"langId", 2}, {"langName", "French"}, {"order", 2}}});
    folder.writeProject(project);
    auto settings = getSettings();
    settings->setValue(QStringLiteral("ProjectSettings/") + folder.projectFile() + QStringLiteral("/English/order"), 2);
    settings->setValue(QStringLiteral("ProjectSettings/") + folder.projectFile() + QStringLiteral("/French/order"), 1);
    // Flushes the settings before the load reads them.
    settings->sync();
    Project loaded(folder.projectFile());
    // French, with user order 1, now comes before English.
    QCOMPARE(loaded.writtenLanguages.at(0).name, QStringLiteral("French"));
    QCOMPARE(loaded.writtenLanguages.at(1).name, QStringLiteral("English"));
}

// A repair queued at load time and later stamp and count updates all reach the file when
// updateProject writes it.
void TestProjectLoader::deferredRewriteKeepsNewerTimes()
{
    DictionaryFolder folder(root(), QStringLiteral("deferred"));
    folder.writeProject(DictionaryFolder::projectObject());
    Project loaded(folder.projectFile());
    QVERIFY(loaded.project_updates);
    // Another session saves a sign meanwhile.
    folder.writeSign(1, DictionaryFolder::signObject(1, 101));
    // 00:03:20 on the clock origin's day becomes timeStamp 200, its seconds after that day's
    // midnight.
    loaded.updateProjectTimeStamp(QStringLiteral("2020-12-04T00:03:20+00:00"));
    // The count is set to the one sign now on disk.
    loaded.updateProjectSignCount(1);
    // The deferred rewrite keeps the newer stamp and count instead of the values read at load
    // time.
    QVERIFY(loaded.updateProject());
    const Json written = folder.readJson(QStringLiteral("demo.json"));
    QCOMPARE(written["timeStamp"], Json("200"));
    QCOMPARE(written["modifiedDateTime"], Json("2020-12-04T00:03:20+00:00"));
    QCOMPARE(written["signCount"], Json(1));
}

// updateProjectTimeStamp writes only when the new time is later than the stored stamp.
void TestProjectLoader::timeStampMovesOnlyForward()
{
    DictionaryFolder folder(root(), QStringLiteral("stamps"));
    folder.writeProject(DictionaryFolder::projectObject());
    Project loaded(folder.projectFile());
    const QByteArray before = folder.read(QStringLiteral("demo.json"));
    // 00:00:50 is not later than the stored stamp, so the file is untouched byte for byte.
    loaded.updateProjectTimeStamp(QStringLiteral("2020-12-04T00:00:50+00:00"));
    QCOMPARE(folder.read(QStringLiteral("demo.json")), before);
    // 00:02:00.5 gives 120: the half second is dropped.
    loaded.updateProjectTimeStamp(QStringLiteral("2020-12-04T00:02:00.5+00:00"));
    const Json written = folder.readJson(QStringLiteral("demo.json"));
    QCOMPARE(written["timeStamp"], Json("120"));
    // Writing the stamp keeps the project object's key order.
    QCOMPARE(keysOf(written), keysOf(DictionaryFolder::projectObject()));
}

// Media paths that point outside the dictionary are not followed: an absolute sign video path is
// rebased onto _signs by its file name, and an extra media path climbing out with .. is dropped.
void TestProjectLoader::mediaPathsStayInsideTheDictionary()
{
    DictionaryFolder folder(root(), QStringLiteral("paths"));
    folder.writeProject(DictionaryFolder::projectObject());
    DictionaryFolder outside(root(), QStringLiteral("outside"));
    outside.writeFile(QStringLiteral("secret_id9.mp4"));
    Json sign = DictionaryFolder::signObject(9, 90);
    sign["path"] = (outside.dir() + QStringLiteral("/secret_id9.mp4")).toStdString();
    sign["extraMediaFiles"] = Json::array({Json{{"id", 91}, {"path", "/../outside/secret_id9.mp4"}, {"hash", ""}}});
    folder.writeSign(9, sign);

    Project loaded(folder.projectFile());
    QCOMPARE(loaded.signs.size(), 1);
    QCOMPARE(loaded.signs.at(0)->path, folder.dir() + QStringLiteral("/_signs/secret_id9.mp4"));
    QVERIFY(loaded.signs.at(0)->extra_media_files.isEmpty());
    // The file outside is neither moved nor deleted.
    QVERIFY(outside.exists(QStringLiteral("secret_id9.mp4")));
}

void TestProjectLoader::failedRewriteKeepsPendingRepairs()
{
    DictionaryFolder folder(root(), QStringLiteral("unwritable"));
    folder.writeProject(DictionaryFolder::projectObject());
    Project loaded(folder.projectFile());
    QVERIFY(loaded.project_updates);

    // The folder went away (a network share dropped): nothing can be written.
    const QString away = folder.dir() + QStringLiteral("-away");
    QVERIFY(QDir().rename(folder.dir(), away));
    // updateProject reports the failure and keeps project_updates set, so the repairs can be
    // retried.
    QVERIFY(!loaded.updateProject());
    QVERIFY(loaded.project_updates);

    QVERIFY(QDir().rename(away, folder.dir()));
    // Once the folder is back, the same call writes the repairs and clears the flag.
    QVERIFY(loaded.updateProject());
    QVERIFY(!loaded.project_updates);
}

// Both stamp writers return false when their write fails, and true once it succeeds or when
// nothing needs changing.
void TestProjectLoader::stampWritesTellTheirFailure()
{
    DictionaryFolder folder(root(), QStringLiteral("stampfails"));
    folder.writeProject(DictionaryFolder::projectObject());
    Project loaded(folder.projectFile());
    const QString later = QStringLiteral("2020-12-04T00:05:00+00:00");

    const QString away = folder.dir() + QStringLiteral("-away");
    QVERIFY(QDir().rename(folder.dir(), away));
    // Both are real changes here, so both try to write into the missing folder.
    QVERIFY(!loaded.updateProjectTimeStamp(later));
    QVERIFY(!loaded.updateProjectSignCount(3));
    QVERIFY(QDir().rename(away, folder.dir()));

    QVERIFY(loaded.updateProjectTimeStamp(later));
    QVERIFY(loaded.updateProjectSignCount(3));
    // Nothing to change is no failure.
    QVERIFY(loaded.updateProjectTimeStamp(QStringLiteral("2020-12-04T00:00:01+00:00")));
    // The count is already 3, so there is nothing to change.
    QVERIFY(loaded.updateProjectSignCount(3));
    // The stamp stays 300, the seconds of 00:05:00; 00:00:01 did not overwrite it.
    QCOMPARE(folder.readJson(QStringLiteral("demo.json"))["timeStamp"], Json("300"));
}

// A sign file nested 60000 arrays deep is skipped with one warning that names it, while the rest
// of the dictionary loads.
void TestProjectLoader::aDeeplyNestedSignFileIsUnreadable()
{
    DictionaryFolder folder(root(), QStringLiteral("deep"));
    folder.writeProject(DictionaryFolder::projectObject());
    folder.writeSign(5, DictionaryFolder::signObject(5, 50));
    folder.writeFile(QStringLiteral("_signs/cat_id5.mp4"));
    // The senses value is 60000 opening brackets followed by 60000 closing ones.
    const int depth = 60000;
    const QByteArray deep = "{\"id\": 7, \"path\": \"/_signs/dog_id7.mp4\", \"senses\": " + QByteArray(depth, '[')
        + QByteArray(depth, ']') + '}';
    folder.writeFile(QStringLiteral("_signs/7.json"), deep);
    // The load reports through the manager's show_warning even when the Project is built directly.
    QSignalSpy warned(ManagerTestApp::instance()->pm, &ProjectManager::show_warning);

    Project loaded(folder.projectFile());
    QVERIFY(!loaded.jsn.is_null());
    QCOMPARE(loaded.signs.size(), 1);
    QCOMPARE(loaded.signs.at(0)->id, Json(5));
    QCOMPARE(warned.size(), 1);
    // The warning's second argument names the file that was skipped.
    QVERIFY(warned.first().at(1).toString().contains(QStringLiteral("7.json")));
    // The unreadable file is left as it was.
    QCOMPARE(folder.read(QStringLiteral("_signs/7.json")), deep);
}

// The moved-folders dialog of a plain Project load goes through DialogAnswerer, not through an
// exec of its own.
void TestProjectLoader::theStrayFolderDialogGoesThroughTheAnswerer()
{
    DictionaryFolder folder(root(), QStringLiteral("answered"));
    folder.writeProject(DictionaryFolder::projectObject());
    folder.writeFile(QStringLiteral("tmp/file.txt"));
    DialogAnswerer::clearAnswers();
    QString shown;
    DialogAnswerer::answerWith([&shown](QDialog &dialog) {
        shown = dialog.findChild<QLabel *>(QStringLiteral("movedFoldersLabel"))->text();
        dialog.accept();
    });
    DialogCloser fallback; // keeps a dialog run on its own from blocking the test
    Project loaded(folder.projectFile());
    QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
    QVERIFY(!fallback.seen);
    // The dialog names the moved folder answered_tmp beside the dictionary.
    QVERIFY(shown.contains(root() + QStringLiteral("/answered_tmp")));
}

// Rows for a sign whose path is a number, null, a list, or missing, with or without a video for id
// 8 on disk.
void TestProjectLoader::signsWithoutATextPathAreRepaired_data()
{
    QTest::addColumn<QByteArray>("path"); // the JSON of `path`, empty when absent
    QTest::addColumn<bool>("videoOnDisk");
    QTest::addColumn<QString>("written");
    // With the video on disk, the repaired path is the file whose name ends in _id8, even when the
    // old value named a different file.
    QTest::newRow("a number, video found by id") << QByteArray("5") << true << "/_signs/cat-x_id8.mp4";
    // With no video, the path is written as an empty string and held in memory as a null QString.
    QTest::newRow("null, no video") << QByteArray("null") << false << "";
    QTest::newRow("a list") << QByteArray(R"(["/_signs/cat_id8.mp4"])") << true << "/_signs/cat-x_id8.mp4";
    QTest::newRow("absent") << QByteArray() << true << "/_signs/cat-x_id8.mp4";
}

void TestProjectLoader::signsWithoutATextPathAreRepaired()
{
    QFETCH(QByteArray, path);
    QFETCH(bool, videoOnDisk);
    QFETCH(QString, written);
    // Emptied first, so that no file from an earlier row can serve as the video.
    QDir(root()).removeRecursively();
    DictionaryFolder folder(root(), QStringLiteral("paths"));
    folder.writeProject(DictionaryFolder::projectObject());
    Json sign = DictionaryFolder::signObject(8, 80, QStringLiteral("owl"));
    // An empty row removes the key; any other row parses its bytes as the path value.
    if (path.isEmpty())
        sign.erase("path");
    else
        sign["path"] = *JsonStore::parse(path);
    folder.writeSign(8, sign);
    if (videoOnDisk)
        folder.writeFile(QStringLiteral("_signs/cat-x_id8.mp4"));

    Project loaded(folder.projectFile());
    QCOMPARE(loaded.signs.size(), 1);
    QVERIFY(folder.exists(QStringLiteral("_signs/8.json")));
    // The repair is already in memory before anything is written.
    QCOMPARE(loaded.signs.at(0)->path, written.isEmpty() ? QString() : folder.dir() + written);
    // The repair is queued as one sign update, and updateSignFile writes it.
    QCOMPARE(loaded.sign_updates.size(), 1);
    QVERIFY(loaded.updateSignFile(loaded.sign_updates.at(0)));
    const Json file = folder.readJson(QStringLiteral("_signs/8.json"));
    QCOMPARE(file["path"], Json(written.toStdString()));
    QCOMPARE(file["senses"][0]["glossTexts"][0]["text"], Json("owl"));

    // Written back, it is an ordinary sign file.
    Project again(folder.projectFile());
    QCOMPARE(again.signs.size(), 1);
    // The second load reads that file with nothing queued.
    QVERIFY(again.sign_updates.isEmpty());
}

// Sign files are found whatever the case of their .json ending, and duplicates under another
// spelling do not become signs of their own.
void TestProjectLoader::oneSignFileWhateverTheCaseOfItsExtension()
{
    DictionaryFolder folder(root(), QStringLiteral("spelling"));
    folder.writeProject(DictionaryFolder::projectObject());
    // Sign 5 exists only as 5.JSON.
    folder.writeFile(QStringLiteral("_signs/5.JSON"), JsonStore::serialise(DictionaryFolder::signObject(5, 50, "five")));
    folder.writeSign(6, DictionaryFolder::signObject(6, 60, QStringLiteral("six")));
    folder.writeSign(7, DictionaryFolder::signObject(7, 70, QStringLiteral("seven")));
    // 7.Json repeats sign 7 with another sense id and gloss; the load keeps the version with gloss
    // seven.
    folder.writeFile(QStringLiteral("_signs/7.Json"), JsonStore::serialise(DictionaryFolder::signObject(7, 71, "other")));
    for (const char *video : {"_signs/cat_id5.mp4", "_signs/cat_id6.mp4", "_signs/cat_id7.mp4"})
        folder.writeFile(QString::fromLatin1(video));

    {
        Project loaded(folder.projectFile());
        QCOMPARE(loaded.signs.size(), 3);
        QCOMPARE(loaded.signs.at(0)->id, Json(5));
        QCOMPARE(loaded.signs.at(2)->senses.at(0).gloss_texts.at(0).text, QStringLiteral("seven"));
        // 5.JSON was renamed to 5.json during the load.
        QVERIFY(folder.exists(QStringLiteral("_signs/5.json")));
        QVERIFY(!folder.exists(QStringLiteral("_signs/5.JSON")));
        // A deleted sign leaves no file under any spelling.
        QVERIFY(loaded.updateSignFile(nullptr, Json(5)));
        QVERIFY(loaded.updateSignFile(nullptr, Json(7)));
    }
    // Reopened after the first Project is destroyed at the end of its block.
    Project reopened(folder.projectFile());
    // Only sign 6 is left once signs 5 and 7 are deleted.
    QCOMPARE(reopened.signs.size(), 1);
    QCOMPARE(reopened.signs.at(0)->id, Json(6));
    QCOMPARE(folder.tree().filter(QStringLiteral(".json")).filter(QStringLiteral("_signs/")),
             QStringList{QStringLiteral("_signs/6.json")});
}

void TestProjectLoader::signFilesAreListedAsASortedFolderListingGivesThem()
{
    // The order of the files decides which of two files holding one sense
    // id keeps it: the listing must stay that of a folder sorted by name
    // ignoring case.
    DictionaryFolder folder(root(), QStringLiteral("listing-order"));
    // The names mix numbers, copies, punctuation, mixed case, two UTF-8 names, other spellings of
    // .json, a hidden file and two names that do not end in .json.
    const QStringList names = {"10.json", "9.json", "100.json", "1 (copy).json", "1.json", "1-copy.json", "1_copy.json",
                               "Copy of 1.json", "a.json", "B.json", "b2.json", "_x.json", "~y.json",
                               QString::fromUtf8("\xc3\x84.json"), QString::fromUtf8("\xc3\xa4" "b.json"), "Z.JSON",
                               "z1.Json", ".hidden.json", "notes.txt", "5.json.lock"};
    for (const QString &name : names)
        folder.writeFile(QStringLiteral("_signs/") + name);
    // A folder named like a sign file must not be listed; QDir::Files leaves it out.
    QDir().mkpath(folder.dir() + QStringLiteral("/_signs/folder.json"));
    const QString signs = folder.dir() + QStringLiteral("/_signs");
    // The expected list is QDir's own case-insensitive name sort of plain files, without hidden
    // ones because QDir::Hidden is not asked for, kept if they end in .json in any case.
    QStringList expected = QDir(signs).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    expected.removeIf([](const QString &name) { return !name.endsWith(QLatin1String(".json"), Qt::CaseInsensitive); });
    // The 20 names, less notes.txt, 5.json.lock and .hidden.json, leave 17.
    QCOMPARE(expected.size(), names.size() - 3);
    QCOMPARE(ProjectLoader::jsonFileNames(signs), expected);
}

void TestProjectLoader::aLongMediaNameIsShortenedInTheOrderOfTheFiles()
{
    // Enough sign files to be read by several workers. Sign 30 names a video
    // whose name is too long: the open shortens it on disk. Sign 40 names
    // the long name after it, sign 50 the short one.
    DictionaryFolder folder(root(), QStringLiteral("long-names"));
    folder.writeProject(DictionaryFolder::projectObject());
    // The long name is 120 + 9 = 129 characters and the short one 82 + 9 = 91; both end in
    // _id30.mp4.
    const QString longName = QString(120, QLatin1Char('m')) + QStringLiteral("_id30.mp4");
    const QString shortName = QString(82, QLatin1Char('m')) + QStringLiteral("_id30.mp4");
    for (int id = 1; id <= 60; ++id) {
        Json sign = DictionaryFolder::signObject(id, 1000 + id);
        QString video = QStringLiteral("cat_id%1.mp4").arg(id);
        if (id == 30 || id == 40)
            video = longName;
        else if (id == 50)
            video = shortName;
        // The path is stored relative to the dictionary, starting with /_signs/.
        sign["path"] = JsonStore::fromQString(QStringLiteral("/_signs/") + video);
        folder.writeSign(id, sign);
        // Signs 40 and 50 get no video of their own, so the long-named file on disk belongs to
        // sign 30 alone.
        if (id != 40 && id != 50)
            folder.writeFile(QStringLiteral("_signs/") + video);
    }

    Project loaded(folder.projectFile());
    QCOMPARE(loaded.signs.size(), 60);
    const QString videos = folder.dir() + QStringLiteral("/_signs/");
    // Sign 30's video was shortened on disk, and its path follows the new name.
    QCOMPARE(loaded.getSign(Json(30))->path, videos + shortName);
    // Sign 40 keeps the long name it points at, though no file carries that name any more.
    QCOMPARE(loaded.getSign(Json(40))->path, videos + longName);
    QCOMPARE(loaded.getSign(Json(50))->path, videos + shortName);
    QCOMPARE(loaded.getSign(Json(51))->path, videos + QStringLiteral("cat_id51.mp4"));
    // The video was renamed, not copied: only the short name remains.
    QVERIFY(folder.exists(QStringLiteral("_signs/") + shortName));
    QVERIFY(!folder.exists(QStringLiteral("_signs/") + longName));
}

TALVO_APP_TEST(TestProjectLoader)
#include "tst_project_loader.moc"
