/*
 * Tests KnownProjects, a catalogue of dictionary files kept under a normalised path. Entering a
 * file reads its project JSON once and takes the read-write flag from a callback given at
 * construction. catalogue() builds one whose callback logs each path and treats every .pelda
 * archive as read-only and everything else as read-write. The tests cover key normalisation,
 * partial updates, sign counting on first use, answers from memory versus fresh reads, missing and
 * broken files, and folder scans. They also cover a start-up fill running on a worker thread
 * alongside the caller, and a second fill that only drops files that have vanished.
 */
#include "manager/known_projects.h"
#include "test_files.h"
#include "test_registry.h"
#include "zip_maker.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>
#include <atomic>
#include <nlohmann/json.hpp>

namespace {

// A negative signCount leaves the key out, so the entry counts as not yet counted (-1). For
// example, ("Abc", 12) gives projectId "abc", versionId "2" and signCount 12.
QByteArray knownProjectJson(const QString &name, int signCount = -1)
{
    nlohmann::ordered_json project{{"projectName", name.toStdString()},
                                   {"projectId", name.toLower().toStdString()},
                                   {"versionId", "2"},
                                   {"modifiedDateTime", "2024-05-01T10:00:00+00:00"}};
    if (signCount >= 0)
        project["signCount"] = signCount;
    return QByteArray::fromStdString(project.dump(4));
}

// A current dictionary <location>/<name>/<name>.json.
QString makeKnownDictionary(const QString &location, const QString &name, int signCount = -1)
{
    // Writes the file and returns its path, which is the key the catalogue is expected to use.
    const QString file = location + QLatin1Char('/') + name + QLatin1Char('/') + name + QStringLiteral(".json");
    TestFiles::write(file, knownProjectJson(name, signCount));
    return file;
}

} // namespace

class KnownProjectsTest : public QObject
{
    Q_OBJECT

private:
    QString m_root;
    // Filled by the catalogue's callback and cleared in init, so each test sees only its own
    // permission queries.
    QStringList m_readWriteAsked;

    // The lambda captures this, so a catalogue made here must not outlive the test object.
    KnownProjects catalogue()
    {
        return KnownProjects([this](const QString &path) {
            m_readWriteAsked.append(path);
            return !path.endsWith(QLatin1String(".pelda"));
        });
    }

private Q_SLOTS:
    void init()
    {
        m_root = TestRegistry::sandbox() + QStringLiteral("/known");
        QDir(m_root).removeRecursively();
        QDir().mkpath(m_root);
        m_readWriteAsked.clear();
    }

    void entersAFileOnce()
    {
        const QString file = makeKnownDictionary(m_root, QStringLiteral("Abc"), 12);
        KnownProjects known = catalogue();
        // Entered with backslashes but found with forward slashes, so the key converts separators.
        // Record fields in order: readWrite, name, id, version, signCount, modified. The callback
        // is asked once, with the forward-slash path.
        known.setKnownProjectInfo(QString(file).replace(QLatin1Char('/'), QLatin1Char('\\')));
        const std::optional<KnownProjectRecord> record = known.getKnownProjectInfo(file);
        QVERIFY(record);
        QCOMPARE(*record, (KnownProjectRecord{true, "Abc", "abc", "2", 12, "2024-05-01T10:00:00+00:00"}));
        QCOMPARE(m_readWriteAsked, QStringList{file});
        // Entering it again keeps the record and asks nothing more.
        known.setKnownProjectInfo(file);
        QCOMPARE(m_readWriteAsked.size(), 1);
        QCOMPARE(known.keys(), QStringList{file});
    }

    void upperCaseExtensionSharesTheKey()
    {
        const QString file = m_root + QStringLiteral("/Up/Up.JSON");
        TestFiles::write(file, knownProjectJson(QStringLiteral("Up"), 1));
        KnownProjects known = catalogue();
        // The key drops "./" and the doubled slash and lower-cases the ".JSON" extension. A lookup
        // with the on-disk upper-case name still finds the entry.
        known.setKnownProjectInfo(m_root + QStringLiteral("/./Up//Up.JSON"));
        QCOMPARE(known.keys(), QStringList{m_root + QStringLiteral("/Up/Up.json")});
        QVERIFY(known.getKnownProjectInfo(file));
        QCOMPARE(known.getKnownProjectInfo(file)->name, QStringLiteral("Up"));
    }

