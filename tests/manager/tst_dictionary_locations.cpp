/*
 * Checks how DictionaryLocations keeps the project and export folder lists in the settings store,
 * and how write permissions are changed on files and folders. Each test clears the settings and
 * starts a fresh sandbox, and it builds DictionaryLocations through locations(), whose callback
 * records every folder reported as newly entered. The tests cover normalising and ordering of
 * stored paths, fallback to the default folders, listing dictionaries across locations, adding and
 * dropping locations as dictionaries are created or deleted, and pruning folders that hold
 * nothing. The last two tests check that setWritePermission touches only write bits and updates a
 * KnownProjects catalogue.
 */
#include "core/settings_store.h"
#include "core/working_folders.h"
#include "manager/dictionary_locations.h"
#include "manager/known_projects.h"
#include "manager/write_bits.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Creates <location>/<name>/<name>.json holding only a projectName and returns its path, so the
// folder name and the file's base name always match.
QString makeDictionary(const QString &location, const QString &name)
{
    const QString file = location + QLatin1Char('/') + name + QLatin1Char('/') + name + QStringLiteral(".json");
    TestFiles::write(file, "{\"projectName\": \"" + name.toUtf8() + "\"}");
    return file;
}

// Owner, group and others' bits (the "user" bits tell the effective access
// of this process instead).
QFileDevice::Permissions modeBits(const QString &file)
{
    return QFile::permissions(file) & QFileDevice::Permissions(0x7077);
}

// Reads a settings key as a string list. A single stored string comes back as a one-element list,
// which is how a lone export folder is read.
QStringList stored(const char *key)
{
    return getSettings()->value(QLatin1String(key)).toStringList();
}

} // namespace

class DictionaryLocationsTest : public QObject
{
    Q_OBJECT

private:
    QString m_root;
    // Every folder handed to the callback of the DictionaryLocations built by locations(), in call
    // order.
    QStringList m_entered;

    // Each call builds a new object that shares only the recorder. Anything kept between calls
    // must therefore go through the settings store.
    DictionaryLocations locations()
    {
        return DictionaryLocations([this](const QString &folder) { m_entered.append(folder); });
    }

private Q_SLOTS:
    void init()
    {
        m_root = TestRegistry::sandbox() + QStringLiteral("/locations");
        QDir(m_root).removeRecursively();
        QDir().mkpath(m_root);
        // Clearing the settings keeps lists stored by an earlier test from leaking into this one.
        getSettings()->clear();
        m_entered.clear();
    }

    // A single stored string is read as one location. Updating normalises "\\two" and "/one/",
    // moves the given folder to the front and keeps no duplicates: adding two gives [two, one],
    // then adding one again gives [one, two]. The new list is written back to settings.
    void singleExportFolderAndMostRecentFirst()
    {
        getSettings()->setValue(QStringLiteral("ExportDirectories"), m_root + QStringLiteral("/one"));
        const DictionaryLocations places = locations();
        QCOMPARE(places.getExportLocations(), QStringList{m_root + "/one"});
        const QStringList updated = places.updateExportDirectories(m_root + QStringLiteral("\\two"));
        QCOMPARE(updated, (QStringList{m_root + "/two", m_root + "/one"}));
        QCOMPARE(places.updateExportDirectories(m_root + QStringLiteral("/one/")), (QStringList{m_root + "/one", m_root + "/two"}));
        QCOMPARE(stored("ExportDirectories"), (QStringList{m_root + "/one", m_root + "/two"}));
    }

    // With nothing stored, the defaults are returned, and updating puts the new folder in front of
    // them.
    void noExportFoldersGiveTheDefault()
    {
        QCOMPARE(locations().getExportLocations(), WorkingFolders::defaultExportDirs());
        QCOMPARE(locations().updateExportDirectories(m_root), QStringList{m_root} + WorkingFolders::defaultExportDirs());
    }

