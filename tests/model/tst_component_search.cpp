/*
 * Checks Project's search of signs by component codes and dialects, getSignsByComponent together
 * with getSignCountByComponent, over six signs that init writes to a fresh folder before each
 * test. The table-driven rows give the expected ids for single searches. A second test runs every
 * choice of up to three codes against several dialect lists and compares each search with
 * plainScan, a sign-by-sign scan. The last tests check that a save, a deletion, a direct edit of
 * project->signs and a deleted dialect each show in the next search.
 */
#include "dictionary_folder.h"
#include "model/project.h"
#include "model/sign_data.h"
#include "sign_ids.h"
#include "test_registry.h"

#include <QTest>

namespace {

// A sign in the stored form with `codes` and one sense per entry of
// `senseDialects` (sense ids are the sign id times ten plus the position).
Json signWith(qint64 id, const QStringList &codes, const QList<QList<qint64>> &senseDialects)
{
    // The sense ids follow from the sign id: signWith(2001, ..., {{}, {2}}) gives sense 20010
    // without dialects and sense 20011 in dialect 2.
    Json sign = DictionaryFolder::signObject(id, id * 10);
    // The first sense is copied before the senses are replaced, so it can serve as the pattern for
    // every new sense.
    const Json firstSense = sign["senses"][0];
    sign["componentCodes"] = Json::array();
    for (const QString &code : codes)
        sign["componentCodes"].push_back(code.toStdString());
    sign["senses"] = Json::array();
    for (qsizetype s = 0; s < senseDialects.size(); ++s) {
        Json sense = firstSense;
        sense["id"] = id * 10 + s;
        sense["dialectIds"] = Json::array();
        for (const qint64 dialect : senseDialects.at(s))
            sense["dialectIds"].push_back(dialect);
        sign["senses"].push_back(sense);
    }
    return sign;
}

// True when any sense of the sign lists any of the given dialects; a sense without dialects never
// matches.
bool hasDialect(const Sign &sign, const QList<qint64> &dialects)
{
    for (const Sense &sense : sign.senses) {
        for (const qint64 id : std::as_const(*sense.dialect_ids)) {
            if (dialects.contains(id))
                return true;
        }
    }
    return false;
}

// The signs of `signs` with every code and, with dialects, a sense in one of
// them: the search by form done the plain way, sign by sign.
QStringList plainScan(const QList<SignPtr> &signs, const QStringList &codes, const QList<qint64> &dialects)
{
    QList<SignPtr> found;
    for (const SignPtr &sign : signs) {
        const bool everyCode = std::all_of(codes.cbegin(), codes.cend(),
                                           [&sign](const QString &code) { return sign->component_codes.contains(code); });
        if (everyCode && (dialects.isEmpty() || hasDialect(*sign, dialects)))
            found.append(sign);
    }
    return idsOf(found);
}

// Every choice of up to three codes out of `codes`, in order, repeats allowed.
QList<QStringList> codeChoices(const QStringList &codes)
{
    // Starts from the empty choice and, in each round, extends only the choices one code shorter;
    // with eight codes that gives 1 + 8 + 64 + 512 = 585 choices.
    QList<QStringList> choices{{}};
    for (int length = 1; length <= 3; ++length) {
        // The size is taken before the round so that choices added in it are not extended again in
        // the same round.
        const qsizetype before = choices.size();
        for (qsizetype c = 0; c < before; ++c) {
            if (choices.at(c).size() != length - 1)
                continue;
            for (const QString &code : codes)
                choices.append(choices.at(c) + QStringList{code});
        }
    }
    return choices;
}

} // namespace

// The search by form over the whole dictionary, which goes through its index
// of codes and dialects: 2001 (codes 500, 1000, 101; a sense without
// dialects and one in dialect 2), 2002 (101, 20, 101: a repeated code;
// dialect 1), 2003 (1000, 20; dialect 3 only), 2004 (101 and the texts A0 and
// 0101, which are no codes as the dictionary writes them; dialects 1 and 3),
// 2005 (no codes; dialect 2) and 2006 (500, 20; a sense without dialects).
class ComponentSearchTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DictionaryFolder> folder;
    std::unique_ptr<Project> project;

    // The ids of the signs found; a count that disagrees is added to them.
    QStringList found(const QStringList &codes, const QList<qint64> &dialects) const
    {
        QStringList ids = idsOf(project->getSignsByComponent(codes, dialects));
        const qsizetype count = project->getSignCountByComponent(codes, dialects);
        if (count != ids.size())
            ids.append(QStringLiteral("count %1").arg(count));
        return ids;
    }

    // Goes through SignData and saveSign, the same way an edited sign is stored.
    void save(const Json &sign)
    {
        SignData data(sign);
        project->saveSign(data);
    }

