// Copies of a version's folder: bytes, modification times and permissions
// kept, links left out, an existing copy written over.
#include "merge/tree_copy.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Checks TreeCopy::copy on a whole folder and on a single file, each run inside its own temporary
// folder under the shared sandbox.
class TreeCopyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The source holds a dated JSON file, a hidden file in a subfolder, a project file with
    // narrowed permissions, a link to a file outside the source and a link to a folder; the target
    // must end up with just the plain files and folders, their bytes, their times and their
    // permission bits.
    void folderCopied()
    {
        QTemporaryDir root(TestRegistry::sandbox() + QStringLiteral("/copy-XXXXXX"));
        const QString source = root.path() + QStringLiteral("/source");
        const QString target = root.path() + QStringLiteral("/target");
        const QDateTime then = QDateTime::fromSecsSinceEpoch(1600000000);
        TestFiles::write(source + QStringLiteral("/_signs/1.json"), "{\"id\": 1}", then);
        TestFiles::write(source + QStringLiteral("/_signs/sub/.hidden"), "hidden");
        TestFiles::write(source + QStringLiteral("/demo.json"), "project", then);
        // Owner and group may read and nobody may write, so a copy that fell back to default
        // permissions would fail the last comparison.
        QVERIFY(QFile::setPermissions(source + QStringLiteral("/demo.json"), QFile::ReadOwner | QFile::ReadGroup));
        TestFiles::write(root.path() + QStringLiteral("/outside.txt"), "outside");
        QVERIFY(QFile::link(root.path() + QStringLiteral("/outside.txt"), source + QStringLiteral("/_signs/link.txt")));
        // The link points at root, which contains source itself, so a copy that followed it would
        // copy the tree into itself.
        QVERIFY(QFile::link(root.path(), source + QStringLiteral("/folder-link")));
        // An earlier copy, read-only, is written over.
        TestFiles::write(target + QStringLiteral("/demo.json"), "earlier");
        // With only owner read left, the earlier file cannot be written in place as it stands, yet
        // the copy must still replace its text "earlier" with "project".
        QVERIFY(QFile::setPermissions(target + QStringLiteral("/demo.json"), QFile::ReadOwner));

        QString failed;
        QVERIFY(TreeCopy::copy(source, target, &failed));
        QVERIFY(failed.isEmpty());
        // Neither link.txt nor folder-link may appear in the listing.
        QCOMPARE(TestFiles::tree(target), (QStringList{"_signs", "_signs/1.json", "_signs/sub", "_signs/sub/.hidden",
                                                       "demo.json"}));
        QCOMPARE(TestFiles::read(target + QStringLiteral("/_signs/sub/.hidden")), QByteArray("hidden"));
        QCOMPARE(TestFiles::read(target + QStringLiteral("/demo.json")), QByteArray("project"));
        QCOMPARE(QFileInfo(target + QStringLiteral("/_signs/1.json")).lastModified(), then);
        QCOMPARE(QFileInfo(target + QStringLiteral("/demo.json")).lastModified(), then);
        // The mask 0x0fff keeps Qt's user, group and other flags (ReadGroup is 0x0040) and drops
        // the owner flags in 0xf000.
        QCOMPARE(QFile::permissions(target + QStringLiteral("/demo.json")) & 0x0fff,
                 QFile::permissions(source + QStringLiteral("/demo.json")) & 0x0fff);
    }

    // A file copy creates the missing folders x and y on its way, and a missing source fails with
    // that source's path written to failed.
    void singleFileCopied()
    {
        QTemporaryDir root(TestRegistry::sandbox() + QStringLiteral("/copy-XXXXXX"));
        TestFiles::write(root.path() + QStringLiteral("/a.json"), "a");
        // The third argument is left out here, so reporting the failed path is optional.
        QVERIFY(TreeCopy::copy(root.path() + QStringLiteral("/a.json"), root.path() + QStringLiteral("/x/y/a.json")));
        QCOMPARE(TestFiles::read(root.path() + QStringLiteral("/x/y/a.json")), QByteArray("a"));
        QString failed;
        QVERIFY(!TreeCopy::copy(root.path() + QStringLiteral("/missing.json"), root.path() + QStringLiteral("/b.json"),
                                &failed));
        QCOMPARE(failed, root.path() + QStringLiteral("/missing.json"));
    }
};

TALVO_TEST(TreeCopyTest)
#include "tst_tree_copy.moc"
