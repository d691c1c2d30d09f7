// The catalogue, locations, creation, deletion, clean-ups and settings
// migration as the dictionary manager offers them.
#include "core/settings_store.h"
#include "core/json_store.h"
#include "core/talvo_clock.h"
#include "core/working_folders.h"
#include "manager/project_manager.h"
#include "model/project.h"
#include "test_files.h"
#include "test_registry.h"
#include "zip_maker.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// Copies every key and its value from the settings store, so two snapshots compare equal only if
// nothing was added, removed or changed in between.
QMap<QString, QVariant> snapshot()
{
    QMap<QString, QVariant> values;
    auto settings = getSettings();
    const QStringList keys = settings->allKeys();
    for (const QString &key : keys)
        values.insert(key, settings->value(key));
    return values;
}

// Only name and location vary between cases; one written language and the BSL sign language fill
// the rest.
NewProjectData creationData(const QString &name, const QString &location)
{
    NewProjectData data;
    data.name = name;
    data.location = location;
    data.writtenLanguages = {{3, QStringLiteral("English"), 1}};
    data.signLanguage = QStringLiteral("BSL");
    return data;
}

// 2024-01-01T00:00:00.600000Z: 97027200.6 s after the program's time origin.
constexpr qint64 kNowUsec = 1704067200600000LL;

} // namespace

class CatalogueManagerTest : public QObject
{
    Q_OBJECT

private:
    QString m_root;
    // Recreated in each init after the settings are cleared and the clock is pinned, so the
    // manager starts from empty settings and a known time.
    std::unique_ptr<ProjectManager> pm;

private Q_SLOTS:
    void init()
    {
        m_root = TestRegistry::sandbox() + QStringLiteral("/manager");
        QDir(m_root).removeRecursively();
        QDir().mkpath(m_root);
        getSettings()->clear();
        // Pinning the clock makes the creation and modification times and the timeStamp of a new
        // dictionary predictable.
        TalvoClock::setClock([] { return kNowUsec; });
        pm = std::make_unique<ProjectManager>();
    }

    void cleanup()
    {
        // The manager is destroyed before the clock is reset, so anything it does on destruction
        // still sees the pinned time.
        pm.reset();
        TalvoClock::setClock({});
    }

    // The old keys recentDatabases, ExportDir and citationVideoDir are expected to turn into one
    // project location, one export location and lastMediaDir.
    void migrationFeedsLocationsAndCatalogue()
    {
        const QString dictionary = m_root + QStringLiteral("/T/projects/a/a.json");
        TestFiles::write(dictionary, "{\"projectName\": \"A\", \"projectId\": \"a\"}");
        // A new location enters the files lying directly in it.
        const QString archive = m_root + QStringLiteral("/T/projects/b.pelda");
        QVERIFY(makeZip(archive, {{"b/b.json", "{\"projectName\": \"B\"}"}}));
        auto settings = getSettings();
        settings->setValue(QStringLiteral("recentDatabases"), m_root + QStringLiteral("/T/archives/a/a.json"));
        settings->setValue(QStringLiteral("ExportDir"), m_root + QStringLiteral("/exp"));
        settings->setValue(QStringLiteral("citationVideoDir"), m_root + QStringLiteral("/vid"));
        settings->sync();

        pm->updateConfiguration();
        QCOMPARE(pm->getProjectLocations(), QStringList{m_root + "/T/projects"});
        QCOMPARE(pm->getExportLocations(), QStringList{m_root + "/exp"});
        QCOMPARE(getSettings()->value(QStringLiteral("lastMediaDir")).toString(), m_root + QStringLiteral("/vid"));
        // Only the archive counts as a known project here, while the dictionary in its own folder
        // appears in the project list.
        QCOMPARE(pm->known_project_info_dict.keys(), QStringList{archive});
        QCOMPARE(pm->getProjectList(), QStringList{dictionary});

        // A second migration must leave every setting exactly as the first one left it.
        const QMap<QString, QVariant> once = snapshot();
        pm->updateConfiguration();
        QCOMPARE(snapshot(), once);
    }

    void startupFillWalksLocationsAndExportLocations()
    {
        const QString first = m_root + QStringLiteral("/dicts/one/one.json");
        const QString old = m_root + QStringLiteral("/exp/older/older.sqlite");
        TestFiles::write(first, "{\"projectName\": \"One\", \"signCount\": 4}");
        TestFiles::write(old, QByteArray("x"));
        QVERIFY(makeZip(m_root + QStringLiteral("/exp/z.pelda"), {{"z/z.json", "{\"projectName\": \"Z\"}"}}));
        auto settings = getSettings();
        // projectDirectories is a single string here, while ExportDirectories is a list holding a
        // folder that doesn't exist, which the walk must pass over.
        settings->setValue(QStringLiteral("projectDirectories"), m_root + QStringLiteral("/dicts"));
        settings->setValue(QStringLiteral("ExportDirectories"), QStringList{m_root + "/exp", m_root + "/gone"});
        settings->sync();
        pm->setupKnownProjectInfoDict();
        QStringList keys = pm->known_project_info_dict.keys();
        // Sorted so the result doesn't depend on the order the catalogue returns its keys.
        keys.sort();
        // The sqlite file in a subfolder of the export location is catalogued and z.pelda is not,
        // yet the folder name z is read from inside that archive.
        QCOMPARE(keys, (QStringList{first, old}));
        const ProjectIdentity identity = pm->getProjectNameIdVersionSizeDatetime(first);
        QCOMPARE(identity.name, QStringLiteral("One"));
        // The file has no projectId; the expected id is one, the name of its file and folder.
        QCOMPARE(identity.id, QStringLiteral("one"));
        QCOMPARE(identity.signCount, 4);
        QCOMPARE(pm->getProjectDirFromImport(m_root + QStringLiteral("/exp/z.pelda")), QStringLiteral("z"));
    }

