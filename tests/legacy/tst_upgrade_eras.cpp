/*
 * For every store era OldStoreBuilder knows, builds a dictionary of that era through
 * EraDictionary, upgrades it and compares every table, the columns of the media, language and meta
 * tables, and the files on disk with what EraDictionary predicts. Seeding and prediction use the
 * same before() thresholds, so an edge case is seeded only for eras whose upgrade handles it and
 * the matching rows are expected only for those eras. init runs before every slot: it empties the
 * sandbox folder, writes the code-conversion file and sets the running version in the settings,
 * all of which upgrade() and the managers depend on. Other slots check that refused upgrades leave
 * the file byte for byte unchanged and count the update steps per era.
 */
#include "legacy/csaw.h"
#include "legacy/store_version.h"
#include "legacy/talvo_database_manager.h"
#include "old_store_builder.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QMap>
#include <QSettings>
#include <QTest>

#include "core/settings_store.h"

namespace {

// The program version the settings report; every upgraded meta row is expected to start with it.
const QString running = QStringLiteral("0.9.6_260801");

// An era that cannot be compared counts as not older, so it gets none of the old-era edge cases.
bool before(const QString &era, const char *release)
{
    return StoreVersion::olderThan(era, QLatin1String(release)).value_or(false);
}

// A dictionary of one era holding the edge cases of every upgrade step that
// a file of that era goes through, and what each table holds afterwards.
class EraDictionary
{
public:
    // dir holds both the store file and the media folders that seed writes into.
    EraDictionary(const QString &dir, const QString &era)
        : dir(dir)
        , era(era)
    {
    }

    QString store() const { return dir + QStringLiteral("/d.sqlite"); }
    // Before 0.6.0 the sign videos sit in a "citations" folder; the two extra media folders were
    // renamed at the same release.
    QString signs() const { return before(era, "0.6.0") ? QStringLiteral("citations") : QStringLiteral("signs"); }
    QString videos() const
    {
        return before(era, "0.6.0") ? QStringLiteral("explanatory_videos") : QStringLiteral("extra_videos");
    }
    QString pictures() const
    {
        return before(era, "0.6.0") ? QStringLiteral("explanatory_pictures") : QStringLiteral("extra_pictures");
    }

    // A media name as the era stores it: tagged with the row's id from 0.8.5.
    QString media(const QString &stem, int id, const QString &extension = QStringLiteral(".mp4")) const
    {
        // For example, media("one", 1) gives "one.mp4" for 0.8.4 and "one_id1.mp4" for 0.8.5.
        return before(era, "0.8.5") ? stem + extension : stem + QStringLiteral("_id") + QString::number(id) + extension;
    }

    // Each part writes both rows and, where media are involved, the matching files through file().
    void seed(OldStoreBuilder &b) const
    {
        seedLanguagesAndDialects(b);
        seedSigns(b);
        seedSenses(b);
        seedSentences(b);
        seedExtraMedia(b);
        seedComponents(b);
        seedRecords(b);
    }

    // Rows of each table after the upgrade, with columns joined by '|' and NULL for null values.
    QMap<QString, QStringList> expectedRows() const;
    // Paths relative to dir, folders included, sorted.
    QStringList expectedFiles() const;

private:
    // Each file holds its own relative path as content, so the tree comparison also shows which
    // file ended up where.
    void file(const QString &relative) const { TestFiles::write(dir + QLatin1Char('/') + relative, relative.toUtf8()); }

    void seedLanguagesAndDialects(OldStoreBuilder &b) const
    {
        // Only eras with an order column get the fourth value; after the upgrade every era is
        // expected to hold the orders 2, 1 and 3.
        const bool ordered = OldStoreBuilder::hasLanguageOrder(era);
        const QStringList columns =
            ordered ? QStringList{"id", "name", "focal", "order"} : QStringList{"id", "name", "focal"};
        const auto language = [&](int id, const char *name, const QVariant &focal, int order) {
            QVariantList values{id, name, focal};
            if (ordered)
                values.append(order);
            b.row("writtenLanguage", columns, values);
        };
        // The focal flag "TRUE" counts by the store's flag rule.
        language(1, "English", "false", 2);
        language(2, "Deutsch", "TRUE", 1);
        language(3, "Zulu", 0, 3);
        // Dialect flags are expected unchanged ("0" and "TRUE") in every era, unlike language
        // flags before 0.8.5.
        b.row("dialect", {"id", "name", "abbrv", "focal"}, {1, "North", "N", 0})
            .row("dialect", {"id", "name", "abbrv", "focal"}, {2, "South", "S", "TRUE"});
    }