    // Each update leaves every field it does not set untouched. A count of 0 must be stored rather
    // than read as "no value", and a read-only flag must be stored too.
    void updates_data()
    {
        QTest::addColumn<KnownProjectUpdate>("update");
        QTest::addColumn<KnownProjectRecord>("expected");
        const KnownProjectRecord start{true, "Abc", "abc", "2", 12, "2024-05-01T10:00:00+00:00"};
        KnownProjectRecord expected = start;
        KnownProjectUpdate update;

        update.signCount = 0;
        expected.signCount = 0;
        QTest::newRow("count 0 is stored") << update << expected;

        update = {};
        expected = start;
        update.readWrite = false;
        expected.readWrite = false;
        QTest::newRow("read-only is stored") << update << expected;

        update = {};
        expected = start;
        // Null texts count as not given, so the stored name and version stay.
        update.name = QString();
        update.version = QString();
        QTest::newRow("empty texts keep the stored ones") << update << expected;

        // expected still equals start from the previous row, so only the two texts set here
        // differ.
        update = {};
        update.name = QStringLiteral("Renamed");
        update.modified = QStringLiteral("2025-01-01T00:00:00+00:00");
        expected.name = *update.name;
        expected.modified = *update.modified;
        QTest::newRow("texts given replace") << update << expected;
    }

    // The file is entered first, so the update is applied to an existing record.
    void updates()
    {
        QFETCH(KnownProjectUpdate, update);
        QFETCH(KnownProjectRecord, expected);
        const QString file = makeKnownDictionary(m_root, QStringLiteral("Abc"), 12);
        KnownProjects known = catalogue();
        known.setKnownProjectInfo(file);
        known.setKnownProjectInfo(file, update);
        QCOMPARE(known.find(file), std::optional(expected));
    }

    // The file is never entered, yet the final record holds the id "abc" from the file. The
    // single-value updaters therefore enter it themselves before changing their one field.
    void singleValueUpdates()
    {
        const QString file = makeKnownDictionary(m_root, QStringLiteral("Abc"), 12);
        KnownProjects known = catalogue();
        known.updateKnownProjectInfoPermission(file, false);
        known.updateKnownProjectInfoName(file, QStringLiteral("New name"));
        known.updateKnownProjectInfoVersion(file, QStringLiteral("3"));
        known.updateKnownProjectInfoDatetime(file, QStringLiteral("2026-01-01T00:00:00+00:00"));
        known.updateKnownProjectInfoSize(file, 5);
        QCOMPARE(known.find(file), std::optional(KnownProjectRecord{false, "New name", "abc", "3", 5, "2026-01-01T00:00:00+00:00"}));
    }

    // The project file has no signCount. Twelve JSON files and twelve videos lie in _signs. The
    // count comes out as 12, not 24, and is stored back into the record.
    void uncountedSignsAreCountedOnFirstQuery()
    {
        const QString file = makeKnownDictionary(m_root, QStringLiteral("Uncounted"));
        for (int i = 0; i < 12; ++i) {
            TestFiles::write(m_root + QStringLiteral("/Uncounted/_signs/%1.json").arg(i));
            TestFiles::write(m_root + QStringLiteral("/Uncounted/_signs/%1.mp4").arg(i));
        }
        KnownProjects known = catalogue();
        known.setKnownProjectInfo(file);
        QCOMPARE(known.find(file)->signCount, -1);
        const std::optional<ProjectIdentity> identity = known.getProjectNameIdVersionSizeDatetime(file);
        QVERIFY(identity);
        QCOMPARE(identity->signCount, 12);
        QCOMPARE(known.find(file)->signCount, 12);
    }

    // The file is rewritten on disk after being entered. The default answer comes from memory,
    // while passing true rereads the file. getProjectId still gives "abc", the id entered first.
    void answersFromMemoryUnlessFresh()
    {
        const QString file = makeKnownDictionary(m_root, QStringLiteral("Abc"), 12);
        KnownProjects known = catalogue();
        known.setKnownProjectInfo(file);
        TestFiles::write(file, knownProjectJson(QStringLiteral("Changed on disk"), 3));
        QCOMPARE(known.getProjectNameIdVersionSizeDatetime(file)->name, QStringLiteral("Abc"));
        QCOMPARE(known.getProjectNameIdVersionSizeDatetime(file, true)->name, QStringLiteral("Changed on disk"));
        QCOMPARE(known.getProjectId(file), std::optional<QString>(QStringLiteral("abc")));
    }

    // The record stays in the catalogue, but it is not answered once its file is gone; the
    // identity comes back with an empty name.
    void recordOfMissingFileIsNotAnswered()
    {
        const QString file = makeKnownDictionary(m_root, QStringLiteral("Gone"), 1);
        KnownProjects known = catalogue();
        known.setKnownProjectInfo(file);
        QVERIFY(QFile::remove(file));
        QVERIFY(known.find(file));
        QVERIFY(!known.getKnownProjectInfo(file));
        QCOMPARE(known.getProjectNameIdVersionSizeDatetime(file)->name, QString());
    }

    // A file that is not valid JSON is not entered at all, so no key is made and no id is found.
    void unreadableFileIsSkipped()
    {
        const QString file = m_root + QStringLiteral("/Bad/Bad.json");
        TestFiles::write(file, "{ broken");
        KnownProjects known = catalogue();
        known.setKnownProjectInfo(file);
        QVERIFY(known.keys().isEmpty());
        QCOMPARE(known.getProjectId(file), std::nullopt);
    }

