// The lists of the two versions merged by name and laid side by side.
#include "merge/version_alignment.h"
#include "test_registry.h"

#include <QTest>

namespace {

// Only id and name are set; the list keeps the given order.
QList<WrittenLanguage> languages(const QList<std::pair<qint64, QString>> &items)
{
    QList<WrittenLanguage> list;
    for (const auto &[id, name] : items) {
        WrittenLanguage language;
        language.id = id;
        language.name = name;
        list.append(language);
    }
    return list;
}

QList<Dialect> dialects(const QList<std::tuple<qint64, QString, bool>> &items)
{
    QList<Dialect> list;
    for (const auto &[id, name, focal] : items) {
        Dialect dialect;
        dialect.id = id;
        dialect.name = name;
        dialect.focal = focal;
        list.append(dialect);
    }
    return list;
}

// "name:id" per record ("-:id" for an empty slot), and the orders or focal marks.
template<typename Record>
QStringList describe(const QList<Record> &records)
{
    // An empty slot shows "-" whatever its name holds.
    QStringList texts;
    for (const Record &record : records)
        texts << (record.empty ? QStringLiteral("-") : record.name) + QLatin1Char(':') + QString::number(record.id);
    return texts;
}

} // namespace

class AlignmentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void languagesMergedByName()
    {
        VersionAlignment alignment;
        QList<WrittenLanguage> b = languages({{2, "English"}, {1, "Fr"}, {4, "deaf"}});
        QList<WrittenLanguage> a = languages({{1, "English"}, {3, "Deaf"}});
        alignment.adjustAllLanguageIds(b, a);
        // A keeps its ids; a new name takes the lowest free id; names differ by case.
        QCOMPARE(describe(alignment.all_written_languages), (QStringList{"Deaf:3", "English:1", "Fr:2", "deaf:4"}));
        // B's English takes A's id 1 and the new Fr takes 2, the lowest id A leaves free; deaf
        // keeps 4.
        QCOMPARE(describe(b), (QStringList{"English:1", "Fr:2", "deaf:4"}));
        QCOMPARE(describe(a), (QStringList{"English:1", "Deaf:3"}));
        // order is the 1-based place in the merged list: Fr is third of Deaf, English, Fr, deaf,
        // and A's Deaf first.
        QCOMPARE(b[1].order, 3);
        QCOMPARE(a[1].order, 1);

        // Each side gets one row per merged entry, in merged order; an entry a side lacks becomes
        // an empty slot with the merged id and that entry's order, as aRows[2] for Fr shows.
        const auto [bRows, aRows] = alignment.adjustWrittenLangs(b, a);
        QCOMPARE(describe(bRows), (QStringList{"-:3", "English:1", "Fr:2", "deaf:4"}));
        QCOMPARE(describe(aRows), (QStringList{"Deaf:3", "English:1", "-:2", "-:4"}));
        QCOMPARE(aRows[2].order, 3);
    }

    void dialectsSideBySide()
    {
        VersionAlignment alignment;
        QList<Dialect> b = dialects({{1, "south", false}, {2, "North", false}});
        QList<Dialect> a = dialects({{1, "North", true}, {2, "East", false}});
        // B's south had id 1, which A's North holds, so it takes 3, the lowest id left after A's 1
        // and 2.
        alignment.adjustAllDialectIds(b, a);
        QCOMPARE(describe(alignment.all_dialects), (QStringList{"East:2", "North:1", "south:3"}));
        const auto [bRows, aRows] = alignment.adjustDialects(b, a);
        // Sorted ignoring case, with the empty slots' names cleared after.
        QCOMPARE(describe(bRows), (QStringList{"-:2", "North:1", "south:3"}));
        QCOMPARE(describe(aRows), (QStringList{"East:2", "North:1", "-:3"}));
        QVERIFY(bRows[0].name.isEmpty());
        // The focal mark of a row is A's.
        QCOMPARE(bRows[1].focal, true);
        QCOMPARE(bRows[2].focal, false);
    }

    void categoriesSideBySide()
    {
        VersionAlignment alignment;
        QList<GrammarCategory> b(2);
        b[0].id = 5;
        b[0].name = QStringLiteral("verb");
        b[1].id = 1;
        b[1].name = QStringLiteral("Noun");
        QList<GrammarCategory> a(1);
        a[0].id = 1;
        a[0].name = QStringLiteral("Adj");
        // New ids go out in B's list order, not sorted order: verb, listed first, takes 2 and Noun
        // 3, and B's ids 5 and 1 are both dropped.
        alignment.adjustAllGrammarCategoryIds(b, a);
        QCOMPARE(describe(alignment.all_grammar_categories), (QStringList{"Adj:1", "Noun:3", "verb:2"}));
        const auto [bRows, aRows] = alignment.adjustGrammarCategories(b, a);
        // The empty slots on A's side keep the merged ids of Noun and verb, 3 and 2.
        QCOMPARE(describe(bRows), (QStringList{"-:1", "Noun:3", "verb:2"}));
        QCOMPARE(describe(aRows), (QStringList{"Adj:1", "-:3", "-:2"}));
    }
};

TALVO_TEST(AlignmentTest)
#include "tst_alignment.moc"