    void seedSigns(OldStoreBuilder &b) const
    {
        // Signs 1 and 2 exist in every era, each with a file named the way its era names media.
        b.row("citation", {"id", "path"}, {1, media("one", 1)}).row("citation", {"id", "path"}, {2, media("two", 2)});
        file(signs() + QLatin1Char('/') + media("one", 1));
        file(signs() + QLatin1Char('/') + media("two", 2));
        // The missing-file cases are seeded only for eras before 0.8.5, the eras whose media names
        // get the "_id" tag.
        if (!before(era, "0.8.5"))
            return;
        // Missing files: deleted; kept while another file carries the row's
        // tag; adopted when an interrupted upgrade renamed it; a name with a
        // folder part is never joined to the folder, and keeps its row.
        b.row("citation", {"id", "path"}, {3, "three.mp4"})
            .row("citation", {"id", "path"}, {4, "four_id4.mp4"})
            .row("citation", {"id", "path"}, {5, "five.mp4"})
            .row("citation", {"id", "path"}, {6, "../escape.mp4"});
        // Carries sign 4's tag, so the row named "four_id4.mp4" is expected to stay.
        file(signs() + QStringLiteral("/renamed_id4.mp4"));
        // Sign 5 is expected to take this name, so its row reads "five_id5.mp4" afterwards.
        file(signs() + QStringLiteral("/five_id5.mp4"));
        // Sits beside the store, not in the signs folder; it stays on disk, and row 6 keeps
        // "../escape.mp4".
        file(QStringLiteral("escape.mp4"));
        // No such table is expected afterwards, since userTables must equal the expected keys.
        b.row("citation_dialect", {"citation_id", "dialect_id"}, {1, 1});
    }

    void seedSenses(OldStoreBuilder &b) const
    {
        // Senses 10, 21 and 22 survive in every era; sense 22 gets no dialect row.
        for (int gloss : {10, 21, 22})
            b.row("glossID", {"id"}, {gloss});
        const QStringList text{"gloss_id", "lang_id", "text"};
        const QStringList link{"gloss_id", "citation_id"};
        b.row("glossText", text, {10, 1, "one"}).row("glossText", text, {10, 2, "eins"});
        b.row("glossText", text, {21, 1, "two"}).row("glossText", text, {22, 2, "zwei"});
        b.row("gloss_citation", link, {10, 1});
        // The placeholder's "###old" text is expected to vanish and its links to show up under
        // sense id 99.
        if (before(era, "0.8.4")) {
            // A placeholder sense before the sign's other senses.
            b.row("glossID", {"id"}, {20})
                .row("glossText", text, {20, 1, "###old"})
                .row("gloss_citation", link, {20, 2});
        }
        b.row("gloss_citation", link, {21, 2}).row("gloss_citation", link, {22, 2});
        const QStringList dialect{"citation_id", "gloss_id", "dialect_id"};
        b.row("gloss_dialect", dialect, {1, 10, 1}).row("gloss_dialect", dialect, {2, 21, 1});
        // This sense and its text are expected to be gone after the upgrade.
        if (before(era, "0.8.5")) {
            // A sense of a sign that no longer exists.
            b.row("glossID", {"id"}, {98})
                .row("glossText", text, {98, 1, "gone"})
                .row("gloss_citation", link, {98, 99});
        }
        const QStringList category{"citation_id", "gloss_id", "type_id"};
        // Before 0.6.0 the type ids differ (Verb 1, Noun 2, Adverb 3); afterwards sense 10's Verb
        // is expected as type 2 and the placeholder's Noun as type 1, while the Adverb link of
        // sense 21 is dropped.
        if (before(era, "0.6.0")) {
            b.row("type", {"id", "name"}, {1, "Verb"})
                .row("type", {"id", "name"}, {2, "Noun"})
                .row("type", {"id", "name"}, {3, "Adverb"});
            b.row("gloss_type", category, {1, 10, 1})
                .row("gloss_type", category, {2, 20, 2})
                .row("gloss_type", category, {2, 21, 3});
            // Like citation_dialect, this table is expected to be gone after the upgrade.
            b.row("citation_type", {"citation_id", "type_id"}, {1, 1});
            return;
        }
        // Inserted by name only; the expected rows give them ids 1 to 4 in this order.
        for (const char *name : {"Noun", "Verb", "Adj", "Quant"})
            b.row("type", {"name"}, {name});
        b.row("gloss_type", category, {1, 10, 2});
        // The placeholder's Noun link is expected as "2|99|1".
        if (before(era, "0.8.4"))
            b.row("gloss_type", category, {2, 20, 1});
    }

