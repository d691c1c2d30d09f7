/*
 * Checks PackedNameSet, which takes names with add, is closed with finish and then answers
 * contains. Only exact matches count: no prefix, no longer name, no other letter case and no other
 * Unicode form of the same letters. Each test adds all its names, calls finish once and only then
 * asks. size reports how many names were added.
 */
#include "core/packed_name_set.h"
#include "test_registry.h"

#include <QTest>

class PackedNameSetTest : public QObject
{
    Q_OBJECT

private slots:
    void answersWhetherANameIsAmongThoseAdded_data()
    {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("found");
        const QStringList folder{QStringLiteral("sign_id12.mp4"), QStringLiteral("a"), QStringLiteral("ab"),
                                 QStringLiteral("Bild_id3.PNG"), QStringLiteral("gebärde_id7.mp4"),
                                 QStringLiteral("手_id9.jpg"), QStringLiteral("")};
        QTest::newRow("a name added last") << folder << QStringLiteral("sign_id12.mp4") << true;
        QTest::newRow("a name added first after sorting") << folder << QStringLiteral("a") << true;
        QTest::newRow("a name that another name begins with") << folder << QStringLiteral("ab") << true;
        QTest::newRow("the start of a name only") << folder << QStringLiteral("sign_id12") << false;
        QTest::newRow("a longer name") << folder << QStringLiteral("abc") << false;
        QTest::newRow("another case") << folder << QStringLiteral("bild_id3.png") << false;
        QTest::newRow("letters beyond ASCII") << folder << QStringLiteral("gebärde_id7.mp4") << true;
        // ä written as a plus a combining mark is a different sequence of code points from the
        // precomposed ä added, so it is not found.
        QTest::newRow("the same letters decomposed") << folder << QStringLiteral("geba\u0308rde_id7.mp4") << false;
        QTest::newRow("letters of another script") << folder << QStringLiteral("手_id9.jpg") << true;
        // An empty name that was added is found, but a set with nothing added does not contain the
        // empty name.
        QTest::newRow("an empty name added") << folder << QString() << true;
        QTest::newRow("nothing added") << QStringList() << QStringLiteral("a") << false;
        QTest::newRow("nothing added, empty name asked") << QStringList() << QString() << false;
    }

    void answersWhetherANameIsAmongThoseAdded()
    {
        QFETCH(QStringList, added);
        QFETCH(QString, asked);
        QFETCH(bool, found);
        PackedNameSet names;
        for (const QString &name : added)
            names.add(name);
        names.finish();
        QCOMPARE(names.size(), added.size());
        QCOMPARE(names.contains(asked), found);
    }

    void aLargeSetFindsEveryNameAndNoOther()
    {
        PackedNameSet names;
        // Added out of order, as a folder lists them.
        for (int i = 0; i < 5000; ++i)
            names.add(QStringLiteral("sentence_id%1.mp4").arg((i * 7919) % 5000));
        // 7919 shares no factor with 5000, so (i * 7919) % 5000 visits each of 0 to 4999 exactly
        // once. That gives 5000 distinct names in scrambled order.
        names.finish();
        for (int i = 0; i < 5000; ++i)
            QVERIFY2(names.contains(QStringLiteral("sentence_id%1.mp4").arg(i)), qPrintable(QString::number(i)));
        // Names just outside the range, at 5000 and -1, must be absent.
        QVERIFY(!names.contains(QStringLiteral("sentence_id5000.mp4")));
        QVERIFY(!names.contains(QStringLiteral("sentence_id-1.mp4")));
    }
};

TALVO_TEST(PackedNameSetTest)
#include "tst_packed_name_set.moc"