private Q_SLOTS:
    // Qt runs init before each test function, so every test starts from these six signs with no
    // changes left by another test.
    void init()
    {
        folder = std::make_unique<DictionaryFolder>(TestRegistry::sandbox(), QStringLiteral("search"));
        Json projectJson = DictionaryFolder::projectObject();
        projectJson["dialects"] = Json::array({Json{{"id", 1}, {"name", "North"}, {"abbr", "N"}, {"focal", true}},
                                               Json{{"id", 2}, {"name", "South"}, {"abbr", "S"}, {"focal", false}},
                                               Json{{"id", 3}, {"name", "East"}, {"abbr", "E"}, {"focal", false}}});
        folder->writeProject(projectJson);
        folder->writeSign(2001, signWith(2001, {"500", "1000", "101"}, {{}, {2}}));
        folder->writeSign(2002, signWith(2002, {"101", "20", "101"}, {{1}}));
        folder->writeSign(2003, signWith(2003, {"1000", "20"}, {{3}}));
        folder->writeSign(2004, signWith(2004, {"101", "A0", "0101"}, {{1, 3}}));
        folder->writeSign(2005, signWith(2005, {}, {{2}}));
        folder->writeSign(2006, signWith(2006, {"500", "20"}, {{}}));
        project = std::make_unique<Project>(folder->projectFile());
        // Loading keeps the order the signs were written in, which the expected lists below rely
        // on.
        QCOMPARE(idsOf(project->signs), (QStringList{"2001", "2002", "2003", "2004", "2005", "2006"}));
    }

    void findsTheSignsWithEveryCodeInTheDialects_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QList<qint64>>("dialects");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one code") << QStringList{"101"} << QList<qint64>() << QStringList{"2001", "2002", "2004"};
        QTest::newRow("one code, one dialect") << QStringList{"101"} << QList<qint64>{1} << QStringList{"2002", "2004"};
        QTest::newRow("a second sense's dialect") << QStringList{"101"} << QList<qint64>{2} << QStringList{"2001"};
        // 2003 is in dialect 3 only and 2006 has no dialects, so only 2002 remains.
        QTest::newRow("no sense in the dialects")
            << QStringList{"20"} << QList<qint64>{1, 2} << QStringList{"2002"};
        // Only 2002 has both 20 and 101, and repeating 20 in the search asks for nothing more.
        QTest::newRow("a repeated code, searched repeated")
            << QStringList{"20", "101", "20"} << QList<qint64>() << QStringList{"2002"};
        QTest::newRow("unknown code") << QStringList{"fff"} << QList<qint64>() << QStringList();
        QTest::newRow("a known and an unknown code") << QStringList{"101", "fff"} << QList<qint64>() << QStringList();
        QTest::newRow("a text is matched as written") << QStringList{"A0"} << QList<qint64>() << QStringList{"2004"};
        QTest::newRow("the lower-case text is another") << QStringList{"a0"} << QList<qint64>() << QStringList();
        QTest::newRow("a leading zero makes another text")
            << QStringList{"0101"} << QList<qint64>() << QStringList{"2004"};
        // 2001 matches through its second sense, and 2005 matches although it has no codes.
        QTest::newRow("no codes, one dialect") << QStringList() << QList<qint64>{2} << QStringList{"2001", "2005"};
        QTest::newRow("no codes, no dialects")
            << QStringList() << QList<qint64>() << QStringList{"2001", "2002", "2003", "2004", "2005", "2006"};
        QTest::newRow("unknown dialect") << QStringList{"500"} << QList<qint64>{9} << QStringList();
        // 2001 also has 1000 but is in dialect 2 and in no dialect, so only 2003 remains.
        QTest::newRow("two dialects") << QStringList{"1000"} << QList<qint64>{1, 3} << QStringList{"2003"};
    }

    void findsTheSignsWithEveryCodeInTheDialects()
    {
        QFETCH(QStringList, codes);
        QFETCH(QList<qint64>, dialects);
        QFETCH(QStringList, expected);
        QCOMPARE(found(codes, dialects), expected);
    }

    // 585 code choices times 7 dialect lists make 4095 searches, including unknown codes, an
    // unknown dialect and the dialects in another order; a failure names the codes and the number
    // of dialects.
    void everySearchEqualsAPlainScan()
    {
        const QStringList codes{"500", "1000", "101", "20", "A0", "0101", "fff", "a0"};
        const QList<QList<qint64>> dialectChoices{{}, {1}, {2}, {3}, {1, 3}, {3, 1, 2}, {9}};
        for (const QStringList &search : codeChoices(codes)) {
            for (const QList<qint64> &dialects : dialectChoices) {
                const QStringList expected = plainScan(project->signs, search, dialects);
                const QString what = search.join(u',') + QLatin1String(" in dialects ")
                                   + QString::number(dialects.size());
                QVERIFY2(found(search, dialects) == expected, qPrintable(what));
            }
        }
    }

    void aSaveIsSeenByTheNextSearch()
    {
        QCOMPARE(found({"20"}, {1}), (QStringList{"2002"}));
        // A replaced record goes to the end of the list with its new codes
        // and dialects.
        save(signWith(2003, {"20"}, {{1}}));
        QCOMPARE(found({"20"}, {1}), (QStringList{"2002", "2003"}));
        // 2003 was saved without 1000, so only 2001 keeps it.
        QCOMPARE(found({"1000"}, {}), (QStringList{"2001"}));
        save(signWith(2002, {"30"}, {{2}}));
        QCOMPARE(found({"20"}, {1}), (QStringList{"2003"}));
        QCOMPARE(found({"30"}, {2}), (QStringList{"2002"}));
        // A new sign, then a deletion.
        save(signWith(2007, {"101"}, {{2}}));
        QCOMPARE(found({"101"}, {2}), (QStringList{"2001", "2007"}));
        // A record with "delete" set removes sign 2004, and with it the only sign that had the
        // text A0.
        save(Json{{"id", 2004}, {"delete", true}});
        // 2002 lost 101 when it was replaced, so 2001 and the new 2007 are left.
        QCOMPARE(found({"101"}, {}), (QStringList{"2001", "2007"}));
        QCOMPARE(found({"A0"}, {}), QStringList());
    }

    void aListChangedByHandIsSeenByTheNextSearch()
    {
        QCOMPARE(found({"500"}, {}), (QStringList{"2001", "2006"}));
        // The list is changed without a save, and the search must still follow it.
        project->signs.removeFirst();
        QCOMPARE(found({"500"}, {}), (QStringList{"2006"}));
        // 2002, first after the removal, moves to the end: 2003, 2004, 2005, 2006, 2002.
        project->signs.append(project->signs.takeFirst());
        QCOMPARE(found({"101"}, {}), (QStringList{"2004", "2002"}));
    }

    void aDeletedDialectIsSeenByTheNextSearch()
    {
        QCOMPARE(found({}, {2}), (QStringList{"2001", "2005"}));
        QCOMPARE(found({"101"}, {1}), (QStringList{"2002", "2004"}));
        // Deleting dialect 2 moves its senses to the focal dialect 1.
        QVariantList rows{QVariantList{1, "North", "N", true}, QVariantList{-2, "South", "S", false},
                          QVariantList{3, "East", "E", false}};
        // Each row holds id, name, abbreviation and focal flag; the row for dialect 2 carries -2,
        // and the checks below show that dialect removed.
        project->amendProjectDialects(rows);
        QCOMPARE(found({}, {2}), QStringList());
        // The sense of 2001 that was in dialect 2 is now in dialect 1, so 2001 joins the result
        // ahead of 2002 and 2004.
        QCOMPARE(found({"101"}, {1}), (QStringList{"2001", "2002", "2004"}));
    }
};

TALVO_TEST(ComponentSearchTest)
#include "tst_component_search.moc"