    void seedSentences(OldStoreBuilder &b) const
    {
        const QStringList sentence{"id", "video_id", "text_id"};
        const QStringList link{"citation_id", "gloss_id", "sentence_id"};
        // Writes both the sentence video row and its file in the sentences folder.
        const auto video = [&](int id, const char *stem) {
            b.row("sentenceVideo", {"id", "path"}, {id, media(QLatin1String(stem), id)});
            file(QStringLiteral("sentences/") + media(QLatin1String(stem), id));
        };
        const auto texts = [&](int set, const char *text) {
            b.row("sentenceTextID", {"id"}, {set}).row("sentenceText", {"id", "lang_id", "text"}, {set, 1, text});
        };
        // Sentence 5 of sense 10 is expected unchanged in every era, apart from its video being
        // renamed from 0.8.5.
        video(51, "s5");
        texts(50, "hi");
        b.row("sentence", sentence, {5, 51, 50}).row("sentence_citation", link, {1, 10, 5});
        // Sentences 6 and 7 are expected to reappear as 9 and 10, both linked to sense 99, with
        // sentence 10 given a new text set 81.
        if (before(era, "0.8.4")) {
            // Two sentences of the placeholder sense: one with a video and
            // texts, one with neither.
            video(52, "s6");
            texts(60, "ho");
            b.row("sentence", sentence, {6, 52, 60}).row("sentence", sentence, {7, QVariant(), QVariant()});
            b.row("sentence_citation", link, {2, 20, 6}).row("sentence_citation", link, {2, 20, 7});
        }
        // Sentence 8's rows are expected to be gone, while its file "sentences/s8.mp4" stays on
        // disk without a tag.
        if (before(era, "0.8.5")) {
            // A sentence of no sense.
            video(53, "s8");
            texts(80, "x");
            b.row("sentence", sentence, {8, 53, 80});
            // Its table is expected to be gone after the upgrade.
            b.row("sentence_dialect", {"sentence_id", "dialect_id"}, {5, 1});
        }
    }

    void seedExtraMedia(OldStoreBuilder &b) const
    {
        // Writes the extra video row together with its file in the era's video folder.
        const auto video = [&](int id, const char *stem) {
            b.row("exVideo", {"id", "path"}, {id, media(QLatin1String(stem), id)});
            file(videos() + QLatin1Char('/') + media(QLatin1String(stem), id));
        };
        const auto picture = [&](int id, const char *stem) {
            b.row("exPicture", {"id", "path"}, {id, media(QLatin1String(stem), id, QStringLiteral(".png"))});
            file(pictures() + QLatin1Char('/') + media(QLatin1String(stem), id, QStringLiteral(".png")));
        };
        const QStringList videoLink{"exVideo_id", "citation_id", "gloss_id"};
        const QStringList pictureLink{"exPicture_id", "citation_id", "gloss_id"};
        video(44, "ev");
        picture(45, "ep");
        b.row("exVideo_gloss", videoLink, {44, 1, 10}).row("exPicture_gloss", pictureLink, {45, 1, 10});
        // Video 40 is expected to keep its link, now to sense 99; picture 41 keeps only its link
        // to sense 21.
        if (before(era, "0.8.4")) {
            // Held only through the placeholder; held through another sense too.
            video(40, "x40");
            picture(41, "x41");
            b.row("exVideo_gloss", videoLink, {40, 2, 20});
            b.row("exPicture_gloss", pictureLink, {41, 2, 20}).row("exPicture_gloss", pictureLink, {41, 2, 21});
        }
        // Video 42 keeps its row and the link to sense 10; picture 43 loses its row, yet
        // "orph.png" stays on disk.
        if (before(era, "0.8.5")) {
            // Linked to a sign that no longer exists: with another link, and alone.
            video(42, "orph");
            picture(43, "orph");
            b.row("exVideo_gloss", videoLink, {42, 1, 10}).row("exVideo_gloss", videoLink, {42, 99, 98});
            b.row("exPicture_gloss", pictureLink, {43, 99, 98});
        }
    }

