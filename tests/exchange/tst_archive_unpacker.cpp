// Unpacking archives that may be hostile: what is written, where, and what
// makes the whole unpacking fail.
#include "exchange/archive_unpacker.h"
#include "test_registry.h"
#include "zip_maker.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>
#include <sys/stat.h>

namespace {

using Members = QList<QPair<QString, QByteArray>>;

// Every file and folder below `folder`, relative, sorted.
QStringList tree(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(folder).relativeFilePath(it.next()));
    // Sorting makes the comparison independent of the order in which the walk meets entries.
    entries.sort();
    return entries;
}

// Overwrites the checksum of `member` in its local header and in the directory.
bool setChecksum(const QString &path, const QString &member, quint32 crc)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // The whole archive is patched in memory and written back in one piece at the end.
    QByteArray bytes = file.readAll();
    const QByteArray name = member.toUtf8();
    // ZIP header fields are little-endian, so the bytes 0x1e 0x00 read as 30.
    const auto readShort = [&bytes](qsizetype at) { return quint8(bytes[at]) | (quint8(bytes[at + 1]) << 8); };
    int changed = 0;
    // For each place where signature occurs, the member name is read from nameAt with the length
    // stored at nameLengthAt, and only a header naming member gets its four CRC bytes at crcAt
    // overwritten.
    const auto patch = [&](const char *signature, int nameAt, int nameLengthAt, int crcAt) {
        // The search resumes four bytes on, so the same signature is not found twice; a match
        // inside member data is passed over unless the bytes there happen to spell the name.
        for (qsizetype at = bytes.indexOf(signature); at >= 0; at = bytes.indexOf(signature, at + 4)) {
            if (bytes.mid(at + nameAt, readShort(at + nameLengthAt)) != name)
                continue;
            // The CRC is stored low byte first, so 0x12345678 becomes 78 56 34 12.
            for (int i = 0; i < 4; ++i)
                bytes[at + crcAt + i] = char((crc >> (8 * i)) & 0xff);
            ++changed;
        }
    };
    // Local file header: CRC-32 at 14, name length at 26, name from 30.
    patch("PK\x03\x04", 30, 26, 14);
    // Central directory header: CRC-32 at 16, name length at 28, name from 46.
    patch("PK\x01\x02", 46, 28, 16);
    // Success needs exactly two patched headers, one of each kind, so a name that is missing or
    // found more than once gives false; the size is unchanged, so writing from offset 0 needs no
    // truncation.
    return changed == 2 && file.seek(0) && file.write(bytes) == bytes.size();
}

// An archive with one member stored as a symbolic link (Unix mode in the
// external attributes) naming `target`.
bool makeZipWithLink(const QString &path, const QString &name, const QByteArray &target)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    QuaZipFile main(&zip);
    if (!main.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("top/demo.json"))))
        return false;
    main.write("{}");
    main.close();
    QuaZipNewInfo info(name);
    // The high 16 bits of the external attributes carry a Unix file mode, here the symbolic-link
    // type with 0777 permissions; the data written at 76 is the link's target text.
    info.externalAttr = quint32(S_IFLNK | 0777) << 16;
    QuaZipFile link(&zip);
    if (!link.open(QIODevice::WriteOnly, info))
        return false;
    link.write(target);
    link.close();
    zip.close();
    // Closing writes the central directory, so an error code of 0 after close means the whole
    // archive was written.
    return zip.getZipError() == 0;
}

} // namespace

