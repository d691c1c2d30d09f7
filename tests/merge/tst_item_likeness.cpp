// Which senses and example sentences of two versions are the same item.
#include "merge/item_likeness.h"
#include "test_registry.h"

#include <QTest>

using namespace ItemLikeness;

class ItemLikenessTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives two senses' ids and glosses and the expected score, 0 where senseScore gives
    // no value.
    void senses_data()
    {
        QTest::addColumn<QString>("bId");
        QTest::addColumn<QStringList>("bGlosses");
        QTest::addColumn<QString>("aId");
        QTest::addColumn<QStringList>("aGlosses");
        QTest::addColumn<double>("score"); // 0: not the same
        QTest::newRow("walk; go and walk;going") << "3" << QStringList{"walk; go"} << "4" << QStringList{"walk;going"}
                                               << 1.0 + 4.0 / 7;
        // No pair at the same place is filled on both sides, ("", "y") and ("x", ""), so the score
        // is 1.0.
        QTest::newRow("no glosses to compare") << "3" << QStringList{"", "x"} << "4" << QStringList{"y", ""} << 1.0;
        QTest::newRow("the first pair with two glosses decides")
            << "3" << QStringList{"", "house", "cat"} << "4" << QStringList{"x", "mouse", "cat"} << 0.8;
        QTest::newRow("unlike glosses") << "3" << QStringList{"cat"} << "4" << QStringList{"dog"} << 0.0;
        // Glosses made only of empty pieces give no score.
        QTest::newRow("pieces all empty") << "3" << QStringList{";"} << "4" << QStringList{";"} << 0.0;
        QTest::newRow("equal short ids") << "3" << QStringList{"cat"} << "3" << QStringList{"dog"} << 1.0;
        // Equal ids give 1.0 whatever the glosses, short or seven digits long, while seven-digit
        // ids one apart give no score even with equal glosses.
        QTest::newRow("time-based ids alike") << "1234567" << QStringList{"cat"} << "1234567" << QStringList{"dog"}
                                              << 1.0;
        QTest::newRow("time-based ids apart") << "1234567" << QStringList{"cat"} << "1234568" << QStringList{"cat"}
                                              << 0.0;
    }
    void senses()
    {
        QFETCH(QString, bId);
        QFETCH(QStringList, bGlosses);
        QFETCH(QString, aId);
        QFETCH(QStringList, aGlosses);
        QFETCH(double, score);
        // QCOMPARE compares doubles fuzzily, so a computed 1 + 4/7 matches.
        QCOMPARE(senseScore(bId, bGlosses, aId, aGlosses).value_or(0.0), score);
    }

    void sentences_data()
    {
        QTest::addColumn<QStringList>("bTexts");
        QTest::addColumn<QString>("bFile");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QStringList>("aTexts");
        QTest::addColumn<bool>("same");
        // B's file has A's file name: unstaged, the sentences count as the same despite unlike
        // texts; staged, they do not.
        QTest::newRow("unstaged video of A's name") << QStringList{"a b"} << "s.mp4" << true << QStringList{"zzz"} << true;
        QTest::newRow("staged video of A's name") << QStringList{"a b"} << "s.mp4" << false << QStringList{"zzz"} << false;
        QTest::newRow("texts alike") << QStringList{"I walk home", ""} << "t.mp4" << false
                                     << QStringList{"I walked home", "x"} << true;
        // B's only text is empty, so there is nothing to compare and the sentences count as the
        // same.
        QTest::newRow("no texts to compare") << QStringList{""} << "t.mp4" << false << QStringList{"x"} << true;
    }
    void sentences()
    {
        QFETCH(QStringList, bTexts);
        QFETCH(QString, bFile);
        QFETCH(bool, missing);
        QFETCH(QStringList, aTexts);
        QFETCH(bool, same);
        // B's sentence has id 7 and A's has id 8 with file s.mp4, so the ids never match and the
        // texts and files decide.
        QCOMPARE(sentenceAlike("7", bTexts, bFile, missing, "8", aTexts, "s.mp4"), same);
    }
};

TALVO_TEST(ItemLikenessTest)
#include "tst_item_likeness.moc"