    // Entering a folder takes only the files lying directly in it with the .pelda or .sqlite
    // extension. The crash file, the text file, the hidden archive and the nested dictionary are
    // left out. The archive is read-only through the callback; old.sqlite takes its name from the
    // file's base name and has a null version.
    void folderEntersTheFilesLyingInIt()
    {
        const QString exports = m_root + QStringLiteral("/exports");
        QDir().mkpath(exports);
        QVERIFY(makeZip(exports + QStringLiteral("/a.pelda"), {{"a/a.json", knownProjectJson(QStringLiteral("A"), 4)}}));
        TestFiles::write(exports + QStringLiteral("/old.sqlite"), "x");
        TestFiles::write(exports + QStringLiteral("/import_crash.json"), "{}");
        TestFiles::write(exports + QStringLiteral("/notes.txt"), "x");
        TestFiles::write(exports + QStringLiteral("/.hidden.pelda"), "x");
        makeKnownDictionary(exports, QStringLiteral("Nested"), 1);
        KnownProjects known = catalogue();
        known.setKnownProjectInfo(exports);
        QStringList keys = known.keys();
        keys.sort();
        QCOMPARE(keys, (QStringList{exports + "/a.pelda", exports + "/old.sqlite"}));
        QCOMPARE(*known.find(exports + QStringLiteral("/a.pelda")), (KnownProjectRecord{false, "A", "a", "2", 4, "2024-05-01T10:00:00+00:00"}));
        const KnownProjectRecord old = *known.find(exports + QStringLiteral("/old.sqlite"));
        QCOMPARE(old.name, QStringLiteral("old"));
        QVERIFY(old.version.isNull());
    }

    // The start-up fill runs on a worker while the interface thread enters
    // and updates records of its own.
    void startupFillWhileOthersUseTheCatalogue()
    {
        const QString first = m_root + QStringLiteral("/first");
        const QString second = m_root + QStringLiteral("/second");
        QStringList dictionaries;
        for (int i = 0; i < 30; ++i)
            dictionaries.append(makeKnownDictionary(i % 2 ? first : second, QStringLiteral("D%1").arg(i), i));
        TestFiles::write(second + QStringLiteral("/Old/Old.sqlite"), "x");
        const QString archive = m_root + QStringLiteral("/exports/z.pelda");
        QDir().mkpath(m_root + QStringLiteral("/exports"));
        QVERIFY(makeZip(archive, {{"z/z.json", knownProjectJson(QStringLiteral("Z"), 2)}}));

        // This catalogue calls every file read-write, and the callback keeps no state, so no
        // capture is needed.
        KnownProjects known([](const QString &) { return true; });
        std::atomic<bool> done = false;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            known.setup({first, m_root + QStringLiteral("/missing"), second, m_root + QStringLiteral("/exports")});
            done = true;
        }));
        worker->start();
        // The fill enters everything only into an empty catalogue: start
        // using it once the worker has begun.
        while (!done && known.keys().isEmpty())
            QThread::yieldCurrentThread();
        int rounds = 0;
        // Runs at least five rounds, and keeps going until the worker is done. Each round enters
        // the archive again and sets the first dictionary's count to 100 + rounds, so the fill and
        // the caller overlap.
        while (!done || rounds < 5) {
            known.setKnownProjectInfo(archive);
            known.updateKnownProjectInfoSize(dictionaries.first(), 100 + rounds);
            ++rounds;
        }
        QVERIFY(worker->wait(10000));

        QCOMPARE(known.keys().size(), 32);
        // D7 is touched only by the fill, so it keeps the count 7 from its file.
        QCOMPARE(known.find(dictionaries.at(7))->signCount, 7);
        // The caller's last write survives the fill. After the loop rounds has been incremented
        // once more; for example, after five rounds the last value written was 104.
        QCOMPARE(known.find(dictionaries.first())->signCount, 100 + rounds - 1);
        QCOMPARE(known.find(second + QStringLiteral("/Old/Old.sqlite"))->name, QStringLiteral("Old"));
        QCOMPARE(known.find(archive)->name, QStringLiteral("Z"));
    }

    // The catalogue already has entries, so setup only removes the vanished Gone. Unlisted, which
    // lies in the same folder, is not added.
    void secondFillOnlyDropsVanishedFiles()
    {
        const QString kept = makeKnownDictionary(m_root, QStringLiteral("Kept"), 1);
        const QString gone = makeKnownDictionary(m_root, QStringLiteral("Gone"), 1);
        KnownProjects known = catalogue();
        known.setKnownProjectInfo(kept);
        known.setKnownProjectInfo(gone);
        makeKnownDictionary(m_root, QStringLiteral("Unlisted"), 1);
        QVERIFY(QFile::remove(gone));
        known.setup({m_root});
        QCOMPARE(known.keys(), QStringList{kept});
    }
};

TALVO_TEST(KnownProjectsTest)
#include "tst_known_projects.moc"