    // Hand-written crash records stand in for an export and an import cut off by a crash: a
    // half-written archive beside a good -backup zip, an export record whose existing_read_write
    // is false, an import record in the record form with its trailing comma, and a temp copy with
    // the Talvo_ prefix.
    void cleanupsWithHandMadeCrashRecords()
    {
        const QString working = WorkingFolders::workingDir();
        QDir().mkpath(working);
        const QString archive = m_root + QStringLiteral("/exp/d.pelda");
        TestFiles::write(archive, "half written");
        QVERIFY(makeZip(archive + QStringLiteral("-backup"), {{"d/d.json", "{\"projectName\": \"D\"}"}}));
        Json record = {{"exports", Json::array({{{"dest", archive.toStdString()}, {"existing_read_write", false}}})}};
        QVERIFY(JsonStore::writeFile(working + QStringLiteral("/export_crash.json"), record));
        const QString imported = m_root + QStringLiteral("/imported");
        TestFiles::write(imported + QStringLiteral("/imported.json"), QByteArray("x"));
        TestFiles::write(working + QStringLiteral("/import_crash.json"),
                  "{\"dest\": \"" + imported.toUtf8() + "\", \"source\": \"x.pelda\"},\n");
        const QString tempCopy = QDir::tempPath() + QStringLiteral("/Talvo_x.mp4");
        TestFiles::write(tempCopy, QByteArray("x"));

        QFile crashLog(m_root + QStringLiteral("/crash.log"));
        QVERIFY(crashLog.open(QIODevice::WriteOnly));
        pm->cleanTempDir();
        pm->cleanExportDir(&crashLog);
        pm->cleanImport(&crashLog);
        crashLog.close();

        // After the three clean-ups the temp copy, the imported folder and both records are gone,
        // and the backup has replaced the half-written archive, which reads as D and is read-only.
        QVERIFY(!QFileInfo::exists(tempCopy));
        QVERIFY(!QFileInfo::exists(imported));
        QVERIFY(!QFileInfo::exists(working + QStringLiteral("/import_crash.json")));
        QVERIFY(!QFileInfo::exists(working + QStringLiteral("/export_crash.json")));
        QVERIFY(!QFileInfo::exists(archive + QStringLiteral("-backup")));
        QCOMPARE(pm->getProjectNameIdVersionSizeDatetime(archive).name, QStringLiteral("D"));
        QVERIFY(!(QFile::permissions(archive) & QFileDevice::WriteOwner));
        QVERIFY(pm->known_project_info_dict.find(archive));
        // The catalogue entry follows the record's existing_read_write of false.
        QCOMPARE(pm->known_project_info_dict.find(archive)->readWrite, false);
        QVERIFY(crashLog.open(QIODevice::ReadOnly));
        const QByteArray logged = crashLog.readAll();
        QVERIFY(logged.contains("Export crash: "));
        QVERIFY(logged.contains("Import crash: "));
    }

