/*
 * Checks that damaged or hostile archives are handled without writing anything. Reading an
 * archive's project identity must reject members whose paths climb out of the archive, are
 * absolute, name a drive, or declare an oversized length. The read-write check of an old store
 * inside an archive must reject the same kinds of member. Each test uses archive() to build a
 * one-member zip at one fixed sandbox path, may patch the member's declared size, then calls the
 * reader or ProjectManager::isReadWrite. RecordingOldDictionaries stands in for the old-dictionary
 * support, so a test can see which unpacked copy was handed over. init empties the sandbox folder
 * and the working temp folder, so the checks for leftover files start from nothing.
 */
#include "core/working_folders.h"
#include "manager/old_dictionaries.h"
#include "manager/project_identity.h"
#include "manager/project_manager.h"
#include "test_files.h"
#include "test_registry.h"
#include "zip_maker.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {

// Pretty-prints a two-key project object with four-space indent; ordered_json keeps projectName
// ahead of projectId in the output.
QByteArray archiveProjectJson(const char *name)
{
    return QByteArray::fromStdString(nlohmann::ordered_json{{"projectName", name}, {"projectId", "x"}}.dump(4));
}

// Stands in for the old-dictionary support: notes the store copies it is
// asked about and what they held at that moment.
class RecordingOldDictionaries : public OldDictionaries
{
public:
    // Mutable because isReadWrite is a const override yet must record each call.
    mutable QStringList asked;
    mutable QByteArray content;

    // Reads the copy during the call, because the caller is expected to delete it right after.
    // Returning true means the outcome of ProjectManager::isReadWrite depends only on whether the
    // store got this far.
    bool isReadWrite(const QString &storePath) const override
    {
        asked.append(storePath);
        content = TestFiles::read(storePath);
        return true;
    }
    std::optional<QString> decipheredCopy(const QString &, const QString &) const override { return std::nullopt; }
    std::optional<QString> unsecureStore(const QString &) const override { return std::nullopt; }
    std::unique_ptr<OldDictionaryConversion> convert(const QString &, OldDictionaryHost &) override { return nullptr; }
};

} // namespace

// Archives are read for the catalogue and the chooser's listing; a damaged
// or hostile one gives an archive without title and writes nothing.
class HostileArchivesTest : public QObject
{
    Q_OBJECT

private:
    QString m_root;

    // Removes any earlier archive so makeZip never appends to an old one. An empty result means
    // the zip could not be made, which callers test with isEmpty.
    QString archive(const QList<QPair<QString, QByteArray>> &members)
    {
        const QString path = m_root + QStringLiteral("/a.pelda");
        QFile::remove(path);
        if (!makeZip(path, members))
            return {};
        return path;
    }

private Q_SLOTS:
    // Both folders are emptied before each test, because later checks compare their whole contents
    // with an empty or one-entry list.
    void init()
    {
        m_root = TestRegistry::sandbox() + QStringLiteral("/hostile");
        QDir(m_root).removeRecursively();
        QDir().mkpath(m_root);
        QDir(WorkingFolders::tempDir()).removeRecursively();
    }

