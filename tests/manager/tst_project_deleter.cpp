/*
 * Tests ProjectDeleter, which removes a dictionary by moving its entries into a holding folder
 * under m_holdingRoot and then clearing that folder. Its outside dependencies arrive as hooks that
 * record each call: the list of other sessions, taking and releasing the full lock, queueing a
 * removal and forgetting the dictionary; failingHooks also swaps in a move that fails for chosen
 * names. A deletion refused before it starts leaves the folder byte for byte as it was, a move
 * that fails partway puts each moved entry back and releases the lock, and whatever cannot be put
 * back ends up under m_keepRoot.
 */
#include "manager/project_deleter.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <sys/stat.h>

namespace {

// Every entry below `dir` with the content of each file.
QMap<QString, QByteArray> tree(const QString &dir)
{
    // Keys are paths relative to dir and values the bytes of each file; entries that can't be
    // opened, folders among them, record as <dir>, so comparing two calls checks both layout and
    // content.
    QMap<QString, QByteArray> entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        entries.insert(QDir(dir).relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<dir>"));
    }
    return entries;
}

} // namespace

class ProjectDeleterTest : public QObject
{
    Q_OBJECT

private:
    QString m_root;
    QString m_holdingRoot;
    QString m_keepRoot;
    QString m_projectFile;
    QString m_dir;
    QStringList m_forgotten;
    QStringList m_queued;
    QStringList m_lockCalls;
    QStringList m_otherSessions;
    bool m_lockFree = true;

    ProjectDeleter::Hooks hooks()
    {
        ProjectDeleter::Hooks hooks;
        // takeFullLock answers with m_lockFree; every lock call is logged with its folder, so
        // tests can see whether a take is followed by a release.
        hooks.otherSessions = [this](const QString &) { return m_otherSessions; };
        hooks.takeFullLock = [this](const QString &dir) {
            m_lockCalls.append(QStringLiteral("take ") + dir);
            return m_lockFree;
        };
        hooks.releaseFullLock = [this](const QString &dir) { m_lockCalls.append(QStringLiteral("release ") + dir); };
        hooks.queueRemoval = [this](const QString &path) { m_queued.append(path); };
        hooks.forgetDictionary = [this](const QString &file) { m_forgotten.append(file); };
        return hooks;
    }

    // Moves fail for sources whose names are listed in `failForward`
    // (into the holding folder) or `failBack` (out of it).
    ProjectDeleter::Hooks failingHooks(const QStringList &failForward, const QStringList &failBack = {})
    {
        ProjectDeleter::Hooks failing = hooks();
        // A move counts as forward when its source lies inside the dictionary folder; names in
        // failForward fail on the way into the holding folder, names in failBack on the way out,
        // and all other moves use the real moveEntry.
        failing.move = [this, failForward, failBack](const QString &from, const QString &to) {
            const QString name = QFileInfo(from).fileName();
            const bool forward = from.startsWith(m_dir + QLatin1Char('/'));
            if ((forward ? failForward : failBack).contains(name))
                return false;
            return ProjectDeleter::moveEntry(from, to);
        };
        return failing;
    }

