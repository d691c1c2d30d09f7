/*
 * Tests the list edits of ProjectManager for grammar categories, dialects and written languages.
 * They run on a dictionary that init rebuilds and opens before each test through the shared test
 * application's manager. An edit is a list of rows: a positive id keeps a row, a negative id
 * deletes it, and 0 adds a row and is given a new id. The amend calls change the open project and
 * write a change journal; updateSignFiles then rewrites the sign files that the edit touches.
 * cleanup removes the journal and closes without saving, so each test starts again from the files
 * written by init.
 */
#include "manager_test_app.h"
#include "core/settings_store.h"
#include "dictionary_folder.h"
#include "manager/project_manager.h"
#include "model/list_edits.h"
#include "model/project.h"
#include "test_registry.h"

#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {

Json text(qint64 language, const char *value)
{
    return Json{{"langId", language}, {"text", value}};
}

// Sentences default to an empty array, so senses without sentences need no fifth argument.
Json sense(qint64 id, const Json &dialects, const Json &category, const Json &glosses,
           const Json &sentences = Json::array())
{
    return Json{{"id", id},
                {"dialectIds", dialects},
                {"grammarCategoryId", category},
                {"glossTexts", glosses},
                {"sentences", sentences}};
}

// Every sign gets the same 2021 modifiedDateTime. Tests compare against it to tell whether a file
// was rewritten. The path comes from the id; for example, 10 gives /_signs/v_id10.mp4.
Json sign(qint64 id, const Json &senses, const Json &extraTexts = Json::array())
{
    return Json{{"id", id},
                {"modifiedDateTime", "2021-01-01T09:30:05+00:00"},
                {"path", "/_signs/v_id" + std::to_string(id) + ".mp4"},
                {"hash", "h"},
                {"componentCodes", Json::array({"101"})},
                {"senses", senses},
                {"extraMediaFiles", Json::array()},
                {"extraTexts", extraTexts}};
}

// Wraps each row in a QVariant, so the result is a list of lists in the shape the amend calls
// take.
QVariantList rows(std::initializer_list<QVariantList> list)
{
    QVariantList all;
    for (const QVariantList &row : list)
        all.append(QVariant(row));
    return all;
}

// Dereferences the sign and its optional dialect list without checks, so the sign must exist and
// the sense index must be in range.
QList<qint64> dialectsOf(const Project &project, qint64 signId, int sense)
{
    return *project.getSign(signId)->senses.at(sense).dialect_ids;
}

} // namespace

// List edits on a dictionary with languages 1 English and 2 Deutsch, dialects
// 1 North (focal), 2 South and 3 East, categories 1 Noun and 2 Verb, and the
// signs 10 (sense [1, 3], Verb, texts in both languages), 11 (senses [2, 3]
// Noun and [2] without category) and a sign file that is not JSON.
class ListEditsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DictionaryFolder> folder;
    // Borrowed from ManagerTestApp and never deleted here.
    ProjectManager *pm = nullptr;
    // The body of sign file 12. Tests compare it byte for byte to show that edits never touch a
    // file that cannot be parsed.
    const QByteArray notJson = QByteArrayLiteral("{\"id\": 12, not json");

    Project *project() const { return pm->currentProject(); }

    // Returns null when the open fails, which init's QVERIFY turns into a failed test.
    Project *open()
    {
        Project *opened = pm->openProject(folder->projectFile());
        if (opened)
            opened->setProjectDateTime();
        return opened;
    }

    Json signFile(qint64 id) const { return folder->readJson(QStringLiteral("_signs/%1.json").arg(id)); }

