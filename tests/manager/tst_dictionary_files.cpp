/*
 * Checks the path helpers of DictionaryFiles and the identity reading of ProjectIdentityReader
 * against files written into a sandbox folder. Table-driven cases pin down how extensions are
 * split, how catalogue keys are normalised and which names count as dictionary files. The other
 * tests build real folder trees and zip archives, then check which dictionaries are listed, which
 * project file a folder yields, which fields are read from project files, old databases and
 * archives, and how signs are counted. init empties the sandbox before every test, so each test
 * sees only the files it writes.
 */
#include "manager/dictionary_files.h"
#include "manager/project_identity.h"
#include "test_files.h"
#include "test_registry.h"
#include "zip_maker.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <nlohmann/json.hpp>

namespace {

// Builds a project file body with a fixed version and modification time. ordered_json keeps the
// keys in insertion order, and dump(4) indents by four spaces. With the default of -1 the
// signCount key is left out entirely.
QByteArray projectJson(const char *name, const char *id, int signCount = -1)
{
    nlohmann::ordered_json project{{"projectName", name}, {"projectId", id}, {"versionId", "1.2"},
                                   {"modifiedDateTime", "2024-05-01T10:00:00+00:00"}};
    if (signCount >= 0)
        project["signCount"] = signCount;
    return QByteArray::fromStdString(project.dump(4));
}

} // namespace

class DictionaryFilesTest : public QObject
{
    Q_OBJECT

private:
    // Sandbox folder shared by every test. It is wiped and recreated before each one, so files
    // written by one test are never seen by the next.
    QString m_root;

private Q_SLOTS:
    void init()
    {
        m_root = TestRegistry::sandbox() + QStringLiteral("/files");
        // Removing and then recreating the folder guarantees it exists and is empty, whether or
        // not an earlier run left it behind.
        QDir(m_root).removeRecursively();
        QDir().mkpath(m_root);
    }