    // "/a", "\\b" and "/a/" collapse to [a, b], and the callback fires once for each. The second
    // call replaces the list rather than extending it: "a" is dropped, only "c" is newly entered
    // and reported, and the stored list becomes [b, c].
    void storingLocationsEntersOnlyNewOnes()
    {
        const DictionaryLocations places = locations();
        places.setProjectLocations({m_root + "/a", m_root + "\\b", m_root + "/a/"});
        QCOMPARE(places.getProjectLocations(), (QStringList{m_root + "/a", m_root + "/b"}));
        QCOMPARE(m_entered, (QStringList{m_root + "/a", m_root + "/b"}));
        m_entered.clear();
        places.setProjectLocations({m_root + "/b", m_root + "/c"});
        QCOMPARE(m_entered, QStringList{m_root + "/c"});
        QCOMPARE(stored("projectDirectories"), (QStringList{m_root + "/b", m_root + "/c"}));
    }

    // Before any locations are stored nothing is listed. A missing location is tolerated, an old
    // database one folder below a location is found, and giving a location lists that location
    // alone.
    void listingEveryLocation()
    {
        const QString a = makeDictionary(m_root + QStringLiteral("/a"), QStringLiteral("one"));
        const QString b = makeDictionary(m_root + QStringLiteral("/b"), QStringLiteral("two"));
        TestFiles::write(m_root + QStringLiteral("/b/old/old.sqlite"), QByteArray("{}"));
        const DictionaryLocations places = locations();
        QCOMPARE(places.getProjectList(), QStringList());
        places.setProjectLocations({m_root + "/a", m_root + "/b", m_root + "/missing"});
        QStringList all = places.getProjectList();
        all.sort();
        QCOMPARE(all, (QStringList{a, m_root + "/b/old/old.sqlite", b}));
        QCOMPARE(places.getProjectList(m_root + QStringLiteral("/a")), QStringList{a});
    }

    // Two dictionaries in the same folder add that folder once and report it once. When a deletion
    // is amended, only the deleted dictionary's settings under ProjectSettings are removed. The
    // abcd key survives abc's deletion although it shares the prefix "abc", and the location goes
    // only once no dictionary is left in it.
    void creatingAndDeletingAmendTheLocations()
    {
        const QString location = m_root + QStringLiteral("/dicts");
        const QString abc = makeDictionary(location, QStringLiteral("abc"));
        const QString abcd = makeDictionary(location, QStringLiteral("abcd"));
        const DictionaryLocations places = locations();
        places.amendProjectList(abc);
        places.amendProjectList(abcd);
        QCOMPARE(places.getProjectLocations(), QStringList{location});
        QCOMPARE(m_entered, QStringList{location});

        auto settings = getSettings();
        // The settings key uses the dictionary's path with its first character dropped by mid(1).
        const QString abcKey = QStringLiteral("ProjectSettings/") + abc.mid(1) + QStringLiteral("/search_lang_id");
        const QString abcdKey = QStringLiteral("ProjectSettings/") + abcd.mid(1) + QStringLiteral("/search_lang_id");
        settings->setValue(abcKey, 1);
        settings->setValue(abcdKey, 2);
        settings->sync();

        QVERIFY(QDir(location + QStringLiteral("/abc")).removeRecursively());
        places.amendProjectList(abc, true);
        QCOMPARE(places.getProjectLocations(), QStringList{location});
        QVERIFY(!getSettings()->contains(abcKey));
        QCOMPARE(getSettings()->value(abcdKey).toInt(), 2);

        QVERIFY(QDir(location + QStringLiteral("/abcd")).removeRecursively());
        places.amendProjectList(abcd, true);
        QCOMPARE(places.getProjectLocations(), QStringList());
        QVERIFY(!getSettings()->contains(abcdKey));
    }

    // A folder is kept only if it holds an archive, and the upper-case ".PELDA" counts. A folder
    // with only a .json file is empty and a missing one is dropped. The returned order puts
    // "missing" before "empty", which is not the stored order. Once every folder is dropped, the
    // stored list falls back to the defaults.
    void emptyExportLocationsAreDropped()
    {
        TestFiles::write(m_root + QStringLiteral("/full/x.PELDA"), QByteArray("{}"));
        TestFiles::write(m_root + QStringLiteral("/empty/x.json"), QByteArray("{}"));
        getSettings()->setValue(QStringLiteral("ExportDirectories"),
                                QStringList{m_root + "/full", m_root + "/empty", m_root + "/missing"});
        const QStringList dropped = locations().removeEmptyExportDirectories();
        QCOMPARE(dropped, (QStringList{m_root + "/missing", m_root + "/empty"}));
        QCOMPARE(stored("ExportDirectories"), QStringList{m_root + "/full"});
        QVERIFY(QFile::remove(m_root + QStringLiteral("/full/x.PELDA")));
        QCOMPARE(locations().removeEmptyExportDirectories(), QStringList{m_root + "/full"});
        QCOMPARE(stored("ExportDirectories"), WorkingFolders::defaultExportDirs());
    }

