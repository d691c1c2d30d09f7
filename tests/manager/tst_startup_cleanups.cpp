/*
 * Tests StartupCleanups, which at start-up clears temporary copies, undoes exports and imports
 * recorded in crash files, and removes backup copies in a dictionary folder. Each test gets its
 * own sandbox with a working folder "Talvo" and an open crash log. The cleanups receive two
 * callbacks that the test records: one for paths queued for later removal, and one for permission
 * changes with a read-write flag.
 */
#include "driver_process.h"
#include "manager/startup_cleanups.h"
#include "test_files.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// An export crash record naming the archives being written.
QByteArray exportRecord(const QList<QPair<QString, bool>> &archives)
{
    // Builds {"exports": [...]} with one entry per archive; the destination and its flag come from
    // the caller, and the project path is the same for every entry.
    QJsonArray exports;
    for (const auto &[dest, readWrite] : archives)
        exports.append(QJsonObject{{"project", "/d/demo/demo.json"}, {"dest", dest}, {"existing_read_write", readWrite}});
    return QJsonDocument(QJsonObject{{"exports", exports}}).toJson();
}


} // namespace

class StartupCleanupsTest : public QObject
{
    Q_OBJECT

private:
    QString m_root;
    QString m_working;
    // Paths the cleanups handed to the removal callback, in call order.
    QStringList m_queued;
    // Each permission change the cleanups asked for, as path and read-write flag.
    QList<QPair<QString, bool>> m_permissions;
    // Kept open in append mode for the whole test, so the test can read back what the cleanups
    // logged.
    std::unique_ptr<QFile> m_crashLog;

    // Each call builds a new StartupCleanups, but all of them write into the same two recorded
    // lists.
    StartupCleanups cleanups()
    {
        return StartupCleanups(
            m_working, [this](const QString &path) { m_queued.append(path); },
            [this](const QString &path, bool readWrite) { m_permissions.append({path, readWrite}); });
    }

private Q_SLOTS:
    void init()
    {
        m_root = TestRegistry::sandbox() + QStringLiteral("/case-") + QString::fromLatin1(QTest::currentTestFunction());
        m_working = m_root + QStringLiteral("/Talvo");
        QDir().mkpath(m_working);
        m_queued.clear();
        m_permissions.clear();
        m_crashLog = std::make_unique<QFile>(m_working + QStringLiteral("/crash-test.log"));
        QVERIFY(m_crashLog->open(QIODevice::ReadWrite | QIODevice::Append));
    }

    // Only names starting with "Talvo_" are handled: a file is removed at once, a folder is passed
    // to the removal callback instead, and other.mp4 is left alone.
    void temporaryCopiesAreRemovedOrQueued()
    {
        const QString temp = m_root + QStringLiteral("/tmp");
        TestFiles::write(temp + QStringLiteral("/Talvo_abc.mp4"), QByteArray("x"));
        TestFiles::write(temp + QStringLiteral("/Talvo_folder/inner.mp4"), QByteArray("x"));
        TestFiles::write(temp + QStringLiteral("/other.mp4"), QByteArray("x"));
        cleanups().cleanTempDir(temp);
        QVERIFY(!QFile::exists(temp + QStringLiteral("/Talvo_abc.mp4")));
        QVERIFY(QFile::exists(temp + QStringLiteral("/other.mp4")));
        QCOMPARE(m_queued, QStringList{temp + QStringLiteral("/Talvo_folder")});
    }

    // A copy named Talvo_<pid>_... belongs to the process with that id. The copy of a process
    // still running stays, while this process's own copy and the copy of a process that has ended
    // are removed.
    void anotherRunningInstancesCopiesStay()
    {
        // Another instance of the program run by this user, still running.
        QProcess other;
        other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(other.waitForStarted(5000));
        QProcess ended;
        ended.start(QStringLiteral("true"), {});
        QVERIFY(ended.waitForFinished(5000));
        const QString temp = m_root + QStringLiteral("/tmp");
        const QString theirs = temp + QStringLiteral("/Talvo_%1_abc.mp4").arg(other.processId());
        const QString mine = temp + QStringLiteral("/Talvo_%1_def.mp4").arg(QCoreApplication::applicationPid());
        const QString abandoned = temp + QStringLiteral("/Talvo_%1_ghi.mov").arg(ended.processId());
        for (const QString &path : {theirs, mine, abandoned})
            TestFiles::write(path, QByteArray("x"));
        cleanups().cleanTempDir(temp);
        other.kill();
        other.waitForFinished(5000);
        QVERIFY(QFile::exists(theirs));
        QVERIFY(!QFile::exists(mine));
        QVERIFY(!QFile::exists(abandoned));
        QVERIFY(m_queued.isEmpty());
    }

