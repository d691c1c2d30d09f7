// The comparison of two versions and the staging of their differences:
// the lists of `changes.json` from two hand-built folders, the staging
// folder written whole or not at all, and MergeDialog run as a user runs it.
#include "dictionary_folder.h"
#include "manager/project_manager.h"
#include "manager_test_app.h"
#include "merge/folder_comparison.h"
#include "merge/merge_dialog.h"
#include "merge/merge_staging.h"
#include "merge/tree_copy.h"
#include "model/project.h"
#include "shell/dialog_answerer.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The application-wide manager every test shares, which is why cleanup closes any project a test
// left open.
ProjectManager &manager() { return *ManagerTestApp::instance()->pm; }

// The two folders: A and B of one dictionary, each under a parent of its own.
struct Versions
{
    // The temporary folder, with both versions in it, is removed when Versions is destroyed.
    QTemporaryDir root{TestRegistry::sandbox() + QStringLiteral("/versions-XXXXXX")};
    // Both folders are named demo under different parents, so A and B look like two copies of one
    // dictionary.
    DictionaryFolder a{root.path() + QStringLiteral("/a"), QStringLiteral("demo")};
    DictionaryFolder b{root.path() + QStringLiteral("/b"), QStringLiteral("demo")};

    // Both get the same project, signs 1 and 2 with sense ids 11 and 12 and glosses g1 and g2, a
    // sign video and a sentence video, so they start equal and each test makes its own
    // differences.
    Versions()
    {
        for (const DictionaryFolder *folder : {&a, &b}) {
            folder->writeProject(DictionaryFolder::projectObject());
            for (qint64 id : {1, 2})
                folder->writeSign(id, DictionaryFolder::signObject(id, 10 + id, QStringLiteral("g%1").arg(id)));
            folder->writeFile(QStringLiteral("_signs/g1_id1.mp4"), "video one");
            folder->writeFile(QStringLiteral("_sentences/s.mp4"), "sentence");
        }
    }
    // Makes B's copy of `relative` differ with the same size and a later time.
    void alter(const QString &relative)
    {
        QByteArray bytes = b.read(relative);
        // Flipping the first byte between 'Z' and 'Y' always changes it: "video one" becomes
        // "Zideo one" and keeps its 9 bytes.
        bytes[0] = bytes[0] == 'Z' ? 'Y' : 'Z';
        b.writeFile(relative, bytes);
        QFile file(b.dir() + QLatin1Char('/') + relative);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The time moves 10 seconds past the file's own, so B's copy is also clearly newer than
        // A's.
        QVERIFY(file.setFileTime(QFileInfo(file).lastModified().addSecs(10), QFileDevice::FileModificationTime));
    }
};

// Each entry turned into text, in the list's order.
QStringList texts(const Json &list)
{
    QStringList entries;
    for (const Json &entry : list)
        entries << JsonStore::toQString(entry);
    return entries;
}

} // namespace

class ComparisonTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Dialogs are answered by the tests' callbacks, and earlier answers and asked texts are
    // cleared so each test checks only its own.
    void init()
    {
        DialogAnswerer::setUnattended(true);
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
    }
    void cleanup()
    {
        if (manager().currentProject())
            manager().closeProject(false);
        DialogAnswerer::setUnattended(false);
    }

    void changesOfTwoFolders()
    {
        Versions versions;
        versions.alter(QStringLiteral("_signs/2.json"));
        versions.alter(QStringLiteral("_sentences/s.mp4"));
        versions.b.writeSign(3, DictionaryFolder::signObject(3, 13));
        versions.b.writeFile(QStringLiteral("_extra_pictures/p.png"), "picture");
        versions.b.writeFile(QStringLiteral("_extra_videos/v.mp4"), "video");
        versions.a.writeFile(QStringLiteral("_extra_videos/v.mp4"), "video");
        versions.a.writeFile(QStringLiteral("_extra_videos/old.mp4"), "old");
        versions.a.writeFile(QStringLiteral("notes.txt"), "only A");
        versions.b.writeFile(QStringLiteral("B.txt"), "only B");
        // Locks, sessions and inventories are never listed.
        versions.b.writeFile(QStringLiteral("full_project.lock"), "{}");
        versions.b.writeFile(QStringLiteral("_signs/1.lock"), "{}");
        versions.a.writeFile(QStringLiteral("ann.user"), "{}");
        versions.b.writeFile(QStringLiteral("demo.inventory"), "{}");
        // A folder nested in a common one: listed as a whole when one-sided,
        // never looked into.
        versions.b.writeFile(QStringLiteral("_signs/sub/x.json"), "b");
        versions.a.writeFile(QStringLiteral("_sentences/sub/y.json"), "a");
        versions.b.writeFile(QStringLiteral("_sentences/sub/y.json"), "different");
        // The same bytes at another time are equal.
        versions.b.writeFile(QStringLiteral("_signs/g1_id1.mp4"), "video one");

        // B is passed first, as the secondary, and A second, as the primary: A's own files land in
        // primary_only and B's in secondary_only.
        const FolderComparison::Outcome outcome = FolderComparison::compare(versions.b.dir(), versions.a.dir());
        QVERIFY(outcome.unreadable.isEmpty());
        const Json changes = outcome.changes.toJson();
        QCOMPARE(keysOf(changes), (QStringList{"primary_only", "secondary_only", "changed"}));
        QCOMPARE(texts(changes["primary_only"]), (QStringList{"/notes.txt", "/_extra_videos/old.mp4"}));
        // _extra_pictures, wholly B's, is listed as one folder; _extra_videos exists on both
        // sides, so only A's old.mp4 is listed and the equal v.mp4 not at all.
        QCOMPARE(texts(changes["secondary_only"]),
                 (QStringList{"/B.txt", "/_extra_pictures", "/_signs/3.json", "/_signs/sub"}));
        // The differing _sentences/sub/y.json is absent, as sub is common to both sides.
        QCOMPARE(texts(changes["changed"]), (QStringList{"/_signs/2.json", "/_sentences/s.mp4"}));
        // Sign ids come from the changed 2.json and B's 3.json; _signs/sub and the videos give
        // none.
        QCOMPARE(outcome.changes.signIds(), (QList<qint64>{2, 3}));
    }

    void stagingHoldsBsDifferences()
    {
        Versions versions;
        versions.alter(QStringLiteral("_signs/2.json"));
        versions.b.writeFile(QStringLiteral("_extra_pictures/p.png"), "picture");
        const FolderComparison::Outcome outcome = FolderComparison::compare(versions.b.dir(), versions.a.dir());
        const QString staging = MergeStaging::stagingDir(versions.a.projectFile());
        // The staging folder sits beside A's folder, named after it with "_merge" added.
        QCOMPARE(staging, versions.a.dir() + QStringLiteral("_merge"));
        QString failed;
        QVERIFY(MergeStaging::write(staging, versions.b.dir(), versions.b.projectFile(), outcome.changes, &failed));
        // Only B's differing files are staged, with their folders, beside changes.json, a copy of
        // B's project file and a secondary_project entry.
        QCOMPARE(TestFiles::tree(staging), (QStringList{"_extra_pictures", "_extra_pictures/p.png", "_signs", "_signs/2.json",
                                             "changes.json", "demo.json", "secondary_project"}));
        QFile stagedSign(staging + QStringLiteral("/_signs/2.json"));
        QVERIFY(stagedSign.open(QIODevice::ReadOnly));
        QCOMPARE(stagedSign.readAll(), versions.b.read(QStringLiteral("_signs/2.json")));
        // The staged project file is named, not B's original.
        QCOMPARE(MergeStaging::secondaryProjectFile(staging), staging + QStringLiteral("/demo.json"));
        QCOMPARE(MergeStaging::readChanges(staging)->changed, QStringList{"/_signs/2.json"});
    }

    // Another user's link where the staging is first written: the link goes,
    // the folder it names keeps what it holds.
    void aPlantedPartialLinkIsNotFollowed()
    {
        Versions versions;
        versions.alter(QStringLiteral("_signs/2.json"));
        // A folder outside both versions, holding one file the write must leave alone.
        const QString elsewhere = versions.root.path() + QStringLiteral("/elsewhere");
        TestFiles::write(elsewhere + QStringLiteral("/keep.txt"), "kept");
        const QString staging = MergeStaging::stagingDir(versions.a.projectFile());
        // The link sits where the staging is first written, at the staging path plus ".partial".
        QVERIFY(QFile::link(elsewhere, staging + QStringLiteral(".partial")));
        const FolderComparison::Outcome outcome = FolderComparison::compare(versions.b.dir(), versions.a.dir());
        QString failed;
        QVERIFY(MergeStaging::write(staging, versions.b.dir(), versions.b.projectFile(), outcome.changes, &failed));
        QCOMPARE(TestFiles::tree(elsewhere), QStringList{"keep.txt"});
        QCOMPARE(TestFiles::read(elsewhere + QStringLiteral("/keep.txt")), QByteArray("kept"));
        QVERIFY(!QFileInfo(staging).isSymLink());
        QVERIFY(QFileInfo(staging + QStringLiteral("/_signs/2.json")).isFile());
    }

    void aFailedStagingLeavesNothing()
    {
        Versions versions;
        MergeChanges changes;
        // B holds no such file, so staging it fails.
        changes.secondary_only = QStringList{QStringLiteral("/_signs/gone.json")};
        const QString staging = MergeStaging::stagingDir(versions.a.projectFile());
        QString failed;
        QVERIFY(!MergeStaging::write(staging, versions.b.dir(), versions.b.projectFile(), changes, &failed));
        QVERIFY(failed.endsWith(QStringLiteral("/_signs/gone.json")));
        // A's parent folder still holds only demo: neither the staging nor a partial folder is
        // left.
        QCOMPARE(QDir(versions.root.path() + QStringLiteral("/a")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"demo"});
    }

    // The user picks B in the chooser and presses Compare; the window then
    // compares.
    void dialog_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("outcome"); // -1: no value
        // A text some asked dialog must contain; empty means no check.
        QTest::addColumn<QString>("message");
        QTest::newRow("a sign changed") << "sign" << true << 1 << QString();
        QTest::newRow("identical") << "" << true << 0 << "No differences.";
        QTest::newRow("only a lock differs") << "lock" << true << 0 << "No differences.";
        QTest::newRow("A itself") << "self" << false << 0 << "Same dictionary folder!";
        QTest::newRow("old form") << "sqlite" << false << 0 << "old dictionary";
        // For a pending merge Compare stays enabled and the window accepts, but compareProjects
        // then gives no value.
        QTest::newRow("merge pending") << "pending" << true << -1 << "There are still changes to be reconciled";
    }
    void dialog()
    {
        QFETCH(QString, change);
        QFETCH(bool, enabled);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        Versions versions;
        // A stays open in the manager for the whole test; the dialog compares against that open
        // project.
        QVERIFY(manager().openProject(versions.a.projectFile()));
        // Opening brings A's files up to date; B starts as a copy of A as it is now.
        QVERIFY(QDir(versions.b.dir()).removeRecursively());
        QVERIFY(TreeCopy::copy(versions.a.dir(), versions.b.dir()));
        QString chosen = versions.b.projectFile();
        if (change == QLatin1String("sign"))
            versions.alter(QStringLiteral("_signs/2.json"));
        else if (change == QLatin1String("lock"))
            versions.b.writeFile(QStringLiteral("project.lock"), "{}");
        else if (change == QLatin1String("self"))
            chosen = versions.a.projectFile();
        else if (change == QLatin1String("pending"))
            versions.alter(QStringLiteral("_signs/1.json"));
        // A file of the old form is chosen: demo.sqlite inside B rather than B's project file.
        if (change == QLatin1String("sqlite")) {
            versions.b.writeFile(QStringLiteral("demo.sqlite"), "old");
            chosen = versions.b.dir() + QStringLiteral("/demo.sqlite");
        }
        // A staging folder already beside A stands for an unfinished merge.
        if (change == QLatin1String("pending"))
            QVERIFY(QDir().mkpath(versions.a.dir() + QStringLiteral("_merge")));
        QWidget window; // holds the full lock, as the main window does
        QVERIFY(manager().acquireFullProjectLock(&window, change == QLatin1String("pending")));
        // A's project file before the dialog, checked unchanged at the end.
        const QByteArray primaryProject = versions.a.read(QStringLiteral("demo.json"));

        MergeDialog dialog(manager(), &window);
        bool compareEnabled = false;
        // Runs when the dialog shows: it queues the path for the chooser that secondary_btn opens,
        // notes whether Compare is enabled, then clicks it; a click on a disabled button does
        // nothing.
        DialogAnswerer::answerWith([&](QDialog &shown) {
            DialogAnswerer::answerPath(chosen);
            shown.findChild<QPushButton *>(QStringLiteral("secondary_btn"))->click();
            auto *compare = shown.findChild<QPushButton *>(QStringLiteral("compare_btn"));
            compareEnabled = compare->isEnabled();
            compare->click();
        });
        const bool accepted = DialogAnswerer::run(dialog) == QDialog::Accepted;
        QCOMPARE(compareEnabled, enabled);
        QCOMPARE(accepted, enabled);
        if (accepted) {
            // compareProjects runs only once the dialog was accepted; it gives true, false or no
            // value, the last written -1 in the table.
            const std::optional<bool> compared = dialog.compareProjects();
            QCOMPARE(compared.has_value() ? int(*compared) : -1, outcome);
        }
        QVERIFY(message.isEmpty() || DialogAnswerer::askedTexts().join('\n').contains(message));
        const QString staging = versions.a.dir() + QStringLiteral("_merge");
        // changes.json exists only when the comparison found differences to stage.
        QCOMPARE(QFileInfo::exists(staging + QStringLiteral("/changes.json")), outcome == 1);
        // The comparison changes nothing of A.
        QCOMPARE(versions.a.read(QStringLiteral("demo.json")), primaryProject);
        // Accepting or cancelling keeps the full lock for the window; the
        // inactivity time-out closes the dialog and releases it.
        const QString fullLock = versions.a.dir() + QStringLiteral("/full_project.lock");
        QVERIFY(QFileInfo::exists(fullLock));
        // The dialog is shown again so that leaving edit can close it; close_signal must come
        // exactly once and the full lock file go with it.
        dialog.show();
        QSignalSpy closed(&dialog, &MergeDialog::close_signal);
        dialog.leaveEdit(false);
        QCOMPARE(closed.size(), 1);
        QVERIFY(!QFileInfo::exists(fullLock));
    }
};

TALVO_APP_TEST(ComparisonTest)
#include "tst_comparison.moc"
