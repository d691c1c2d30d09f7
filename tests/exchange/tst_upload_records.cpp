// What an upload keeps for its resumption: the session records in the
// settings and the list of files already put in the dictionary folder.
#include "core/settings_store.h"
#include "exchange/upload_session_store.h"
#include "exchange/uploaded_files.h"
#include "test_registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class UploadRecordsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Settings are cleared before each test function and each data row, so a record written by one
    // row can never be read by the next.
    void init() { getSettings()->clear(); }

    void sessionRecords_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("count");
        // An empty stored value means no record is written at all, which must read back as an
        // empty id and a count of 0.
        QTest::newRow("none") << QString() << QString() << 0;
        QTest::newRow("plain") << "s42_3" << "s42" << 3;
        // A stored value is split at its last underscore, so "up_load_7_12" gives id "up_load_7"
        // and count 12. "s42", with no underscore, is all id with count 0.
        QTest::newRow("id holding _") << "up_load_7_12" << "up_load_7" << 12;
        QTest::newRow("no count") << "s42" << "s42" << 0;
    }

    void sessionRecords()
    {
        QFETCH(QString, stored);
        QFETCH(QString, id);
        QFETCH(int, count);
        const QString base = QStringLiteral("https://api.example.org/");
        // The key is "lastUploadSessionId", the dictionary code, the service base, the user and
        // the kind, joined by slashes. The base keeps its own trailing slash, so the key holds a
        // double slash.
        if (!stored.isEmpty())
            getSettings()->setValue(QStringLiteral("lastUploadSessionId/lsf/%1/anna/private").arg(base), stored);
        const UploadSessionStore store(QStringLiteral("lsf"), base, QStringLiteral("anna"));
        QCOMPARE(store.sessionId(QStringLiteral("private")), id);
        QCOMPARE(store.sessionCount(QStringLiteral("private")), count);
        // Only the "private" kind was written, so "public" must read as empty.
        QCOMPARE(store.getSession(QStringLiteral("public")), QString());
    }

    // Records are written out at once and kept apart per user and kind.
    void setAndClear()
    {
        UploadSessionStore anna(QStringLiteral("lsf"), QStringLiteral("https://a/"), QStringLiteral("anna"));
        UploadSessionStore bo(QStringLiteral("lsf"), QStringLiteral("https://a/"), QStringLiteral("bo"));
        anna.setSession(QStringLiteral("public"), QStringLiteral("s_1"), 4);
        bo.setSession(QStringLiteral("public"), QStringLiteral("s2"), 1);
        // A separate QSettings reads the ini file itself, so the comparison passes only if
        // setSession wrote the value out to the file.
        QSettings onDisk(getSettings()->fileName(), QSettings::IniFormat);
        // Id and count are joined with an underscore, so "s_1" and 4 become "s_1_4". This still
        // reads back as id "s_1" because the split takes the last underscore.
        QCOMPARE(onDisk.value(QStringLiteral("lastUploadSessionId/lsf/https://a//anna/public")).toString(),
                 QStringLiteral("s_1_4"));
        anna.clearSessionId(QStringLiteral("public"));
        QCOMPARE(anna.getSession(QStringLiteral("public")), QString());
        // Clearing anna's public record leaves bo's record of the same kind and service untouched.
        QCOMPARE(bo.sessionCount(QStringLiteral("public")), 1);
    }

    void uploadedFilesList()
    {
        QTemporaryDir dir;
        UploadedFiles list(dir.path(), QStringLiteral("lsf"));
        // A read before any save finds no file and leaves the list empty.
        list.read();
        QVERIFY(list.files().isEmpty());
        list.rememberFile(dir.path() + QStringLiteral("/_signs/1.json"), QStringLiteral("aa"));
        list.rememberFile(dir.path() + QStringLiteral("/Ä.json"), QStringLiteral("bb"));
        // Remembering the same path and value a second time adds no entry, so the saved file holds
        // two pairs.
        list.rememberFile(dir.path() + QStringLiteral("/Ä.json"), QStringLiteral("bb"));
        QVERIFY(list.save());
        QFile file(dir.path() + QStringLiteral("/lsf.uploads"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is an indented JSON array of [path, value] pairs in insertion order. Non-ASCII
        // names are written as UTF-8, and there is no trailing newline.
        QCOMPARE(file.readAll(), QStringLiteral("[\n    [\n        \"%1/_signs/1.json\",\n        \"aa\"\n    ],\n"
                                                "    [\n        \"%1/Ä.json\",\n        \"bb\"\n    ]\n]")
                                     .arg(dir.path())
                                     .toUtf8());
        // A second object over the same folder and code reads the pairs back from the file.
        UploadedFiles again(dir.path(), QStringLiteral("lsf"));
        again.read();
        QVERIFY(again.isRemembered(dir.path() + QStringLiteral("/Ä.json"), QStringLiteral("bb")));
        // A match needs both the path and the second value. The same path with another value is
        // not remembered.
        QVERIFY(!again.isRemembered(dir.path() + QStringLiteral("/Ä.json"), QStringLiteral("cc")));
        again.forget();
        QVERIFY(again.files().isEmpty());
        // forget empties the list and removes the file. The first object's path names that same
        // file, so both objects use one location.
        QVERIFY(!QFile::exists(list.path()));
    }
};

TALVO_TEST(UploadRecordsTest)
#include "tst_upload_records.moc"