    // In every case the leftover symbolic link is removed, while the file it names is left as it
    // is, whether this user owns it, another user owns it, or it no longer exists.
    void leftoverLinksGoAndWhatTheyNameStays_data()
    {
        QTest::addColumn<QString>("named");
        QTest::newRow("a file of this user") << "own";
        QTest::newRow("a file of another user") << "other";
        QTest::newRow("nothing any more") << "gone";
    }
    void leftoverLinksGoAndWhatTheyNameStays()
    {
        QFETCH(QString, named);
        if (named == QLatin1String("other") && !DriverProcess::runningAsRoot())
            QSKIP("Giving a file to another user needs root");
        const QString temp = m_root + QLatin1Char('/') + named + QStringLiteral("/tmp");
        const QString source = m_root + QLatin1Char('/') + named + QStringLiteral("/chosen/clip.mov");
        TestFiles::write(source, "chosen video");
        QDir().mkpath(temp);
        // The link carries this process's pid, so it counts as a copy to remove.
        const QString link = temp + QStringLiteral("/Talvo_%1_abcdef.mov").arg(QCoreApplication::applicationPid());
        QVERIFY(QFile::link(source, link));
        if (named == QLatin1String("other"))
            QVERIFY(DriverProcess::giveToNobody(source));
        else if (named == QLatin1String("gone"))
            QVERIFY(QFile::remove(source));
        cleanups().cleanTempDir(temp);
        QVERIFY(!QFileInfo(link).isSymLink());
        QVERIFY(m_queued.isEmpty());
        if (named != QLatin1String("gone")) {
            QFile kept(source);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray("chosen video"));
        }
    }

    // The record marks the archive with existing_read_write false. The half-written archive is
    // replaced by its "-backup" copy, the backup goes, permissions are set back to false, and the
    // record is deleted after its full text is written to the crash log.
    void interruptedExportRestoresTheReplacedArchive()
    {
        const QString archive = m_root + QStringLiteral("/exports/demo.pelda");
        TestFiles::write(archive, "half written");
        TestFiles::write(archive + QStringLiteral("-backup"), "the earlier archive");
        const QByteArray record = exportRecord({{archive, false}});
        TestFiles::write(m_working + QStringLiteral("/export_crash.json"), record);
        cleanups().cleanExportDir(m_crashLog.get());
        QCOMPARE(TestFiles::read(archive), QByteArray("the earlier archive"));
        QVERIFY(!QFile::exists(archive + QStringLiteral("-backup")));
        QCOMPARE(m_permissions, (QList<QPair<QString, bool>>{{archive, false}}));
        QVERIFY(!QFile::exists(m_working + QStringLiteral("/export_crash.json")));
        QVERIFY(TestFiles::read(m_crashLog->fileName()).contains("Export crash: " + record));
    }

    // The export writes beside the archive and renames only a whole archive
    // over it: the temporary file goes, the archive stays as it is.
    void interruptedExportRemovesItsTemporaryFile()
    {
        // The record names the .part file itself and there is no backup, so no permission change
        // is asked for.
        const QString archive = m_root + QStringLiteral("/exports/demo.pelda");
        TestFiles::write(archive, "the earlier archive");
        const QString partial = archive + QStringLiteral(".0a1b2c.part");
        TestFiles::write(partial, "half written");
        TestFiles::write(m_working + QStringLiteral("/export_crash.json"), exportRecord({{partial, false}}));
        cleanups().cleanExportDir(m_crashLog.get());
        QVERIFY(!QFile::exists(partial));
        QCOMPARE(TestFiles::read(archive), QByteArray("the earlier archive"));
        QVERIFY(m_permissions.isEmpty());
        QVERIFY(!QFile::exists(m_working + QStringLiteral("/export_crash.json")));
    }

    // An older release's record names the archive: without its backup copy
    // there is nothing to put back, and the archive is left alone.
    void olderExportRecordWithoutBackupLeavesTheArchive()
    {
        // existing_read_write is true, but with no "-backup" file there is nothing to restore and
        // no permission to set.
        const QString archive = m_root + QStringLiteral("/exports/demo.pelda");
        TestFiles::write(archive, "an archive");
        TestFiles::write(m_working + QStringLiteral("/export_crash.json"), exportRecord({{archive, true}}));
        cleanups().cleanExportDir(m_crashLog.get());
        QCOMPARE(TestFiles::read(archive), QByteArray("an archive"));
        QVERIFY(!QFile::exists(m_working + QStringLiteral("/export_crash.json")));
    }

    void exportRecordStaysWhenAnEntryFails()
    {
        const QString blocked = m_root + QStringLiteral("/exports/blocked.pelda.1.part");
        TestFiles::write(blocked + QStringLiteral("/inside"), QByteArray("x")); // a folder cannot be deleted as a file
        const QString later = m_root + QStringLiteral("/exports/later.pelda.2.part");
        TestFiles::write(later, "half written");
        // Entries run in order and stop at the first failure, so the record stays for a later
        // start.
        TestFiles::write(m_working + QStringLiteral("/export_crash.json"), exportRecord({{blocked, true}, {later, true}}));
        cleanups().cleanExportDir(m_crashLog.get());
        QVERIFY(QFile::exists(m_working + QStringLiteral("/export_crash.json")));
        QVERIFY(QFile::exists(later)); // entries after the failed one wait for the next start
    }

    // An export record that cannot be parsed is kept, unlike an import record that cannot be read,
    // which is deleted.
    void unreadableExportRecordStays()
    {
        TestFiles::write(m_working + QStringLiteral("/export_crash.json"), "{ not json");
        cleanups().cleanExportDir(m_crashLog.get());
        QVERIFY(QFile::exists(m_working + QStringLiteral("/export_crash.json")));
    }

    void interruptedImportRemovesItsFolder()
    {
        const QString dest = m_root + QStringLiteral("/projects/imported");
        TestFiles::write(dest + QStringLiteral("/imported.json"), QByteArray("x"));
        TestFiles::write(dest + QStringLiteral("/_signs/1.json"), QByteArray("x"));
        const QString other = m_root + QStringLiteral("/projects/other");
        TestFiles::write(other + QStringLiteral("/other.json"), QByteArray("x"));
        // The import record is a series of JSON objects each followed by a comma, not a single
        // JSON document.
        TestFiles::write(m_working + QStringLiteral("/import_crash.json"),
                  "{\n    \"pelda\": \"/x/a.pelda\",\n    \"dest\": \"" + dest.toUtf8() + "\"\n},\n"
                  "{\n    \"pelda\": \"/x/b.pelda\",\n    \"dest\": \"" + other.toUtf8() + "\"\n},\n");
        cleanups().cleanImport(m_crashLog.get());
        QVERIFY(!QDir(dest).exists());
        QVERIFY(QDir(other).exists()); // only the first record's folder
        QVERIFY(!QFile::exists(m_working + QStringLiteral("/import_crash.json")));
        QVERIFY(TestFiles::read(m_crashLog->fileName()).contains("Import crash: "));
    }

    // A replacement unpacks into the work folder ("-import") and sets the old
    // dictionary aside ("-orig"): the work folder goes, and the old folder
    // comes back unless the new one took its place.
    void interruptedReplacement_data()
    {
        QTest::addColumn<bool>("newInPlace");
        QTest::newRow("before the swap") << false;
        QTest::newRow("after the swap") << true;
    }

    // The record's dest names the work folder. Before the swap, the "-orig" folder is moved back
    // and the folder reads "old" with no "-orig" left; after the swap, "new" stays and "-orig" is
    // kept.
    void interruptedReplacement()
    {
        QFETCH(bool, newInPlace);
        const QString folder = m_root + QStringLiteral("/projects/asl");
        const QString work = folder + QStringLiteral("-import");
        TestFiles::write(folder + QStringLiteral("-orig/asl.json"), "old");
        TestFiles::write(work + QStringLiteral("/asl.json"), "half unpacked");
        if (newInPlace)
            TestFiles::write(folder + QStringLiteral("/asl.json"), "new");
        TestFiles::write(m_working + QStringLiteral("/import_crash.json"),
                  "{\n    \"pelda\": \"/x/a.pelda\",\n    \"dest\": \"" + work.toUtf8() + "\"\n},\n");
        cleanups().cleanImport(m_crashLog.get());
        QVERIFY(!QFileInfo::exists(work));
        QCOMPARE(TestFiles::read(folder + QStringLiteral("/asl.json")), newInPlace ? QByteArray("new") : QByteArray("old"));
        QCOMPARE(QFileInfo::exists(folder + QStringLiteral("-orig")), newInPlace);
        QVERIFY(!QFile::exists(m_working + QStringLiteral("/import_crash.json")));
    }

    void unreadableImportRecordIsDeleted()
    {
        TestFiles::write(m_working + QStringLiteral("/import_crash.json"), "garbage,\n");
        cleanups().cleanImport(m_crashLog.get());
        QVERIFY(!QFile::exists(m_working + QStringLiteral("/import_crash.json")));
    }

    void backupCopiesAreDeleted()
    {
        const QString dictionary = m_root + QStringLiteral("/projects/demo");
        TestFiles::write(dictionary + QStringLiteral("/demo.json-backup"), QByteArray("x"));
        TestFiles::write(dictionary + QStringLiteral("/demo.json"), QByteArray("x"));
        TestFiles::write(dictionary + QStringLiteral("/_signs/1.json-backup"), QByteArray("x"));
        // Only "-backup" files directly in the dictionary folder are removed; the real demo.json
        // and backups in subfolders stay.
        cleanups().recoverAfterCrash(dictionary);
        QVERIFY(!QFile::exists(dictionary + QStringLiteral("/demo.json-backup")));
        QVERIFY(QFile::exists(dictionary + QStringLiteral("/demo.json")));
        QVERIFY(QFile::exists(dictionary + QStringLiteral("/_signs/1.json-backup"))); // only the folder itself
    }
};

TALVO_TEST(StartupCleanupsTest)
#include "tst_startup_cleanups.moc"