    void createOpenAndDeleteTheOpenDictionary()
    {
        const QString location = m_root + QStringLiteral("/dicts");
        const std::optional<QString> file = pm->newProject(creationData(QStringLiteral("Ma Langue"), location), QStringLiteral("json"));
        QVERIFY(file);
        // The name "Ma Langue" becomes the folder and file stem ma-langue.
        QCOMPARE(*file, location + QStringLiteral("/ma-langue/ma-langue.json"));
        const std::optional<Json> project = JsonStore::readFile(*file);
        QVERIFY(project);
        QCOMPARE(JsonStore::text(*project, "creationDateTime"), QStringLiteral("2024-01-01T00:00:00.600000+00:00"));
        QCOMPARE(JsonStore::text(*project, "modifiedDateTime"), QStringLiteral("2024-01-01T00:00:00.600000+00:00"));
        // Worked value: 97027200.6 s is written as 97027201, so the fraction is not truncated
        // away.
        QCOMPARE(JsonStore::text(*project, "timeStamp"), QStringLiteral("97027201"));
        QCOMPARE(JsonStore::text(*project, "talvoVersion"), ProjectManager::getTalvoVersion());
        // Creating a dictionary adds its location to the list.
        QCOMPARE(pm->getProjectLocations(), QStringList{location});

        QVERIFY(pm->openProject(*file));
        const QString dir = pm->getCurrentProjectDir();
        TestFiles::write(dir + QStringLiteral("/project_logo.png"), QByteArray("x"));
        TestFiles::write(dir + QStringLiteral("/ma-langue.inventory"), QByteArray("x"));
        QCOMPARE(pm->getProjectLogo(), dir + QStringLiteral("/project_logo.png"));
        pm->updateKnownProjectInfoSize(*file, 7);
        QCOMPARE(pm->currentProject()->size, 7);
        // The per-dictionary settings key is built from the path with its first character dropped;
        // opening the dictionary is expected to have written search_lang_id under it.
        const QString settingsKey = QStringLiteral("ProjectSettings/") + file->mid(1) + QStringLiteral("/search_lang_id");
        QVERIFY(getSettings()->contains(settingsKey));

        // Deleting the open dictionary must close it (one project_closed), remove its folder with
        // the extra logo and inventory files, drop its settings and the location it leaves empty,
        // and leave no folder in the temp dir.
        QSignalSpy closed(pm.get(), &ProjectManager::project_closed);
        QVERIFY(pm->deleteProject(*file));
        QCOMPARE(closed.count(), 1);
        QVERIFY(pm->delete_success);
        QVERIFY(!pm->current_project_filename());
        QVERIFY(!QFileInfo::exists(dir));
        QCOMPARE(pm->getProjectLocations(), QStringList());
        QVERIFY(!getSettings()->contains(settingsKey));
        QCOMPARE(QDir(WorkingFolders::tempDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    }

    void refusedNameCreatesNothing()
    {
        QString refusal;
        // The empty QString fills the argument before the refusal out-parameter.
        QVERIFY(!pm->newProject(creationData(QStringLiteral("¿?"), m_root + QStringLiteral("/dicts")), QStringLiteral("json"),
                                QString(), &refusal));
        // A refused name gives a reason and creates neither the location folder nor a location
        // entry.
        QVERIFY(!refusal.isEmpty());
        QVERIFY(!QFileInfo::exists(m_root + QStringLiteral("/dicts")));
        QCOMPARE(pm->getProjectLocations(), QStringList());
    }

    void missingDictionaryGivesPathError()
    {
        const std::optional<QString> open = pm->newProject(creationData(QStringLiteral("Open"), m_root), QStringLiteral("json"));
        QVERIFY(open && pm->openProject(*open));
        QSignalSpy warnings(pm.get(), &ProjectManager::show_warning);
        const QString missing = m_root + QStringLiteral("/gone/gone.json");
        // The path holds a ./ segment, yet the warning is expected to show the cleaned path; the
        // open dictionary stays open.
        QVERIFY(!pm->deleteProject(m_root + QStringLiteral("/gone/./gone.json")));
        QCOMPARE(warnings.count(), 1);
        QCOMPARE(warnings.at(0).at(0).toString(), QStringLiteral("Path Error"));
        QVERIFY(warnings.at(0).at(1).toString().contains(missing));
        QVERIFY(pm->current_project_filename());
    }

    void newerMinimumVersionWarns()
    {
        const QString file = m_root + QStringLiteral("/new/new.json");
        // 9.9.9 is taken to be newer than the running version, so the check fails and warns once,
        // naming that version.
        TestFiles::write(file, "{\n    \"projectName\": \"New\",\n    \"minTalvoVersion\": \"9.9.9\",\n    \"signCount\": 0\n}");
        QSignalSpy warnings(pm.get(), &ProjectManager::show_warning);
        QVERIFY(!pm->minTalvoVersionCheck(file));
        QCOMPARE(warnings.count(), 1);
        QCOMPARE(warnings.at(0).at(0).toString(), QStringLiteral("Update Talvo"));
        QVERIFY(warnings.at(0).at(1).toString().contains(QStringLiteral("9.9.9")));
        // An archive path that was never written passes the check.
        QVERIFY(pm->minTalvoVersionCheck(m_root + QStringLiteral("/x.pelda")));
    }

    void readWriteStateOfTheOpenDictionary()
    {
        const std::optional<QString> file = pm->newProject(creationData(QStringLiteral("Perm"), m_root), QStringLiteral("json"));
        QVERIFY(file && pm->openProject(*file));
        // Read-only clears the owner's write bit but keeps read, and both the edit state and the
        // catalogue entry follow; switching back restores write.
        pm->setReadWrite(false);
        QVERIFY(!pm->ableToEdit());
        QVERIFY(!(QFile::permissions(*file) & QFileDevice::WriteOwner));
        QVERIFY(QFile::permissions(*file) & QFileDevice::ReadOwner);
        QVERIFY(pm->getKnownProjectInfo(*file));
        QCOMPARE(pm->getKnownProjectInfo(*file)->readWrite, false);
        pm->setReadWrite(true);
        QVERIFY(QFile::permissions(*file) & QFileDevice::WriteOwner);
        QCOMPARE(pm->getKnownProjectInfo(*file)->readWrite, true);
    }
};

TALVO_TEST(CatalogueManagerTest)
#include "tst_catalogue_manager.moc"
