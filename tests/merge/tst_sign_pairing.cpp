// The pairing of the two versions' signs, senses, example sentences and
// extra media, the order of the sign pairs, the project data read from the
// information rows and the conversion of the signs to the merged ids.
#include "dictionary_folder.h"
#include "merge/item_likeness.h"
#include "merge/merge_node.h"
#include "merge/merge_project_data.h"
#include "merge/sign_pairing.h"
#include "merge/version_alignment.h"
#include "model/project.h"
#include "core/settings_store.h"
#include "test_registry.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// "id:gloss|id:gloss" as the senses of a stored sign.
Json sensesOf(const QString &senses)
{
    // Each piece split on '|' is one sense: the number before the colon is its id and the rest its
    // gloss, so "3:" gives sense 3 with an empty gloss.
    Json list = Json::array();
    for (const QString &sense : senses.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const qsizetype colon = sense.indexOf(QLatin1Char(':'));
        Json glosses = Json::array({Json{{"langId", 1}, {"text", sense.mid(colon + 1).toStdString()}}});
        list.push_back(Json{{"id", sense.left(colon).toLongLong()},
                            {"dialectIds", Json::array({1})},
                            {"grammarCategoryId", nullptr},
                            {"glossTexts", glosses},
                            {"sentences", Json::array()}});
    }
    return list;
}

Json signWith(qint64 id, const QString &senses)
{
    // The sense signObject makes is replaced by the parsed list, so the sign holds exactly the
    // senses given.
    Json sign = DictionaryFolder::signObject(id, 1);
    sign["senses"] = sensesOf(senses);
    return sign;
}

// The two versions of a small dictionary, each in a folder of its own.
struct TwoVersions
{
    // Each TwoVersions gets its own folder under the test sandbox, removed with it; A and B both
    // hold a project called "demo".
    QTemporaryDir root{TestRegistry::sandbox() + QStringLiteral("/pairing-XXXXXX")};
    DictionaryFolder a{root.path() + QStringLiteral("/a"), QStringLiteral("demo")};
    DictionaryFolder b{root.path() + QStringLiteral("/b"), QStringLiteral("demo")};

    TwoVersions()
    {
        a.writeProject(DictionaryFolder::projectObject());
        b.writeProject(DictionaryFolder::projectObject());
    }
    std::unique_ptr<Project> load(const DictionaryFolder &folder) const
    {
        return std::make_unique<Project>(folder.projectFile(), Project::LoadMode::LookOnly);
    }
};

QString idOf(const Json &id, bool empty)
{
    // An empty slot is marked by a leading "-", so an empty slot with id 2 reads "-2".
    return (empty ? QStringLiteral("-") : QString()) + ItemLikeness::idText(id);
}

// "B=A" per sense pair, "-" marking an empty slot.
QStringList sensePairs(const SignPair &pair)
{
    // Slots are paired by index up to the shorter list, each written as "B=A".
    QStringList pairs;
    for (qsizetype i = 0; i < std::min(pair.secondarySenses.size(), pair.primarySenses.size()); ++i) {
        const Sense &b = pair.secondarySenses[i].sense;
        const Sense &a = pair.primarySenses[i].sense;
        pairs << idOf(b.id, b.empty) + QLatin1Char('=') + idOf(a.id, a.empty);
    }
    return pairs;
}

QList<int> orders(const QList<PairedSense> &senses, bool secondary)
{
    QList<int> list;
    for (const PairedSense &sense : senses)
        list << (secondary ? sense.s_order : sense.p_order);
    return list;
}

} // namespace

class SignPairingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void senses_data()
    {
        QTest::addColumn<QString>("bSenses");
        QTest::addColumn<QString>("aSenses");
        // 0 means no other sign is written in A.
        QTest::addColumn<qint64>("aElsewhere"); // a sense id A uses in another sign
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<QList<int>>("bOrders");
        QTest::addColumn<QList<int>>("aOrders");
        // 1.0 + 0.571 against a pass mark of 1.2.
        QTest::newRow("walk; go pairs with walk;going") << "1:walk; go" << "2:walk;going" << qint64(0)
                                                       << QStringList{"1=2"} << QList<int>{1} << QList<int>{1};
        // The glosses are too unlike to pair, so each side gets an empty slot with the other's id:
        // B's slot for A's 2 comes first, A's slot for B's 1 second.
        QTest::newRow("unlike glosses do not pair") << "1:walk; go" << "2:house" << qint64(0)
                                                    << QStringList{"-2=2", "1=-1"} << QList<int>{2, 1}
                                                    << QList<int>{1, 2};
        // With no glosses on either side the two senses are still paired.
        QTest::newRow("no glosses: the same sense") << "3:" << "4:" << qint64(0) << QStringList{"3=4"}
                                                   << QList<int>{1} << QList<int>{1};
        // These large ids pair only when they are equal, as the next row shows even with different
        // glosses.
        QTest::newRow("time-based ids pair only when equal")
            << "1234567:cat" << "7654321:cat" << qint64(0) << QStringList{"-7654321=7654321", "1234567=-1234567"}
            << QList<int>{2, 1} << QList<int>{1, 2};
        QTest::newRow("equal time-based ids pair") << "1234567:cat" << "1234567:dog" << qint64(0)
                                                  << QStringList{"1234567=1234567"} << QList<int>{1} << QList<int>{1};
        // A uses 7 in sign 2, so B's unpaired sense is written with 9, above both ids A already
        // uses (7 and 8), not with 7.
        QTest::newRow("a used short id is raised") << "7:dog" << "8:house" << qint64(7)
                                                  << QStringList{"-8=8", "9=-9"} << QList<int>{2, 1}
                                                  << QList<int>{1, 2};
        // The pairs follow A's order; B's orders 2, 1 still show where each sense stood in B's own
        // list.
        QTest::newRow("swapped senses") << "5:tree|6:river" << "6:river|5:tree" << qint64(0)
                                        << QStringList{"6=6", "5=5"} << QList<int>{2, 1} << QList<int>{1, 2};
    }
    void senses()
    {
        QFETCH(QString, bSenses);
        QFETCH(QString, aSenses);
        QFETCH(qint64, aElsewhere);
        TwoVersions versions;
        versions.b.writeSign(1, signWith(1, bSenses));
        versions.a.writeSign(1, signWith(1, aSenses));
        // Only written when the row names an id, giving A a second sign that already uses it.
        if (aElsewhere)
            versions.a.writeSign(2, signWith(2, QStringLiteral("%1:other").arg(aElsewhere)));
        const auto b = versions.load(versions.b);
        const auto a = versions.load(versions.a);
        // The sign ids to pair are given as a list; one id gives one pair here.
        const QList<SignPair> pairs = SignPairing(*b, *a).adjustSigns({1});
        QCOMPARE(pairs.size(), 1);
        QTEST(sensePairs(pairs[0]), "pairs");
        QTEST(orders(pairs[0].secondarySenses, true), "bOrders");
        QTEST(orders(pairs[0].primarySenses, false), "aOrders");
        // The signs' own records are left as they were.
        QCOMPARE(b->signs[0]->senses.size(), qsizetype(bSenses.count(QLatin1Char('|')) + 1));
    }

    void signsMissingOnOneSide()
    {
        TwoVersions versions;
        versions.b.writeSign(2, signWith(2, QStringLiteral("20:new")));
        versions.a.writeSign(3, signWith(3, QStringLiteral("30:gone")));
        const auto b = versions.load(versions.b);
        const auto a = versions.load(versions.a);
        // Sign 1 exists in neither version, so only signs 2 and 3 give pairs.
        const QList<SignPair> pairs = SignPairing(*b, *a).adjustSigns({1, 2, 3});
        QCOMPARE(pairs.size(), 2); // neither has sign 1
        QVERIFY(!pairs[0].secondary->empty);
        QVERIFY(pairs[0].primary->empty);
        // The empty sign on A's side carries B's id 2, and each of B's senses gets an empty slot
        // with its own id.
        QCOMPARE(pairs[0].primary->id, Json(2));
        QCOMPARE(sensePairs(pairs[0]), QStringList{"20=-20"});
        QVERIFY(pairs[1].secondary->empty);
        QCOMPARE(sensePairs(pairs[1]), QStringList{"-30=30"});
    }

    void sentences_data()
    {
        QTest::addColumn<QString>("bText");
        QTest::addColumn<QString>("aText");
        QTest::addColumn<bool>("bFileStaged");
        QTest::addColumn<QStringList>("pairs");
        QTest::newRow("like texts") << "the cat sleeps" << "the cat sleeps!" << true << QStringList{"1=2"};
        QTest::newRow("unlike texts") << "the cat sleeps" << "a dog barks" << true
                                      << QStringList{"-2=2", "1=-1"};
        // Its file was not staged: it is A's, unchanged.
        QTest::newRow("unstaged file") << "the cat sleeps" << "a dog barks" << false << QStringList{"1=2"};
    }
    void sentences()
    {
        QFETCH(QString, bText);
        QFETCH(QString, aText);
        QFETCH(bool, bFileStaged);
        TwoVersions versions;
        // Both versions use the same sentence path, so whether B's folder holds its own copy of
        // the file decides the third row.
        const auto sentence = [](qint64 id, const QString &text) {
            return Json{{"id", id},
                        {"path", "/_sentences/s.mp4"},
                        {"hash", ""},
                        {"sentenceTexts", Json::array({Json{{"langId", 1}, {"text", text.toStdString()}}})}};
        };
        Json bSign = signWith(1, QStringLiteral("10:cat"));
        bSign["senses"][0]["sentences"] = Json::array({sentence(1, bText)});
        Json aSign = signWith(1, QStringLiteral("10:cat"));
        aSign["senses"][0]["sentences"] = Json::array({sentence(2, aText)});
        versions.b.writeSign(1, bSign);
        versions.a.writeSign(1, aSign);
        // A always has the sentence file; B's copy, when written, has other content.
        versions.a.writeFile(QStringLiteral("_sentences/s.mp4"), "a");
        if (bFileStaged)
            versions.b.writeFile(QStringLiteral("_sentences/s.mp4"), "b");
        const auto b = versions.load(versions.b);
        const auto a = versions.load(versions.a);
        const QList<SignPair> pairs = SignPairing(*b, *a).adjustSigns({1});
        const QList<Sentence> &bSentences = pairs[0].secondarySenses[0].sense.sentences;
        const QList<Sentence> &aSentences = pairs[0].primarySenses[0].sense.sentences;
        QStringList paired;
        // Sentence slots are paired by index up to the shorter list, in the "B=A" form of
        // sensePairs.
        for (qsizetype i = 0; i < std::min(bSentences.size(), aSentences.size()); ++i)
            paired << idOf(bSentences[i].id, bSentences[i].empty) + QLatin1Char('=')
                    + idOf(aSentences[i].id, aSentences[i].empty);
        QTEST(paired, "pairs");
    }

    void extraMediaVideosFirstByIdOnBothSides()
    {
        TwoVersions versions;
        const auto file = [](qint64 id, const char *path) { return Json{{"id", id}, {"path", path}, {"hash", ""}}; };
        Json bSign = signWith(1, QStringLiteral("10:cat"));
        // B has picture 3 and video 5; A has video 5 and video 2, listed in that order.
        bSign["extraMediaFiles"] = Json::array({file(3, "/_extra_pictures/p.png"), file(5, "/_extra_videos/v5.mp4")});
        Json aSign = signWith(1, QStringLiteral("10:cat"));
        aSign["extraMediaFiles"] = Json::array({file(5, "/_extra_videos/v5.mp4"), file(2, "/_extra_videos/v2.mp4")});
        versions.b.writeSign(1, bSign);
        versions.a.writeSign(1, aSign);
        const auto b = versions.load(versions.b);
        const auto a = versions.load(versions.a);
        const SignPair pair = SignPairing(*b, *a).adjustSigns({1}).front();
        const auto describe = [](const QList<ExtraMediaFile> &files) {
            QStringList texts;
            for (const ExtraMediaFile &f : files)
                texts << idOf(f.id, f.empty) + QLatin1Char(':') + QFileInfo(f.path).fileName();
            return texts;
        };
        // Videos come first in id order, 2 then 5, then the picture; a file one side lacks is an
        // empty slot with no path, so only "-2:" shows.
        QCOMPARE(describe(pair.secondaryMedia), (QStringList{"-2:", "5:v5.mp4", "3:p.png"}));
        QCOMPARE(describe(pair.primaryMedia), (QStringList{"2:v2.mp4", "5:v5.mp4", "-3:"}));
    }

    void glossOrder()
    {
        TwoVersions versions;
        versions.b.writeSign(1, signWith(1, QStringLiteral("11:Zebra")));
        // The expected order puts sign 2 after sign 3 ("apple"), so B's leading comma does not
        // sort it first.
        versions.b.writeSign(2, signWith(2, QStringLiteral("12:,banana;x")));
        versions.a.writeSign(2, signWith(2, QStringLiteral("12:cherry")));
        // B's sign has no gloss in the search language: A's counts.
        versions.b.writeSign(3, signWith(3, QStringLiteral("13:")));
        versions.a.writeSign(3, signWith(3, QStringLiteral("13:apple")));
        versions.a.writeSign(4, signWith(4, QStringLiteral("14:")));
        const auto b = versions.load(versions.b);
        const auto a = versions.load(versions.a);
        QList<SignPair> pairs = SignPairing(*b, *a).adjustSigns({1, 2, 3, 4});
        // 1 is the id of the language whose glosses decide the order.
        SignPairing::sortByGloss(pairs, 1);
        QStringList ids;
        for (const SignPair &pair : pairs)
            ids << ItemLikeness::idText(pair.primary->id);
        QCOMPARE(ids, (QStringList{"4", "3", "2", "1"}));
    }

    void projectData_data()
    {
        QTest::addColumn<bool>("final");
        QTest::addColumn<int>("frDecision");
        QTest::addColumn<QStringList>("languages");
        // Each entry is name:merged id:order, with the empty flag added where the project data
        // carries it.
        QTest::newRow("working form, Fr accepted") << false << int(MERGE_ACCEPTED)
                                                   << QStringList{"Deaf:3:1:false", "English:1:2:false", "Fr:2:3:false"};
        QTest::newRow("working form, Fr rejected") << false << int(MERGE_REJECTED)
                                                   << QStringList{"Deaf:3:1:false", "English:1:2:false"};
        // The user's stored order of Fr is 1: the others take the lowest free.
        QTest::newRow("final form, stored orders") << true << int(MERGE_ACCEPTED)
                                                   << QStringList{"Deaf:3:2", "English:1:3", "Fr:2:1"};
    }
    void projectData()
    {
        QFETCH(bool, final);
        QFETCH(int, frDecision);
        TwoVersions versions;
        Json bProject = DictionaryFolder::projectObject(QStringLiteral("Bee"));
        // B numbers English 2 and Fr 1; A numbers English 1 and Deaf 3, so English is the one
        // language both have.
        bProject["writtenLanguages"] = Json::array({Json{{"langId", 2}, {"langName", "English"}, {"order", 1}},
                                                    Json{{"langId", 1}, {"langName", "Fr"}, {"order", 2}}});
        Json aProject = DictionaryFolder::projectObject(QStringLiteral("Ay"));
        aProject["writtenLanguages"] = Json::array({Json{{"langId", 1}, {"langName", "English"}, {"order", 1}},
                                                    Json{{"langId", 3}, {"langName", "Deaf"}, {"order", 2}}});
        versions.b.writeProject(bProject);
        versions.a.writeProject(aProject);
        Json bSign = signWith(1, QStringLiteral("10:cat"));
        bSign["senses"][0]["glossTexts"] = Json::array({Json{{"langId", 2}, {"text", "cat"}},
                                                        Json{{"langId", 1}, {"text", "chat"}}});
        versions.b.writeSign(1, bSign);
        versions.a.writeSign(1, signWith(1, QStringLiteral("10:cat")));
        const auto b = versions.load(versions.b);
        const auto a = versions.load(versions.a);
        // A stored order for Fr in A's project settings; it is removed right after the project
        // data is built so no other test sees it.
        getSettings()->setValue(QStringLiteral("ProjectSettings/") + a->json_file + QStringLiteral("/Fr/order"), 1);

        MergeProjectData data(VersionLists::of(*b), VersionLists::of(*a));
        VersionAlignment alignment;
        // Aligns the language ids of both versions before the row pairs are built from the same
        // lists.
        alignment.adjustAllLanguageIds(b->writtenLanguages, a->writtenLanguages);
        // A small information tree built by hand: the accepted name takes B's "Bee", and the equal
        // sign language row is left undecided.
        MergeNode root(QStringLiteral("projectInfoLabel"), "Dictionary information", "Dictionary information");
        MergeNode *name = root.addChild(std::make_unique<MergeNode>(QStringLiteral("projectName"), "Bee", "Ay"));
        name->merge_state = MERGE_ACCEPTED;
        root.addChild(std::make_unique<MergeNode>(QStringLiteral("signLanguage"), "", ""));
        MergeNode *label = root.addChild(std::make_unique<MergeNode>(QStringLiteral("languageInfoLabel"), "L", "L"));
        const auto [bRows, aRows] = alignment.adjustWrittenLangs(b->writtenLanguages, a->writtenLanguages);
        for (qsizetype i = 0; i < bRows.size(); ++i) {
            MergeNode *row = label->addChild(
                std::make_unique<MergeNode>(QStringLiteral("writtenLanguages"), bRows[i].toJsn(), aRows[i].toJsn()));
            // Rejecting a row keeps A's side: A's English, and Deaf, which B lacks. Only Fr
            // follows the row's decision, and rejecting it leaves A's empty slot, so Fr drops out.
            row->merge_state = bRows[i].name == QLatin1String("Fr") ? frDecision : MERGE_REJECTED;
        }
        // "200" becomes the timeStamp as given; final chooses the form without the empty flags and
        // with stored orders.
        const Json project = data.getProjectData(root, *a, "200", "2026-01-01T00:00:00+00:00", final);
        getSettings()->remove(QStringLiteral("ProjectSettings"));

        QCOMPARE(keysOf(project), (QStringList{"projectId", "timeStamp", "creationDateTime", "modifiedDateTime",
                                              "talvoVersion", "minTalvoVersion", "writtenLanguages", "dialects",
                                              "grammarCategories", "projectName"}));
        QCOMPARE(project["projectName"], Json("Bee"));
        QCOMPARE(project["timeStamp"], Json("200"));
        QCOMPARE(project["creationDateTime"], Json("2020-12-04T00:00:00+00:00"));
        QStringList languages;
        for (const Json &language : project["writtenLanguages"]) {
            QString text = JsonStore::text(language, "langName") + QLatin1Char(':')
                + QString::number(JsonStore::integer(language, "langId")) + QLatin1Char(':')
                + QString::number(JsonStore::integer(language, "order"));
            if (language.contains("empty"))
                text += language["empty"] == Json(true) ? QStringLiteral(":true") : QStringLiteral(":false");
            languages << text;
        }
        QTEST(languages, "languages");
        // B's own English (2) and Fr (1) convert to the merged 1 and 2.
        QCOMPARE(data.secondary_ids.languages, (QHash<qint64, qint64>{{2, 1}, {1, 2}}));
        QCOMPARE(data.primary_ids.languages, (QHash<qint64, qint64>{{1, 1}, {3, 3}}));

        // B's texts take the merged ids; a language the project data lacks
        // loses its text, one it has without a text gets an empty one.
        data.convertSigns(b->signs, true, data.getProjectData(root, *a), b->writtenLanguages,
                          alignment.all_written_languages);
        QStringList glosses;
        for (const GlossText &gloss : b->signs[0]->senses[0].gloss_texts)
            glosses << QString(gloss.lang_name) + QLatin1Char(':') + QString::number(gloss.lang_id)
                    + QLatin1Char(':') + gloss.text;
        const bool withFr = frDecision == MERGE_ACCEPTED;
        // Deaf is in the project data but B's sense has no Deaf text, so it gets an empty one.
        QCOMPARE(glosses, withFr ? (QStringList{"Deaf:3:", "English:1:cat", "Fr:2:chat"})
                                 : (QStringList{"Deaf:3:", "English:1:cat"}));
    }

    void dialectsAndCategoriesConverted()
    {
        TwoVersions versions;
        Json bProject = DictionaryFolder::projectObject();
        // B's North has id 2, the id A gives East, while A's North is 1.
        bProject["dialects"] = Json::array({Json{{"id", 2}, {"name", "North"}, {"abbr", "N"}, {"focal", true}}});
        bProject["grammarCategories"] = Json::array({Json{{"id", 5}, {"name", "verb"}}});
        Json aProject = DictionaryFolder::projectObject();
        aProject["dialects"] = Json::array({Json{{"id", 1}, {"name", "North"}, {"abbr", "N"}, {"focal", true}},
                                            Json{{"id", 2}, {"name", "East"}, {"abbr", "E"}, {"focal", false}}});
        versions.b.writeProject(bProject);
        versions.a.writeProject(aProject);
        Json bSign = signWith(1, QStringLiteral("10:cat"));
        bSign["senses"][0]["dialectIds"] = Json::array({2});
        bSign["senses"][0]["grammarCategoryId"] = 5;
        Json aSign = signWith(1, QStringLiteral("10:cat"));
        aSign["senses"][0]["dialectIds"] = Json::array({2});
        versions.b.writeSign(1, bSign);
        versions.a.writeSign(1, aSign);
        const auto b = versions.load(versions.b);
        const auto a = versions.load(versions.a);

        MergeProjectData data(VersionLists::of(*b), VersionLists::of(*a));
        VersionAlignment alignment;
        alignment.adjustAllLanguageIds(b->writtenLanguages, a->writtenLanguages);
        alignment.adjustAllDialectIds(b->dialects, a->dialects);
        alignment.adjustAllGrammarCategoryIds(b->grammar_categories, a->grammar_categories);
        MergeNode root(QStringLiteral("projectInfoLabel"), "Dictionary information", "Dictionary information");
        // Adds a label and one accepted row per aligned pair, so B's side is taken in every row.
        const auto addRows = [&root](const char *labelType, const char *type, const auto &rows) {
            MergeNode *label = root.addChild(std::make_unique<MergeNode>(QString::fromLatin1(labelType), "L", "L"));
            for (qsizetype i = 0; i < rows.first.size(); ++i) {
                label->addChild(std::make_unique<MergeNode>(QString::fromLatin1(type), rows.first[i].toJsn(),
                                                            rows.second[i].toJsn()))
                    ->merge_state = MERGE_ACCEPTED;
            }
        };
        addRows("languageInfoLabel", "writtenLanguages",
                alignment.adjustWrittenLangs(b->writtenLanguages, a->writtenLanguages));
        addRows("grammarInfoLabel", "grammarCategories",
                alignment.adjustGrammarCategories(b->grammar_categories, a->grammar_categories));
        addRows("dialectInfoLabel", "dialects", alignment.adjustDialects(b->dialects, a->dialects));
        const Json project = data.getProjectData(root, *a);
        // B's side taken everywhere: A's East, an empty slot in B, drops out.
        QCOMPARE(project["dialects"],
                 Json::array({Json{{"id", 1}, {"name", "North"}, {"abbr", "N"}, {"focal", true}, {"empty", false}}}));
        QCOMPARE(project["grammarCategories"], Json::array({Json{{"id", 1}, {"name", "verb"}, {"empty", false}}}));
        // B's North 2 becomes A's North 1 and B's verb 5 takes 1; A's dialects keep their ids.
        QCOMPARE(data.secondary_ids.dialects, (QHash<qint64, qint64>{{2, 1}}));
        QCOMPARE(data.secondary_ids.categories, (QHash<qint64, qint64>{{5, 1}}));
        QCOMPARE(data.primary_ids.dialects, (QHash<qint64, qint64>{{1, 1}, {2, 2}}));

        // Both versions convert against the same project data, B's as secondary and A's as
        // primary.
        data.convertSigns(b->signs, true, project, b->writtenLanguages, alignment.all_written_languages);
        data.convertSigns(a->signs, false, project, a->writtenLanguages, alignment.all_written_languages);
        // B's sense now names dialect 1 and category 1.
        QCOMPARE(*b->signs[0]->senses[0].dialect_ids, QList<qint64>{1});
        QCOMPARE(b->signs[0]->senses[0].grammar_category_id, std::optional<qint64>(1));
        // A's sense keeps dialect 2 and no category, as A's ids map to themselves.
        QCOMPARE(*a->signs[0]->senses[0].dialect_ids, QList<qint64>{2});
        QCOMPARE(a->signs[0]->senses[0].grammar_category_id, std::nullopt);
    }
};

TALVO_TEST(SignPairingTest)
#include "tst_sign_pairing.moc"