// Each test gets its own temporary root holding the archive in.pelda and a folder place, inside
// which the unpacker is to create asl-import.
class ArchiveUnpackerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> root;

    QString archive() const { return root->path() + QStringLiteral("/in.pelda"); }
    QString target() const { return root->path() + QStringLiteral("/place/asl-import"); }

    // When opened is given, it receives the result of open; a failed open returns Unreadable
    // without calling unpack. The callback answers true for every int it receives.
    ArchiveUnpacker::Outcome unpack(bool *opened = nullptr)
    {
        ArchiveUnpacker unpacker(archive(), target(), QStringLiteral("asl.json"));
        const bool open = unpacker.open();
        if (opened)
            *opened = open;
        if (!open)
            return ArchiveUnpacker::Outcome::Unreadable;
        return unpacker.unpack([](int) { return true; });
    }

    // Everything below the temporary root but the archive and the target.
    QStringList outside() const
    {
        // Whatever remains after removing the archive, place and everything below the target was
        // written outside; for example top/../../escape.txt, taken below the target, would land at
        // root/escape.txt and show up here.
        QStringList entries = tree(root->path());
        entries.removeAll(QStringLiteral("in.pelda"));
        entries.removeAll(QStringLiteral("place"));
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [](const QString &e) { return e.startsWith(QLatin1String("place/asl-import")); }),
                      entries.end());
        return entries;
    }

