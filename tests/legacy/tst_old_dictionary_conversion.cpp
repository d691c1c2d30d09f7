/*
 * Builds old SQLite dictionary stores of each known era, runs the dictionary driver as a separate
 * process against them, and checks what it leaves on disk. OldKenya writes one fixed dictionary
 * through OldStoreBuilder and lays out the media files that era expects. Each test slot then
 * starts a DriverProcess, sends it text commands such as "answer-text", "open", "import",
 * "warnings" and "quit", and compares the replies with the resulting JSON files, folders and
 * settings. init gives every slot a fresh temporary root holding a "dictionaries" base and an
 * empty Kenya folder, and cleanup deletes it, so no state crosses tests.
 */
#include "core/json_store.h"
#include "legacy/csaw.h"
#include "legacy/store_version.h"
#include "driver_process.h"
#include "old_store_builder.h"
#include "secured_file_maker.h"
#include "test_files.h"
#include "test_registry.h"
#include "zip_maker.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

// The write bits of owner, group and others.
const QFileDevice::Permissions kWriteBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// Name of a hidden entry the upgrade can leave in the dictionary folder; successful opens must not
// leave it behind.
const QString UpgradeUndoAside = QStringLiteral(".talvo-upgrade-aside");

// True only when StoreVersion can compare the two and era is the older one; an era it cannot
// compare counts as not older because of value_or(false).
bool eraBefore(const QString &era, const char *release)
{
    return StoreVersion::olderThan(era, QLatin1String(release)).value_or(false);
}

// A missing or unreadable file gives a default Json instead of an empty optional, so callers read
// fields without checking first.
Json readJson(const QString &path)
{
    return JsonStore::readFile(path).value_or(Json());
}

// Every entry below `folder` (hidden ones too, links as links) with what it
// holds: a file's bytes, a folder's mode, a link's target.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    // Keyed by path relative to folder, so snapshots of the same folder taken before and after a
    // run compare equal only when the same entries hold the same contents.
    QMap<QString, QByteArray> entries;
    // Without FollowSymlinks the iterator does not descend into linked folders, so a link is
    // recorded once as a link.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        const QString name = QDir(folder).relativeFilePath(entry.filePath());
        // Checked before isDir because QFileInfo::isDir follows the link; otherwise a linked
        // folder would be recorded as a folder and a change of its target would go unseen.
        if (entry.isSymLink())
            entries.insert(name, "link to " + entry.symLinkTarget().toUtf8());
        else if (entry.isDir())
            entries.insert(name, "folder " + QByteArray::number(int(entry.permissions()), 16));
        else
            entries.insert(name, TestFiles::read(entry.filePath()));
    }
    return entries;
}

// The tests compare this text with literals written without spaces, so the dump must stay compact.
QString text(const Json &value)
{
    return QString::fromStdString(value.dump());
}

// An old dictionary "Kenya" of one era: two written languages, two
// dialects, a grammar category and one sign with a sense, a sentence, an
// extra video and an extra picture, each with its file.
class OldKenya
{
public:
    // folder receives the store and the media subfolders; era picks which tables, folder names and
    // media naming are written.
    OldKenya(const QString &folder, const QString &era)
        : folder(folder)
        , era(era)
    {
    }

    QString store() const { return folder + QStringLiteral("/Kenya.sqlite"); }
    // For example tagged("one", 1) gives "one_id1.mp4" and tagged("ep", 45, ".png") gives
    // "ep_id45.png".
    QString tagged(const QString &stem, int id, const char *extension = ".mp4") const
    {
        return stem + QStringLiteral("_id") + QString::number(id) + QLatin1String(extension);
    }