    // The extension comes only from the last path segment, and a double extension such as
    // ".SQLITE.ENC" keeps its case. A dot in a folder name ("b.c", "a.b") or a leading dot
    // (".user") gives no extension. In "C:\\x.y\\z" the dot sits in a folder, so backslashes must
    // count as separators.
    void splitExt_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("ext");
        QTest::newRow("secured") << "x/abc.SQLITE.ENC" << "x/abc" << ".SQLITE.ENC";
        QTest::newRow("json") << "a/b.c/d.json" << "a/b.c/d" << ".json";
        QTest::newRow("no extension") << "a.b/noext" << "a.b/noext" << "";
        QTest::newRow("hidden name") << "a/.user" << "a/.user" << "";
        QTest::newRow("backslashes") << "C:\\x.y\\z" << "C:\\x.y\\z" << "";
    }

    void splitExt()
    {
        QFETCH(QString, path);
        QFETCH(QString, base);
        QFETCH(QString, ext);
        QCOMPARE(DictionaryFiles::splitExt(path), qMakePair(base, ext));
    }

    // Keys turn backslashes into '/', collapse "." and ".." parts and doubled separators, and
    // lower only the extension. "Abc.Pelda" becomes "Abc.pelda", with the base name's case left as
    // it was.
    void keys_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        QTest::newRow("backslashes and upper case") << "C:\\Dicts\\abc\\abc.JSON" << "C:/Dicts/abc/abc.json";
        QTest::newRow("dot part") << "C:/Dicts/./abc/abc.json" << "C:/Dicts/abc/abc.json";
        QTest::newRow("secured lowered") << "x/abc.SQLITE.ENC" << "x/abc.sqlite.enc";
        QTest::newRow("doubled separators, parent part") << "/d//e/../abc/Abc.Pelda" << "/d/abc/Abc.pelda";
    }

    void keys()
    {
        QFETCH(QString, path);
        QFETCH(QString, key);
        QCOMPARE(DictionaryFiles::catalogueKey(path), key);
    }

    // Project files, .pelda archives and old .sqlite or .sqlite.enc databases count, in any case.
    // A .json extension alone is not enough: "Import_Crash.json" is refused.
    void catalogueFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("counts");
        QTest::newRow("project file") << "d/abc.JSON" << true;
        QTest::newRow("archive") << "e/abc.pelda" << true;
        QTest::newRow("old") << "d/abc.sqlite" << true;
        QTest::newRow("old secured") << "d/abc.sqlite.enc" << true;
        QTest::newRow("import record") << "w/Import_Crash.json" << false;
        QTest::newRow("crash log") << "w/crash.log" << false;
        QTest::newRow("video") << "d/a.mp4" << false;
    }

    void catalogueFiles()
    {
        QFETCH(QString, path);
        QFETCH(bool, counts);
        QCOMPARE(DictionaryFiles::isCatalogueFile(path), counts);
    }

    // Only abc/abc.json is found in its folder, not abc-changes.json. Both lower-case .sqlite
    // files in "old" are listed, but upper.SQLITE, the .sqlite.enc file, the hidden folder and the
    // loose file at the root are not. The result is sorted because its order is not part of what
    // is checked.
    void listing()
    {
        TestFiles::write(m_root + QStringLiteral("/abc/abc.json"));
        TestFiles::write(m_root + QStringLiteral("/abc/abc-changes.json"));
        TestFiles::write(m_root + QStringLiteral("/old/old.sqlite"));
        TestFiles::write(m_root + QStringLiteral("/old/other.sqlite"));
        TestFiles::write(m_root + QStringLiteral("/old/upper.SQLITE"));
        TestFiles::write(m_root + QStringLiteral("/secured/x.sqlite.enc"));
        TestFiles::write(m_root + QStringLiteral("/.hidden/.hidden.json"));
        TestFiles::write(m_root + QStringLiteral("/loose.json"));
        QStringList found = DictionaryFiles::listDictionaries(m_root);
        found.sort();
        QCOMPARE(found, (QStringList{m_root + "/abc/abc.json", m_root + "/old/old.sqlite", m_root + "/old/other.sqlite"}));
        // A root that does not exist gives an empty list rather than an error.
        QCOMPARE(DictionaryFiles::listDictionaries(m_root + QStringLiteral("/missing")), QStringList());
    }

    // When a folder holds both a .json and a .sqlite dictionary, the .json wins. A lone
    // .sqlite.enc is returned, and a trailing slash on the folder yields no doubled separator. A
    // missing folder and an empty path both give a null string.
    void projectFileOfFolder()
    {
        TestFiles::write(m_root + QStringLiteral("/a/a.sqlite"));
        TestFiles::write(m_root + QStringLiteral("/a/a.json"));
        TestFiles::write(m_root + QStringLiteral("/b/b.sqlite.enc"));
        QCOMPARE(DictionaryFiles::getProjectFile(m_root + QStringLiteral("/a")), m_root + QStringLiteral("/a/a.json"));
        QCOMPARE(DictionaryFiles::getProjectFile(m_root + QStringLiteral("/b/")), m_root + QStringLiteral("/b/b.sqlite.enc"));
        QCOMPARE(DictionaryFiles::getProjectFile(m_root + QStringLiteral("/c")), QString());
        QCOMPARE(DictionaryFiles::getProjectFile(QString()), QString());
    }

    // Every field is read from the project file, and the non-ASCII name survives the round trip
    // through UTF-8.
    void identityOfProjectFile()
    {
        const QString file = m_root + QStringLiteral("/d/d.json");
        TestFiles::write(file, projectJson("Dé", "d", 12));
        const std::optional<ProjectIdentity> identity = ProjectIdentityReader::read(file);
        QVERIFY(identity);
        QCOMPARE(identity->name, QStringLiteral("Dé"));
        QCOMPARE(identity->id, QStringLiteral("d"));
        QCOMPARE(identity->version, QStringLiteral("1.2"));
        QCOMPARE(identity->signCount, 12);
        QCOMPARE(identity->modified, QStringLiteral("2024-05-01T10:00:00+00:00"));
    }

    // Without projectId the id is derived from the name: "Ma Langue" gives "ma-langue". A missing
    // signCount reads as -1 and a missing version as an empty string.
    void identityWithoutIdOrCount()
    {
        const QString file = m_root + QStringLiteral("/e/e.json");
        TestFiles::write(file, "{\"projectName\": \"Ma Langue\"}");
        const std::optional<ProjectIdentity> identity = ProjectIdentityReader::read(file);
        QVERIFY(identity);
        QCOMPARE(identity->id, QStringLiteral("ma-langue"));
        QCOMPARE(identity->signCount, -1);
        QCOMPARE(identity->version, QString());
    }

    void identityOfOldFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("old") << "/o/Vieux Dico.sqlite" << "Vieux Dico";
        QTest::newRow("secured") << "/o/Vieux Dico.SQLITE.ENC" << "Vieux Dico";
    }

    // The content "not a database" is never parsed. The name comes from the file name with the
    // double extension stripped, whatever its case, and the id is derived from it. The other
    // fields stay empty, with a null version and a sign count of -1.
    void identityOfOldFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        TestFiles::write(m_root + file, "not a database");
        const std::optional<ProjectIdentity> identity = ProjectIdentityReader::read(m_root + file);
        QVERIFY(identity);
        QCOMPARE(identity->name, name);
        QCOMPARE(identity->id, QStringLiteral("vieux-dico"));
        QVERIFY(identity->version.isNull());
        QCOMPARE(identity->signCount, -1);
        QCOMPARE(identity->modified, QString());
    }

    // An unparseable project file gives no identity at all. A file that does not exist still gives
    // one, with an empty name and id, so the caller cannot tell it from a blank dictionary by the
    // optional alone.
    void unreadableAndMissingFiles()
    {
        const QString broken = m_root + QStringLiteral("/b/b.json");
        TestFiles::write(broken, "{ not json");
        QVERIFY(!ProjectIdentityReader::read(broken));
        const std::optional<ProjectIdentity> missing = ProjectIdentityReader::read(m_root + QStringLiteral("/x/x.json"));
        QVERIFY(missing);
        QVERIFY(missing->name.isEmpty() && missing->id.isEmpty());
        QCOMPARE(missing->signCount, -1);
    }

    // Of the entries in the archive, the identity comes from d/d.json, not from d-changes.json or
    // d.sqlite. Under _signs, one .json and one .mp4 count as a single sign, and the first path
    // segment "d" is the top folder.
    void identityOfArchive()
    {
        const QString archive = m_root + QStringLiteral("/exp/d.pelda");
        QDir().mkpath(m_root + QStringLiteral("/exp"));
        QVERIFY(makeZip(archive, {{"d/_signs/1.json", "{}"},
                                            {"d/d.sqlite", "old"},
                                            {"d/d.json", projectJson("Archived", "d", 3)},
                                            {"d/d-changes.json", projectJson("Changes", "c")},
                                            {"d/_signs/1.mp4", "v"}}));
        const std::optional<ProjectIdentity> identity = ProjectIdentityReader::read(archive);
        QVERIFY(identity);
        QCOMPARE(identity->name, QStringLiteral("Archived"));
        QCOMPARE(identity->signCount, 3);
        QCOMPARE(ProjectIdentityReader::countSigns(archive), 1);
        QCOMPARE(ProjectIdentityReader::archiveTopFolder(archive), QStringLiteral("d"));
    }

    // With only an old secured database in the archive, the name is taken from its file name. The
    // two videos under _signs count as 2 signs.
    void archiveOfOldDictionary()
    {
        const QString archive = m_root + QStringLiteral("/old.pelda");
        QVERIFY(makeZip(archive, {{"Old One/Old One.sqlite.enc", "x"},
                                            {"Old One/_signs/2.mp4", "v"},
                                            {"Old One/_signs/3.mp4", "v"}}));
        const std::optional<ProjectIdentity> identity = ProjectIdentityReader::read(archive);
        QVERIFY(identity);
        QCOMPARE(identity->name, QStringLiteral("Old One"));
        QCOMPARE(identity->id, QStringLiteral("old-one"));
        QCOMPARE(ProjectIdentityReader::countSigns(archive), 2);
    }

    // An archive without a dictionary file and a file that is not a zip both give an empty
    // identity rather than none. archiveTopFolder gives an empty string for a non-zip file and for
    // an empty archive.
    void archiveWithoutDictionaryFile()
    {
        const QString archive = m_root + QStringLiteral("/signs-only.pelda");
        QVERIFY(makeZip(archive, {{"d/_signs/1.json", "{}"}}));
        const std::optional<ProjectIdentity> identity = ProjectIdentityReader::read(archive);
        QVERIFY(identity);
        QVERIFY(identity->name.isEmpty() && identity->id.isEmpty());
        const QString notZip = m_root + QStringLiteral("/broken.pelda");
        TestFiles::write(notZip, "not a zip");
        QVERIFY(ProjectIdentityReader::read(notZip));
        QVERIFY(ProjectIdentityReader::read(notZip)->name.isEmpty());
        QCOMPARE(ProjectIdentityReader::archiveTopFolder(notZip), QString());
        const QString empty = m_root + QStringLiteral("/empty.pelda");
        QVERIFY(makeZip(empty, {}));
        QCOMPARE(ProjectIdentityReader::archiveTopFolder(empty), QString());
    }

    // Without a _signs folder the count is -1. With 12 .json and 12 .mp4 files plus one
    // .json.lock, the count is 12, so only the sign .json files are counted.
    void countingSignFolder()
    {
        const QString file = m_root + QStringLiteral("/s/s.json");
        TestFiles::write(file, projectJson("S", "s"));
        QCOMPARE(ProjectIdentityReader::countSigns(file), -1);
        for (int i = 0; i < 12; ++i) {
            TestFiles::write(m_root + QStringLiteral("/s/_signs/%1.json").arg(i));
            TestFiles::write(m_root + QStringLiteral("/s/_signs/%1.mp4").arg(i));
        }
        TestFiles::write(m_root + QStringLiteral("/s/_signs/1.json.lock"));
        QCOMPARE(ProjectIdentityReader::countSigns(file), 12);
    }
};

TALVO_TEST(DictionaryFilesTest)
#include "tst_dictionary_files.moc"