    void seedComponents(OldStoreBuilder &b) const
    {
        // A component with an empty sign has a code row but no link.
        const auto code = [&](int id, const char *text, std::optional<int> sign) {
            b.row("component", {"id", "code"}, {id, text});
            if (sign)
                b.row("component_citation", {"component_id", "citation_id"}, {id, *sign});
        };
        code(5, "1f5", 1);
        // "2ab" is the code the conversion file in init maps to "2ac" and "2ad".
        code(6, "2ab", 1);
        code(8, "14c", 2);
        // Before 0.6.2 the expected rows hold "500" under id 11, linked to sign 1, and none of
        // "504", "514" or "508".
        if (before(era, "0.6.2")) {
            code(1, "500", 2);
            code(2, "504", 1);
            code(3, "514", 1);
            code(4, "508", 2);
        } else {
            code(1, "500", 2);
        }
        // "1000a", "14d" and an unlinked "fff" are each seeded only for older eras, and none of
        // them is expected afterwards.
        if (before(era, "0.7.4"))
            code(9, "1000a", 1);
        if (before(era, "0.8.0"))
            code(7, "14d", 2);
        if (before(era, "0.8.5"))
            code(10, "fff", std::nullopt);
    }

    void seedRecords(OldStoreBuilder &b) const
    {
        // Before 0.6.0 the text record has no text, and no text record is expected afterwards.
        if (before(era, "0.6.0")) {
            b.row("exTextID", {"id", "citation_id"}, {1, 1});
        } else {
            b.row("exTextID", {"id", "sign_id"}, {1, 1}).row("exText", {"id", "lang_id", "text"}, {1, 1, "note"});
            // The record of sign 99 is expected to be removed.
            if (before(era, "0.8.5"))
                b.row("exTextID", {"id", "sign_id"}, {2, 99}).row("exText", {"id", "lang_id", "text"}, {2, 1, "gone"});
        }
        // Eras before 0.8.3 have no project row; the upgrade is expected to write the permission
        // passed to updateDB with a NULL author message.
        if (!before(era, "0.8.3"))
            b.row("project", {"pass_message", "author_message"}, {"other", "About"});
    }