    // Writes the store at path, or at store() when path is empty, plus one file per media row.
    // Returns the builder's ok() after close, so any failed row makes it false. passMessage only
    // reaches the project table, which only some eras have.
    bool write(const QVariant &passMessage, const QString &path = QString())
    {
        OldStoreBuilder b(path.isEmpty() ? store() : path, era);
        const bool old = eraBefore(era, "0.6.0");
        // Eras with a language order get English as order 2 and Deutsch as order 1; the converted
        // project must still list Deutsch, the focal one, first.
        const bool ordered = OldStoreBuilder::hasLanguageOrder(era);
        const QStringList language = ordered ? QStringList{"id", "name", "focal", "order"} : QStringList{"id", "name", "focal"};
        // Focal flags come in mixed case ("false", "TRUE", "False"); the conversion must read
        // "TRUE" as true, as the dialects check in everyEraOpensConverted expects.
        b.row("writtenLanguage", language, ordered ? QVariantList{1, "English", "false", 2} : QVariantList{1, "English", "false"});
        b.row("writtenLanguage", language, ordered ? QVariantList{2, "Deutsch", "TRUE", 1} : QVariantList{2, "Deutsch", "TRUE"});
        b.row("dialect", {"id", "name", "abbrv", "focal"}, {1, "North", "N", "False"})
            .row("dialect", {"id", "name", "abbrv", "focal"}, {2, "South", "S", "TRUE"});
        b.row("type", {"id", "name"}, {1, "Noun"});
        // The row holds the era's media name, "one.mp4" before 0.8.5 and "one_id1.mp4" from it;
        // the next line writes a file under that same name.
        b.row("citation", {"id", "path"}, {1, media("one", 1)});
        media(signsFolder(), "one", 1);
        // Gloss 10 is tied to citation 1 and type 1, which becomes sense 10 with grammarCategoryId
        // 1 and both gloss texts after conversion.
        b.row("glossID", {"id"}, {10})
            .row("glossText", {"gloss_id", "lang_id", "text"}, {10, 1, "one"})
            .row("glossText", {"gloss_id", "lang_id", "text"}, {10, 2, "eins"})
            .row("gloss_citation", {"gloss_id", "citation_id"}, {10, 1})
            .row("gloss_type", {"citation_id", "gloss_id", "type_id"}, {1, 10, 1});
        // Only eras before 0.6.0 also link the citation to its type.
        if (old)
            b.row("citation_type", {"citation_id", "type_id"}, {1, 1});
        // The video id 51 differs from the sentence id 5 and the text id 50; the converted
        // sentence must carry the video's id.
        b.row("sentenceVideo", {"id", "path"}, {51, media("s5", 51)});
        media(QStringLiteral("sentences"), "s5", 51);
        b.row("sentenceTextID", {"id"}, {50})
            .row("sentenceText", {"id", "lang_id", "text"}, {50, 1, "hi"})
            .row("sentence", {"id", "video_id", "text_id"}, {5, 51, 50})
            .row("sentence_citation", {"citation_id", "gloss_id", "sentence_id"}, {1, 10, 5});
        b.row("exVideo", {"id", "path"}, {44, media("ev", 44)})
            .row("exVideo_gloss", {"exVideo_id", "citation_id", "gloss_id"}, {44, 1, 10});
        // Before 0.6.0 extra media live in "explanatory_*" folders; from it, in "extra_*" folders.
        media(old ? QStringLiteral("explanatory_videos") : QStringLiteral("extra_videos"), "ev", 44);
        b.row("exPicture", {"id", "path"}, {45, media("ep", 45, ".png")})
            .row("exPicture_gloss", {"exPicture_id", "citation_id", "gloss_id"}, {45, 1, 10});
        media(old ? QStringLiteral("explanatory_pictures") : QStringLiteral("extra_pictures"), "ep", 45, ".png");
        // The author message is HTML; conversion must turn it into "First part\nsecond".
        if (OldStoreBuilder::hasProjectTable(era))
            b.row("project", {"pass_message", "author_message"},
                  {passMessage, "<html><body><p>First <b>part</b></p><p>second</p></body></html>"});
        b.close();
        return b.ok();
    }

    // Before 0.6.0 sign videos live in "citations"; from it, in "signs".
    QString signsFolder() const { return eraBefore(era, "0.6.0") ? QStringLiteral("citations") : QStringLiteral("signs"); }

private:
    // Before 0.8.5 the name is stem plus extension, e.g. "ev.mp4"; from it, the tagged form
    // "ev_id44.mp4".
    QString media(const char *stem, int id, const char *extension = ".mp4") const
    {
        return eraBefore(era, "0.8.5") ? QLatin1String(stem) + QLatin1String(extension) : tagged(QLatin1String(stem), id, extension);
    }
    // The file's contents are its own name, so after conversion a test can tell which name a file
    // had when it was written.
    void media(const QString &sub, const char *stem, int id, const char *extension = ".mp4") const
    {
        const QString name = media(stem, id, extension);
        TestFiles::write(folder + QLatin1Char('/') + sub + QLatin1Char('/') + name, name.toUtf8());
    }

    QString folder;
    QString era;
};

} // namespace

// An old dictionary opened by the dictionary driver: upgraded, converted,
// opened; or, on any failure, left as it was with a warning.
class OldDictionaryConversionTest : public QObject
{
    Q_OBJECT

private:
    // Made fresh in each init and dropped in cleanup, which deletes everything the slot wrote.
    std::unique_ptr<QTemporaryDir> root;
    QString base;

    QString kenya() const { return base + QStringLiteral("/Kenya"); }

    // A driver as an unprivileged user (the tests run as root) owning the
    // dictionaries' folder.
    std::unique_ptr<DriverProcess> driver(const QString &name = QStringLiteral("user"))
    {
        // Each name gets its own home under root, so the "first" and "second" users keep separate
        // settings.
        auto process = std::make_unique<DriverProcess>(root->path() + QLatin1Char('/') + name, true);
        // Handing base to nobody lets the unprivileged driver own and write the dictionaries while
        // the test itself runs as root.
        if (DriverProcess::runningAsRoot())
            DriverProcess::giveToNobody(base);
        return process;
    }

    // Reads the INI settings file the driver of that user keeps under its home.
    QSettings driverSettings(const QString &name = QStringLiteral("user")) const
    {
        return QSettings(root->path() + QLatin1Char('/') + name + QStringLiteral("/config/Orvane/Talvo.ini"),
                         QSettings::IniFormat);
    }

