/*
 * Checks Project's queries against a small dictionary that is written to disk as JSON and loaded
 * afresh before every test. The helpers build sense, sentence and sign records. load writes the
 * project file through DictionaryFolder with two written languages, the given dialects, one
 * grammar category and three signs, then opens a Project on it. Tests look up signs by id,
 * component codes and dialects, and look up senses, sentences and media by hash. A few change the
 * sign list through saveSign or by hand and check that the lookups follow.
 */
#include "json_meta_type.h"
#include "dictionary_folder.h"
#include "model/project.h"
#include "model/sign_data.h"
#include "sign_ids.h"
#include "test_registry.h"

#include <QTest>

namespace {

// Each sense carries a single gloss in language 1. The category defaults to JSON null, for which
// getGrammarCategory returns no category.
Json sense(qint64 id, const Json &dialects, const Json &category = nullptr, const Json &sentences = Json::array())
{
    return Json{{"id", id},
                {"dialectIds", dialects},
                {"grammarCategoryId", category},
                {"glossTexts", Json::array({Json{{"langId", 1}, {"text", "word"}}})},
                {"sentences", sentences}};
}

// The path is built from the id, so sentence 121 is stored at /_sentences/s_id121.mp4, which is
// the path mediaByHash expects.
Json sentence(qint64 id, const char *hash)
{
    return Json{{"id", id},
                {"path", "/_sentences/s_id" + std::to_string(id) + ".mp4"},
                {"hash", hash},
                {"sentenceTexts", Json::array()}};
}

// The video path follows the id the same way, for example /_signs/v_id1234.mp4. Several signs may
// share one hash.
Json sign(qint64 id, const Json &codes, const Json &senses, const char *hash, const Json &extraMedia = Json::array())
{
    return Json{{"id", id},
                {"modifiedDateTime", "2021-01-01T09:30:05+00:00"},
                {"path", "/_signs/v_id" + std::to_string(id) + ".mp4"},
                {"hash", hash},
                {"componentCodes", codes},
                {"senses", senses},
                {"extraMediaFiles", extraMedia},
                {"extraTexts", Json::array()}};
}

} // namespace

// Queries on a dictionary of three signs: 1234 (codes 500, 1000, 101; a sense
// without dialects and one in dialect 2), 1300 (code 101, no dialects) and
// 1400 (codes 1000, 500, 500; dialect 1, category 1), with sentences and
// extra media sharing hashes.
class ProjectQueriesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DictionaryFolder> folder;
    std::unique_ptr<Project> project;

    // Writes a fresh folder on every call, so focalDialect can reload with other dialects. English
    // is listed first but has order 2, so list order and display order differ.
    void load(const Json &dialects)
    {
        folder = std::make_unique<DictionaryFolder>(TestRegistry::sandbox(), QStringLiteral("queries"));
        Json projectJson = DictionaryFolder::projectObject();
        projectJson["writtenLanguages"] = Json::array({Json{{"langId", 1}, {"langName", "English"}, {"order", 2}},
                                                       Json{{"langId", 2}, {"langName", "Deutsch"}, {"order", 1}}});
        projectJson["dialects"] = dialects;
        projectJson["grammarCategories"] = Json::array({Json{{"id", 1}, {"name", "Noun"}}});
        folder->writeProject(projectJson);
        // 1400 repeats code 500 and shares the video hash samevideo with 1234, which is written
        // after it.
        folder->writeSign(1400, sign(1400, Json::array({"1000", "500", "500"}), Json::array({sense(41, Json::array({1}), 1)}),
                                     "samevideo", Json::array({Json{{"id", 7}, {"path", "/_extra_videos/x_id7.mp4"}, {"hash", "extrahash"}}})));
        folder->writeSign(1234, sign(1234, Json::array({"500", "1000", "101"}),
                                     Json::array({sense(11, Json::array(), nullptr, Json::array({sentence(111, "senthash")})),
                                                  sense(12, Json::array({2}), nullptr, Json::array({sentence(121, "other")}))}),
                                     "samevideo"));
        // 1300's only sense has no dialects, and its extra picture has id 8, which must still
        // count as used after 1300 is removed.
        folder->writeSign(1300, sign(1300, Json::array({"101"}), Json::array({sense(31, Json::array())}), "lonely",
                                     Json::array({Json{{"id", 8}, {"path", "/_extra_pictures/p_id8.png"}, {"hash", "pichash"}}})));
        project = std::make_unique<Project>(folder->projectFile());
        QCOMPARE(project->signs.size(), 3);
    }

    // Dialect 1 is never focal; secondFocal decides whether dialect 2 is, so focalDialect can test
    // both a marked dialect and the fallback.
    static Json twoDialects(bool secondFocal)
    {
        return Json::array({Json{{"id", 1}, {"name", "North"}, {"abbr", "N"}, {"focal", false}},
                            Json{{"id", 2}, {"name", "South"}, {"abbr", "S"}, {"focal", secondFocal}}});
    }

