/*
 * Tests MediaHashes, which gives files an MD5 hash and maps media types to folders under a
 * dictionary folder. A JSON file is hashed over a canonical re-serialisation instead of its bytes.
 * A path is checked for lying inside that folder. Hashes and paths stored in a MediaRecordIndex
 * are looked up; here it is FakeRecords, which hands back in-memory lists per kind in order and
 * counts its visits. Files for fresh hashes are written into one temporary folder by write, while
 * dictionary paths used only for stored look-ups need not exist on disk.
 */
#include "model/media_hashes.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <nlohmann/json.hpp>

namespace {

// Records of a dictionary in memory, as the hash look-ups see them.
class FakeRecords : public MediaRecordIndex
{
public:
    // Records per kind as pairs of a path relative to the dictionary folder and a hash, handed out
    // in list order.
    QMap<Kind, QList<QPair<QString, QString>>> records;
    // Counts visitMedia calls, so a test can show a look-up never searched; mutable because
    // visitMedia is const.
    mutable int visits = 0;

    // Calls visit on each record of the kind in order and stops at the first that returns true; a
    // kind with no list visits nothing.
    void visitMedia(Kind kind, const Visitor &visit) const override
    {
        ++visits;
        for (const auto &[path, hash] : records.value(kind)) {
            if (visit(path, hash))
                return;
        }
    }
};

// The digest a file holding the three bytes abc must get, as freshHashOfBytes checks.
const QString abcMd5 = QStringLiteral("900150983cd24fb0d6963f7d28e17f72");

} // namespace

class MediaHashesTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    // Creates any missing parent folders, then writes the bytes; it returns the full path, or an
    // empty string when opening or a full write fails.
    QString write(const QString &relative, const QByteArray &bytes)
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void freshHashOfBytes()
    {
        QCOMPARE(MediaHashes::getFreshHash(write(QStringLiteral("abc.mp4"), "abc")), abcMd5);
        // An empty file, a missing file and a folder each give an empty string, not the digest of
        // no bytes.
        QCOMPARE(MediaHashes::getFreshHash(write(QStringLiteral("empty.mp4"), "")), QString());
        QCOMPARE(MediaHashes::getFreshHash(dir.filePath(QStringLiteral("missing.mp4"))), QString());
        QCOMPARE(MediaHashes::getFreshHash(dir.path()), QString());
    }

    // Each row gives raw JSON, the canonical text it must become (4-space indent, keys in input
    // order, no final newline) and the MD5 of that text. getFreshHash of a .json file with the raw
    // content must give the same MD5.
    void canonicalJson_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("canonical");
        QTest::addColumn<QString>("md5");
        QTest::newRow("nested, key order kept")
            << QByteArray("{\"b\":1,\"a\":[1,2.5,{\"x\":null}],\"e\":{ },\"l\":[ ],\"t\":true,\"f\":false}")
            << QByteArray("{\n    \"b\": 1,\n    \"a\": [\n        1,\n        2.5,\n        {\n            \"x\": null\n"
                          "        }\n    ],\n    \"e\": {},\n    \"l\": [],\n    \"t\": true,\n    \"f\": false\n}")
            << "c0612a9f75df4391cb8be73ccb16c239";
        QTest::newRow("string escapes")
            << QByteArray("{\"s\": \"caf\xc3\xa9 \\ud83d\\ude00 \\\"q\\\" \\\\ \\/ \\n\\r\\t\\b\\f \\u0001 \x7f\"}")
            << QByteArray("{\n    \"s\": \"caf\\u00e9 \\ud83d\\ude00 \\\"q\\\" \\\\ / \\n\\r\\t\\b\\f "
                          "\\u0001 \\u007f\"\n}")
            << "a4bb89057408725c612e990a4f0b4261";
        // Floats keep a .0 and use exponents of at least two digits with a sign; 1e15 is written
        // out in full but 1e16 is not; the integer -0 becomes 0 while -0.0 keeps its sign.
        QTest::newRow("decimals")
            << QByteArray("[1.0, 1e16, 1e15, 0.0001, 1e-05, 0.1, 1.5e-7, -0.0, 123456789.125, 1e100, 2.5e-300, -0]")
            << QByteArray("[\n    1.0,\n    1e+16,\n    1000000000000000.0,\n    0.0001,\n    1e-05,\n    0.1,\n"
                          "    1.5e-07,\n    -0.0,\n    123456789.125,\n    1e+100,\n    2.5e-300,\n    0\n]")
            << "ab781cb9cd1d81182c441aeb3d479589";
        // Integers up to the unsigned 64-bit maximum are written exactly, not as floats.
        QTest::newRow("integers")
            << QByteArray("[0,-5,9223372036854775807,18446744073709551615]")
            << QByteArray("[\n    0,\n    -5,\n    9223372036854775807,\n    18446744073709551615\n]")
            << "cb4b41c413c889b7149562c3e7df1de2";
        QTest::newRow("a plain value") << QByteArray("\"just text\"") << QByteArray("\"just text\"")
                                       << "61b588e3f1059290fb73e71a4eeda8f6";
    }
    void canonicalJson()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, canonical);
        QFETCH(QString, md5);
        // ordered_json keeps keys in their input order, which the canonical text and so the hash
        // depend on.
        const auto parsed = nlohmann::ordered_json::parse(content.cbegin(), content.cend());
        QCOMPARE(MediaHashes::canonicalJson(parsed), canonical);
        QCOMPARE(MediaHashes::jsonContentHash(parsed), md5);
        QCOMPARE(MediaHashes::getFreshHash(write(QStringLiteral("content.json"), content)), md5);
    }

    void jsonHashIgnoresTheWrittenForm()
    {
        const QString compact = write(QStringLiteral("a/1.json"), "{\"id\":1,\"gloss\":\"\xc3\xa9t\xc3\xa9\",\"n\":[1,2]}");
        const QString spaced = write(QStringLiteral("b/1.json"),
                                     "{\n  \"id\" :  1,\n\t\"gloss\": \"\\u00e9t\\u00E9\",\r\n \"n\": [ 1 , 2 ]\n}\n");
        const QString reordered = write(QStringLiteral("c/1.json"), "{\"gloss\":\"été\",\"id\":1,\"n\":[1,2]}");
        const QString fresh = MediaHashes::getFreshHash(compact);
        QCOMPARE(fresh.size(), 32);
        // Spacing and escape spelling do not change the hash, because both parse to the same
        // canonical text.
        QCOMPARE(MediaHashes::getFreshHash(spaced), fresh);
        QVERIFY(MediaHashes::getFreshHash(reordered) != fresh); // key order is content
    }

    // Empty, blank, cut-off and invalid UTF-8 JSON files each give an empty hash rather than a
    // hash of their bytes.
    void jsonFailuresGiveNoHash_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blank") << QByteArray("  \n");
        QTest::newRow("not JSON") << QByteArray("{\"a\": ");
        QTest::newRow("invalid UTF-8") << QByteArray("{\"a\": \"\xff\"}");
    }
    void jsonFailuresGiveNoHash()
    {
        QFETCH(QByteArray, content);
        QCOMPARE(MediaHashes::getFreshHash(write(QStringLiteral("bad.json"), content)), QString());
    }

    void mediaFolders_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("folder");
        // Each type maps to its folder under the dictionary; gloss and any unknown type fall back
        // to _signs.
        QTest::newRow("sign") << "sign" << "/d/dict/_signs";
        QTest::newRow("sent") << "sent" << "/d/dict/_sentences";
        QTest::newRow("ex_video") << "ex_video" << "/d/dict/_extra_videos";
        QTest::newRow("ex_picture") << "ex_picture" << "/d/dict/_extra_pictures";
        QTest::newRow("gloss") << "gloss" << "/d/dict/_signs";
        QTest::newRow("unknown") << "whatever" << "/d/dict/_signs";
    }
    void mediaFolders()
    {
        QFETCH(QString, type);
        QFETCH(QString, folder);
        const MediaHashes hashes(QStringLiteral("/d/dict"));
        QCOMPARE(hashes.get_root(type), folder);
    }

    void foldersOfNoDictionary()
    {
        // Without a dictionary there is no data_dir, the root is empty and no path lies inside.
        const MediaHashes none;
        QVERIFY(!none.data_dir());
        QCOMPARE(none.get_root(), QString());
        QVERIFY(!none.isInProject(QStringLiteral("/d/x.mp4")));
        const MediaHashes open(QStringLiteral("C:\\d\\dict\\"));
        QCOMPARE(open.data_dir(), std::optional<QString>(QStringLiteral("C:/d/dict")));
        QCOMPARE(open.get_root(), QStringLiteral("C:/d/dict/_signs"));
    }

    void typeDirResolvesExtraMedia()
    {
        const MediaHashes hashes(QStringLiteral("/d/dict"));
        // ex_media picks its folder from the file: a .png goes to pictures and a .mov to videos;
        // other types ignore the file.
        QCOMPARE(hashes.getTypeDir(QStringLiteral("ex_media"), QStringLiteral("/x/a.png")),
                 QStringLiteral("/d/dict/_extra_pictures"));
        QCOMPARE(hashes.getTypeDir(QStringLiteral("ex_media"), QStringLiteral("/x/a.mov")),
                 QStringLiteral("/d/dict/_extra_videos"));
        QCOMPARE(hashes.getTypeDir(QStringLiteral("sent"), QStringLiteral("/x/a.png")),
                 QStringLiteral("/d/dict/_sentences"));
    }

    void isInProject_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("inside");
        // Paths are normalised first: backslashes become slashes and .. is resolved, so
        // /d/dict/../other is outside. The folder itself counts as inside, and a match must end at
        // a path separator, so dict2 is not inside dict.
        QTest::newRow("media file") << "/d/dict/_signs/a.mp4" << true;
        QTest::newRow("backslashes") << "\\d\\dict\\_signs\\a.mp4" << true;
        QTest::newRow("the folder itself") << "/d/dict" << true;
        QTest::newRow("sibling with the same prefix") << "/d/dict2/_signs/a.mp4" << false;
        QTest::newRow("escaping with ..") << "/d/dict/../other/a.mp4" << false;
        QTest::newRow("elsewhere") << "/tmp/a.mp4" << false;
        QTest::newRow("empty") << "" << false;
    }
    void isInProject()
    {
        QFETCH(QString, path);
        QFETCH(bool, inside);
        QCOMPARE(MediaHashes(QStringLiteral("/d/dict")).isInProject(path), inside);
    }

    void storedHashesInsideTheDictionary()
    {
        FakeRecords records;
        records.records[MediaRecordIndex::Kind::Sign] = {{QStringLiteral("/_signs/hello_id1.mp4"), QStringLiteral("s1")}};
        // said_id2 is listed twice with different hashes, to show which entry a look-up takes.
        records.records[MediaRecordIndex::Kind::Sentence] = {
            {QStringLiteral("/_sentences/other_id3.mp4"), QStringLiteral("t0")},
            {QStringLiteral("/_sentences/said_id2.mp4"), QStringLiteral("t1")},
            {QStringLiteral("/_sentences/said_id2.mp4"), QStringLiteral("t2")}};
        records.records[MediaRecordIndex::Kind::Extra] = {
            {QStringLiteral("/_extra_videos/x_id4.mp4"), QStringLiteral("e1")},
            {QStringLiteral("/_extra_pictures/p_id5.png"), QStringLiteral("e2")}};
        const QString data = dir.filePath(QStringLiteral("dict"));
        const MediaHashes hashes(data, &records);

        // Inside the dictionary the stored hash is used: the first of the two records for
        // said_id2, t1.
        QCOMPARE(hashes.getHash(data + QStringLiteral("/_sentences/said_id2.mp4")), QStringLiteral("t1"));
        QCOMPARE(hashes.getHash(data + QStringLiteral("/_signs/hello_id1.mp4")), QStringLiteral("s1"));
        // getOriginalHash strips the dictionary folder and matches the stored relative path
        // exactly.
        QCOMPARE(hashes.getOriginalHash(data + QStringLiteral("/_extra_pictures/p_id5.png")),
                 std::optional<QString>(QStringLiteral("e2")));
        QCOMPARE(hashes.getOriginalHash(data + QStringLiteral("/_extra_videos/x_id4.mp4")),
                 std::optional<QString>(QStringLiteral("e1")));
        // A name that only ends like a stored one is not that file.
        QCOMPARE(hashes.getOriginalHash(data + QStringLiteral("/_extra_videos/ax_id4.mp4")),
                 std::optional<QString>(QString()));
        // Inside the dictionary but with no record: an empty string, not nullopt.
        QCOMPARE(hashes.getOriginalHash(data + QStringLiteral("/_signs/unknown.mp4")),
                 std::optional<QString>(QString()));
        // nullopt means the path is not in the dictionary at all, as opposed to being in it with
        // no record.
        QCOMPARE(hashes.getOriginalHash(data + QStringLiteral("/elsewhere/a.mp4")), std::nullopt);
        // A file outside the dictionary is hashed over its bytes.
        QCOMPARE(hashes.getHash(write(QStringLiteral("outside/abc.mp4"), "abc")), abcMd5);
        // Next to the dictionary folder, with the same name as prefix: outside.
        QCOMPARE(hashes.getHash(write(QStringLiteral("dict2/_signs/hello_id1.mp4"), "abc")), abcMd5);
    }

    void fileInProject()
    {
        FakeRecords records;
        records.records[MediaRecordIndex::Kind::Sign] = {{QStringLiteral("/_signs/same_id1.mp4"), abcMd5}};
        const QString data = dir.filePath(QStringLiteral("dict3"));
        const MediaHashes hashes(data, &records);
        const QString inside = write(QStringLiteral("dict3/_signs/new_id7.mp4"), "zzz");
        // A file already inside the dictionary is returned unchanged.
        QCOMPARE(hashes.fileInProject(inside, QStringLiteral("sign")), std::optional<QString>(inside));
        QCOMPARE(records.visits, 0); // returned without hashing or searching
        // A missing file and an empty path both give nullopt.
        QCOMPARE(hashes.fileInProject(dir.filePath(QStringLiteral("none.mp4")), QStringLiteral("sign")), std::nullopt);
        QCOMPARE(hashes.fileInProject(QString(), QStringLiteral("sign")), std::nullopt);
        const QString copy = write(QStringLiteral("chosen/copy.mp4"), "abc");
        // An outside copy whose bytes hash like a stored sign gives that record's relative path.
        QCOMPARE(hashes.fileInProject(copy, QStringLiteral("sign")),
                 std::optional<QString>(QStringLiteral("/_signs/same_id1.mp4")));
        const QString unknown = write(QStringLiteral("chosen/other.mp4"), "other");
        // An outside file that matches no record gives an empty string.
        QCOMPARE(hashes.fileInProject(unknown, QStringLiteral("sign")), std::optional<QString>(QString()));
    }

    void fileByHashSearchOrder_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("found");
        // Each kind holds a record with the same hash, so the result shows which list is searched
        // first: sign starts with signs, sent with sentences, the ex_ types with the Extra list,
        // and a type such as logo finds nothing.
        QTest::newRow("sign first") << "sign" << "clip.mp4" << "/_signs/s.mp4";
        QTest::newRow("sent first") << "sent" << "clip.mp4" << "/_sentences/t.mp4";
        QTest::newRow("ex_video") << "ex_video" << "clip.mp4" << "/_extra_videos/v.mp4";
        QTest::newRow("ex_picture") << "ex_picture" << "clip.mp4" << "/_extra_videos/v.mp4";
        QTest::newRow("ex_media picture") << "ex_media" << "pic.png" << "/_extra_videos/v.mp4";
        QTest::newRow("other kinds refused") << "logo" << "clip.mp4" << "";
    }
    void fileByHashSearchOrder()
    {
        QFETCH(QString, type);
        QFETCH(QString, chosen);
        QFETCH(QString, found);
        FakeRecords records;
        // The first sign record has a different hash, so the search must go on past it to s.mp4.
        records.records[MediaRecordIndex::Kind::Sign] = {{QStringLiteral("/_signs/x.mp4"), QStringLiteral("other")},
                                                         {QStringLiteral("/_signs/s.mp4"), abcMd5}};
        records.records[MediaRecordIndex::Kind::Sentence] = {{QStringLiteral("/_sentences/t.mp4"), abcMd5}};
        // Extra videos and pictures share one list: the first with the hash wins.
        records.records[MediaRecordIndex::Kind::Extra] = {{QStringLiteral("/_extra_videos/v.mp4"), abcMd5},
                                                          {QStringLiteral("/_extra_pictures/p.png"), abcMd5}};
        const MediaHashes hashes(dir.filePath(QStringLiteral("dict4")), &records);
        // Every chosen file holds abc, so its fresh hash is abcMd5 whatever its name.
        QCOMPARE(hashes.getFileByHash(write(QStringLiteral("chosen/") + chosen, "abc"), type), found);
    }

    void fileByHashFallsThroughTheKinds()
    {
        FakeRecords records;
        records.records[MediaRecordIndex::Kind::Extra] = {{QStringLiteral("/_extra_pictures/p.png"), abcMd5}};
        const MediaHashes hashes(dir.filePath(QStringLiteral("dict5")), &records);
        const QString chosen = write(QStringLiteral("chosen/a.mp4"), "abc");
        // Only an Extra record holds the hash, yet a sent search finds it, so the search goes on
        // past its own kind.
        QCOMPARE(hashes.getFileByHash(chosen, QStringLiteral("sent")), QStringLiteral("/_extra_pictures/p.png"));
        // An unreadable file has no hash and matches no record without one.
        records.records[MediaRecordIndex::Kind::Sign] = {{QStringLiteral("/_signs/nohash.mp4"), QString()}};
        // The empty file gets an empty hash, which does not match the record stored with an empty
        // hash.
        QCOMPARE(hashes.getFileByHash(write(QStringLiteral("chosen/empty.mp4"), ""), QStringLiteral("sign")),
                 QString());
    }
};

TALVO_TEST(MediaHashesTest)
#include "tst_media_hashes.moc"