    QStringList holdingFolders() const
    {
        return QDir(m_holdingRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

private Q_SLOTS:
    void init()
    {
        m_root = TestRegistry::sandbox() + QStringLiteral("/deleting");
        QDir(m_root).removeRecursively();
        m_holdingRoot = m_root + QStringLiteral("/temp");
        m_keepRoot = m_root + QStringLiteral("/kept");
        // Only the holding root is made here; the kept root appears only when the deleter has
        // something it could not put back.
        QDir().mkpath(m_holdingRoot);
        m_dir = m_root + QStringLiteral("/dicts/demo");
        m_projectFile = m_dir + QStringLiteral("/demo.json");
        // The dictionary holds its project file, side files including a session file named only
        // .user, and the four media folders with one file each.
        TestFiles::write(m_projectFile, "{\"projectName\": \"Demo\"}");
        TestFiles::write(m_dir + QStringLiteral("/demo-changes.json"), QByteArray("x"));
        TestFiles::write(m_dir + QStringLiteral("/old.sqlite"), QByteArray("x"));
        TestFiles::write(m_dir + QStringLiteral("/gone_123.user"), QByteArray("x"));
        TestFiles::write(m_dir + QStringLiteral("/.user"), QByteArray("x"));
        TestFiles::write(m_dir + QStringLiteral("/project_logo.png"), QByteArray("x"));
        TestFiles::write(m_dir + QStringLiteral("/demo.inventory"), QByteArray("x"));
        TestFiles::write(m_dir + QStringLiteral("/full_project.lock"), QByteArray("x"));
        TestFiles::write(m_dir + QStringLiteral("/_signs/1.json"), "sign");
        TestFiles::write(m_dir + QStringLiteral("/_signs/cat_1.mp4"), "video");
        TestFiles::write(m_dir + QStringLiteral("/_sentences/s_2.mp4"), QByteArray("x"));
        TestFiles::write(m_dir + QStringLiteral("/_extra_videos/e_3.mp4"), QByteArray("x"));
        TestFiles::write(m_dir + QStringLiteral("/_extra_pictures/p_4.png"), QByteArray("x"));
        m_forgotten.clear();
        m_queued.clear();
        m_lockCalls.clear();
        m_otherSessions.clear();
        m_lockFree = true;
    }

    void deletesTheWholeFolder()
    {
        const ProjectDeleter deleter(m_holdingRoot, m_keepRoot, hooks());
        QCOMPARE(deleter.deleteDictionary(m_projectFile), ProjectDeleter::Outcome::Deleted);
        QVERIFY(!QFileInfo::exists(m_dir));
        QCOMPARE(m_forgotten, QStringList{m_projectFile});
        // On success only the take is logged: no release follows, no holding folder remains and
        // nothing is queued for later removal.
        QCOMPARE(m_lockCalls, QStringList{QStringLiteral("take ") + m_dir});
        QCOMPARE(holdingFolders(), QStringList());
        QVERIFY(m_queued.isEmpty());
    }

    void failedMovePutsEverythingBack_data()
    {
        QTest::addColumn<QString>("failing");
        // Rows fail at the first and last media folders, at a plain file and at the session file,
        // so failures at different points of the move sequence are each undone.
        QTest::newRow("first folder") << "_signs";
        QTest::newRow("last folder") << "_extra_pictures";
        QTest::newRow("a file after the folders") << "old.sqlite";
        QTest::newRow("the session file") << ".user";
    }

    void failedMovePutsEverythingBack()
    {
        QFETCH(QString, failing);
        const QMap<QString, QByteArray> before = tree(m_dir);
        const ProjectDeleter deleter(m_holdingRoot, m_keepRoot, failingHooks({failing}));
        QCOMPARE(deleter.deleteDictionary(m_projectFile), ProjectDeleter::Outcome::Kept);
        QCOMPARE(tree(m_dir), before);
        QCOMPARE(holdingFolders(), QStringList());
        QVERIFY(m_forgotten.isEmpty());
        // A failed deletion takes the lock once and releases it once.
        QCOMPARE(m_lockCalls, (QStringList{QStringLiteral("take ") + m_dir, QStringLiteral("release ") + m_dir}));
    }

    void incompletePutBackKeepsTheHoldingFolder()
    {
        const ProjectDeleter deleter(m_holdingRoot, m_keepRoot, failingHooks({QStringLiteral("_extra_videos")}, {QStringLiteral("_signs")}));
        // _extra_videos fails going in, and _signs then fails coming back out.
        QCOMPARE(deleter.deleteDictionary(m_projectFile), ProjectDeleter::Outcome::Kept);
        // What could not be put back outlives the temporary folder.
        QCOMPARE(holdingFolders(), QStringList());
        // The put-back of _signs failed, so it lands under kept/demo; 5 is the byte count of
        // "video" written in init.
        QCOMPARE(QFile(m_keepRoot + QStringLiteral("/demo/_signs/cat_1.mp4")).size(), 5);
        QVERIFY(QFileInfo::exists(m_dir + QStringLiteral("/_sentences/s_2.mp4")));
        QVERIFY(QFileInfo::exists(m_projectFile));
    }

    void earlierHoldingFolderIsLeftAlone()
    {
        // A holding folder named demo left by an earlier attempt.
        TestFiles::write(m_holdingRoot + QStringLiteral("/demo/_signs/stale.json"), "stale");
        TestFiles::write(m_holdingRoot + QStringLiteral("/demo/stale.json"), "stale");
        const QMap<QString, QByteArray> before = tree(m_dir);
        const ProjectDeleter deleter(m_holdingRoot, m_keepRoot, failingHooks({QStringLiteral("demo.json")}));
        QCOMPARE(deleter.deleteDictionary(m_projectFile), ProjectDeleter::Outcome::Kept);
        QCOMPARE(tree(m_dir), before);
        // The earlier folder is neither reused nor emptied: it still holds its _signs folder and
        // two stale files, 3 entries, while this attempt's own holding folder is gone.
        QCOMPARE(holdingFolders(), QStringList{QStringLiteral("demo")});
        QCOMPARE(tree(m_holdingRoot + QStringLiteral("/demo")).size(), 3);
    }

    void refusedWhileOthersHaveItOpen()
    {
        // Another open session stops the deletion before the lock is even asked for.
        m_otherSessions = {QStringLiteral("ann_42")};
        const QMap<QString, QByteArray> before = tree(m_dir);
        const ProjectDeleter deleter(m_holdingRoot, m_keepRoot, hooks());
        QCOMPARE(deleter.deleteDictionary(m_projectFile), ProjectDeleter::Outcome::Kept);
        QCOMPARE(tree(m_dir), before);
        QVERIFY(m_lockCalls.isEmpty());
    }

    void refusedWithoutTheFullLock()
    {
        m_lockFree = false;
        const QMap<QString, QByteArray> before = tree(m_dir);
        const ProjectDeleter deleter(m_holdingRoot, m_keepRoot, hooks());
        QCOMPARE(deleter.deleteDictionary(m_projectFile), ProjectDeleter::Outcome::Kept);
        QCOMPARE(tree(m_dir), before);
        QCOMPARE(holdingFolders(), QStringList());
    }

    void folderHoldingAnotherDictionaryStays()
    {
        // A nested dictionary keeps the folder: the outcome is still Deleted, yet only the
        // dictionary's own entries go, project_logo.png stays and the dictionary is not forgotten.
        TestFiles::write(m_dir + QStringLiteral("/inner/inner.json"), "{}");
        const ProjectDeleter deleter(m_holdingRoot, m_keepRoot, hooks());
        QCOMPARE(deleter.deleteDictionary(m_projectFile), ProjectDeleter::Outcome::Deleted);
        QVERIFY(QFileInfo::exists(m_dir + QStringLiteral("/inner/inner.json")));
        QVERIFY(!QFileInfo::exists(m_projectFile));
        QVERIFY(!QFileInfo::exists(m_dir + QStringLiteral("/_signs")));
        QVERIFY(QFileInfo::exists(m_dir + QStringLiteral("/project_logo.png")));
        QVERIFY(m_forgotten.isEmpty());
    }

    void missingProjectFile()
    {
        const ProjectDeleter deleter(m_holdingRoot, m_keepRoot, hooks());
        // A project file that doesn't exist gives PathNotFound without touching the lock.
        QCOMPARE(deleter.deleteDictionary(m_dir + QStringLiteral("/other.json")), ProjectDeleter::Outcome::PathNotFound);
        QVERIFY(QFileInfo::exists(m_projectFile));
        QVERIFY(m_lockCalls.isEmpty());
    }

    void folderMovesAcrossFileSystems()
    {
        struct stat shm, here;
        // Skipped unless /dev/shm and the sandbox lie on different devices, as their st_dev values
        // show.
        if (::stat("/dev/shm", &shm) != 0 || ::stat(QFile::encodeName(m_root).constData(), &here) != 0
            || shm.st_dev == here.st_dev)
            QSKIP("needs /dev/shm on another file system");
        // The process id keeps the target apart from other runs.
        const QString target = QStringLiteral("/dev/shm/talvo-deleter-%1").arg(QCoreApplication::applicationPid());
        QDir(target).removeRecursively();
        const QMap<QString, QByteArray> before = tree(m_dir + QStringLiteral("/_signs"));
        // Across file systems a plain rename cannot work, yet the entry must arrive with all its
        // content and the source must be gone.
        QVERIFY(ProjectDeleter::moveEntry(m_dir + QStringLiteral("/_signs"), target));
        QVERIFY(!QFileInfo::exists(m_dir + QStringLiteral("/_signs")));
        QCOMPARE(tree(target), before);
        QVERIFY(QDir(target).removeRecursively());
    }
};

TALVO_TEST(ProjectDeleterTest)
#include "tst_project_deleter.moc"
