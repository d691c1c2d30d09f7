// Sequence matching of texts and word lists: ratios and edit operations as
// the Ratcliff/Obershelp matcher gives them, popular elements included.
#include "merge/sequence_matcher.h"
#include "test_registry.h"

#include <QTest>

using WordMatcher = SequenceMatcher<QString>;

class SequenceMatchingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Expected ratios are 2M/T, with M the matched elements and T the total length of both texts.
    void ratios_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("same") << "walk" << "walk" << 1.0;
        // "go" is matched whole: M = 2, T = 2 + 5 = 7, so 2·2/7 = 4/7.
        QTest::newRow("a beginning") << "go" << "going" << 4.0 / 7;
        // "bcd" is the one match: M = 3, T = 8, 6/8 = 0.75.
        QTest::newRow("shifted") << "abcd" << "bcde" << 0.75;
        // Two empty texts count as the same, ratio 1; one empty text gives 0, as nothing matches.
        QTest::newRow("both empty") << "" << "" << 1.0;
        QTest::newRow("one empty") << "" << "walk" << 0.0;
        // Ü and ï match neither U nor i; "code" and then "n" match, M = 5 of T = 14, 10/14.
        QTest::newRow("marks are other characters") << "Ünïcode" << "Unicode" << 10.0 / 14;
        // In a second text of 200 characters or more, an element found more
        // than 3 times starts no match, but extends one.
        QTest::newRow("popular element") << QString(250, 'x') + "ab" << "ab" + QString(250, 'x') << 4.0 / 504;
    }
    void ratios()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(double, ratio);
        // QCOMPARE on doubles compares with a fuzzy tolerance, so 4.0 / 7 need not equal the
        // computed ratio bit for bit.
        QCOMPARE(textRatio(a, b), ratio);
    }

    // Each opcode is a tag and two half-open ranges, a[i1, i2) turning into b[j1, j2).
    void editOperations()
    {
        using Tag = WordMatcher::Tag;
        const WordMatcher words(QString("the cat sat on the mat").split(' '),
                                QString("the dog sat on a mat today").split(' '));
        // "the" stays, cat becomes dog, "sat on" stays, the becomes a, "mat" stays and "today" is
        // inserted at the end of A (6, 6) as b's element 6.
        QCOMPARE(words.opCodes(), (QList<WordMatcher::OpCode>{{Tag::Equal, 0, 1, 0, 1},
                                                             {Tag::Replace, 1, 2, 1, 2},
                                                             {Tag::Equal, 2, 4, 2, 4},
                                                             {Tag::Replace, 4, 5, 4, 5},
                                                             {Tag::Equal, 5, 6, 5, 6},
                                                             {Tag::Insert, 6, 6, 6, 7}}));
        // toUcs4 turns each text into its code points, so the matcher runs on characters: q is
        // deleted, "ab" kept, x replaced by y, "cd" kept and f inserted.
        const SequenceMatcher<uint> letters(QString("qabxcd").toUcs4(), QString("abycdf").toUcs4());
        QCOMPARE(letters.opCodes(), (QList<SequenceMatcher<uint>::OpCode>{
                                        {SequenceMatcher<uint>::Tag::Delete, 0, 1, 0, 0},
                                        {SequenceMatcher<uint>::Tag::Equal, 1, 3, 0, 2},
                                        {SequenceMatcher<uint>::Tag::Replace, 3, 4, 2, 3},
                                        {SequenceMatcher<uint>::Tag::Equal, 4, 6, 3, 5},
                                        {SequenceMatcher<uint>::Tag::Insert, 6, 6, 5, 6}}));
    }
};

TALVO_TEST(SequenceMatchingTest)
#include "tst_sequence_matching.moc"