    // A folder holding only a non-dictionary subfolder is dropped, but a missing folder is kept in
    // the list. The default location is appended to what is stored.
    void emptyDictionaryLocationsAreDropped()
    {
        const QString defaultLocation = WorkingFolders::defaultProjectsDir();
        QDir().mkpath(defaultLocation);
        makeDictionary(m_root + QStringLiteral("/full"), QStringLiteral("d"));
        QDir().mkpath(m_root + QStringLiteral("/empty/not-a-dictionary"));
        getSettings()->setValue(QStringLiteral("projectDirectories"),
                                QStringList{m_root + "/full", m_root + "/empty", m_root + "/missing"});
        const QStringList dropped = locations().removeEmptyProjectDirectories();
        QCOMPARE(dropped, QStringList{m_root + "/empty"});
        QCOMPARE(stored("projectDirectories"), (QStringList{m_root + "/full", m_root + "/missing", defaultLocation}));
        // The default location is never dropped, even without dictionaries.
        QCOMPARE(locations().removeEmptyProjectDirectories(), QStringList());
        QCOMPARE(stored("projectDirectories"), (QStringList{m_root + "/full", m_root + "/missing", defaultLocation}));
    }

    // Clearing write access removes both the owner and group write bits and leaves the read bits
    // alone. Restoring it sets only the owner write bit, so group write stays off. The returned
    // optional gives the new state, and the catalogue entry's readWrite follows it.
    void writePermissionChangesOnlyWriteBits()
    {
        const QString file = makeDictionary(m_root, QStringLiteral("perm"));
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                | QFileDevice::WriteGroup | QFileDevice::ReadOther));
        // The predicate given to KnownProjects accepts every path.
        KnownProjects catalogue([](const QString &) { return true; });
        QCOMPARE(setWritePermission(catalogue, file, false), std::optional(false));
        QCOMPARE(modeBits(file),
                 QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        QCOMPARE(catalogue.find(file)->readWrite, false);
        QCOMPARE(setWritePermission(catalogue, file, true), std::optional(true));
        QCOMPARE(modeBits(file),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        QCOMPARE(catalogue.find(file)->readWrite, true);
    }

    // For a folder, the visible files lose their owner write bit but ".hidden" keeps it. The
    // catalogue gets no entries, and a path that does not exist gives nullopt.
    void writePermissionOfAFolder()
    {
        const QString folder = m_root + QStringLiteral("/folder");
        TestFiles::write(folder + QStringLiteral("/a.json"), QByteArray("{}"));
        TestFiles::write(folder + QStringLiteral("/b.mp4"), QByteArray("{}"));
        TestFiles::write(folder + QStringLiteral("/.hidden"), QByteArray("{}"));
        KnownProjects catalogue([](const QString &) { return true; });
        QCOMPARE(setWritePermission(catalogue, folder, false), std::optional(false));
        QVERIFY(!(QFile::permissions(folder + QStringLiteral("/a.json")) & QFileDevice::WriteOwner));
        QVERIFY(!(QFile::permissions(folder + QStringLiteral("/b.mp4")) & QFileDevice::WriteOwner));
        QVERIFY(QFile::permissions(folder + QStringLiteral("/.hidden")) & QFileDevice::WriteOwner);
        QVERIFY(catalogue.keys().isEmpty());
        QCOMPARE(setWritePermission(catalogue, m_root + QStringLiteral("/nothing"), true), std::nullopt);
    }
};

TALVO_TEST(DictionaryLocationsTest)
#include "tst_dictionary_locations.moc"
