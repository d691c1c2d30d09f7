/*
 * These tests check the `CheckedFiles` operations, each of which acts only on paths inside a given
 * root folder. Every operation must refuse a path where something has been planted, leaving the
 * outside untouched, and every path outside the root is refused. Further tests check file modes
 * under a set umask, exclusive creation, a missing root, folder removal and creation where links
 * are present, and whole reads. They also cover FIFO reads, the bounded reads of `FolderReader`,
 * and which names count as plain. `init()` rebuilds the tree for each test: the root `shared/dict`
 * with `_signs`, and an own file outside it.
 */
#include "core/checked_files.h"
#include "core/checked_folder_reader.h"
#include "planted_files.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// Each value names the role the tested path plays in `run()`: written, created, removed, renamed
// from or onto, copied from or onto, moved onto, or read.
enum class Operation { Write, CreateExclusive, Remove, RenameFrom, RenameOnto, CopyFrom, CopyOnto, MoveIn, Read };

// Uses `lstat`, so a link's own mode is read rather than its target's. The mask keeps the
// permission, setuid, setgid and sticky bits; the result is 0 when `lstat` fails.
mode_t modeOf(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// Sets the umask for the lifetime of the object.
class Umask
{
public:
    // `umask` returns the mask it replaces; the destructor puts that mask back so later tests see
    // the old one.
    explicit Umask(mode_t mask)
        : m_previous(::umask(mask))
    {
    }
    ~Umask() { ::umask(m_previous); }

private:
    mode_t m_previous;
};

} // namespace

// Registered so that `Operation` can be a data column and be fetched with `QFETCH`.
Q_DECLARE_METATYPE(Operation)

class CheckedFilesTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir work;
    QString root;
    QString own; // a file of this program's own, outside the shared folder

    // Joins without normalising, so a relative like "../x.json" reaches the tested call unchanged.
    QString in(const QString &relative) const { return root + QLatin1Char('/') + relative; }

    // In every case `path` is the tested path, and the other paths are ordinary files the test
    // controls. The `Read` case turns a missing content into the reason it failed.
    CheckedFiles::Result run(Operation operation, const QString &path)
    {
        using namespace CheckedFiles;
        switch (operation) {
        case Operation::Write:
            return write(root, path, "new content");
        case Operation::CreateExclusive:
            return createExclusive(root, path, "new content");
        case Operation::Remove:
            return remove(root, path);
        case Operation::RenameFrom:
            return rename(root, path, in(QStringLiteral("_signs/renamed.json")));
        case Operation::RenameOnto:
            TestFiles::write(in(QStringLiteral("kept.json")), "renamed content");
            return rename(root, in(QStringLiteral("kept.json")), path);
        case Operation::CopyFrom:
            return copy(root, path, root, in(QStringLiteral("copied.json")));
        case Operation::CopyOnto:
            // An empty source root, because the own file lies outside the shared folder.
            return copy(QString(), own, root, path);
        case Operation::MoveIn:
            return moveIn(own, root, path);
        case Operation::Read: {
            Result why;
            const std::optional<QByteArray> content = CheckedFiles::read(root, path, &why);
            return content ? Result::done() : why;
        }
        }
        // Reached only for a value outside the enumerators.
        return Result::done();
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(work.isValid());
        root = work.filePath(QStringLiteral("shared/dict"));
        // The whole work tree is emptied, so files and links from an earlier test are gone before
        // the root is made again.
        QDir(work.path()).removeRecursively();
        QVERIFY(QDir().mkpath(in(QStringLiteral("_signs"))));
        own = work.filePath(QStringLiteral("own/clip.mp4"));
        TestFiles::write(own, "own bytes");
    }

    void plantedPathsAreRefused_data()
    {
        QTest::addColumn<Operation>("operation");
        PlantedFiles::addColumn();
        // Every operation is paired with every planted kind, each pairing one row.
        const std::pair<Operation, const char *> operations[] = {
            {Operation::Write, "write"},          {Operation::CreateExclusive, "create"},
            {Operation::Remove, "remove"},        {Operation::RenameFrom, "rename from"},
            {Operation::RenameOnto, "rename onto"}, {Operation::CopyFrom, "copy from"},
            {Operation::CopyOnto, "copy onto"},   {Operation::MoveIn, "move in"},
            {Operation::Read, "read"}};
        for (const auto &[operation, operationName] : operations) {
            for (const auto &[kind, kindName] : PlantedFiles::kinds())
                QTest::addRow("%s, %s", operationName, qPrintable(kindName)) << operation << kind;
        }
    }

    void plantedPathsAreRefused()
    {
        QFETCH(Operation, operation);
        QFETCH(PlantedFiles::Kind, kind);
        PlantedFiles planted(work.filePath(QStringLiteral("outside")));
        const QString path = in(QStringLiteral("_signs/7.json"));
        planted.plant(kind, root, path);
        // A snapshot of the outside, compared after the operation to prove nothing there changed.
        const auto before = planted.outsideState();

        const CheckedFiles::Result result = run(operation, path);

        QVERIFY2(result.isRefused(), qPrintable(result.reason()));
        QVERIFY(!result.reason().isEmpty());
        QCOMPARE(planted.outsideState(), before);
        // Also proves that a refused copy left no target and that a refused move kept the own
        // file.
        QVERIFY(!QFileInfo::exists(in(QStringLiteral("copied.json"))));
        QVERIFY(QFileInfo::exists(own));
    }

    void pathsOutsideTheRootAreRefused_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("parent") << QStringLiteral("../other.json");
        QTest::newRow("through a media folder") << QStringLiteral("_signs/../../other.json");
        QTest::newRow("the root itself") << QString();
        // A check that only compared string prefixes would take "shared/dict2" as inside
        // "shared/dict".
        QTest::newRow("a sibling with the root's name as prefix") << QStringLiteral("../dict2/x.json");
    }

    void pathsOutsideTheRootAreRefused()
    {
        QFETCH(QString, relative);
        // An empty relative stands for the root itself.
        const QString path = relative.isEmpty() ? root : in(relative);
        const CheckedFiles::Result result = CheckedFiles::write(root, path, "x");
        QCOMPARE(result.refusal(), CheckedFiles::Refusal::Outside);
        QVERIFY(!QFileInfo::exists(work.filePath(QStringLiteral("shared/other.json"))));
        QVERIFY(!QFileInfo::exists(work.filePath(QStringLiteral("shared/dict2/x.json"))));
    }

    void writeCreatesWithThePlainModeAndKeepsAnExistingMode()
    {
        // Under umask 002 a new file gets 0666 & ~002 = 0664.
        const Umask mask(002);
        const QString fresh = in(QStringLiteral("_signs/1.json"));
        QVERIFY(CheckedFiles::write(root, fresh, "one"));
        QCOMPARE(TestFiles::read(fresh), QByteArray("one"));
        QCOMPARE(modeOf(fresh), mode_t(0664));

        // Owner read/write plus group read is 0640; rewriting must keep that mode rather than
        // apply the plain one.
        QVERIFY(QFile::setPermissions(fresh, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QVERIFY(CheckedFiles::write(root, fresh, "two"));
        QCOMPARE(TestFiles::read(fresh), QByteArray("two"));
        QCOMPARE(modeOf(fresh), mode_t(0640));
        // Only the written file is left in `_signs`, with no temporary file beside it.
        QCOMPARE(TestFiles::tree(in(QStringLiteral("_signs"))), QStringList{QStringLiteral("1.json")});
    }

    void createExclusiveNeverReplaces()
    {
        // Under umask 022 a new file gets 0644.
        const Umask mask(022);
        const QString lock = in(QStringLiteral("_signs/1.json.lock"));
        QVERIFY(CheckedFiles::createExclusive(root, lock, "mine"));
        QCOMPARE(modeOf(lock), mode_t(0644));
        // The second create reports the existing file without a refusal and leaves "mine" in
        // place.
        const CheckedFiles::Result second = CheckedFiles::createExclusive(root, lock, "theirs");
        QVERIFY(second.alreadyExists());
        QVERIFY(!second.isRefused());
        QCOMPARE(TestFiles::read(lock), QByteArray("mine"));
        QCOMPARE(TestFiles::tree(in(QStringLiteral("_signs"))), QStringList{QStringLiteral("1.json.lock")});
    }

    void aMissingFolderIsReportedAsMissing()
    {
        // With the root gone, a write reports missing and doesn't create the root again.
        QVERIFY(QDir(root).removeRecursively());
        const CheckedFiles::Result written = CheckedFiles::write(root, in(QStringLiteral("project.lock")), "x");
        QVERIFY(written.missing());
        QVERIFY(!written.isRefused());
        QVERIFY(!QFileInfo::exists(root));
        QVERIFY(CheckedFiles::remove(root, in(QStringLiteral("_signs/1.json"))).missing());
    }

    void removeFolderDeletesLinksInsideWithoutFollowingThem()
    {
        PlantedFiles planted(work.filePath(QStringLiteral("outside")));
        // The probe holds a link to an outside file, a link to the outside folder, and a plain
        // file. Removing the probe deletes the links, not their targets.
        planted.plant(PlantedFiles::Kind::LinkToOutsideFile, root, in(QStringLiteral("probe/inner/x.txt")));
        QVERIFY(QFile::link(planted.outside(), in(QStringLiteral("probe/folder-link"))));
        TestFiles::write(in(QStringLiteral("probe/own.txt")), "own");
        const auto before = planted.outsideState();
        QVERIFY(CheckedFiles::removeFolder(root, in(QStringLiteral("probe"))));
        QVERIFY(!QFileInfo::exists(in(QStringLiteral("probe"))));
        QCOMPARE(planted.outsideState(), before);
        // A non-empty snapshot shows that the comparison above had something to compare.
        QVERIFY(!before.isEmpty());
    }

    void removeFolderRefusesALinkedFolder()
    {
        PlantedFiles planted(work.filePath(QStringLiteral("outside")));
        TestFiles::write(planted.outside() + QStringLiteral("/keep.txt"), "keep");
        // Here the probe folder itself is a link, which is refused as `Link`; the file behind it
        // survives.
        QVERIFY(QFile::link(planted.outside(), in(QStringLiteral("probe"))));
        QCOMPARE(CheckedFiles::removeFolder(root, in(QStringLiteral("probe"))).refusal(), CheckedFiles::Refusal::Link);
        QCOMPARE(TestFiles::read(planted.outside() + QStringLiteral("/keep.txt")), QByteArray("keep"));
    }

    void makeFolderIsExclusive()
    {
        QVERIFY(CheckedFiles::makeFolder(root, in(QStringLiteral("probe"))));
        QVERIFY(CheckedFiles::makeFolder(root, in(QStringLiteral("probe"))).alreadyExists());
        // A link where the folder should be reports already-exists. Making a folder through the
        // link is refused, and nothing is created in the work folder the link points to.
        QVERIFY(QFile::link(work.path(), in(QStringLiteral("link"))));
        QVERIFY(CheckedFiles::makeFolder(root, in(QStringLiteral("link"))).alreadyExists());
        QCOMPARE(CheckedFiles::makeFolder(root, in(QStringLiteral("link/inner"))).refusal(),
                 CheckedFiles::Refusal::LinkOnTheWay);
        QVERIFY(!QFileInfo::exists(work.filePath(QStringLiteral("inner"))));
    }

    void moveInGivesThePlainModeAndRemovesTheSource()
    {
        const Umask mask(002);
        // The source is set to 0600. After the move the target has the plain 0664 from umask 002,
        // not the source's mode.
        QVERIFY(QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner));
        const QString target = in(QStringLiteral("_signs/clip_id1.mp4"));
        QVERIFY(CheckedFiles::moveIn(own, root, target));
        QVERIFY(!QFileInfo::exists(own));
        QCOMPARE(TestFiles::read(target), QByteArray("own bytes"));
        QCOMPARE(modeOf(target), mode_t(0664));
    }

    void copyOfAFileOntoItselfChangesNothing()
    {
        const QString file = in(QStringLiteral("_signs/clip_id1.mp4"));
        TestFiles::write(file, "clip");
        // Copying and moving a file onto itself both succeed and leave its content as it was.
        QVERIFY(CheckedFiles::copy(root, file, root, file));
        QVERIFY(CheckedFiles::moveIn(file, root, file));
        QCOMPARE(TestFiles::read(file), QByteArray("clip"));
    }

    void renameAndRemoveActOnRegularFiles()
    {
        const QString from = in(QStringLiteral("_signs/long.mp4"));
        const QString to = in(QStringLiteral("_signs/short.mp4"));
        TestFiles::write(from, "clip");
        QVERIFY(CheckedFiles::rename(root, from, to));
        QCOMPARE(TestFiles::read(to), QByteArray("clip"));
        // `from` is gone after the first rename, so the second reports missing. A rename onto an
        // existing file reports already-exists and keeps "clip"; only `renameReplacing` replaces
        // it.
        QVERIFY(CheckedFiles::rename(root, from, to).missing());
        TestFiles::write(from, "other clip");
        QVERIFY(CheckedFiles::rename(root, from, to).alreadyExists());
        QCOMPARE(TestFiles::read(to), QByteArray("clip"));
        QVERIFY(CheckedFiles::renameReplacing(root, from, to));
        QCOMPARE(TestFiles::read(to), QByteArray("other clip"));
        QVERIFY(!QFileInfo::exists(from));
        QVERIFY(CheckedFiles::remove(root, to));
        QVERIFY(!QFileInfo::exists(to));
        QVERIFY(CheckedFiles::check(root, to).missing());
    }

    void aReadGivesTheWholeFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("one byte") << 1;
        QTest::newRow("a sign file") << 2500;
        // 3 MiB plus 7 bytes. The letters repeat every 23 bytes, so a chunk read twice or out of
        // place would not compare equal.
        QTest::newRow("larger than a megabyte") << 3 * 1024 * 1024 + 7;
    }

    void aReadGivesTheWholeFile()
    {
        QFETCH(int, size);
        QByteArray written(size, Qt::Uninitialized);
        for (int i = 0; i < size; ++i)
            written[i] = char('a' + i % 23);
        const QString path = in(QStringLiteral("_signs/1.json"));
        TestFiles::write(path, written);
        const std::optional<QByteArray> content = CheckedFiles::read(root, path);
        QVERIFY(content);
        QCOMPARE(content->size(), written.size());
        QVERIFY(*content == written);
    }

    void aReadOfAFifoDoesNotWait()
    {
        const QString path = in(QStringLiteral("update_datetime.txt"));
        // The read gives no content and refuses with `NotAFile`, instead of waiting for a writer
        // to open the FIFO.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0666) == 0);
        CheckedFiles::Result why;
        QVERIFY(!CheckedFiles::read(root, path, &why));
        QCOMPARE(why.refusal(), CheckedFiles::Refusal::NotAFile);
    }

    void aFolderReaderReadsOnlyRegularFilesUpToItsBound_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content"); // what the read gives; null for nothing
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("tooLarge");
        QTest::newRow("a file") << "file" << QByteArray("0123") << qint64(4) << false;
        QTest::newRow("a file at the bound") << "file10" << QByteArray("0123456789") << qint64(10) << false;
        // The bound of 10 includes 10 bytes. An 11-byte file gives no content, its size, and
        // `tooLarge`; a link, a FIFO or a missing file gives no content and size -1.
        QTest::newRow("a file over the bound") << "file11" << QByteArray() << qint64(11) << true;
        QTest::newRow("a link to a file") << "link" << QByteArray() << qint64(-1) << false;
        QTest::newRow("a FIFO") << "fifo" << QByteArray() << qint64(-1) << false;
        QTest::newRow("nothing") << "missing" << QByteArray() << qint64(-1) << false;
    }

    void aFolderReaderReadsOnlyRegularFilesUpToItsBound()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        QFETCH(bool, tooLarge);
        const QString path = in(QStringLiteral("_signs/1.json"));
        if (kind == QLatin1String("file"))
            TestFiles::write(path, "0123");
        else if (kind == QLatin1String("file10"))
            TestFiles::write(path, "0123456789");
        else if (kind == QLatin1String("file11"))
            TestFiles::write(path, "0123456789a");
        else if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(own, path));
        else if (kind == QLatin1String("fifo"))
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0666) == 0);
        const CheckedFiles::FolderReader folder(root, in(QStringLiteral("_signs")));
        QVERIFY(folder.opened());
        const CheckedFiles::FolderReader::File file = folder.read(QStringLiteral("1.json"), 10);
        QCOMPARE(file.content.has_value(), !content.isNull());
        if (file.content)
            QCOMPARE(*file.content, content);
        QCOMPARE(file.size, size);
        QCOMPARE(file.tooLarge, tooLarge);
    }

    void aFolderReaderRefusesALinkedFolderAndNamesOutsideIt()
    {
        TestFiles::write(work.filePath(QStringLiteral("elsewhere/1.json")), "{}");
        TestFiles::write(in(QStringLiteral("_signs/1.json")), "{}");
        QVERIFY(QFile::link(work.filePath(QStringLiteral("elsewhere")), in(QStringLiteral("linked"))));
        const CheckedFiles::FolderReader linked(root, in(QStringLiteral("linked")));
        // A folder reached through a link is refused as `NotAFolder`, and reads from it give
        // nothing.
        QCOMPARE(linked.opened().refusal(), CheckedFiles::Refusal::NotAFolder);
        QVERIFY(!linked.read(QStringLiteral("1.json"), 10).content);
        const CheckedFiles::FolderReader signs(root, in(QStringLiteral("_signs")));
        QVERIFY(signs.read(QStringLiteral("1.json"), 10).content);
        // A name with ".." is refused even though it leads back to the same file.
        QVERIFY(!signs.read(QStringLiteral("../_signs/1.json"), 10).content);
    }

    void plainNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("digits") << QStringLiteral("12") << true;
        QTest::newRow("an id with letters") << QStringLiteral("asl-dictionary_2") << true;
        // A plain name is non-empty, has no slash, backslash or line break, and is neither "." nor
        // ".."; dots inside it are allowed.
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("a slash") << QStringLiteral("a/b") << false;
        QTest::newRow("a backslash") << QStringLiteral("a\\b") << false;
        QTest::newRow("parent") << QStringLiteral("..") << false;
        QTest::newRow("dots inside") << QStringLiteral("a..b") << true;
        QTest::newRow("an ellipsis before the extension") << QStringLiteral("wait...mp4") << true;
        QTest::newRow("a point") << QStringLiteral(".") << false;
        QTest::newRow("a line break") << QStringLiteral("a\nb") << false;
    }

    void plainNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(CheckedFiles::isPlainName(name), plain);
    }
};

TALVO_TEST(CheckedFilesTest)
#include "tst_checked_files.moc"
