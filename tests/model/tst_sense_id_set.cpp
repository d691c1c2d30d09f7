/*
 * Checks that SenseIdSet treats two parsed JSON ids as one id exactly when they are equal as JSON
 * values. A whole float matches its integer, a text never matches a number, and null is not zero.
 * Each row inserts the first id, then probes and inserts the second.
 */
#include "model/sense_id_set.h"
#include "test_registry.h"

#include <QTest>

class SenseIdSetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void idsAreTheSameAsJsonComparesThem_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("equal numbers") << QByteArray("5") << QByteArray("5") << true;
        QTest::newRow("a whole float is its integer") << QByteArray("5") << QByteArray("5.0") << true;
        QTest::newRow("a fraction is not") << QByteArray("5") << QByteArray("5.5") << false;
        QTest::newRow("a text is not a number") << QByteArray("5") << QByteArray("\"5\"") << false;
        QTest::newRow("equal texts") << QByteArray("\"5n\"") << QByteArray("\"5n\"") << true;
        QTest::newRow("negative numbers") << QByteArray("-3") << QByteArray("-3") << true;
        // A value past the qint64 range must still be stored and matched, and must not wrap onto
        // -1, as the next row checks.
        QTest::newRow("beyond the signed range") << QByteArray("18446744073709551615")
                                                 << QByteArray("18446744073709551615") << true;
        QTest::newRow("beyond the range is not -1") << QByteArray("18446744073709551615") << QByteArray("-1") << false;
        QTest::newRow("null and zero") << QByteArray("null") << QByteArray("0") << false;
    }

    void idsAreTheSameAsJsonComparesThem()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(bool, same);
        const Json a = Json::parse(first.toStdString());
        const Json b = Json::parse(second.toStdString());
        SenseIdSet ids;
        QVERIFY(!ids.contains(a));
        QVERIFY(ids.insert(a));
        // A second insert of the same id returns false, so a duplicate is refused.
        QVERIFY(!ids.insert(a));
        QVERIFY(ids.contains(a));
        QCOMPARE(ids.contains(b), same);
        // insert(b) adds only an id not yet held, so it returns the opposite of same; either way b
        // is held afterwards.
        QCOMPARE(ids.insert(b), !same);
        QVERIFY(ids.contains(b));
    }
};

TALVO_TEST(SenseIdSetTest)
#include "tst_sense_id_set.moc"