private Q_SLOTS:
    void init() { load(twoDialects(true)); }

    void findsSignsByTextOrIntegerId_data()
    {
        QTest::addColumn<Json>("id");
        QTest::addColumn<QString>("found");
        QTest::newRow("integer") << Json(1234) << QStringLiteral("1234");
        QTest::newRow("text of the integer") << Json("1234") << QStringLiteral("1234");
        QTest::newRow("unknown") << Json(99) << QString();
        QTest::newRow("not an id") << Json("abc") << QString();
    }

    // getSign accepts an integer id or its decimal text. Text that is not a number and an unknown
    // id both give a null pointer, and no lookup changes the count of 3.
    void findsSignsByTextOrIntegerId()
    {
        QFETCH(Json, id);
        QFETCH(QString, found);
        const SignPtr sign = project->getSign(id);
        QCOMPARE(sign ? QString::fromStdString(sign->id.dump()) : QString(), found);
        QCOMPARE(project->getSignCount(), 3);
    }

    // signById follows each change: a newly saved sign, a replacement of 1234, a removal that
    // saveSign answers with null, and finally a list edited directly. The replacement appears once
    // and sits after 1500 in the list.
    void signsAreFoundByIdAcrossSavesAndRemovals()
    {
        QCOMPARE(project->signById(1300)->id, Json(1300));
        QVERIFY(!project->signById(1500));
        SignData added(sign(1500, Json::array({"101"}), Json::array({sense(51, Json::array())}), "newhash"));
        const SignPtr saved = project->saveSign(added);
        QCOMPARE(project->signById(1500), saved);
        SignData replaced(sign(1234, Json::array(), Json::array({sense(11, Json::array())}), "samevideo"));
        const SignPtr replacement = project->saveSign(replaced);
        QCOMPARE(project->signById(1234), replacement);
        QCOMPARE(project->signs.count(replacement), 1);
        QCOMPARE(project->signs.size(), 4);
        SignData removed(Json{{"id", 1300}, {"delete", true}});
        QVERIFY(!project->saveSign(removed));
        QVERIFY(!project->signById(1300));
        QCOMPARE(idsOf(project->signs), (QStringList{"1400", "1500", "1234"}));
        // A list changed by hand is read again.
        project->signs.removeFirst();
        QVERIFY(!project->signById(1400));
        QCOMPARE(project->signById(1500), saved);
    }

    void idsInUseCoverEveryRecordAndStayAfterARemoval_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("used");
        QTest::newRow("sign") << qint64(1234) << true;
        QTest::newRow("sense") << qint64(12) << true;
        QTest::newRow("sentence") << qint64(121) << true;
        QTest::newRow("extra medium") << qint64(7) << true;
        QTest::newRow("sense of the removed sign") << qint64(31) << true;
        QTest::newRow("extra picture of the removed sign") << qint64(8) << true;
        QTest::newRow("sense of a saved sign") << qint64(51) << true;
        QTest::newRow("unknown") << qint64(99) << false;
    }

    // Ids stay reserved once used. After 1300 is removed, its sense 31 and extra picture 8 still
    // count, as does sense 51 of the newly saved sign 1500, which was free before the save.
    void idsInUseCoverEveryRecordAndStayAfterARemoval()
    {
        QFETCH(qint64, id);
        QFETCH(bool, used);
        QVERIFY(!project->signIdIndex().isUsed(project->signs, 51));
        SignData added(sign(1500, Json::array(), Json::array({sense(51, Json::array())}), "newhash"));
        project->saveSign(added);
        SignData removed(Json{{"id", 1300}, {"delete", true}});
        project->saveSign(removed);
        QCOMPARE(project->signIdIndex().isUsed(project->signs, id), used);
    }

    void componentsAreFoundWithoutIdConversion_data()
    {
        QTest::addColumn<Json>("id");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("integer") << Json(1234) << true << QStringList{"500", "1000", "101"};
        QTest::newRow("text of an existing id") << Json("1234") << false << QStringList();
        QTest::newRow("0") << Json(0) << true << QStringList();
        QTest::newRow("empty text") << Json("") << true << QStringList();
        QTest::newRow("unknown") << Json(5) << false << QStringList();
    }

    // Unlike getSign, getComponents does not turn text into an id, so "1234" gets no answer. The
    // ids 0 and "" are answered with an empty list, while an unknown integer gets no answer at
    // all.
    void componentsAreFoundWithoutIdConversion()
    {
        QFETCH(Json, id);
        QFETCH(bool, answered);
        QFETCH(QStringList, codes);
        const std::optional<QStringList> found = project->getComponents(id);
        QCOMPARE(found.has_value(), answered);
        QCOMPARE(found.value_or(QStringList()), codes);
    }

    // The codes form a set that a sign must contain in full, so order and repeats do not matter. A
    // dialect filter passes a sign if any of its senses has a listed dialect: 1234 passes for
    // dialect 2 through its second sense, 1300 has no dialects and never passes, and the unknown
    // id 3 adds nothing.
    void signsByComponentSets_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QList<qint64>>("dialects");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one code") << QStringList{"101"} << QList<qint64>() << QStringList{"1234", "1300"};
        QTest::newRow("two codes") << QStringList{"500", "1000"} << QList<qint64>() << QStringList{"1234", "1400"};
        QTest::newRow("order and repetition ignored")
            << QStringList{"1000", "500", "1000"} << QList<qint64>() << QStringList{"1234", "1400"};
        QTest::newRow("no sign has all") << QStringList{"101", "fff"} << QList<qint64>() << QStringList();
        QTest::newRow("no codes: all") << QStringList() << QList<qint64>() << QStringList{"1234", "1300", "1400"};
        QTest::newRow("dialect of a second sense") << QStringList{"101"} << QList<qint64>{2} << QStringList{"1234"};
        QTest::newRow("no codes, dialect filter") << QStringList() << QList<qint64>{1} << QStringList{"1400"};
        QTest::newRow("signs without dialects never pass a filter")
            << QStringList{"101"} << QList<qint64>{1, 2, 3} << QStringList{"1234"};
        QTest::newRow("a code is never found because of dialects")
            << QStringList{"fff"} << QList<qint64>{1, 2} << QStringList();
    }

    void signsByComponentSets()
    {
        QFETCH(QStringList, codes);
        QFETCH(QList<qint64>, dialects);
        QFETCH(QStringList, expected);
        QCOMPARE(idsOf(project->getSignsByComponent(codes, dialects)), expected);
        // The count must agree with the length of the list for every row.
        QCOMPARE(project->getSignCountByComponent(codes, dialects), expected.size());
    }

    // A candidate list restricts the search, and the result keeps the candidates' order, 1400
    // before 1300, even when no code is given.
    void signsByComponentWithinGivenSigns()
    {
        const QList<SignPtr> candidates{project->getSign(1400), project->getSign(1300)};
        QCOMPARE(idsOf(project->getSignsByComponent({"101"}, {}, candidates)), QStringList{"1300"});
        QCOMPARE(idsOf(project->getSignsByComponent({}, {}, candidates)), (QStringList{"1400", "1300"}));
    }

    // Sign ids may be text here too, and an unknown sign or sense gives an empty list or no value.
    // Sense 11 has neither a category nor dialects, so both of its queries come back empty.
    void partsOfSigns()
    {
        QCOMPARE(project->getSenses(Json("1234")).size(), 2);
        QVERIFY(project->getSenses(77).isEmpty());

        const QList<Sentence> sentences = project->getSentences(1234, 12);
        QCOMPARE(sentences.size(), 1);
        QVERIFY(sentences.first().id == Json(121));
        QVERIFY(project->getSentences(1234, 99).isEmpty());
        QVERIFY(project->getSentences(99, 12).isEmpty());

        const std::optional<GrammarCategory> category = project->getGrammarCategory(1400, 41);
        QVERIFY(category);
        QCOMPARE(category->name, QStringLiteral("Noun"));
        QVERIFY(!project->getGrammarCategory(1234, 11));

        const QList<Dialect> dialects = project->getAllGlossDialects(1234, 12);
        QCOMPARE(dialects.size(), 1);
        QCOMPARE(dialects.first().abbr, QStringLiteral("S"));
        QVERIFY(project->getAllGlossDialects(1234, 11).isEmpty());
        QVERIFY(project->getAllGlossDialects(1234, 404).isEmpty());
    }

    // The stored list is first sorted by id, which puts English first, so getWrittenLanguageIds
    // has to reorder by the order field, putting Deutsch with order 1 first. The next check
    // expects the stored list itself to be in that order afterwards. An unknown name gives 0 and
    // an unknown id gives no value.
    void writtenLanguagesInDisplayOrder()
    {
        std::stable_sort(project->writtenLanguages.begin(), project->writtenLanguages.end(),
                         [](const WrittenLanguage &a, const WrittenLanguage &b) { return a.id < b.id; });
        QCOMPARE(project->getWrittenLanguageIds(), (QList<qint64>{2, 1}));
        QCOMPARE(project->writtenLanguages.first().id, 2);
        QCOMPARE(project->getWrittenLanguageId(QStringLiteral("English")), 1);
        QCOMPARE(project->getWrittenLanguageId(QStringLiteral("Klingon")), 0);
        QCOMPARE(project->getWrittenLanguageName(2), std::optional<QString>(QStringLiteral("Deutsch")));
        QVERIFY(!project->getWrittenLanguageName(3));
        QCOMPARE(project->getWrittenLanguageOrder(1), std::optional<qint64>(2));
        QVERIFY(!project->getWrittenLanguageOrder(3));
    }

    void focalDialect_data()
    {
        QTest::addColumn<Json>("dialects");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("second is focal") << twoDialects(true) << qint64(2);
        QTest::newRow("none focal: the first") << twoDialects(false) << qint64(1);
        QTest::newRow("no dialects") << Json::array() << qint64(0);
    }

    // The dialect marked focal is returned. With none marked, the first listed is returned, and
    // with no dialects there is no value, compared as 0.
    void focalDialect()
    {
        QFETCH(Json, dialects);
        QFETCH(qint64, expected);
        load(dialects);
        const std::optional<Dialect> focal = project->getFocalDialect();
        QCOMPARE(focal ? focal->id : 0, expected);
    }

    // When two signs share a hash, the answer is 1234 rather than 1400. Extra videos and extra
    // pictures are searched together, so each search finds the other's files. An unknown or empty
    // hash finds nothing.
    void mediaByHash_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("hash");
        QTest::addColumn<QString>("path");
        QTest::newRow("two signs share a video: the first") << "sign" << "samevideo" << "/_signs/v_id1234.mp4";
        QTest::newRow("sign") << "sign" << "lonely" << "/_signs/v_id1300.mp4";
        QTest::newRow("sentence") << "sent" << "other" << "/_sentences/s_id121.mp4";
        QTest::newRow("picture search finds a video") << "ex_picture" << "extrahash" << "/_extra_videos/x_id7.mp4";
        QTest::newRow("video search finds a picture") << "ex_video" << "pichash" << "/_extra_pictures/p_id8.png";
        QTest::newRow("unknown hash") << "sign" << "nothing" << QString();
        QTest::newRow("empty hash") << "sent" << QString() << QString();
    }

    void mediaByHash()
    {
        QFETCH(QString, kind);
        QFETCH(QString, hash);
        QFETCH(QString, path);
        std::optional<QString> found;
        if (kind == QLatin1String("sign"))
            found = project->getSignVideoByHash(hash);
        else if (kind == QLatin1String("sent"))
            found = project->getSentenceVideoByHash(hash);
        else if (kind == QLatin1String("ex_video"))
            found = project->getExVideoByHash(hash);
        else
            found = project->getExPictureByHash(hash);
        QCOMPARE(found.has_value(), !path.isEmpty());
        // Found paths come back with the dictionary folder placed before the stored path.
        if (found)
            QCOMPARE(*found, folder->dir() + path);
    }
};

TALVO_TEST(ProjectQueriesTest)
#include "tst_project_queries.moc"
