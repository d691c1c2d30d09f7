/*
 * Checks the program's working folders under HOME. The path getters only compute paths and create
 * nothing. prepare creates the subfolders, removes files from temp while keeping its subfolders,
 * and fails when the working folder cannot be created. tempDir creates its folder on demand.
 * removeTempDir gives no value when there is no temp folder, and true after it has removed the
 * folder and its contents. init deletes the whole working folder before each test.
 */
#include "core/working_folders.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QTest>

class WorkingFoldersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QDir(WorkingFolders::workingDir()).removeRecursively(); }

    void pathsLieInTheHomeFolder()
    {
        const QString home = qEnvironmentVariable("HOME");
        QCOMPARE(WorkingFolders::workingDir(), home + QStringLiteral("/Talvo"));
        QCOMPARE(WorkingFolders::defaultProjectsDir(), home + QStringLiteral("/Talvo/projects"));
        QCOMPARE(WorkingFolders::defaultExportDirs(), QStringList{home + QStringLiteral("/Talvo/exports")});
        QCOMPARE(WorkingFolders::newerTranslationDir(), home + QStringLiteral("/Talvo/translations"));
        // init has just removed the working folder, so its absence shows that none of the getters
        // above created it.
        QVERIFY(!QDir(WorkingFolders::workingDir()).exists()); // asking creates nothing
    }

    void prepareCreatesTheFolders()
    {
        QVERIFY(WorkingFolders::prepare());
        for (const char *name : {"temp", "projects", "exports", "translations"})
            QVERIFY2(QDir(WorkingFolders::workingDir() + QLatin1Char('/') + QLatin1String(name)).exists(), name);
    }

    void prepareEmptiesTempOfFilesOnly()
    {
        const QString temp = WorkingFolders::workingDir() + QStringLiteral("/temp");
        QVERIFY(QDir().mkpath(temp + QStringLiteral("/kept")));
        QFile leftover(temp + QStringLiteral("/leftover.mp4"));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        QVERIFY(WorkingFolders::prepare());
        // Only plain files are removed from temp; the subfolder "kept" survives.
        QVERIFY(!QFile::exists(leftover.fileName()));
        QVERIFY(QDir(temp + QStringLiteral("/kept")).exists());
    }

    void prepareFailsWhenTheWorkingFolderCannotBeMade()
    {
        // A plain file where the working folder should be.
        QFile blocker(WorkingFolders::workingDir());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!WorkingFolders::prepare());
        // The blocking file is removed here because init's recursive removal of the working folder
        // does not delete a plain file left at that path.
        QFile::remove(blocker.fileName());
    }

    void removeTempDir()
    {
        // init removed the working folder, so there is no temp folder and the result is empty
        // rather than false.
        QCOMPARE(WorkingFolders::removeTempDir(), std::nullopt);
        const QString temp = WorkingFolders::tempDir(); // made on demand
        QVERIFY(QDir(temp).exists());
        QVERIFY(QDir().mkpath(temp + QStringLiteral("/nested/deeper")));
        // The folder is removed together with its nested subfolders, and the result is true.
        QCOMPARE(WorkingFolders::removeTempDir(), std::optional<bool>(true));
        QVERIFY(!QDir(temp).exists());
    }
};

TALVO_TEST(WorkingFoldersTest)
#include "tst_working_folders.moc"
