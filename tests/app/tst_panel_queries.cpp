/*
 * Tests the project manager's searches and lookups for the panels against a four-sign dictionary
 * that init writes into a sandbox folder before every test. init opens that dictionary through the
 * application's shared ProjectManager and clears the current sign. cleanup closes it without a
 * signal and removes the focal-dialect setting, so no test sees another's state. Results are read
 * from QSignalSpy on signs_found and from the manager's current sign. FakeGlossList takes the
 * object name "finder_list" so that component search sees its row order instead of the window's
 * own list. The free helpers build the JSON records for glosses, sentences, senses and signs.
 */
#include "json_meta_type.h"
#include "app/my_app.h"
#include "core/settings_store.h"
#include "dictionary_folder.h"
#include "manager/panel_protocols.h"
#include "manager/project_manager.h"
#include "model/media_hashes.h"
#include "model/project.h"
#include "model/project_queries.h"
#include "test_files.h"
#include "test_registry.h"
#include "finder/finder_list.h"
#include "finder/finder_table_view.h"
#include "window/main_window.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Stands in for the gloss list: the rows it shows, in order.
class FakeGlossList : public QObject, public SignTextListSource
{
    Q_OBJECT

public:
    // Takes the object name "finder_list", which the window's real gloss list gives up in
    // componentSearchPrefersTheFirstGlossOfTheList, so the manager finds this object instead. It
    // is parented to the window and dies with it.
    FakeGlossList(QObject *parent, const QStringList &signIds)
        : QObject(parent)
        , ids(signIds)
    {
        setObjectName(QStringLiteral("finder_list"));
    }

    // Turns each id into one row map in the order given. The text is always "g", so rows differ
    // only by sign_id.
    QVariantList getSignTextList() const override
    {
        QVariantList rows;
        for (const QString &id : ids)
            rows.append(QVariantMap{{QStringLiteral("sign_id"), id}, {QStringLiteral("text"), QStringLiteral("g")}});
        return rows;
    }

private:
    // Sign ids as text, in the order the rows are shown.
    QStringList ids;
};

// Every gloss and sentence text in this file is in written language 1.
Json gloss(const char *text)
{
    return Json{{"langId", 1}, {"text", text}};
}

// Several sentences share a file and a hash on purpose, so textsOfASentenceVideo can check how
// repeated texts are merged.
Json sentence(qint64 id, const char *file, const char *hash, const char *text)
{
    return Json{{"id", id},
                {"path", std::string("/_sentences/") + file},
                {"hash", hash},
                {"sentenceTexts", Json::array({gloss(text)})}};
}

// The media path is built from the id, so id 9 gives /_signs/video_id9.mp4, the name that
// signsByFile matches. Extra media and extra texts are always empty.
Json sign(qint64 id, const Json &codes, const Json &senses, const char *hash)
{
    return Json{{"id", id},
                {"modifiedDateTime", "2021-01-01T09:30:05+00:00"},
                {"path", "/_signs/video_id" + std::to_string(id) + ".mp4"},
                {"hash", hash},
                {"componentCodes", codes},
                {"senses", senses},
                {"extraMediaFiles", Json::array()},
                {"extraTexts", Json::array()}};
}

// Every sense is in dialect 1 only. Selecting dialect 2 therefore hides all signs in
// componentSearchKeepsToTheDialectFilter.
Json sense(qint64 id, const Json &glosses, const Json &sentences = Json::array())
{
    return Json{{"id", id},
                {"dialectIds", Json::array({1})},
                {"grammarCategoryId", nullptr},
                {"glossTexts", glosses},
                {"sentences", sentences}};
}

// Goes through ProjectQueries::idText, so numeric and text ids compare as the same strings.
QStringList idsOf(const QList<SignPtr> &signs)
{
    QStringList ids;
    for (const SignPtr &sign : signs)
        ids.append(ProjectQueries::idText(sign->id));
    return ids;
}

// Lower-case hex MD5 of the bytes. Sign 8's recorded hash is made with it, so a file holding
// eightVideo matches sign 8 by content whatever its name.
QString md5Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

Dialect dialect(qint64 id, const char *name, const char *abbr, bool focal)
{
    return Dialect(Json{{"id", id}, {"name", name}, {"abbr", abbr}, {"focal", focal}});
}

} // namespace