    QString dir;
    QString era;
};

QMap<QString, QStringList> EraDictionary::expectedRows() const
{
    const bool placeholders = before(era, "0.8.4");
    const bool orphans = before(era, "0.8.5");
    const auto when = [](bool condition, const QStringList &rows) { return condition ? rows : QStringList(); };
    QMap<QString, QStringList> rows;
    // Every era ends with the running version and "0.8.4" as compatible version.
    rows["meta"] = QStringList{running + QStringLiteral("|0.8.4")};
    // Before 0.8.5 language flags are expected as 0 or 1 ("TRUE" becomes 1); later eras keep the
    // text as it was; a NULL layout comes before the order.
    rows["writtenLanguage"] = orphans
                                  ? QStringList{"1|English|0|NULL|2", "2|Deutsch|1|NULL|1", "3|Zulu|0|NULL|3"}
                                  : QStringList{"1|English|false|NULL|2", "2|Deutsch|TRUE|NULL|1", "3|Zulu|0|NULL|3"};
    rows["dialect"] = QStringList{"1|North|N|0", "2|South|S|TRUE"};
    // The three sign media tables get a hash column left NULL; row 3, which has no file, is gone.
    rows["citation"] = QStringList{"1|one_id1.mp4|NULL", "2|two_id2.mp4|NULL"}
                       + when(orphans, {"4|four_id4.mp4|NULL", "5|five_id5.mp4|NULL", "6|../escape.mp4|NULL"});
    rows["glossID"] = QStringList{"10", "21", "22"} + when(placeholders, {"99"});
    rows["glossText"] = QStringList{"10|1|one", "10|2|eins", "21|1|two", "22|2|zwei"};
    rows["gloss_citation"] = QStringList{"10|1", "21|2", "22|2"} + when(placeholders, {"99|2"});
    // Before 0.8.7 sense 22, which has no dialect row, is expected to be linked to dialect 2, the
    // one whose flag is "TRUE".
    rows["gloss_dialect"] = QStringList{"1|10|1", "2|21|1"} + when(placeholders, {"2|99|1", "2|99|2"})
                            + when(before(era, "0.8.7"), {"2|22|2"});
    rows["type"] = QStringList{"1|Noun", "2|Verb", "3|Adj", "4|Quant"};
    rows["gloss_type"] = QStringList{"1|10|2"} + when(placeholders, {"2|99|1"});
    rows["sentence"] = QStringList{"5|51|50"} + when(placeholders, {"10|NULL|81", "9|52|60"});
    rows["sentence_citation"] = QStringList{"1|10|5"} + when(placeholders, {"2|99|10", "2|99|9"});
    rows["sentenceVideo"] = QStringList{"51|s5_id51.mp4|NULL"} + when(placeholders, {"52|s6_id52.mp4|NULL"});
    rows["sentenceTextID"] = QStringList{"50"} + when(placeholders, {"60", "81"});
    rows["sentenceText"] = QStringList{"50|1|hi"} + when(placeholders, {"60|1|ho", "60|1|ho"});
    rows["exVideo"] = QStringList{"44|ev_id44.mp4|NULL"} + when(placeholders, {"40|x40_id40.mp4|NULL"})
                      + when(orphans, {"42|orph_id42.mp4|NULL"});
    rows["exVideo_gloss"] = QStringList{"44|1|10"} + when(placeholders, {"40|2|99"}) + when(orphans, {"42|1|10"});
    rows["exPicture"] = QStringList{"45|ep_id45.png|NULL"} + when(placeholders, {"41|x41_id41.png|NULL"});
    rows["exPicture_gloss"] = QStringList{"45|1|10"} + when(placeholders, {"41|2|21"});
    // 2ab becomes 2ac in place and its signs get 2ad, under the next free id.
    const QString extra = before(era, "0.6.2") ? QStringLiteral("12")
                          : orphans            ? QStringLiteral("11")
                                               : QStringLiteral("9");
    // From 0.8.5 the ids are 1, 5, 6 and 8, so "2ad" takes 9; eras before that also hold "fff"
    // under 10, so it takes 11; before 0.6.2 "500" takes 11 first and "2ad" takes 12.
    rows["component"] = QStringList{"5|1f5", "6|2ac", "8|14c", extra + "|2ad"}
                        + (before(era, "0.6.2") ? QStringList{"11|500"} : QStringList{"1|500"});
    rows["component_citation"] = QStringList{"5|1", "6|1", "8|2", extra + "|1"}
                                 + (before(era, "0.6.2") ? QStringList{"11|1"} : QStringList{"1|2"});
    rows["exTextID"] = before(era, "0.6.0") ? QStringList() : QStringList{"1|1"};
    rows["exText"] = before(era, "0.6.0") ? QStringList() : QStringList{"1|1|note"};
    rows["project"] = QStringList{before(era, "0.8.3") ? Csaw::getPermission() + QStringLiteral("|NULL")
                                                       : QStringLiteral("other|About")};
    // The table has to exist even though it is expected empty.
    rows["files2Delete"] = QStringList();
    // Sorted so the expected rows do not depend on insert order.
    for (QStringList &table : rows)
        table.sort();
    return rows;
}

QStringList EraDictionary::expectedFiles() const
{
    const bool placeholders = before(era, "0.8.4");
    const bool orphans = before(era, "0.8.5");
    QStringList files{"d.sqlite",
                      "sentences",
                      "sentences/s5_id51.mp4",
                      signs(),
                      signs() + "/one_id1.mp4",
                      signs() + "/two_id2.mp4",
                      videos(),
                      videos() + "/ev_id44.mp4",
                      pictures(),
                      pictures() + "/ep_id45.png"};
    // Placeholder media keep their files, renamed with tags.
    if (placeholders) {
        files << "sentences/s6_id52.mp4" << videos() + "/x40_id40.mp4" << pictures() + "/x41_id41.png";
    }
    // Files whose rows were removed or never existed stay: "escape.mp4", "renamed_id4.mp4", the
    // untagged "s8.mp4" and "orph.png"; "five_id5.mp4" is the file sign 5 adopted.
    if (orphans) {
        files << "escape.mp4" << signs() + "/renamed_id4.mp4" << signs() + "/five_id5.mp4"
              << "sentences/s8.mp4" << videos() + "/orph_id42.mp4" << pictures() + "/orph.png";
    }
    files.sort();
    return files;
}

// Leaves out SQLite's internal tables, whose names start with "sqlite_".
QStringList userTables(const QString &store)
{
    QStringList tables = OldStoreBuilder::tables(store);
    tables.removeIf([](const QString &name) { return name.startsWith(QLatin1String("sqlite_")); });
    return tables;
}

} // namespace