    // A declared size of 0 keeps the true size written by makeZip; a non-zero value is patched
    // into the entry afterwards. For example, 0xF0000000 is 4,026,531,840 bytes, far beyond the
    // few bytes actually stored.
    void unsafeOrHugeMainMemberGivesNoTitle_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<quint32>("declaredSize");
        QTest::newRow("parent folder") << "../x.json" << quint32(0);
        QTest::newRow("inside, then up") << "a/../x.json" << quint32(0);
        QTest::newRow("absolute") << "/x.json" << quint32(0);
        QTest::newRow("drive") << "C:x.json" << quint32(0);
        QTest::newRow("huge") << "a/a.json" << quint32(0xF0000000u);
    }

    // An identity is still returned, so the archive stays listed, but with an empty name and
    // signCount -1. The tree check proves that nothing was unpacked next to a.pelda.
    void unsafeOrHugeMainMemberGivesNoTitle()
    {
        QFETCH(QString, member);
        QFETCH(quint32, declaredSize);
        const QString path = archive({{member, archiveProjectJson("Evil")}});
        QVERIFY(!path.isEmpty());
        if (declaredSize)
            QVERIFY(setDeclaredSize(path, member, declaredSize));
        const std::optional<ProjectIdentity> identity = ProjectIdentityReader::read(path);
        QVERIFY(identity);
        QCOMPARE(identity->name, QString());
        QCOMPARE(identity->signCount, -1);
        QCOMPARE(TestFiles::tree(m_root), QStringList{"a.pelda"});
    }

    // Control case: the same helper with an ordinary member one folder deep does yield the title.
    void safeMemberStillReads()
    {
        const QString path = archive({{"a/a.json", archiveProjectJson("Fine")}});
        QCOMPARE(ProjectIdentityReader::read(path)->name, QStringLiteral("Fine"));
    }

    // Starts with the zip local-header signature, followed by bytes that are not a zip. The reader
    // must still return an identity, since the result is dereferenced, just with no name.
    void damagedArchiveGivesNoTitle()
    {
        const QString path = m_root + QStringLiteral("/a.pelda");
        TestFiles::write(path, QByteArrayLiteral("PK\x03\x04 not really"));
        QCOMPARE(ProjectIdentityReader::read(path)->name, QString());
    }

    // The read-write test of an old database inside an archive unpacks it
    // under a name of the program's own in the temporary folder, and
    // removes it afterwards.
    void databaseCopyHasOwnNameAndGoes()
    {
        // The member name holds a space and a semicolon. The copy must not keep it: it has its own
        // name in the temp folder and keeps only the .sqlite suffix. It must hold the stored bytes
        // while being checked, and be gone afterwards with the temp folder left empty.
        ProjectManager pm;
        auto old = std::make_shared<RecordingOldDictionaries>();
        pm.setOldDictionaries(old);
        const QString path = archive({{"a/evil name;rm.sqlite", QByteArrayLiteral("store bytes")}});
        QVERIFY(pm.isReadWrite(path));
        QCOMPARE(old->asked.size(), 1);
        const QFileInfo copy(old->asked.first());
        QCOMPARE(copy.absolutePath(), WorkingFolders::tempDir());
        QVERIFY(!copy.fileName().contains(QLatin1String("evil")));
        QVERIFY(copy.fileName().endsWith(QLatin1String(".sqlite")));
        QCOMPARE(old->content, QByteArrayLiteral("store bytes"));
        QVERIFY(!copy.exists());
        QCOMPARE(QDir(WorkingFolders::tempDir()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // The same member kinds as the identity test, plus two size cases. 1000u << 20 is
    // 1,048,576,000 bytes. The declared size of 3 is smaller than the 11 bytes of "store bytes"
    // actually stored.
    void unsafeOrHugeDatabaseIsNeverUnpacked_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<quint32>("declaredSize");
        QTest::newRow("parent folder") << "../x.sqlite" << quint32(0);
        QTest::newRow("absolute") << "/tmp/x.sqlite" << quint32(0);
        QTest::newRow("huge") << "a/a.sqlite" << quint32(0xF0000000u);
        // Past what a listing unpacks for the test (a store is a few MB).
        QTest::newRow("a thousand MiB") << "a/a.sqlite" << quint32(1000u << 20);
        QTest::newRow("size declared too small") << "a/a.sqlite" << quint32(3);
    }

    // No copy may reach the old-dictionary support. Nothing may appear in the temp folder, at
    // /tmp/x.sqlite, or one level above the sandbox root, which are the places the unsafe names
    // point to.
    void unsafeOrHugeDatabaseIsNeverUnpacked()
    {
        QFETCH(QString, member);
        QFETCH(quint32, declaredSize);
        ProjectManager pm;
        auto old = std::make_shared<RecordingOldDictionaries>();
        pm.setOldDictionaries(old);
        const QString path = archive({{member, QByteArrayLiteral("store bytes")}});
        if (declaredSize)
            QVERIFY(setDeclaredSize(path, member, declaredSize));
        QVERIFY(!pm.isReadWrite(path));
        QCOMPARE(old->asked, QStringList());
        QCOMPARE(QDir(WorkingFolders::tempDir()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/x.sqlite")));
        QVERIFY(!QFileInfo::exists(m_root + QStringLiteral("/../x.sqlite")));
    }
};

TALVO_TEST(HostileArchivesTest)
#include "tst_hostile_archives.moc"