// The manager's searches for the panels on a dictionary of signs 7 (codes
// 101 and 500, senses 3 and 4), 8 (101), 9 (101 and 500) and 10 (fff).
class PanelQueriesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DictionaryFolder> folder;
    // The application's shared manager. It is not owned here, and init fetches it again before
    // each test.
    ProjectManager *pm = nullptr;
    // Content of the chosen file in the content-hash tests. Its MD5 is written as sign 8's hash.
    const QByteArray eightVideo = QByteArrayLiteral("bytes of the video of sign 8");

    // Empty both when there is no current sign and when the current sign is the empty record with
    // a null jsn.
    QString signId() const { return pm->sign && pm->sign->jsn ? ProjectQueries::idText(pm->sign->id) : QString(); }

    // Reads the first argument of the last signs_found emission. The caller must have seen at
    // least one emission, because last() on an empty spy is undefined.
    static QStringList foundIds(const QSignalSpy &spy)
    {
        return idsOf(spy.last().first().value<QList<SignPtr>>());
    }

private Q_SLOTS:
    void init()
    {
        pm = MyApp::instance()->pm;
        folder = std::make_unique<DictionaryFolder>(TestRegistry::sandbox(), QStringLiteral("dicts/panels"));
        Json project = DictionaryFolder::projectObject();
        project["projectDescription"] = "About this dictionary";
        project["dialects"] = Json::array({Json{{"id", 1}, {"name", "North"}, {"abbr", "N"}, {"focal", false}},
                                           Json{{"id", 2}, {"name", "South"}, {"abbr", "S"}, {"focal", false}}});
        folder->writeProject(project);
        // In sign 7, sentences 31 and 32 share a file and hash, and 32 has empty text. Sentence 42
        // lies in another file but carries the same hash and the text "Hello". Sense 4's second
        // gloss is empty.
        folder->writeSign(7, sign(7, Json::array({"101", "500"}),
                                  Json::array({sense(3, Json::array({gloss("seven")}),
                                                     Json::array({sentence(31, "hi_id31.mp4", "hihash", "Hello"),
                                                                  sentence(32, "hi_id31.mp4", "hihash", "")})),
                                               sense(4, Json::array({gloss("sept"), gloss("")}),
                                                     Json::array({sentence(41, "bye_id41.mp4", "byehash", "Bye"),
                                                                  sentence(42, "other_id42.mp4", "hihash", "Hello")}))}),
                                  "sevenhash"));
        // Sign 8's hash is the MD5 of eightVideo, and this is what the content-hash row of
        // signsByFile finds.
        folder->writeSign(8, sign(8, Json::array({"101"}), Json::array({sense(5, Json::array({gloss("eight")}))}),
                                  md5Of(eightVideo).toLatin1().constData()));
        folder->writeSign(9, sign(9, Json::array({"500", "101"}), Json::array({sense(6, Json::array({gloss("nine")}))}),
                                  "ninehash"));
        folder->writeSign(10, sign(10, Json::array({"fff"}), Json::array({sense(11, Json::array({gloss("ten")}))}),
                                   "tenhash"));
        // The open must succeed and load all four signs. Every count and ordering below depends on
        // this.
        QVERIFY(pm->openProject(folder->projectFile()));
        QCOMPARE(pm->currentProject()->signs.size(), 4);
        // Starts each test with no current sign.
        pm->sign.reset();
    }

    void cleanup()
    {
        // The false is expected to suppress project_closed, as closingWithoutSignal in the
        // manager's tests shows.
        pm->closeProject(false);
        pm->sign.reset();
        // dialectLabels writes this setting, and a leftover value would change later label rows.
        getSettings()->remove(QStringLiteral("showFocalDialect"));
    }

    void glossSelectionMakesTheSignCurrent_data()
    {
        QTest::addColumn<Json>("id");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QString>("current");
        QTest::newRow("sign 7") << Json(7) << QStringList{"7"} << QStringLiteral("7");
        QTest::newRow("as text") << Json("7") << QStringList{"7"} << QStringLiteral("7");
        // Id -1 names no sign. The expected result is an empty list, with sign 9 still current.
        QTest::newRow("no such sign keeps the current one") << Json(-1) << QStringList() << QStringLiteral("9");
    }

    // Sign 9 is made current first, so the failed row can show that the current sign is kept. The
    // arguments 4 and 1 are the sense and the field to select.
    void glossSelectionMakesTheSignCurrent()
    {
        QFETCH(Json, id);
        QFETCH(QStringList, found);
        QFETCH(QString, current);
        pm->sign = pm->currentProject()->getSign(9);
        QSignalSpy spy(pm, &ProjectManager::signs_found);
        pm->findSignById(id, 4, 1);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(foundIds(spy), found);
        QCOMPARE(signId(), current);
        // The search type is set to gloss even when the lookup finds nothing.
        QCOMPARE(MyApp::instance()->searchType, QStringLiteral("gloss"));
        if (found.isEmpty())
            return;
        // Sense 4 is sign 7's second sense, so current_sense is expected to be index 1 while
        // current_sense_id is the id 4.
        QVERIFY(pm->sign->current_sense_id == Json(4));
        QCOMPARE(pm->sign->current_sense_field, std::optional<int>(1));
        QCOMPARE(pm->sign->current_sense, std::optional<int>(1));
    }

    // Code 101 matches signs 7, 8 and 9. The current sign 9 is expected first, and the rest follow
    // in id order.
    void componentSearchSendsTheCurrentSignFirst()
    {
        pm->findSignById(9);
        QSignalSpy spy(pm, &ProjectManager::signs_found);
        pm->findSignsByComponents({"101"});
        QCOMPARE(foundIds(spy), (QStringList{"9", "7", "8"}));
        QCOMPARE(signId(), QStringLiteral("9"));
        QCOMPARE(MyApp::instance()->searchType, QStringLiteral("comp"));
        // The manager's own list holds the same order as the emitted one.
        QCOMPARE(idsOf(pm->signs), (QStringList{"9", "7", "8"}));
    }

    // Code 500 matches signs 7 and 9. If a matched sign appears in the gloss list, the first such
    // sign leads. Otherwise the result stays in id order and its first sign becomes current.
    void componentSearchPrefersTheFirstGlossOfTheList_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("found");
        // Sign 10 is listed first but is not matched, so 9, the first matched sign in the list,
        // leads.
        QTest::newRow("gloss of 9 first") << QStringList{"10", "9", "7"} << QStringList{"9", "7"};
        // Neither 10 nor 8 carries code 500, so nothing in the list applies and 7 leads.
        QTest::newRow("no found sign in the list") << QStringList{"10", "8"} << QStringList{"7", "9"};
        QTest::newRow("no gloss list") << QStringList() << QStringList{"7", "9"};
    }

    void componentSearchPrefersTheFirstGlossOfTheList()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, found);
        MainWindow window(*MyApp::instance()->pm, MyApp::instance());
        // Only the manager's choice is under test: the window's own gloss
        // list steps aside for this test's rows, and its panels do not answer.
        window.finder_list->setObjectName(QStringLiteral("shown_finder_list"));
        window.finder_list->finder_list->setObjectName(QStringLiteral("shown_finder_table"));
        // Cuts every connection from the manager to the window and its children, so no panel
        // reacts to the search and changes the current sign or sense.
        QObject::disconnect(pm, nullptr, &window, nullptr);
        for (QObject *panel : window.findChildren<QObject *>())
            QObject::disconnect(pm, nullptr, panel, nullptr);
        if (!rows.isEmpty())
            new FakeGlossList(&window, rows);
        // The current sign 10 and its sense 11 are not among the results, so the current sign
        // cannot be kept first.
        pm->findSignById(10);
        pm->sign->current_sense_id = 11;
        const SignPtr nine = pm->currentProject()->getSign(9);
        // Non-zero values are set on sign 9 so that the expected reset to 0 can be seen when the
        // list makes it current.
        nine->current_sense_id = 6;
        nine->current_sense_field = 2;
        QSignalSpy spy(pm, &ProjectManager::signs_found);
        pm->findSignsByComponents({"500"});
        QCOMPARE(foundIds(spy), found);
        QCOMPARE(signId(), found.first());
        // Only when sign 9 becomes current through the gloss list are its sense id and field
        // expected to be reset to 0.
        if (found.first() == QLatin1String("9")) {
            QVERIFY(nine->current_sense_id == Json(0));
            QCOMPARE(nine->current_sense_field, std::optional<int>(0));
        }
    }

    // "abc" matches nothing. The expected outcome is one emission with an empty list and a current
    // sign that is the empty record rather than null.
    void componentSearchWithoutResult()
    {
        pm->findSignById(7);
        QSignalSpy spy(pm, &ProjectManager::signs_found);
        pm->findSignsByComponents({"abc"});
        QCOMPARE(spy.count(), 1);
        QVERIFY(foundIds(spy).isEmpty());
        QVERIFY(pm->sign);
        QVERIFY(!pm->sign->jsn);

        // With false, no signal is emitted, but pm->signs is still filled. It is in id order,
        // because the current sign is the empty record.
        pm->findSignsByComponents({"101"}, false);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(idsOf(pm->signs), (QStringList{"7", "8", "9"}));
    }

    void componentSearchKeepsToTheDialectFilter()
    {
        // Every sense is in dialect 1 only, so filtering on dialect 2 finds no sign.
        pm->setSelectedDialectIds({2});
        QSignalSpy spy(pm, &ProjectManager::signs_found);
        pm->findSignsByComponents({"101"});
        QVERIFY(foundIds(spy).isEmpty());
        pm->setSelectedDialectIds({});
        // Setting an empty selection is expected to read back as all the dictionary's dialects.
        QCOMPARE(pm->getSelectedDialectIds(), std::optional<QList<qint64>>(QList<qint64>{1, 2}));
        pm->findSignsByComponents({"101"});
        QCOMPARE(foundIds(spy), (QStringList{"7", "8", "9"}));
    }

    // The chosen file lies outside the dictionary. It matches either by the MD5 of its content or
    // by its whole file name.
    void signsByFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("by content hash") << eightVideo << QStringLiteral("renamed.mp4") << QStringList{"8"};
        QTest::newRow("by file name") << QByteArrayLiteral("other bytes") << QStringLiteral("video_id9.mp4")
                                      << QStringList{"9"};
        // "o_id9.mp4" is a tail of video_id9.mp4, but the test expects no match, because the whole
        // name must be equal.
        QTest::newRow("a name ending the same is another file")
            << QByteArrayLiteral("other bytes") << QStringLiteral("o_id9.mp4") << QStringList();
        QTest::newRow("neither") << QByteArrayLiteral("other bytes") << QStringLiteral("nothing.mp4") << QStringList();
    }

    void signsByFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(QStringList, found);
        const QString file = TestRegistry::sandbox() + QStringLiteral("/chosen/") + name;
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
        out.close();
        QSignalSpy signsSpy(pm, &ProjectManager::signs_found);
        QSignalSpy infoSpy(pm, &ProjectManager::show_info);
        // Returns true exactly when at least one sign is found.
        QCOMPARE(pm->findSignsByFile(file), !found.isEmpty());
        QCOMPARE(MyApp::instance()->searchType, QStringLiteral("file"));
        // A miss emits no signs_found. It emits one show_info instead, with the title " " and the
        // text "No signs found".
        if (found.isEmpty()) {
            QCOMPARE(signsSpy.count(), 0);
            QCOMPARE(infoSpy.count(), 1);
            QCOMPARE(infoSpy.first().at(0).toString(), QStringLiteral(" "));
            QCOMPARE(infoSpy.first().at(1).toString(), QStringLiteral("No signs found"));
        } else {
            QCOMPARE(foundIds(signsSpy), found);
            QCOMPARE(signId(), found.first());
            QCOMPARE(infoSpy.count(), 0);
        }
        // The second call with false must emit neither signal, so the combined count stays at the
        // one emission from the first call.
        QCOMPARE(pm->findSignsByFile(file, false), !found.isEmpty());
        QCOMPARE(infoSpy.count() + signsSpy.count(), 1);
    }

    // Labels are the abbreviations joined by ", ", sorted by name without regard to case. A focal
    // dialect that stands alone is hidden unless the showFocalDialect setting reads "TRUE".
    void dialectLabels_data()
    {
        QTest::addColumn<QList<Dialect>>("dialects");
        QTest::addColumn<QVariant>("showFocal");
        QTest::addColumn<QString>("label");
        const Dialect focal = dialect(1, "Zulu", "ZU", true);
        QTest::newRow("none") << QList<Dialect>() << QVariant() << QString();
        QTest::newRow("focal alone") << QList<Dialect>{focal} << QVariant() << QString();
        // The setting value "TRUE" shows the lone focal dialect, while "yes" in the next row does
        // not.
        QTest::newRow("focal alone, shown") << QList<Dialect>{focal} << QVariant(QStringLiteral("TRUE")) << QStringLiteral("ZU");
        QTest::newRow("focal alone, setting not true") << QList<Dialect>{focal} << QVariant(QStringLiteral("yes")) << QString();
        QTest::newRow("other alone") << QList<Dialect>{dialect(2, "Akan", "AK", false)} << QVariant() << QStringLiteral("AK");
        // Next to another dialect, the focal one is listed even without the setting. Akan comes
        // before Zulu.
        QTest::newRow("sorted by name") << QList<Dialect>{focal, dialect(2, "Akan", "AK", false)} << QVariant()
                                        << QStringLiteral("AK, ZU");
        // bantu, Akan and Cree sort as Akan, bantu, Cree, giving "AK, B, C".
        QTest::newRow("letter case ignored") << QList<Dialect>{dialect(3, "bantu", "B", false), dialect(2, "Akan", "AK", false),
                                                               dialect(4, "Cree", "C", false)}
                                             << QVariant() << QStringLiteral("AK, B, C");
    }

    void dialectLabels()
    {
        QFETCH(QList<Dialect>, dialects);
        QFETCH(QVariant, showFocal);
        QFETCH(QString, label);
        // Only valid values are written. cleanup removes the setting afterwards.
        if (showFocal.isValid())
            getSettings()->setValue(QStringLiteral("showFocalDialect"), showFocal);
        QCOMPARE(ProjectManager::dialectStr(dialects), label);
    }

    void dialectLabelOfIds()
    {
        // Ids are looked up in the open dictionary. Ids 2 and 1 give "N, S" because North sorts
        // before South, and the unknown id 99 is skipped.
        QCOMPARE(pm->dialectStr(QList<qint64>{2, 1}), QStringLiteral("N, S"));
        QCOMPARE(pm->dialectStr(QList<qint64>{2, 99}), QStringLiteral("S"));
        QCOMPARE(pm->dialectStr(QList<qint64>()), QString());
    }

    void countsAndGetters()
    {
        // Counts are optionals, and they become empty once no dictionary is open.
        QCOMPARE(pm->signCount2(), std::optional<qsizetype>(4));
        // Signs 7, 8 and 9 carry code 101 in dialect 1, so the count is 3. In dialect 2 it is 0,
        // and limited to signs 8 and 10 it is 1.
        QCOMPARE(pm->signCountByCode2(QStringLiteral("101"), {1}), std::optional<qsizetype>(3));
        QCOMPARE(pm->signCountByCode2(QStringLiteral("101"), {2}), std::optional<qsizetype>(0));
        const QList<SignPtr> some{pm->currentProject()->getSign(8), pm->currentProject()->getSign(10)};
        QCOMPARE(pm->signCountByCode2(QStringLiteral("101"), {1}, some), std::optional<qsizetype>(1));
        QCOMPARE(pm->getAllDialects().size(), 2);
        QVERIFY(!pm->getFocalDialectId());
        // Index 1 is South, id 2. Marking it focal makes getFocalDialectId return 2.
        pm->currentProject()->dialects[1].focal = true;
        QCOMPARE(pm->getFocalDialectId(), std::optional<qint64>(2));
        QCOMPARE(pm->getAuthorsMessage(), QStringLiteral("About this dictionary"));

        // After the close, every getter is expected to return an empty value. The two searches
        // still emit, each with an empty list.
        pm->closeProject(false);
        QVERIFY(!pm->signCount2());
        QVERIFY(!pm->signCountByCode2(QStringLiteral("101"), {}));
        QVERIFY(!pm->getSelectedDialectIds());
        QVERIFY(pm->getAllDialects().isEmpty());
        QVERIFY(pm->getAuthorsMessage().isEmpty());
        QSignalSpy spy(pm, &ProjectManager::signs_found);
        pm->findSignById(7);
        pm->findSignsByComponents({"101"});
        QCOMPARE(spy.count(), 2);
        QVERIFY(foundIds(spy).isEmpty());
    }

    void textsOfASentenceVideo()
    {
        const QString video = folder->dir() + QStringLiteral("/_sentences/hi_id31.mp4");
        // The "sent" type looks up sentence texts by the file's recorded hash, so sentence 42 in
        // another file with the same hash is included.
        const MediaFileTexts texts = pm->getTextsByMediaFile(video, QStringLiteral("sent"));
        QVERIFY(texts.glossTexts.isEmpty());
        QStringList found;
        for (const SentenceText &text : texts.sentenceTexts)
            found.append(text.text);
        // Hello (sentence 31), the empty text (32), Hello (42, same hash): one Hello, the last.
        QCOMPARE(found, QStringList{"Hello"});
        // Sentence by sentence, repeats kept, a sentence without text empty.
        QList<QStringList> bySentence;
        // One list per matched sentence, in record order: 31, 32, 42.
        for (const QList<SentenceText> &sentence : texts.sentences) {
            bySentence.append(QStringList());
            for (const SentenceText &text : sentence)
                bySentence.last().append(text.text);
        }
        QCOMPARE(bySentence, (QList<QStringList>{{"Hello"}, {}, {"Hello"}}));
        QCOMPARE(pm->getTextsByMediaFile(folder->dir() + QStringLiteral("/_sentences/bye_id41.mp4"), QStringLiteral("sent"))
                     .sentenceTexts.first()
                     .text,
                 QStringLiteral("Bye"));
    }

    void textsOfASignVideo()
    {
        const QString video = folder->dir() + QStringLiteral("/_signs/video_id7.mp4");
        // The "sign" type gives the gloss texts of all the sign's senses. The empty gloss of sense
        // 4 is expected to be dropped.
        const MediaFileTexts texts = pm->getTextsByMediaFile(video, QStringLiteral("sign"));
        QStringList found;
        for (const GlossText &text : texts.glossTexts)
            found.append(text.text);
        QCOMPARE(found, (QStringList{"seven", "sept"}));
        // The same file asked for as another media type yields nothing.
        QVERIFY(pm->getTextsByMediaFile(video, QStringLiteral("ex_video")).isEmpty());
        QVERIFY(pm->getTextsByMediaFile(video, QStringLiteral("ex_picture")).isEmpty());
        QVERIFY(pm->getTextsByMediaFile(video, QStringLiteral("logo")).isEmpty());
    }

    // The media services the panels call on the manager, on the open dictionary.
    void mediaServicesOfTheManager()
    {
        // The chosen copy of sign 8's video lies outside the dictionary. The file stored in the
        // dictionary holds different bytes from its recorded hash, so any match must come from the
        // record.
        const QString dir = folder->dir();
        const QString chosen = TestRegistry::sandbox() + QStringLiteral("/chosen/clip of eight.mp4");
        TestFiles::write(chosen, eightVideo);
        TestFiles::write(dir + QStringLiteral("/_signs/video_id8.mp4"), "stored video of eight");

        QCOMPARE(pm->data_dir(), std::optional<QString>(dir));
        // With no type, and with "gloss", the root is expected to be the signs folder. "sent"
        // gives the sentences folder.
        QCOMPARE(pm->get_root(), dir + QStringLiteral("/_signs"));
        QCOMPARE(pm->get_root(QStringLiteral("sent")), dir + QStringLiteral("/_sentences"));
        QCOMPARE(pm->get_root(QStringLiteral("gloss")), dir + QStringLiteral("/_signs"));
        // The picture extension sends ex_media to the extra-pictures folder.
        QCOMPARE(pm->getTypeDir(QStringLiteral("ex_media"), QStringLiteral("/x/drawing.png")),
                 dir + QStringLiteral("/_extra_pictures"));
        QVERIFY(pm->isInProject(dir + QStringLiteral("/_signs/video_id8.mp4")));
        QVERIFY(!pm->isInProject(chosen));

        const QString sentence = dir + QStringLiteral("/_sentences/hi_id31.mp4");
        // A dictionary file's hash comes from its record: the sentence file is never written, yet
        // "hihash" comes back. A file outside the dictionary is hashed from its bytes.
        QCOMPARE(pm->getHash(sentence), QStringLiteral("hihash"));
        QCOMPARE(pm->getOriginalHash(sentence), std::optional<QString>(QStringLiteral("hihash")));
        QCOMPARE(pm->getHash(chosen), md5Of(eightVideo));
        QCOMPARE(ProjectManager::getFreshHash(chosen), md5Of(eightVideo));
        // Even when asked with "sent", the result is sign 8's video, found through the recorded
        // hash of the outside file's content.
        QCOMPARE(pm->getFileByHash(chosen, QStringLiteral("sent")), dir + QStringLiteral("/_signs/video_id8.mp4"));
        // An outside file maps to its copy in the dictionary, a file in the dictionary maps to
        // itself, and a missing file gives no value.
        QCOMPARE(pm->fileInProject(chosen, QStringLiteral("sign")),
                 std::optional<QString>(dir + QStringLiteral("/_signs/video_id8.mp4")));
        QCOMPARE(pm->fileInProject(dir + QStringLiteral("/_signs/video_id8.mp4"), QStringLiteral("sign")),
                 std::optional<QString>(dir + QStringLiteral("/_signs/video_id8.mp4")));
        QVERIFY(!pm->fileInProject(dir + QStringLiteral("/_signs/missing.mp4"), QStringLiteral("sign")));

        // Spaces and underscores in the name part become hyphens, while the "_id77" suffix is
        // kept.
        QCOMPARE(ProjectManager::sanitizePath(QStringLiteral("/d/My clip_2_id77.mp4")),
                 QStringLiteral("/d/My-clip-2_id77.mp4"));
        QCOMPARE(ProjectManager::joinFilenameId(QStringLiteral("clip_id5.mov"), 9), QStringLiteral("clip_id9.mov"));
        // A name part of 120 letters is cut to 82, keeping the folder prefix and the "_id7.mp4"
        // suffix, so the 131-character path becomes 93 characters.
        QCOMPARE(ProjectManager::checkFilepathLength(QStringLiteral("/d/") + QString(120, QLatin1Char('a'))
                                                     + QStringLiteral("_id7.mp4")),
                 QStringLiteral("/d/") + QString(82, QLatin1Char('a')) + QStringLiteral("_id7.mp4"));
        // Extension checks ignore letter case.
        QVERIFY(ProjectManager::isVideo(QStringLiteral("a.MP4")));
        QVERIFY(ProjectManager::isPicture(QStringLiteral("a.HEIC")));
        QCOMPARE(ProjectManager::media_extensions().size(),
                 ProjectManager::video_extensions().size() + ProjectManager::picture_extensions().size());
        // A version with an underscore suffix counts as newer than the same version without it.
        QVERIFY(ProjectManager::olderThan(QStringLiteral("0.9.6"), QStringLiteral("0.9.6_260801")));

        pm->closeProject(false);
        // With no dictionary open, the recorded data is gone, but an outside file is still hashed
        // from its bytes.
        QVERIFY(!pm->data_dir());
        QVERIFY(!pm->getOriginalHash(sentence));
        QCOMPARE(pm->getHash(chosen), md5Of(eightVideo));
    }

    void deprecatedCodes()
    {
        const QString file = TestRegistry::sandbox() + QStringLiteral("/codes_deprecate.txt");
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Lines starting with # are skipped, commas split codes, the \r is dropped and a leading
        // space is kept, which gives " 3b".
        out.write("# deprecated codes\n101,1a2, 3b\r\n#104\n5ff\n");
        out.close();
        QCOMPARE(PanelQueries::readDeprecatedCodes(file), std::optional<QStringList>({"101", "1a2", " 3b", "5ff"}));
        // A missing file gives no value rather than an empty list.
        QVERIFY(!PanelQueries::readDeprecatedCodes(file + QStringLiteral(".missing")));
    }

    void messageRelays()
    {
        // Both methods only relay their arguments as signals. The text is the second argument of
        // show_warning.
        QSignalSpy warnings(pm, &ProjectManager::show_warning);
        QSignalSpy messages(pm, &ProjectManager::show_message);
        pm->showWarning(QStringLiteral("Title"), QStringLiteral("Text"));
        pm->showMessage(QStringLiteral("Status"));
        QCOMPARE(warnings.count(), 1);
        QCOMPARE(warnings.first().at(1).toString(), QStringLiteral("Text"));
        QCOMPARE(messages.first().first().toString(), QStringLiteral("Status"));
    }
};

TALVO_APP_TEST(PanelQueriesTest)
#include "tst_panel_queries.moc"