private Q_SLOTS:
    void init()
    {
        root = std::make_unique<QTemporaryDir>();
        QVERIFY(root->isValid());
        // Only the parent of the target is made, so tests can check that a refused archive leaves
        // no target folder at all.
        QVERIFY(QDir().mkpath(root->path() + QStringLiteral("/place")));
    }

    void cleanup() { root.reset(); }

    // written is the path below the target once the top folder is dropped; backslashes count as
    // separators, as the last row turns top\sub\win.txt into sub/win.txt.
    void hostileNames_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("written"); // below the target; empty: nothing

        QTest::newRow("parent parts") << "top/../../escape.txt" << "";
        QTest::newRow("parent parts with backslashes") << "top\\..\\..\\escape.txt" << "";
        QTest::newRow("absolute") << "/tmp/escape.txt" << "";
        QTest::newRow("absolute with a backslash") << "\\top\\escape.txt" << "";
        QTest::newRow("drive letter") << "C:/top/escape.txt" << "";
        QTest::newRow("colon") << "top/a:b.txt" << "";
        // The literal is split so the hex escape stops after 01; written as one, \x01b would read
        // the b as a further hex digit.
        QTest::newRow("control character") << "top/a\x01" "b.txt" << "";
        QTest::newRow("dot part") << "top/./x.txt" << "";
        QTest::newRow("no top folder") << "loose.txt" << "";
        QTest::newRow("plain") << "top/sub/ok.txt" << "sub/ok.txt";
        QTest::newRow("backslashes") << "top\\sub\\win.txt" << "sub/win.txt";
    }

    void hostileNames()
    {
        QFETCH(QString, member);
        QFETCH(QString, written);
        // demo.json is the only top-level JSON, so it is what becomes asl.json; the second member
        // carries the name under test.
        QVERIFY(makeZip(archive(), {{QStringLiteral("top/demo.json"), "{}"}, {member, "payload"}}));
        // Done is expected for refused names too, so a bad name skips only that member and does
        // not fail the whole unpacking.
        QCOMPARE(unpack(), ArchiveUnpacker::Outcome::Done);
        QStringList expected{QStringLiteral("asl.json")};
        if (!written.isEmpty()) {
            expected.append(written);
            // The written file's folder is listed as well, e.g. "sub" for "sub/ok.txt".
            expected.append(QFileInfo(written).path());
        }
        expected.sort();
        QCOMPARE(tree(target()), expected);
        QCOMPARE(outside(), QStringList());
        // Only a 7-byte file (the length of "payload") at /tmp/escape.txt counts as written by
        // this run; a file of another size already there does not fail the test.
        QVERIFY(!QFileInfo::exists(QStringLiteral("/tmp/escape.txt")) || QFileInfo("/tmp/escape.txt").size() != 7);
    }

    void onlyTheFirstTopLevelJsonTakesTheFolderName()
    {
        // other.json comes first in the archive, yet asl.json must hold "main" from the first
        // a.json; the second a.json ("duplicate") leaves no a.json behind, and top/empty/ becomes
        // an empty folder.
        QVERIFY(makeZip(archive(), {{QStringLiteral("top/other.json"), "second"},
                                    {QStringLiteral("top/_signs/1.json"), "sign"},
                                    {QStringLiteral("top/a.json"), "main"},
                                    {QStringLiteral("top/project_logo.png"), "logo"},
                                    {QStringLiteral("top/a.json"), "duplicate"},
                                    {QStringLiteral("top/empty/"), ""}}));
        QCOMPARE(unpack(), ArchiveUnpacker::Outcome::Done);
        QCOMPARE(tree(target()), (QStringList{"_signs", "_signs/1.json", "asl.json", "empty", "other.json",
                                              "project_logo.png"}));
        QFile main(target() + QStringLiteral("/asl.json"));
        QVERIFY(main.open(QIODevice::ReadOnly));
        QCOMPARE(main.readAll(), QByteArray("main"));
    }

    void aLinkMemberIsSkipped()
    {
        // The link names a path outside the target; neither the link nor its _signs folder may
        // appear.
        QVERIFY(makeZipWithLink(archive(), QStringLiteral("top/_signs/v_id1.mp4"), "/etc/passwd"));
        QCOMPARE(unpack(), ArchiveUnpacker::Outcome::Done);
        QCOMPARE(tree(target()), QStringList{"asl.json"});
    }

    void aBadChecksumFails()
    {
        QVERIFY(makeZip(archive(), {{QStringLiteral("top/demo.json"), "{}"}, {QStringLiteral("top/_signs/v.mp4"), "video"}}));
        // 0x12345678 is written over both stored CRCs of the video, so its data no longer matches
        // them and the whole unpacking must report Damaged.
        QVERIFY(setChecksum(archive(), QStringLiteral("top/_signs/v.mp4"), 0x12345678));
        QCOMPARE(unpack(), ArchiveUnpacker::Outcome::Damaged);
    }

    void aMemberLongerThanDeclaredFails()
    {
        QVERIFY(makeZip(archive(), {{QStringLiteral("top/demo.json"), "{}"},
                                    {QStringLiteral("top/_signs/v.mp4"), QByteArray(100000, 'v')}}));
        // 100000 bytes are stored while the helper is asked to declare 1000, so reading more than
        // declared must fail as Damaged.
        QVERIFY(setDeclaredSize(archive(), QStringLiteral("top/_signs/v.mp4"), 1000));
        QCOMPARE(unpack(), ArchiveUnpacker::Outcome::Damaged);
    }

    void declaredTerabytesWriteNothing()
    {
        Members members{{QStringLiteral("top/demo.json"), "{}"}};
        for (int i = 0; i < 300; ++i)
            members.append({QStringLiteral("top/_signs/v%1.mp4").arg(i), "x"});
        QVERIFY(makeZip(archive(), members));
        for (int i = 0; i < 300; ++i)
            QVERIFY(setDeclaredSize(archive(), QStringLiteral("top/_signs/v%1.mp4").arg(i), 0xfffffff0u));
        // The archive stays small, so NoSpace can come only from the declared sizes, and the
        // missing target shows the refusal happens before anything is written.
        QVERIFY(QFileInfo(archive()).size() < 100000);
        QCOMPARE(unpack(), ArchiveUnpacker::Outcome::NoSpace);
        QVERIFY(!QFileInfo::exists(target()));
    }

    void notAZip()
    {
        QFile file(archive());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is no archive");
        file.close();
        // Starting as true means a false afterwards can only come from open.
        bool opened = true;
        unpack(&opened);
        QVERIFY(!opened);
        QVERIFY(!QFileInfo::exists(target()));
    }

    void aLinkAtTheTargetIsNotWrittenThrough()
    {
        const QString elsewhere = root->path() + QStringLiteral("/elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        // The target path already exists as a link to elsewhere; FolderTaken and an empty
        // elsewhere show nothing was written through the link.
        QVERIFY(QFile::link(elsewhere, target()));
        QVERIFY(makeZip(archive(), {{QStringLiteral("top/demo.json"), "{}"}}));
        QCOMPARE(unpack(), ArchiveUnpacker::Outcome::FolderTaken);
        QCOMPARE(tree(elsewhere), QStringList());
    }
};

TALVO_TEST(ArchiveUnpackerTest)
#include "tst_archive_unpacker.moc"