class UpgradeErasTest : public QObject
{
    Q_OBJECT

private:
    QString m_dir;
    // Path of the code-conversion file that upgrade() hands to every manager.
    QString m_codes;

    // A file that fails to open counts as Refused; the manager lives only for this call.
    UpgradeOutcome upgrade(const QString &store, QWidget *parent = nullptr)
    {
        TalvoDatabaseManager manager;
        if (!manager.openDb(store, true))
            return UpgradeOutcome::Refused;
        manager.setCodesConvert(m_codes);
        return manager.updateDB(Csaw::getPermission(), parent);
    }

private Q_SLOTS:
    // Qt Test runs init before every slot, so each data row starts from an empty folder.
    void init()
    {
        m_dir = TestRegistry::sandbox() + QStringLiteral("/eras");
        QDir(m_dir).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir));
        m_codes = TestRegistry::sandbox() + QStringLiteral("/codes_convert.txt");
        // One comment line and one rule; per the expected rows "2ab" becomes "2ac" and its signs
        // also get "2ad".
        TestFiles::write(m_codes, "# test conversion\n2ab,2ac,2ad\n");
        // The running version is read from the settings; refusalsLeaveTheFileAlone overwrites it
        // per row, and init restores it.
        getSettings()->setValue(QStringLiteral("Version"), running);
        getSettings()->setValue(QStringLiteral("Testing"), 1);
    }

    void upgradesEveryEra_data()
    {
        QTest::addColumn<QString>("era");
        // One data row per era, named after the era.
        for (const QString &era : OldStoreBuilder::eras())
            QTest::newRow(qPrintable(era)) << era;
    }

    void upgradesEveryEra()
    {
        QFETCH(QString, era);
        const EraDictionary dictionary(m_dir, era);
        {
            OldStoreBuilder builder(dictionary.store(), era);
            dictionary.seed(builder);
            QVERIFY2(builder.ok(), qPrintable(builder.error()));
        }
        QCOMPARE(upgrade(dictionary.store()), UpgradeOutcome::Upgraded);
        const QMap<QString, QStringList> expected = dictionary.expectedRows();
        // The upgraded file must hold exactly the expected tables, no more and no fewer.
        QCOMPARE(userTables(dictionary.store()), QStringList(expected.keys()));
        for (auto table = expected.cbegin(); table != expected.cend(); ++table) {
            QCOMPARE(OldStoreBuilder::dump(dictionary.store(), table.key()), table.value());
        }
        for (const char *table : {"citation", "sentenceVideo", "exVideo", "exPicture"})
            QCOMPARE(OldStoreBuilder::columns(dictionary.store(), QLatin1String(table)),
                     (QStringList{"id", "path", "hash"}));
        // The column order is checked too: layout sits between focal and order.
        QCOMPARE(OldStoreBuilder::columns(dictionary.store(), "writtenLanguage"),
                 (QStringList{"id", "name", "focal", "layout", "order"}));
        QCOMPARE(OldStoreBuilder::columns(dictionary.store(), "meta"), (QStringList{"version", "compatible_version"}));
        // Compares the whole folder, so any file moved, renamed or deleted the wrong way shows up
        // here.
        QCOMPARE(TestFiles::tree(m_dir), dictionary.expectedFiles());
        // The indexes the steps build for themselves are gone.
        QCOMPARE(OldStoreBuilder::dump(dictionary.store(), "sqlite_master").filter(QStringLiteral("talvo_upgrade")),
                 QStringList());
    }

    void refusalsLeaveTheFileAlone_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("compatible");
        QTest::addColumn<QString>("runningVersion");
        // Covers a version older than 0.4.0, a compatible version newer than the running one, and
        // three versions that cannot be read.
        QTest::newRow("older than 0.4.0") << "0.3.9"
                                          << "0.8.4" << running;
        QTest::newRow("needs a newer program") << "0.8.7"
                                               << "1.0.0" << running;
        QTest::newRow("unreadable version") << "0.8"
                                            << "0.8.4" << running;
        QTest::newRow("unreadable compatible version") << "0.8.7"
                                                       << "soon" << running;
        QTest::newRow("unreadable running version") << "0.8.7"
                                                    << "0.8.4"
                                                    << "dev";
    }

    void refusalsLeaveTheFileAlone()
    {
        QFETCH(QString, version);
        QFETCH(QString, compatible);
        QFETCH(QString, runningVersion);
        const QString store = m_dir + QStringLiteral("/d.sqlite");
        {
            OldStoreBuilder builder(store, QStringLiteral("0.8.7"));
            // Overwrites the meta row the builder wrote, so the file carries the row's versions.
            builder.exec(QStringLiteral("UPDATE meta SET version = ?, compatible_version = ?"), {version, compatible});
            builder.row("citation", {"id", "path"}, {1, "a.mp4"});
            QVERIFY(builder.ok());
        }
        getSettings()->setValue(QStringLiteral("Version"), runningVersion);
        // Keeps the raw bytes so any write by the refused upgrade is caught.
        const QByteArray before = TestFiles::read(store);
        QCOMPARE(upgrade(store), UpgradeOutcome::Refused);
        QCOMPARE(TestFiles::read(store), before);
    }

    void theOldestReadableEraRunsEveryStep()
    {
        const QString store = m_dir + QStringLiteral("/d.sqlite");
        {
            // A temporary builder, destroyed at once, leaves an empty 0.4.0-era file.
            OldStoreBuilder(store, QStringLiteral("0.4.0"));
        }
        TalvoDatabaseManager manager;
        QVERIFY(manager.openDb(store, true));
        // An empty 0.4.0-era file is expected to need 12 steps, with no data terms added.
        QCOMPARE(manager.getUpdateSteps(), 5 + 7);
        QCOMPARE(manager.updateDB(Csaw::getPermission()), UpgradeOutcome::Upgraded);
        QCOMPARE(manager.getVersion(), running);
        // The upgrade is expected to write the given permission as the pass message.
        QCOMPARE(manager.reads().getPassMessage(), QVariant(Csaw::getPermission()));
    }

    void updateSteps_data()
    {
        QTest::addColumn<QString>("era");
        QTest::addColumn<int>("steps");
        // Two signs, a sentence video, an extra video, three languages, two
        // senses (one without a dialect) and two components.
        QTest::newRow("0.4.0") << "0.4.0" << 5 + 7 + 4 + 6 + 1 + 2;
        QTest::newRow("0.6.2") << "0.6.2" << 5 + 5 + 4 + 6 + 1 + 2;
        QTest::newRow("0.8.4") << "0.8.4" << 5 + 4 + 6 + 1 + 2;
        QTest::newRow("0.8.5: media still counted") << "0.8.5" << 5 + 4 + 1 + 2;
        QTest::newRow("0.8.6") << "0.8.6" << 5 + 1 + 2;
        QTest::newRow("0.8.7") << "0.8.7" << 5;
        QTest::newRow("newer") << "0.9.0" << 5;
    }

    void updateSteps()
    {
        QFETCH(QString, era);
        QFETCH(int, steps);
        const QString store = m_dir + QStringLiteral("/d.sqlite");
        {
            OldStoreBuilder b(store, era);
            // Rows name only a few columns, so they fit every era's tables.
            b.row("citation", {"id", "path"}, {1, "a.mp4"}).row("citation", {"id", "path"}, {2, "b.mp4"});
            b.row("sentenceVideo", {"id", "path"}, {1, "s.mp4"}).row("exVideo", {"id", "path"}, {1, "v.mp4"});
            for (int id : {1, 2, 3})
                b.row("writtenLanguage", {"id", "name"}, {id, "L"});
            b.row("gloss_citation", {"gloss_id", "citation_id"}, {1, 1})
                .row("gloss_citation", {"gloss_id", "citation_id"}, {2, 2});
            b.row("gloss_dialect", {"citation_id", "gloss_id", "dialect_id"}, {1, 1, 1});
            b.row("component", {"id", "code"}, {1, "500"}).row("component", {"id", "code"}, {2, "14c"});
            QVERIFY2(b.ok(), qPrintable(b.error()));
        }
        TalvoDatabaseManager manager;
        // Opened without the second argument, only to count the steps; nothing is upgraded.
        QVERIFY(manager.openDb(store));
        QCOMPARE(manager.getUpdateSteps(), steps);
    }
};

TALVO_TEST(UpgradeErasTest)

#include "tst_upgrade_eras.moc"