    // Sorted so comparisons with literal lists do not depend on the order of the walk.
    QStringList tree(const QString &folder) const
    {
        QStringList files = TestFiles::tree(folder);
        files.sort();
        return files;
    }

private Q_SLOTS:
    void init()
    {
        root = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/talvo-old-conversion-XXXXXX"));
        QVERIFY(root->isValid());
        // QTemporaryDir creates an owner-only folder; widening it to read and search for all lets
        // the driver's other user reach base.
        QFile::setPermissions(root->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                                | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
        base = root->path() + QStringLiteral("/dictionaries");
        // Every slot starts with an empty Kenya folder; slots that need another layout remove it
        // first.
        QVERIFY(QDir().mkpath(kenya()));
    }

    void cleanup() { root.reset(); }

    void everyEraOpensConverted_data()
    {
        // One row per era OldStoreBuilder knows, named by the era.
        QTest::addColumn<QString>("era");
        for (const QString &era : OldStoreBuilder::eras())
            QTest::newRow(qPrintable(era)) << era;
    }

    void everyEraOpensConverted()
    {
        QFETCH(QString, era);
        OldKenya old(kenya(), era);
        // With this pass message the open must come back read-write; slots that pass "read-only"
        // instead expect readWrite false and no question asked.
        QVERIFY(old.write(Csaw::getPermission()));
        auto user = driver();
        QVERIFY(user->start({{"Version", "0.9.6_260801"}}));
        // Queued before the open, so the sign-language question the conversion asks gets "BSL",
        // which the project file then carries.
        QCOMPARE(user->send(QStringLiteral("answer-text BSL")), QStringLiteral("ok"));
        // The conversion runs inside the open, hence the 60-second wait.
        const QString opened = user->send(QStringLiteral("open ") + old.store(), 60000);
        QVERIFY2(opened.startsWith(QStringLiteral("ok {\"open\":true,\"readWrite\":true")), qPrintable(opened));
        // An empty warning list shows the conversion met nothing to warn about.
        QCOMPARE(user->send(QStringLiteral("warnings")), QStringLiteral("ok []"));
        QCOMPARE(user->send(QStringLiteral("quit")), QStringLiteral("ok"));

        // The dictionary moves to a folder named after its lowercase id, and the old "Kenya"
        // folder must be gone.
        const QString folder = base + QStringLiteral("/kenya");
        QVERIFY(!QFileInfo::exists(kenya()));
        const Json project = readJson(folder + QStringLiteral("/kenya.json"));
        QCOMPARE(JsonStore::text(project, "projectName"), QStringLiteral("Kenya"));
        QCOMPARE(JsonStore::text(project, "projectId"), QStringLiteral("kenya"));
        QCOMPARE(JsonStore::text(project, "signLanguage"), QStringLiteral("BSL"));
        // Stores eraBefore 0.6.7 have no author message.
        QCOMPARE(JsonStore::text(project, "projectDescription"),
                 OldStoreBuilder::hasProjectTable(era) ? QStringLiteral("First part\nsecond") : QString());
        // The upgrade orders the languages, the focal one first.
        QCOMPARE(text(project["writtenLanguages"]),
                 QStringLiteral(R"([{"langId":2,"langName":"Deutsch","order":1},{"langId":1,"langName":"English","order":2}])"));
        QCOMPARE(text(project["dialects"]),
                 QStringLiteral(R"([{"id":1,"name":"North","abbr":"N","focal":false},{"id":2,"name":"South","abbr":"S","focal":true}])"));
        // Stores eraBefore 0.6.0 get the upgrade's own grammar categories.
        QCOMPARE(text(project["grammarCategories"]),
                 eraBefore(era, "0.6.0")
                     ? QStringLiteral(R"([{"id":3,"name":"Adj"},{"id":1,"name":"Noun"},{"id":4,"name":"Quant"},{"id":2,"name":"Verb"}])")
                     : QStringLiteral(R"([{"id":1,"name":"Noun"}])"));
        // Signs are not kept in the project file; each has its own file under _signs, named by its
        // citation id.
        QVERIFY(!project.contains("signs"));

        const Json sign = readJson(folder + QStringLiteral("/_signs/1.json"));
        // The tagged name holds for every era, so eras before 0.8.5 have their media renamed by
        // the upgrade.
        QCOMPARE(JsonStore::text(sign, "path"), QStringLiteral("/_signs/one_id1.mp4"));
        QCOMPARE(sign["senses"].size(), std::size_t(1));
        const Json &sense = sign["senses"][0];
        QCOMPARE(text(sense["id"]), QStringLiteral("10"));
        // Only dialect 2, the one flagged focal in the store, is given to the sense.
        QCOMPARE(text(sense["dialectIds"]), QStringLiteral("[2]"));
        QCOMPARE(text(sense["grammarCategoryId"]), QStringLiteral("1"));
        QCOMPARE(text(sense["glossTexts"]), QStringLiteral(R"([{"langId":1,"text":"one"},{"langId":2,"text":"eins"}])"));
        // The sentence takes its video's id 51, not the sentence row's id 5.
        QCOMPARE(text(sense["sentences"][0]["id"]), QStringLiteral("51"));
        QCOMPARE(JsonStore::text(sense["sentences"][0], "path"), QStringLiteral("/_sentences/s5_id51.mp4"));
        QCOMPARE(JsonStore::text(sign["extraMediaFiles"][0], "path"), QStringLiteral("/_extra_videos/ev_id44.mp4"));
        QCOMPARE(JsonStore::text(sign["extraMediaFiles"][1], "path"), QStringLiteral("/_extra_pictures/ep_id45.png"));

        QStringList files;
        // Keeps plain files only and skips ".user" files; the removals below then drop the known
        // non-media files, leaving exactly the four media files with no copy under an old name.
        for (const QString &file : tree(folder)) {
            if (QFileInfo(folder + QLatin1Char('/') + file).isFile() && !file.endsWith(QLatin1String(".user")))
                files.append(file);
        }
        files.removeAll(QStringLiteral("kenya.json"));
        files.removeAll(QStringLiteral("_signs/1.json"));
        // The old store stays inside the new folder under its old name.
        files.removeAll(QStringLiteral("Kenya.sqlite"));
        QCOMPARE(files, (QStringList{"_extra_pictures/ep_id45.png", "_extra_videos/ev_id44.mp4", "_sentences/s5_id51.mp4",
                                     "_signs/one_id1.mp4"}));
        // The bytes show the file was renamed, not rewritten: eras before 0.8.5 wrote it as
        // "one.mp4" with that name as contents.
        QCOMPARE(TestFiles::read(folder + QStringLiteral("/_signs/one_id1.mp4")),
                 eraBefore(era, "0.8.5") ? QByteArray("one.mp4") : QByteArray("one_id1.mp4"));
        // The old store still holds its single citation row.
        QCOMPARE(OldStoreBuilder::dump(folder + QStringLiteral("/Kenya.sqlite"), "citation").size(), 1);
        // The driver records the opened dictionary in its settings.
        QCOMPARE(driverSettings().value("lastOpenedDatabase").toString().isEmpty(), false);
        // Of the write bits, only the owner's may be set on the project file.
        QCOMPARE(QFile::permissions(folder + QStringLiteral("/kenya.json")) & kWriteBits, QFile::WriteOwner);
    }

    // The folder and the file take the dictionary's id; a dictionary of
    // that id already there gives the next free suffix, which becomes the id.
    void folderAndFileTakeTheId_data()
    {
        // existing lists id folders already present, each with a project file; name is the id the
        // conversion must pick.
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("name");
        QTest::newRow("free") << QStringList() << "kenya";
        QTest::newRow("kenya taken") << QStringList{"kenya"} << "kenya-2";
        QTest::newRow("kenya-2 taken too") << QStringList{"kenya", "kenya-2"} << "kenya-3";
    }

    void folderAndFileTakeTheId()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, name);
        // Each occupied id gets a folder holding a "{}" project file, which must survive byte for
        // byte.
        for (const QString &taken : std::as_const(existing))
            TestFiles::write(base + QLatin1Char('/') + taken + QLatin1Char('/') + taken + QStringLiteral(".json"), "{}");
        OldKenya old(kenya(), QStringLiteral("0.8.7"));
        // The "read-only" pass message makes the open come back read-only.
        QVERIFY(old.write(QStringLiteral("read-only")));
        auto user = driver();
        QVERIFY(user->start({{"Version", "0.9.6_260801"}}));
        const QString opened = user->send(QStringLiteral("open ") + old.store(), 60000);
        QVERIFY2(opened.startsWith(QStringLiteral("ok {\"open\":true,\"readWrite\":false")), qPrintable(opened));
        QCOMPARE(user->send(QStringLiteral("quit")), QStringLiteral("ok"));
        const QString file = base + QLatin1Char('/') + name + QLatin1Char('/') + name + QStringLiteral(".json");
        const Json project = readJson(file);
        QCOMPARE(JsonStore::text(project, "projectId"), name);
        QCOMPARE(JsonStore::text(project, "projectName"), QStringLiteral("Kenya"));
        // A read-only store asks nothing and stays read-only.
        QCOMPARE(JsonStore::text(project, "signLanguage"), QString());
        // No write bit at all on the project file of a read-only dictionary.
        QCOMPARE(QFile::permissions(file) & kWriteBits, QFileDevice::Permissions());
        QVERIFY(!QFileInfo::exists(kenya()));
        for (const QString &taken : std::as_const(existing))
            QCOMPARE(TestFiles::read(base + QLatin1Char('/') + taken + QLatin1Char('/') + taken + QStringLiteral(".json")),
                     QByteArray("{}"));
    }

    // A store already named after its id: the file comes beside it.
    void storeNamedAfterItsIdKeepsItsFolder()
    {
        // Only the lowercase kenya folder exists, holding a store already named after its id.
        QVERIFY(QDir(kenya()).removeRecursively());
        QVERIFY(QDir().mkpath(base + QStringLiteral("/kenya")));
        OldKenya old(base + QStringLiteral("/kenya"), QStringLiteral("0.8.7"));
        QVERIFY(old.write(QStringLiteral("read-only"), base + QStringLiteral("/kenya/kenya.sqlite")));
        auto user = driver();
        QVERIFY(user->start({{"Version", "0.9.6_260801"}}));
        QVERIFY(user->send(QStringLiteral("open ") + base + QStringLiteral("/kenya/kenya.sqlite"), 60000).startsWith(QStringLiteral("ok")));
        QCOMPARE(user->send(QStringLiteral("quit")), QStringLiteral("ok"));
        QCOMPARE(JsonStore::text(readJson(base + QStringLiteral("/kenya/kenya.json")), "projectId"), QStringLiteral("kenya"));
        // No second folder appears; the conversion stays where the store is.
        QCOMPARE(QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"kenya"});
    }

    // A secured store opens alike; its secured file and backup go.
    void securedStoreOpensAlike()
    {
        OldKenya old(kenya(), QStringLiteral("0.8.7"));
        QVERIFY(old.write(Csaw::getPermission()));
        // The plain store is swapped for an enciphered copy under an ".enc" name, so the driver
        // must decipher it before converting.
        const QByteArray plain = TestFiles::read(old.store());
        QFile::remove(old.store());
        TestFiles::write(old.store() + QStringLiteral(".enc"), SecuredFileMaker::encipher(plain));
        auto user = driver();
        QVERIFY(user->start({{"Version", "0.9.6_260801"}}));
        QCOMPARE(user->send(QStringLiteral("answer-text KSL")), QStringLiteral("ok"));
        const QString opened = user->send(QStringLiteral("open ") + old.store() + QStringLiteral(".enc"), 60000);
        QVERIFY2(opened.startsWith(QStringLiteral("ok {\"open\":true,\"readWrite\":true")), qPrintable(opened));
        QCOMPARE(user->send(QStringLiteral("quit")), QStringLiteral("ok"));
        const QString folder = base + QStringLiteral("/kenya");
        QCOMPARE(JsonStore::text(readJson(folder + QStringLiteral("/kenya.json")), "signLanguage"), QStringLiteral("KSL"));
        // Only Kenya.sqlite is left among SQLite-like and hidden files: the ".enc" file and any
        // backup are gone.
        QCOMPARE(QDir(folder).entryList({"*.sqlite*", ".*"}, QDir::Files | QDir::Hidden), QStringList{"Kenya.sqlite"});
        QVERIFY(!QFileInfo::exists(folder + QLatin1Char('/') + UpgradeUndoAside));
    }

    // A secured store of another phrase stays alone, untouched.
    void securedStoreOfAnotherPhraseStaysAlone()
    {
        OldKenya old(kenya(), QStringLiteral("0.8.7"));
        QVERIFY(old.write(Csaw::getPermission()));
        const QByteArray plain = TestFiles::read(old.store());
        QFile::remove(old.store());
        // Enciphered with another phrase, so the driver cannot read it.
        TestFiles::write(old.store() + QStringLiteral(".enc"),
                         SecuredFileMaker::encipherWithPhrase(plain, "another phrase of 25 char"));
        auto user = driver();
        // Taken before the driver starts, so anything it writes, moves or deletes shows up as a
        // difference.
        const QMap<QString, QByteArray> eraBefore = snapshot(base);
        QVERIFY(user->start({{"Version", "0.9.6_260801"}}));
        QVERIFY(user->send(QStringLiteral("open ") + old.store() + QStringLiteral(".enc"), 60000).startsWith(QStringLiteral("error")));
        QVERIFY(user->send(QStringLiteral("warnings")).contains(QStringLiteral("secured by another program")));
        QCOMPARE(user->send(QStringLiteral("quit")), QStringLiteral("ok"));
        QVERIFY(snapshot(base) == eraBefore);
    }

    // Files an interrupted save left as ".old" come back, unused media are
    // swept, and nothing hidden, linked or outside the media folders is
    // touched.
    void mediaFoldersAreTidied()
    {
        OldKenya old(kenya(), QStringLiteral("0.8.7"));
        QVERIFY(old.write(QStringLiteral("read-only")));
        // Writes bytes at a path relative to the Kenya folder.
        const auto put = [this](const QString &relative, const QByteArray &bytes) {
            TestFiles::write(kenya() + QLatin1Char('/') + relative, bytes);
        };
        // An ".old" copy of a file the store names; its bytes must win over the plain file's,
        // since the store expects it back.
        put(QStringLiteral("signs/one_id1.mp4.old"), "kept aside");
        put(QStringLiteral("signs/unused.mp4"), "unused");
        // Not named by any row but tagged with id 1; it must be kept and moved.
        put(QStringLiteral("signs/x_id1.mp4"), "tagged");
        put(QStringLiteral("signs/.hidden.mp4"), "hidden");
        // Lies beside the store, outside the media folders; a row below points to it with
        // "../x.mp4".
        put(QStringLiteral("x.mp4"), "beside the store");
        TestFiles::write(root->path() + QStringLiteral("/outside.mp4"), "outside");
        QVERIFY(QFile::link(root->path() + QStringLiteral("/outside.mp4"), kenya() + QStringLiteral("/signs/link.mp4")));
        {
            // A separate named connection keeps the default one free. Closing, dropping the handle
            // and removing the connection, in that order, releases the file before the driver
            // opens it; Qt warns on removal while a handle still exists.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("edit"));
            db.setDatabaseName(old.store());
            QVERIFY(db.open());
            // Citation 2 points outside the signs folder; the converted sign 2 must get no path
            // and x.mp4 must stay where it is.
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("INSERT INTO citation (id, path) VALUES (2, '../x.mp4')")));
            // Sentence 52 has its file only as ".old", which the conversion must restore.
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("INSERT INTO sentenceVideo (id, path) VALUES (52, 's6_id52.mp4')")));
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("edit"));
        }
        put(QStringLiteral("sentences/s6_id52.mp4.old"), "sentence aside");
        auto user = driver();
        QVERIFY(user->start({{"Version", "0.9.6_260801"}}));
        QVERIFY(user->send(QStringLiteral("open ") + old.store(), 60000).startsWith(QStringLiteral("ok")));
        QCOMPARE(user->send(QStringLiteral("quit")), QStringLiteral("ok"));
        const QString folder = base + QStringLiteral("/kenya");
        QCOMPARE(TestFiles::read(folder + QStringLiteral("/_signs/one_id1.mp4")), QByteArray("kept aside"));
        QCOMPARE(TestFiles::read(folder + QStringLiteral("/_sentences/s6_id52.mp4")), QByteArray("sentence aside"));
        QCOMPARE(TestFiles::read(folder + QStringLiteral("/_signs/x_id1.mp4")), QByteArray("tagged"));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/_signs/unused.mp4")));
        // Unused media are gone from both the new and the old signs folder.
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/signs/unused.mp4")));
        // The old signs folder still holds the hidden file and the link, untouched.
        QCOMPARE(TestFiles::read(folder + QStringLiteral("/signs/.hidden.mp4")), QByteArray("hidden"));
        QVERIFY(QFileInfo(folder + QStringLiteral("/signs/link.mp4")).isSymLink());
        QCOMPARE(TestFiles::read(root->path() + QStringLiteral("/outside.mp4")), QByteArray("outside"));
        QCOMPARE(TestFiles::read(folder + QStringLiteral("/x.mp4")), QByteArray("beside the store"));
        QCOMPARE(JsonStore::text(readJson(folder + QStringLiteral("/_signs/2.json")), "path"), QString());
        QVERIFY(!QFileInfo::exists(folder + QLatin1Char('/') + UpgradeUndoAside));
        // No ".old" file remains in the dictionary folder itself.
        const QStringList old_files = QDir(folder).entryList({"*.old"}, QDir::Files | QDir::Hidden);
        QCOMPARE(old_files, QStringList());
    }

    // The naming of media files (from 0.8.5) deletes a row only when its
    // file is absent: a name with dots and a linked file keep their rows.
    void mediaRowsKeepTheirFiles()
    {
        // Era 0.8.4 comes before the media naming, so the upgrade renames media while converting.
        OldKenya old(kenya(), QStringLiteral("0.8.4"));
        QVERIFY(old.write(QStringLiteral("read-only")));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("edit"));
            db.setDatabaseName(old.store());
            QVERIFY(db.open());
            // Three extra rows: a name with dots, a linked file, and a file that does not exist.
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("INSERT INTO citation (id, path) VALUES (3, 'wait...mp4')")));
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("INSERT INTO citation (id, path) VALUES (4, 'linked.mp4')")));
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("INSERT INTO citation (id, path) VALUES (5, 'gone.mp4')")));
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("edit"));
        }
        TestFiles::write(kenya() + QStringLiteral("/signs/wait...mp4"), "dots");
        TestFiles::write(root->path() + QStringLiteral("/outside.mp4"), "outside");
        QVERIFY(QFile::link(root->path() + QStringLiteral("/outside.mp4"), kenya() + QStringLiteral("/signs/linked.mp4")));
        auto user = driver();
        QVERIFY(user->start({{"Version", "0.9.6_260801"}}));
        QVERIFY(user->send(QStringLiteral("open ") + old.store(), 60000).startsWith(QStringLiteral("ok")));
        // Sign 5 lost its row because its file is absent; 3 and 4 keep theirs.
        QCOMPARE(user->send(QStringLiteral("signs")), QStringLiteral("ok [1,3,4]"));
        QCOMPARE(user->send(QStringLiteral("quit")), QStringLiteral("ok"));
        const QString folder = base + QStringLiteral("/kenya");
        const QString dots = JsonStore::text(readJson(folder + QStringLiteral("/_signs/3.json")), "path");
        // Only the prefix is checked, so the exact tagged form of a name with dots is not pinned
        // down.
        QVERIFY2(dots.startsWith(QStringLiteral("/_signs/wait..")), qPrintable(dots));
        // The contents show the file with dots moved under its new name.
        QCOMPARE(TestFiles::read(folder + dots), QByteArray("dots"));
        QCOMPARE(JsonStore::text(readJson(folder + QStringLiteral("/_signs/4.json")), "path"),
                 QStringLiteral("/_signs/linked.mp4"));
        // The link's target file is not changed by the renaming.
        QCOMPARE(TestFiles::read(root->path() + QStringLiteral("/outside.mp4")), QByteArray("outside"));
    }

    // An archive of an older release holds the store and its media: the
    // import unpacks it and opens the store converted.
    void archiveOfAnOlderReleaseImportsConverted()
    {
        OldKenya old(kenya(), QStringLiteral("0.8.4"));
        QVERIFY(old.write(QStringLiteral("read-only")));
        QList<QPair<QString, QByteArray>> members;
        // Every file under Kenya goes into the archive under a "Kenya/" prefix, so the archive
        // holds the whole folder.
        for (const QString &file : tree(kenya())) {
            const QString path = kenya() + QLatin1Char('/') + file;
            if (QFileInfo(path).isFile())
                members.append({QStringLiteral("Kenya/") + file, TestFiles::read(path)});
        }
        const QString archive = root->path() + QStringLiteral("/Kenya.pelda");
        QVERIFY(makeZip(archive, members));
        // The source folder is removed, so everything must come from the archive.
        QVERIFY(QDir(kenya()).removeRecursively());
        auto user = driver();
        QVERIFY(user->start({{"Version", "0.9.6_260801"}}));
        // Imports the archive into base under the id kenya.
        const QString imported = user->send(QStringLiteral("import %1 %2 kenya").arg(archive, base), 60000);
        QVERIFY2(imported.startsWith(QStringLiteral("ok {\"open\":true,\"readWrite\":false")), qPrintable(imported));
        QCOMPARE(user->send(QStringLiteral("signs")), QStringLiteral("ok [1]"));
        QCOMPARE(user->send(QStringLiteral("quit")), QStringLiteral("ok"));
        const QString folder = base + QStringLiteral("/kenya");
        const Json project = readJson(folder + QStringLiteral("/kenya.json"));
        QCOMPARE(JsonStore::text(project, "projectId"), QStringLiteral("kenya"));
        QCOMPARE(JsonStore::text(project, "signLanguage"), QString());
        QCOMPARE(QFile::permissions(folder + QStringLiteral("/kenya.json")) & kWriteBits, QFileDevice::Permissions());
        QCOMPARE(JsonStore::text(readJson(folder + QStringLiteral("/_signs/1.json")), "path"),
                 QStringLiteral("/_signs/one_id1.mp4"));
        QCOMPARE(TestFiles::read(folder + QStringLiteral("/_signs/one_id1.mp4")), QByteArray("one.mp4"));
        // Nothing unpacked is left in base besides the converted dictionary.
        QCOMPARE(QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"kenya"});
        QCOMPARE(QDir(folder).entryList({"*.sqlite*", ".*"}, QDir::Files | QDir::Hidden), QStringList{"Kenya.sqlite"});
    }

    // One upgrade per store at a time: a second user is refused with the
    // holder's session while the first converts, then opens the result.
    void secondOpenerWaitsForTheUpgrade()
    {
        OldKenya old(kenya(), QStringLiteral("0.4.0"));
        QVERIFY(old.write(QVariant()));
        {
            // Enough signs that the upgrade takes a while.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("many"));
            db.setDatabaseName(old.store());
            QVERIFY(db.open());
            QSqlQuery insert(db);
            QVERIFY(insert.prepare(QStringLiteral("INSERT INTO citation (id, path) VALUES (?, ?)")));
            db.transaction();
            // Adds 1000 citations, ids 100 to 1099, each with its file in "citations".
            for (int id = 100; id < 1100; ++id) {
                const QString name = QStringLiteral("v%1.mp4").arg(id);
                insert.addBindValue(id);
                insert.addBindValue(name);
                QVERIFY(insert.exec());
                TestFiles::write(kenya() + QStringLiteral("/citations/") + name, name.toUtf8());
            }
            db.commit();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("many"));
        }
        auto first = driver(QStringLiteral("first"));
        auto second = driver(QStringLiteral("second"));
        QVERIFY(first->start({{"Version", "0.9.6_260801"}}));
        QVERIFY(second->start({{"Version", "0.9.6_260801"}}));
        QCOMPARE(first->send(QStringLiteral("answer-text BSL")), QStringLiteral("ok"));
        // Sends the open without waiting, so the test can watch for the lock while the upgrade
        // runs.
        first->sendOnly(QStringLiteral("open ") + old.store());
        // The upgrade's lock file beside the store; the test waits up to 20 seconds for it,
        // polling every 200 microseconds.
        const QString lock = old.store() + QStringLiteral(".upgrading");
        QDeadlineTimer deadline(20000);
        while (!QFileInfo::exists(lock) && !deadline.hasExpired())
            QThread::usleep(200);
        // Pausing the first driver keeps the lock held while the second one tries.
        first->pause();
        QVERIFY(QFileInfo::exists(lock));
        QVERIFY(second->send(QStringLiteral("open ") + old.store(), 60000).startsWith(QStringLiteral("error")));
        const QString warnings = second->send(QStringLiteral("warnings"));
        // The warning must name the holder's session, which ends in "_" and the first driver's
        // pid.
        QVERIFY2(warnings.contains(QStringLiteral("being updated by another user"))
                     && warnings.contains(QStringLiteral("_") + QString::number(first->pid())),
                 qPrintable(warnings));
        first->resume();
        // Collects the reply to the open sent earlier.
        const std::optional<QString> opened = first->reply(60000);
        QVERIFY(opened && opened->startsWith(QStringLiteral("ok {\"open\":true")));
        const QString result = base + QStringLiteral("/kenya/kenya.json");
        // The second user opens the converted project file, since the old store has moved.
        QVERIFY(second->send(QStringLiteral("open ") + result, 60000).startsWith(QStringLiteral("ok {\"open\":true")));
        // 1000 commas mean 1001 signs: the original one plus the 1000 added.
        QCOMPARE(second->send(QStringLiteral("signs")).count(QLatin1Char(',')), 1000);
        QCOMPARE(first->send(QStringLiteral("quit")), QStringLiteral("ok"));
        QCOMPARE(second->send(QStringLiteral("quit")), QStringLiteral("ok"));
        // After both quit, neither the lock nor a backup is left in the new folder.
        QVERIFY(!QFileInfo::exists(base + QStringLiteral("/kenya/Kenya.sqlite.upgrading")));
        QVERIFY(!QFileInfo::exists(base + QStringLiteral("/kenya/Kenya.sqlite-backup")));
    }

    // Each failure leaves the store and the folders as they were and says
    // why.
    void failuresLeaveEverythingAsItWas_data()
    {
        // setup names a change made before the open, answer a command queued first (or none), and
        // warning the text the warnings must hold.
        QTest::addColumn<QString>("era");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("warning");
        QTest::newRow("cancelled question") << "0.8.7" << "" << "answer Cancel" << "cancelled";
        // With nothing queued the question goes unanswered, which counts as cancelled.
        QTest::newRow("unanswered question") << "0.8.7" << "" << "" << "cancelled";
        QTest::newRow("folder in the way") << "0.8.7" << "kenya folder" << "answer-text BSL" << "renamed to";
        QTest::newRow("cancelled question after naming media") << "0.8.4" << "" << "answer Cancel" << "cancelled";
        QTest::newRow("folder in the way after naming media")
            << "0.8.4" << "kenya folder" << "answer-text BSL" << "renamed to";
        QTest::newRow("linked signs folder") << "0.8.7" << "signs link" << "" << "is a link";
        QTest::newRow("signs folder not searchable") << "0.8.7" << "signs closed" << "" << "is a link";
        QTest::newRow("linked citations folder") << "0.4.0" << "citations link" << "" << "is a link";
        QTest::newRow("too old") << "0.3.9" << "" << "" << "too old";
        QTest::newRow("needs a newer program") << "0.8.7" << "newer" << "" << "update to a new version";
        QTest::newRow("not a store") << "0.8.7" << "garbage" << "" << "cannot be opened";
    }

    void failuresLeaveEverythingAsItWas()
    {
        QFETCH(QString, era);
        QFETCH(QString, setup);
        QFETCH(QString, answer);
        QFETCH(QString, warning);
        OldKenya old(kenya(), era);
        QVERIFY(old.write(Csaw::getPermission()));
        // Puts a non-dictionary folder where the converted dictionary would go.
        if (setup == QLatin1String("kenya folder"))
            QVERIFY(QDir().mkpath(base + QStringLiteral("/kenya/other")));
        if (setup.endsWith(QLatin1String(" link"))) {
            // The first word of setup names the subfolder; e.g. "signs link" replaces Kenya/signs
            // with a link to root/outside.
            const QString linked = kenya() + QLatin1Char('/') + setup.section(QLatin1Char(' '), 0, 0);
            QVERIFY(QDir(linked).removeRecursively());
            QVERIFY(QDir().mkpath(root->path() + QStringLiteral("/outside")));
            QVERIFY(QFile::link(root->path() + QStringLiteral("/outside"), linked));
        }
        if (setup == QLatin1String("newer")) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
            db.setDatabaseName(old.store());
            QVERIFY(db.open());
            // Raises compatible_version so the store claims to need a newer program; the query's
            // result is not checked.
            QSqlQuery(db).exec(QStringLiteral("UPDATE meta SET compatible_version = '9.0.0'"));
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("newer"));
        }
        // Overwrites the store with bytes that are not SQLite.
        if (setup == QLatin1String("garbage"))
            TestFiles::write(old.store(), "not a store at all");
        auto user = driver();
        if (setup == QLatin1String("signs closed"))
            QVERIFY(QFile::setPermissions(kenya() + QStringLiteral("/signs"), QFile::ReadOwner | QFile::WriteOwner));
        // Taken after every change of setup and before the driver starts, so only the driver's
        // effects can differ.
        const QMap<QString, QByteArray> eraBefore = snapshot(base);
        QVERIFY(user->start({{"Version", "0.9.6_260801"}}));
        if (!answer.isEmpty())
            QCOMPARE(user->send(answer), QStringLiteral("ok"));
        QVERIFY(user->send(QStringLiteral("open ") + old.store(), 60000).startsWith(QStringLiteral("error")));
        const QString warnings = user->send(QStringLiteral("warnings"));
        QVERIFY2(warnings.contains(warning), qPrintable(warnings));
        QCOMPARE(user->send(QStringLiteral("quit")), QStringLiteral("ok"));
        const QMap<QString, QByteArray> after = snapshot(base);
        // Keys first, so a failure shows added or missing entries before the full comparison of
        // contents.
        QCOMPARE(after.keys(), eraBefore.keys());
        QVERIFY(after == eraBefore);
    }
};

TALVO_TEST(OldDictionaryConversionTest)

#include "tst_old_dictionary_conversion.moc"
