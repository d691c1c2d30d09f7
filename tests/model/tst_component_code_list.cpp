/*
 * Checks ComponentCodes, a list of code texts that keeps their order and repeats while giving each
 * distinct text a number in a table shared by every list. The static numberOf, findNumber and text
 * reach that table directly. The tests read a list back through each conversion and iteration,
 * compare lists by order, count and case, and check that a lookup adds nothing. They also check
 * that a stored text keeps its address as the table grows, that threads adding at once agree on
 * the numbers, and that a sign's codes survive a load from and a write back to JSON through
 * Project.
 */
#include "dictionary_folder.h"
#include "model/component_codes.h"
#include "model/project.h"
#include "test_registry.h"

#include <QSet>
#include <QTest>
#include <algorithm>
#include <thread>
#include <vector>

namespace {

// Reads the list through its range-for iteration.
QStringList walked(const ComponentCodes &codes)
{
    QStringList texts;
    for (const QString &code : codes)
        texts.append(code);
    return texts;
}

// Reads the list through size() and at(i), which must give the same texts as the iteration.
QStringList atEach(const ComponentCodes &codes)
{
    QStringList texts;
    for (qsizetype i = 0; i < codes.size(); ++i)
        texts.append(codes.at(i));
    return texts;
}

// Codes no other test of the program uses, so that their numbers are given
// here.
QString freshCode(const QString &stem, int n)
{
    // freshCode("growth", 3) gives "code-list-test-growth-3", a text first numbered by this test.
    return QStringLiteral("code-list-test-%1-%2").arg(stem).arg(n);
}

} // namespace

class ComponentCodesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The codes are taken as plain texts: nothing is parsed, folded to one case or dropped, not
    // even an empty code or a repeat.
    void keepsTheCodesInOrderWithRepeats_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("none") << QStringList{};
        QTest::newRow("one") << QStringList{"500"};
        QTest::newRow("repeats") << QStringList{"500", "10a", "500", "500"};
        QTest::newRow("texts that are no hexadecimal numbers")
            << QStringList{"A0", "0101", "a0", QString::fromUtf8("\xc3\xa9t\xc3\xa9"), "two words"};
        QTest::newRow("an empty code between others") << QStringList{"1000", "", "1000"};
    }

    // Every way out of a list, and both kinds of equality, must give back exactly the texts it was
    // built from.
    void keepsTheCodesInOrderWithRepeats()
    {
        QFETCH(QStringList, codes);
        const ComponentCodes list(codes);
        QCOMPARE(list.size(), codes.size());
        QCOMPARE(list.isEmpty(), codes.isEmpty());
        QCOMPARE(list.toStringList(), codes);
        const QStringList converted = list;
        QCOMPARE(converted, codes);
        QCOMPARE(walked(list), codes);
        QCOMPARE(atEach(list), codes);
        QVERIFY(list == codes);
        QVERIFY(list == ComponentCodes(codes));

        // Assigning a QStringList replaces the earlier content "replaced" entirely.
        ComponentCodes assigned = QStringList{"replaced"};
        assigned = codes;
        QCOMPARE(assigned.toStringList(), codes);
        QStringList appended{"first"};
        // The list converts to a QStringList here, so appending puts its codes after "first" in
        // their own order.
        appended += list;
        QCOMPARE(appended, QStringList{"first"} + codes);
    }

    // Equality needs the same texts in the same order with the same repeats, so {500} differs from
    // {500, 500} and "a0" from "A0".
    void comparesOrderAndRepeats_data()
    {
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("equal") << QStringList{"500", "10a"} << QStringList{"500", "10a"} << true;
        QTest::newRow("other order") << QStringList{"500", "10a"} << QStringList{"10a", "500"} << false;
        QTest::newRow("a repeat more") << QStringList{"500"} << QStringList{"500", "500"} << false;
        QTest::newRow("a prefix") << QStringList{"500", "10a"} << QStringList{"500"} << false;
        QTest::newRow("case matters") << QStringList{"a0"} << QStringList{"A0"} << false;
        QTest::newRow("both empty") << QStringList{} << QStringList{} << true;
    }

    void comparesOrderAndRepeats()
    {
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        QFETCH(bool, same);
        QCOMPARE(ComponentCodes(first) == ComponentCodes(second), same);
        // Comparing with a plain QStringList must agree with comparing two lists, from either
        // side.
        QCOMPARE(ComponentCodes(first) == second, same);
        QCOMPARE(ComponentCodes(second) == first, same);
    }

    // The unseen text is never added, so after contains() findNumber must still find no number for
    // it.
    void containsLooksUpWithoutAdding()
    {
        const ComponentCodes list(QStringList{"500", "10a"});
        QVERIFY(list.contains(QStringLiteral("10a")));
        QVERIFY(!list.contains(QStringLiteral("1000")));
        const QString unseen = freshCode(QStringLiteral("unseen"), 0);
        QVERIFY(!list.contains(unseen));
        QVERIFY(!ComponentCodes::findNumber(unseen));
    }

    // The number is fixed by the text alone: "500" gets one number at positions 0 and 2 of a and
    // at position 1 of b, and "10a" another.
    void oneNumberPerText()
    {
        const ComponentCodes a(QStringList{"500", "10a", "500"});
        const ComponentCodes b(QStringList{"10a", "500"});
        QCOMPARE(a.numbers().at(0), a.numbers().at(2));
        QCOMPARE(a.numbers().at(0), b.numbers().at(1));
        QCOMPARE(a.numbers().at(1), b.numbers().at(0));
        QVERIFY(a.numbers().at(0) != a.numbers().at(1));
        QCOMPARE(ComponentCodes::findNumber(QStringLiteral("500")), a.numbers().at(0));
        QCOMPARE(ComponentCodes::text(b.numbers().at(0)), QStringLiteral("10a"));
    }

    // text() returns a reference into the table, and the address taken before 5000 more texts are
    // added must still hold the same text afterwards. The later checks sample n = 0, 999, 1998,
    // 2997, 3996 and 4995.
    void aTextStaysWhereItIsWhileTheTableGrows()
    {
        const quint32 number = ComponentCodes::numberOf(freshCode(QStringLiteral("first"), 0));
        const QString *first = &ComponentCodes::text(number);
        for (int n = 0; n < 5000; ++n)
            ComponentCodes::numberOf(freshCode(QStringLiteral("growth"), n));
        QCOMPARE(&ComponentCodes::text(number), first);
        QCOMPARE(*first, freshCode(QStringLiteral("first"), 0));
        for (int n = 0; n < 5000; n += 999) {
            const std::optional<quint32> found = ComponentCodes::findNumber(freshCode(QStringLiteral("growth"), n));
            QVERIFY(found);
            QCOMPARE(ComponentCodes::text(*found), freshCode(QStringLiteral("growth"), n));
        }
    }

    // Threads add shared codes, each in its own order, and codes of their
    // own, all at once: every text gets one number, and every number reads
    // back as its text.
    void threadsAddingAtOnceAgreeOnTheNumbers()
    {
        // Eight threads each add 300 shared texts, even threads from the first and odd threads
        // from the last, so the same texts are added from both ends at once.
        constexpr int kThreads = 8;
        constexpr int kShared = 300;
        constexpr int kOwn = 300;
        std::vector<std::vector<quint32>> shared(kThreads, std::vector<quint32>(kShared));
        std::vector<std::vector<quint32>> own(kThreads, std::vector<quint32>(kOwn));
        std::vector<std::vector<bool>> readBack(kThreads);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([t, &shared, &own, &readBack] {
                for (int i = 0; i < kShared; ++i) {
                    const int n = (t % 2 == 0) ? i : kShared - 1 - i;
                    const QString code = freshCode(QStringLiteral("shared"), n);
                    shared[t][n] = ComponentCodes::numberOf(code);
                    // Results are kept as flags and checked on the test thread after the threads
                    // are joined.
                    readBack[t].push_back(ComponentCodes::text(shared[t][n]) == code);
                    const QString mine = freshCode(QStringLiteral("thread%1").arg(t), i);
                    // Each thread's own texts are added through the list's constructor rather than
                    // numberOf, so both ways of adding run at once.
                    own[t][i] = ComponentCodes(QStringList{mine}).numbers().front();
                    readBack[t].push_back(ComponentCodes::text(own[t][i]) == mine);
                }
            });
        }
        for (std::thread &thread : threads)
            thread.join();

        QSet<quint32> numbers;
        for (int t = 0; t < kThreads; ++t) {
            QVERIFY(std::all_of(readBack[t].cbegin(), readBack[t].cend(), [](bool same) { return same; }));
            // Every thread must have got the same number for each shared text.
            QCOMPARE(shared[t], shared[0]);
            for (const quint32 number : own[t])
                numbers.insert(number);
        }
        for (const quint32 number : shared[0])
            numbers.insert(number);
        // 8 × 300 own texts plus 300 shared texts make 2700 distinct numbers; two texts sharing a
        // number would leave fewer in the set.
        QCOMPARE(numbers.size(), qsizetype(kThreads * kOwn + kShared));
        for (int n = 0; n < kShared; ++n)
            QCOMPARE(ComponentCodes::text(shared[0][n]), freshCode(QStringLiteral("shared"), n));
    }

    // A sign's codes go from its file to memory and back as they were.
    void aSignFileKeepsItsCodes()
    {
        DictionaryFolder folder(TestRegistry::sandbox(), QStringLiteral("codes"));
        folder.writeProject(DictionaryFolder::projectObject());
        Json sign = DictionaryFolder::signObject(7, 70);
        // The codes mix a repeat, an upper-case text and a leading zero, all of which must come
        // back as written.
        sign["componentCodes"] = Json::array({"500", "10a", "500", "A0", "0101"});
        folder.writeSign(7, sign);
        Project project(folder.projectFile());
        QCOMPARE(project.signs.size(), qsizetype(1));
        const ComponentCodes &codes = project.signs.front()->component_codes;
        QCOMPARE(codes, (QStringList{"500", "10a", "500", "A0", "0101"}));
        // Comparing the dumped arrays checks that writing the sign keeps the order, the repeats
        // and the exact texts.
        QCOMPARE(QString::fromStdString(project.signs.front()->toFinalJsn()["componentCodes"].dump()),
                 QString::fromStdString(sign["componentCodes"].dump()));
    }
};

TALVO_TEST(ComponentCodesTest)
#include "tst_component_code_list.moc"