private Q_SLOTS:
    void init()
    {
        pm = ManagerTestApp::instance()->pm;
        folder = std::make_unique<DictionaryFolder>(TestRegistry::sandbox(), QStringLiteral("dicts/lists"));
        Json projectJson = DictionaryFolder::projectObject();
        projectJson["writtenLanguages"] = Json::array({Json{{"langId", 1}, {"langName", "English"}, {"order", 1}},
                                                       Json{{"langId", 2}, {"langName", "Deutsch"}, {"order", 2}}});
        projectJson["dialects"] = Json::array({Json{{"id", 1}, {"name", "North"}, {"abbr", "N"}, {"focal", true}},
                                               Json{{"id", 2}, {"name", "South"}, {"abbr", "S"}, {"focal", false}},
                                               Json{{"id", 3}, {"name", "East"}, {"abbr", "E"}, {"focal", false}}});
        projectJson["grammarCategories"] = Json::array({Json{{"id", 1}, {"name", "Noun"}}, Json{{"id", 2}, {"name", "Verb"}}});
        folder->writeProject(projectJson);
        // Sign 10 has one sense with dialects North and East, category Verb, glosses in English
        // and German, one sentence with texts in both, and extra texts in both.
        Json ten = sign(10,
                        Json::array({sense(101, Json::array({1, 3}), 2, Json::array({text(1, "cat"), text(2, "Katze")}),
                                           Json::array({Json{{"id", 1011},
                                                             {"path", "/_sentences/s_id1011.mp4"},
                                                             {"hash", "x"},
                                                             {"sentenceTexts", Json::array({text(1, "a cat"), text(2, "eine Katze")})}}}))}),
                        Json::array({text(1, "note"), text(2, "Notiz")}));
        // A field that no list edit touches; grammarCategories checks that a rewrite keeps it.
        ten["senses"][0]["meaningCategoryIds"] = Json::array({7});
        folder->writeSign(10, ten);
        // Sign 11 has two senses: [South, East] with Noun and the gloss "a;b; c", and [South] with
        // no category and the gloss "word;".
        folder->writeSign(11, sign(11, Json::array({sense(111, Json::array({2, 3}), 1, Json::array({text(1, "a;b; c")})),
                                                    sense(112, Json::array({2}), nullptr, Json::array({text(1, "word;")}))})));
        folder->writeFile(QStringLiteral("_signs/12.json"), notJson);
        QVERIFY(open());
    }

    void cleanup()
    {
        QFile::remove(pm->getChangesFilePath());
        pm->closeProject(false);
    }

    // Verb (2) is deleted and Adv is added as 3. Sign 10's sense loses its category; sign 11 keeps
    // Noun. On disk, sign 10 gets a null category and a new date but keeps meaningCategoryIds,
    // while files 11 and 12 stay byte-identical.
    void grammarCategories()
    {
        const QByteArray elevenBefore = folder->read(QStringLiteral("_signs/11.json"));
        const QVariantList edit = rows({{1, "Noun"}, {-2, "Verb"}, {0, "Adv"}});
        pm->amendGramCatsList(edit);
        QCOMPARE(project()->grammar_categories.size(), 2);
        QCOMPARE(project()->grammar_categories.at(1).name, QStringLiteral("Adv"));
        // 2 was used: it is never given again.
        QCOMPARE(project()->grammar_categories.at(1).id, 3);
        QVERIFY(!project()->getSign(10)->senses.first().grammar_category_id);
        QCOMPARE(project()->getSign(11)->senses.first().grammar_category_id, std::optional<qint64>(1));

        pm->updateSignFiles(edit);
        const Json ten = signFile(10);
        QVERIFY(ten["senses"][0]["grammarCategoryId"].is_null());
        QCOMPARE(JsonStore::toQString(ten["modifiedDateTime"]), project()->last_save_datetime);
        QVERIFY(ten["senses"][0].contains("meaningCategoryIds"));
        QCOMPARE(folder->read(QStringLiteral("_signs/11.json")), elevenBefore);
        QCOMPARE(folder->read(QStringLiteral("_signs/12.json")), notJson);
    }

    // Renames Noun to Nouns and passes the other two lists unchanged. The journal must name all
    // three lists.
    void listEditsAreJournalled()
    {
        QVariantList dialects = rows({{1, "North", "N", true}, {2, "South", "S", false}, {3, "East", "E", false}});
        pm->amendGramCatsList(rows({{1, "Nouns"}, {2, "Verb"}}));
        pm->amendProjectDialectList(dialects);
        pm->amendLanguageList(rows({{1, "English", 1}, {2, "Deutsch", 2}}));
        QFile journal(pm->getChangesFilePath());
        QVERIFY(journal.open(QIODevice::ReadOnly));
        const QByteArray content = journal.readAll();
        QVERIFY(content.contains("\"grammarCategories\""));
        QVERIFY(content.contains("\"Nouns\""));
        QVERIFY(content.contains("\"dialects\""));
        QVERIFY(content.contains("\"writtenLanguages\""));
    }

    // The journal is removed first, so its absence afterwards shows that empty edits write
    // nothing.
    void emptyRowsChangeNothing()
    {
        QFile::remove(pm->getChangesFilePath());
        QVariantList none;
        pm->amendGramCatsList(none);
        pm->amendProjectDialectList(none);
        pm->amendLanguageList(none);
        QVERIFY(!QFileInfo::exists(pm->getChangesFilePath()));
        QCOMPARE(project()->grammar_categories.size(), 2);
        QCOMPARE(project()->dialects.size(), 3);
        QCOMPARE(project()->writtenLanguages.size(), 2);
    }

    // Deletes Verb, East and German, saves the project, and reopens it without the journal. New
    // rows must still get ids past the deleted ones: category 3, dialect 4, language 3. The
    // dialect edit writes the new id back into its row, which is why more is not const.
    void idsDeletedEarlierAreNeverGivenAgain()
    {
        pm->amendGramCatsList(rows({{1, "Noun"}, {-2, "Verb"}}));
        QVariantList dialects = rows({{1, "North", "N", true}, {2, "South", "S", false}, {-3, "East", "E", false}});
        pm->amendProjectDialectList(dialects);
        pm->amendLanguageList(rows({{1, "English", 1}, {-2, "Deutsch", 2}}));
        QVERIFY(project()->updateProject());
        QFile::remove(pm->getChangesFilePath());
        pm->closeProject(false);

        QVERIFY(open());
        pm->amendGramCatsList(rows({{1, "Noun"}, {0, "Adv"}}));
        QCOMPARE(project()->grammar_categories.last().id, 3);
        QVariantList more = rows({{1, "North", "N", true}, {2, "South", "S", false}, {0, "West", "W", false}});
        pm->amendProjectDialectList(more);
        QCOMPARE(ListEditRows::rowId(more.at(2)), 4);
        pm->amendLanguageList(rows({{1, "English", 1}, {0, "Français", 2}}));
        QCOMPARE(project()->writtenLanguages.last().id, 3);
    }

    // East is deleted and West is added as 4 and selected. A sense that loses a dialect gets focal
    // North added if it lacks it: [1,3] becomes [1], and [2,3] becomes [2,1]. The untouched [2]
    // stays.
    void dialects()
    {
        const QByteArray tenBefore = folder->read(QStringLiteral("_signs/10.json"));
        QVariantList edit = rows({{1, "North", "N", true}, {2, "South", "S", false}, {-3, "East", "E", false},
                                  {0, "West", "W", false}});
        pm->amendProjectDialectList(edit);
        QCOMPARE(ListEditRows::rowId(edit.at(3)), 4);
        QVERIFY(project()->selected_dialect_ids.contains(4));
        QCOMPARE(project()->dialects.size(), 3);
        QCOMPARE(project()->dialects.at(2).id, 4);
        QCOMPARE(project()->dialects.at(2).abbr, QStringLiteral("W"));
        QCOMPARE(dialectsOf(*project(), 10, 0), (QList<qint64>{1}));
        QCOMPARE(dialectsOf(*project(), 11, 0), (QList<qint64>{2, 1}));
        QCOMPARE(dialectsOf(*project(), 11, 1), (QList<qint64>{2}));
        // The glosses share their sense's dialects.
        QCOMPARE(*project()->getSign(11)->senses.first().gloss_texts.first().dialect_ids, (QList<qint64>{2, 1}));

        // The first argument holds category rows; left empty, only dialects are applied to the
        // files.
        pm->updateSignFiles({}, edit);
        QVERIFY(signFile(10)["senses"][0]["dialectIds"] == Json::array({1}));
        QVERIFY(signFile(11)["senses"][0]["dialectIds"] == Json::array({2, 1}));
        QVERIFY(signFile(11)["senses"][1]["dialectIds"] == Json::array({2}));
        QVERIFY(folder->read(QStringLiteral("_signs/10.json")) != tenBefore);
        QCOMPARE(folder->read(QStringLiteral("_signs/12.json")), notJson);
    }

    // The focal North is deleted and West is added as focal 4. Senses that held 1 take 4 in its
    // place: [1,3] becomes [3,4]. [2,3] never held 1, so it stays.
    void aNewFocalDialectReplacesADeletedOne()
    {
        QVariantList edit = rows({{-1, "North", "N", false}, {2, "South", "S", false}, {3, "East", "E", false},
                                  {0, "West", "W", true}});
        pm->amendProjectDialectList(edit);
        QCOMPARE(dialectsOf(*project(), 10, 0), (QList<qint64>{3, 4}));
        QCOMPARE(dialectsOf(*project(), 11, 0), (QList<qint64>{2, 3}));
        QVERIFY(project()->dialects.last().isFocal());
        pm->updateSignFiles({}, edit);
        QVERIFY(signFile(10)["senses"][0]["dialectIds"] == Json::array({3, 4}));
    }

    // Order settings are stored under ProjectSettings/<project file>/<language name>/order.
    // Deleting German removes its key, and the others store their new order. Français, ordered 1,
    // comes first with id 3, and German texts leave glosses, sentences and extra texts.
    void writtenLanguages()
    {
        const QString prefix = QStringLiteral("ProjectSettings/") + folder->projectFile() + QLatin1Char('/');
        getSettings()->setValue(prefix + QStringLiteral("Deutsch/order"), 2);
        const QByteArray elevenBefore = folder->read(QStringLiteral("_signs/11.json"));
        const QVariantList edit = rows({{1, "English", 2}, {-2, "Deutsch", 2}, {0, "Français", 1}});
        pm->amendLanguageList(edit);
        QCOMPARE(project()->writtenLanguages.size(), 2);
        QCOMPARE(project()->writtenLanguages.first().name, QStringLiteral("Français"));
        QCOMPARE(project()->writtenLanguages.first().id, 3);
        QCOMPARE(project()->writtenLanguages.last().order, 2);
        const SignPtr ten = project()->getSign(10);
        for (const GlossText &gloss : ten->senses.first().gloss_texts)
            QVERIFY(gloss.lang_id != 2);
        for (const SentenceText &sentence : ten->senses.first().sentences.first().sentence_texts)
            QVERIFY(sentence.lang_id != 2);
        for (const ExtraText &extra : ten->extra_texts)
            QVERIFY(extra.lang_id != 2);

        auto settings = getSettings();
        QVERIFY(!settings->contains(prefix + QStringLiteral("Deutsch/order")));
        QCOMPARE(settings->value(prefix + QStringLiteral("English/order")).toInt(), 2);
        QCOMPARE(settings->value(prefix + QStringLiteral("Français/order")).toInt(), 1);

        // The third argument holds language rows. Sign 10 is rewritten with only English texts.
        // Sign 11 has no German text, so it keeps its 2021 date and its exact bytes.
        pm->updateSignFiles({}, {}, edit);
        const Json file = signFile(10);
        QVERIFY(file["extraTexts"] == Json::array({text(1, "note")}));
        QVERIFY(file["senses"][0]["glossTexts"] == Json::array({text(1, "cat")}));
        QVERIFY(file["senses"][0]["sentences"][0]["sentenceTexts"] == Json::array({text(1, "a cat")}));
        QCOMPARE(JsonStore::toQString(file["modifiedDateTime"]), project()->last_save_datetime);
        // Left as it was: no text of the deleted language.
        const Json eleven = signFile(11);
        QCOMPARE(JsonStore::toQString(eleven["modifiedDateTime"]), QStringLiteral("2021-01-01T09:30:05+00:00"));
        QVERIFY(eleven["senses"][1]["glossTexts"] == Json::array({text(1, "word;")}));
        QCOMPARE(folder->read(QStringLiteral("_signs/11.json")), elevenBefore);
        QCOMPARE(folder->read(QStringLiteral("_signs/12.json")), notJson);
    }

    // Starts with German searched and both languages shown. The font size is stored under the name
    // Français before that language exists, so adding it picks up 20.
    void theManagerFollowsEveryLanguageEdit()
    {
        pm->setSearchLangId(2);
        pm->setSelectedLangIds({1, 2});
        getSettings()->setValue(QStringLiteral("fontSizeFrançais"), 20);
        QSignalSpy selection(pm, &ProjectManager::lang_selection_change);
        QSignalSpy search(pm, &ProjectManager::search_lang_change);

        // Added, and put first.
        pm->amendLanguageList(rows({{1, "English", 2}, {2, "Deutsch", 3}, {0, "Français", 1}}));
        QCOMPARE(pm->getLangId(QStringLiteral("Français")), 3);
        QCOMPARE(pm->getLangName(3), QStringLiteral("Français"));
        // The ids follow display order: Français 1, English 2, German 3. The first one, 3, becomes
        // the default.
        QCOMPARE(pm->getProjectLangIds(), (QList<int>{3, 1, 2}));
        QCOMPARE(pm->default_lang_id(), 3);
        QCOMPARE(pm->getFontSizeById(3), 20);
        // Id 0 gives the same 20 as the default language 3.
        QCOMPARE(pm->getFontSizeById(0), 20);
        pm->setSearchLangId(QStringLiteral("Français"));
        QCOMPARE(pm->search_lang_id(), 3);
        pm->setSearchLangId(2);
        // The search language is set back to German and the spy is cleared, so the later counts
        // measure only the rename and the removal.
        search.clear();

        // Renamed.
        pm->amendLanguageList(rows({{1, "English", 2}, {2, "German", 3}, {3, "Français", 1}}));
        QCOMPARE(pm->getLangName(2), QStringLiteral("German"));
        QCOMPARE(pm->getLangId(QStringLiteral("German")), 2);
        QCOMPARE(pm->getLangId(QStringLiteral("Deutsch")), 0);
        QCOMPARE(pm->getSearchFontFamily(), pm->getFontFamily(QStringLiteral("German")));
        QVERIFY(selection.isEmpty());
        QVERIFY(search.isEmpty());

        // Removed: a shown language that is also the search language.
        pm->amendLanguageList(rows({{1, "English", 2}, {-2, "German", 3}, {3, "Français", 1}}));
        QCOMPARE(pm->selected_lang_ids(), QList<int>{1});
        QCOMPARE(pm->search_lang_id(), 3);
        QCOMPARE(pm->getSearchFontSize(), 20);
        QCOMPARE(selection.size(), 1);
        QCOMPARE(search.size(), 1);
        const QString prefix = QStringLiteral("ProjectSettings/") + folder->projectFile() + QLatin1Char('/');
        auto settings = getSettings();
        QCOMPARE(settings->value(prefix + QStringLiteral("search_lang_id")).toInt(), 3);
        QCOMPARE(SettingsStore::asList(settings->value(prefix + QStringLiteral("selected_lang_ids"))),
                 QStringList{QStringLiteral("1")});
        // Settings outlive the test, so the font size key is removed to keep it out of later
        // tests.
        settings->remove(QStringLiteral("fontSizeFrançais"));
    }

    // After saving, memory keeps the display order, while the written file is sorted by name, so
    // German and East come first.
    void writingTheProjectFileKeepsTheListsInTheirOrder()
    {
        // Display order English, Deutsch; dialects in file order North, South, East.
        QVERIFY(project()->updateProject());
        QCOMPARE(project()->writtenLanguages.first().name, QStringLiteral("English"));
        QCOMPARE(project()->writtenLanguages.last().name, QStringLiteral("Deutsch"));
        QCOMPARE(project()->dialects.first().name, QStringLiteral("North"));
        QCOMPARE(project()->dialects.last().name, QStringLiteral("East"));
        QCOMPARE(pm->default_lang_id(), 1);
        // The file lists them by name.
        const Json written = folder->readJson(QStringLiteral("demo.json"));
        QCOMPARE(written["writtenLanguages"][0]["langName"], Json("Deutsch"));
        QCOMPARE(written["dialects"][0]["name"], Json("East"));
    }

    // Sign 13 lacks extraTexts, glossTexts and sentenceTexts. Updating for German's deletion
    // writes each missing list as empty, appended as the last key, and keeps the old
    // modifiedDateTime.
    void missingTextListsAreWrittenEmpty()
    {
        Json bare = sign(13, Json::array({Json{{"id", 131}, {"sentences", Json::array({Json{{"id", 1311}}})}}}));
        bare.erase("extraTexts");
        folder->writeSign(13, bare);
        project()->updateSignFileLangs(rows({{1, "English", 1}, {-2, "Deutsch", 2}}));
        const Json file = signFile(13);
        QCOMPARE(keysOf(file).last(), QStringLiteral("extraTexts"));
        QCOMPARE(keysOf(file["senses"][0]).last(), QStringLiteral("glossTexts"));
        QVERIFY(file["senses"][0]["sentences"][0]["sentenceTexts"] == Json::array());
        QCOMPARE(JsonStore::toQString(file["modifiedDateTime"]), QStringLiteral("2021-01-01T09:30:05+00:00"));
    }

    // A sign file whose texts a language edit leaves alone is not written:
    // its modification time stays old.
    void languageEditsWriteOnlyChangedSignFiles_data()
    {
        QTest::addColumn<QVariantList>("edit");
        QTest::addColumn<bool>("tenWritten");
        QTest::newRow("rename") << rows({{1, "Englisch", 1}, {2, "Deutsch", 2}}) << false;
        QTest::newRow("new language") << rows({{1, "English", 1}, {2, "Deutsch", 2}, {0, "Suomi", 3}}) << false;
        QTest::newRow("delete") << rows({{1, "English", 1}, {-2, "Deutsch", 2}}) << true;
    }

    void languageEditsWriteOnlyChangedSignFiles()
    {
        QFETCH(QVariantList, edit);
        QFETCH(bool, tenWritten);
        // Whole seconds two days back, so the file times can be compared exactly with old after
        // conversion to UTC.
        const QDateTime old = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 2 * 86400, Qt::UTC);
        for (const char *name : {"_signs/10.json", "_signs/11.json"}) {
            QFile file(folder->dir() + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        pm->amendLanguageList(edit);
        pm->updateSignFiles({}, {}, edit);
        auto modified = [this](const char *name) {
            return QFileInfo(folder->dir() + QLatin1Char('/') + QLatin1String(name)).lastModified().toUTC();
        };
        QCOMPARE(modified("_signs/10.json") != old, tenWritten);
        QCOMPARE(modified("_signs/11.json"), old);
    }

    // South is in both senses of sign 11, and East is in sign 10 and in sign 11's first sense.
    // File 12 is not JSON and adds neither signs nor senses, so the project has 2 signs and 3
    // senses. German has one gloss, "Katze"; with no language given, no glosses are counted.
    void counts()
    {
        const ListUseCount south = project()->countSignsSensesForDialect(2);
        QCOMPARE(south.signs, 1);
        QCOMPARE(south.senses, 2);
        const ListUseCount east = project()->countSignsSensesForDialect(3);
        QCOMPARE(east.signs, 2);
        QCOMPARE(east.senses, 2);
        const ListUseCount noun = project()->countSignsSensesForGramCat(1);
        QCOMPARE(noun.signs, 1);
        QCOMPARE(noun.senses, 1);
        QCOMPARE(project()->countSignsSensesForGramCat(5).signs, 0);
        const ListUseCount all = project()->countSignsSensesForProject();
        QCOMPARE(all.signs, 2);
        QCOMPARE(all.senses, 3);
        const ListUseCount english = project()->countSignsSensesGlossesForLanguage(1);
        QCOMPARE(english.signs, 2);
        QCOMPARE(english.senses, 3);
        // "cat" is one; "a;b; c" three, "word;" two.
        QCOMPARE(english.glosses, 6);
        QCOMPARE(project()->countSignsSensesGlossesForLanguage(2).glosses, 1);
        QCOMPARE(project()->countSignsSensesGlossesForLanguage().glosses, 0);
    }

    // Clears the signs in memory only; every count must then be zero.
    void countsOfAnEmptyDictionary()
    {
        project()->signs.clear();
        const ListUseCount all = project()->countSignsSensesForProject();
        QCOMPARE(all.signs, 0);
        QCOMPARE(all.senses, 0);
        const ListUseCount language = project()->countSignsSensesGlossesForLanguage(1);
        QCOMPARE(language.signs + language.senses + language.glosses, 0);
    }
};

TALVO_APP_TEST(ListEditsTest)
#include "tst_list_edits.moc"
