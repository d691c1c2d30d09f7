// The sign count a dictionary file takes after a save, kept without listing
// the sign files: the rule that builds on the file's own count, and the
// cases where the sign files must be counted instead.
#include "model/sign_count_keeper.h"
#include "test_registry.h"

#include <QTest>

class SignCountKeeperTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theCountToWrite_data()
    {
        QTest::addColumn<qint64>("storedAtLoad");
        QTest::addColumn<qint64>("found");
        QTest::addColumn<QList<qint64>>("changes");
        QTest::addColumn<qint64>("storedNow");
        QTest::addColumn<qint64>("expected"); // -1: counted on disk
        QTest::newRow("a new sign") << qint64(5) << qint64(5) << QList<qint64>{1} << qint64(5) << qint64(6);
        QTest::newRow("other users' saves in the file") << qint64(5) << qint64(5) << QList<qint64>{1} << qint64(8) << qint64(9);
        QTest::newRow("a deletion") << qint64(5) << qint64(5) << QList<qint64>{-1} << qint64(5) << qint64(4);
        QTest::newRow("an edit") << qint64(5) << qint64(5) << QList<qint64>{} << qint64(5) << qint64(5);
        QTest::newRow("changes held back") << qint64(5) << qint64(5) << QList<qint64>{1, 1, -1} << qint64(5) << qint64(6);
        QTest::newRow("no count at the load") << qint64(-1) << qint64(5) << QList<qint64>{1} << qint64(5) << qint64(-1);
        QTest::newRow("no count now") << qint64(5) << qint64(5) << QList<qint64>{1} << qint64(-1) << qint64(-1);
        QTest::newRow("a wrong count at the load") << qint64(3) << qint64(5) << QList<qint64>{1} << qint64(3) << qint64(-1);
        QTest::newRow("below zero") << qint64(0) << qint64(0) << QList<qint64>{-1} << qint64(0) << qint64(-1);
    }

    void theCountToWrite()
    {
        QFETCH(qint64, storedAtLoad);
        QFETCH(qint64, found);
        QFETCH(QList<qint64>, changes);
        QFETCH(qint64, storedNow);
        QFETCH(qint64, expected);
        SignCountKeeper keeper;
        keeper.loaded(storedAtLoad, found);
        for (qint64 change : changes)
            keeper.changed(change);
        QCOMPARE(keeper.next(storedNow).value_or(-1), expected);
    }

    void aWrittenCountHoldsEveryChange()
    {
        SignCountKeeper keeper;
        keeper.loaded(-1, 5);
        keeper.changed(1);
        QVERIFY(!keeper.next(5));
        // The file took a count of its own (counted on disk): built on from now on.
        keeper.written();
        QCOMPARE(keeper.pending(), qint64(0));
        QCOMPARE(keeper.next(6), std::optional<qint64>(6));
        keeper.changed(-1);
        QCOMPARE(keeper.next(6), std::optional<qint64>(5));
    }
};

TALVO_TEST(SignCountKeeperTest)
#include "tst_sign_count_keeper.moc"
