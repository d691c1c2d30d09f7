/*
 * Runs the step-by-step upgrade of an old store. `run` first checks that the file may be upgraded
 * and reads its version. It then runs each release step the file predates, the common clean-up,
 * the 0.8.5 and 0.8.7 steps and the code conversion, and finally stamps the running version. Every
 * step goes through `runStep`, which wraps it in its own transaction together with its progress
 * advance and the temporary indexes it asks for, so a cancelled or failing step rolls back only
 * itself while earlier steps stay committed. Steps share the database handle and one
 * `UpgradeTools` bundle of reads, edits, progress, dictionary folder and undo record.
 * `fileVersion` must be read before any step asks `fileOlderThan`.
 */
#include "legacy/schema_upgrade.h"

#include "legacy/code_conversion.h"
#include "legacy/media_file_names.h"
#include "legacy/placeholder_senses.h"
#include "legacy/store_tidying.h"
#include "legacy/talvo_query.h"
#include "legacy/upgrade_progress.h"
#include "legacy/upgrade_tools.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>

using namespace Legacy;

namespace {

// Component codes of older releases and what replaced them.
const std::pair<const char *, const char *> replacedCodes[] = {
    {"14d", "14c"}, {"14f", "14e"}, {"151", "150"}, {"15c", "15b"}, {"15e", "15d"},
    {"1f6", "1f5"}, {"204", "203"}, {"504", "500"}, {"528", "520"},
};

// Added by resetOldTables only when the rebuilt type table holds no category.
const char *const defaultCategories[] = {"Noun", "Verb", "Adj", "Quant"};

} // namespace

// Keeps references to the store and its database, so both must outlive this object; the pass
// message and conversion file path are kept for the steps that use them.
SchemaUpgrade::SchemaUpgrade(TalvoDatabaseManager &store, QSqlDatabase &db, const QString &passMessage,
                             const QString &codesConvert)
    : store(store)
    , db(db)
    , passMessage(passMessage)
    , codesConvert(codesConvert)
{
}

// A file that needs a newer program, a file older than the oldest that can
// be upgraded, and a version that cannot be read are refused.
bool SchemaUpgrade::refused() const
{
    // An unreadable version gives no answer, and value_or(true) turns that into a refusal, just as
    // a program older than the version the file requires does.
    const std::optional<bool> needsNewer = TalvoDatabaseManager::talvoOlderThan(store.getCompatibleVersion());
    if (needsNewer.value_or(true))
        return true;
    // Likewise a file older than OLDEST_UPDATABLE, or of unknown age, is refused.
    const std::optional<bool> tooOld = store.projectOlderThan(TalvoDatabaseManager::OLDEST_UPDATABLE);
    return tooOld.value_or(true);
}

bool SchemaUpgrade::fileOlderThan(const QString &version) const
{
    // An unreadable comparison counts as not older, so that version's step is skipped. Example: a
    // file at "0.8.3" runs the "0.8.4" step but not the "0.8.3" one, since equal versions are not
    // older.
    return TalvoDatabaseManager::olderThan(fileVersion, version).value_or(false);
}

UpgradeOutcome SchemaUpgrade::run(QWidget *indicatorParent, UpgradeUndo *changes)
{
    // The caller learns only that the file was refused, not which of the three checks refused it.
    if (refused())
        return UpgradeOutcome::Refused;
    // Read after the refusal check and before any step, since every fileOlderThan compares against
    // it.
    fileVersion = store.getVersion();
    // The bar's total adds the store's gloss count to its step count.
    UpgradeProgress progress(store.getUpdateSteps() + int(store.reads().getGlossCount()), indicatorParent);
    // Media steps work relative to the folder that holds the database file.
    UpgradeTools tools{db, store.reads(), store.edits(), progress, QFileInfo(store.databaseFile()).path(), changes};
    // Any step answering false ends the upgrade as cancelled; the steps committed before it remain
    // in the file.
    if (!runVersionedSteps(tools)
        || !runStep(tools, QString(), &SchemaUpgrade::convertCodes, StepIndexes::Set::Components))
        return UpgradeOutcome::Cancelled;
    const QString running = TalvoDatabaseManager::runningVersion();
    // The version stamp takes one more advance and can still be cancelled there; a file already at
    // the running version keeps its version row untouched.
    if (fileOlderThan(running)) {
        if (!progress.advance())
            return UpgradeOutcome::Cancelled;
        store.setVersion(running, TalvoDatabaseManager::LAST_DB_UPDATE);
    }
    progress.finish();
    return UpgradeOutcome::Upgraded;
}

bool SchemaUpgrade::runVersionedSteps(UpgradeTools &tools)
{
    using Set = StepIndexes::Set;
    struct Versioned
    {
        const char *version;
        Step step;
        StepIndexes::Sets indexes;
    };
    // Ordered oldest first; each entry runs only when the file predates its version. Example: a
    // 0.7.0 file gets removeLongCodes, replaceCodes, storePassMessage and
    // replacePlaceholderSenses, but not the first three steps.
    static const Versioned beforeCleanUp[] = {
        {"0.6.0", &SchemaUpgrade::resetOldTables, {}},
        {"0.6.2", &SchemaUpgrade::replaceOldLocationCodes, Set::Components},
        {"0.6.7", &SchemaUpgrade::createProjectTable, {}},
        {"0.7.4", &SchemaUpgrade::removeLongCodes, {}},
        {"0.8.0", &SchemaUpgrade::replaceCodes, Set::Components},
        {"0.8.3", &SchemaUpgrade::storePassMessage, {}},
        {"0.8.4", &SchemaUpgrade::replacePlaceholderSenses, Set::Senses},
    };
    // Gives labels such as "Updating dictionary (0.8.4)", translated in the TalvoDatabaseManager
    // context.
    const auto updating = [](const QString &version) {
        return QStringLiteral("%1 (%2)").arg(tr("Updating dictionary"), version);
    };
    for (const Versioned &versioned : beforeCleanUp) {
        const QString version = QLatin1String(versioned.version);
        // Stops at the first step that answers false, leaving the later steps unrun.
        if (fileOlderThan(version) && !runStep(tools, updating(version), versioned.step, versioned.indexes))
            return false;
    }
    // The clean-up runs for every file, whatever its version.
    if (!runStep(tools, QString(), &SchemaUpgrade::cleanUp))
        return false;
    if (fileOlderThan(QStringLiteral("0.8.5"))
        && !runStep(tools, QStringLiteral("Applying updates 0.8.5"), &SchemaUpgrade::tidyRowsAndMedia,
                    StepIndexes::Set::Senses | StepIndexes::Set::Components))
        return false;
    // A file at 0.8.7 or newer answers true without running the step.
    return !fileOlderThan(QStringLiteral("0.8.7"))
           || runStep(tools, updating(QStringLiteral("0.8.7")), &SchemaUpgrade::linkDialectsAndHashes);
}

// A step without a label (the clean-up, the code conversion) begins without
// a progress advance.
bool SchemaUpgrade::runStep(UpgradeTools &tools, const QString &label, Step step, StepIndexes::Sets indexes)
{
    // The transaction opens before the advance, so a cancel at the advance only rolls back an
    // empty transaction.
    db.transaction();
    bool done = label.isEmpty() || tools.progress.advance(label);
    if (done) {
        // The indexes live only for this block: StepIndexes drops them in its destructor before
        // the commit or rollback below.
        const StepIndexes lookups(db, indexes);
        done = (this->*step)(tools);
    }
    if (done)
        db.commit();
    else
        db.rollback();
    return done;
}

// Old tables out; extra texts in their current tables; the grammar
// categories Noun, Verb, Adj and Quant, senses keeping theirs by name.
bool SchemaUpgrade::resetOldTables(UpgradeTools &tools)
{
    // Names are read before the type table is dropped, so that each sense's link can be matched
    // again by name.
    QHash<qint64, QString> oldCategories;
    for (const GramCat &category : tools.reads.types())
        oldCategories.insert(category.id, category.name);
    TalvoQuery query(db);
    // Dropping "type" discards the old category ids; the gloss_type links still hold them until
    // they are rewritten below.
    for (const char *table : {"citation_type", "sentence_type", "exPicture_sentence", "exVideo_sentence", "type"})
        query.run(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QLatin1String(table)));
    // exTextID is dropped only in its old form, the one with a citation_id column.
    if (StoreSchema::getCols(db, QStringLiteral("exTextID")).contains(QLatin1String("citation_id")))
        query.run(QStringLiteral("DROP TABLE exTextID"));
    query.run(
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"exText\" (\"id\" INTEGER NOT NULL, \"lang_id\" INTEGER NOT NULL,"
                       "\"text\" TEXT NOT NULL, PRIMARY KEY (\"id\", \"lang_id\"))"));
    query.run(
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"exTextID\" (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                       "\"sign_id\" INTEGER NOT NULL)"));
    query.run(QStringLiteral("CREATE TABLE IF NOT EXISTS type (id INTEGER PRIMARY KEY AUTOINCREMENT UNIQUE NOT NULL, "
                             "name TEXT UNIQUE)"));
    if (tools.reads.types().isEmpty()) {
        for (const char *name : defaultCategories)
            tools.edits.addType(QLatin1String(name));
    }
    QHash<QString, qint64> newCategories;
    for (const GramCat &category : tools.reads.types())
        newCategories.insert(category.name, category.id);
    // All links are read before any is changed, so the rewrites do not run on the query while it
    // is still being stepped through.
    QList<std::pair<QVariant, qint64>> links;
    if (query.run(QStringLiteral("SELECT rowid, type_id FROM gloss_type ORDER BY rowid"))) {
        while (query.next())
            links.append({query.value(0), StoreValues::integer(query.value(1))});
    }
    // A link survives when its old id had a name and a new category carries that name. Example:
    // old id 7 "Verb" is pointed at the new "Verb" id, while an id absent from the old table, or a
    // name such as "Adverb" that was not recreated, loses its link row.
    for (const auto &[rowid, oldId] : links) {
        const auto kept = newCategories.constFind(oldCategories.value(oldId));
        if (oldCategories.contains(oldId) && kept != newCategories.cend())
            query.run(QStringLiteral("UPDATE gloss_type SET type_id = ? WHERE rowid = ?"), {*kept, rowid});
        else
            query.run(QStringLiteral("DELETE FROM gloss_type WHERE rowid = ?"), {rowid});
    }
    return true;
}

// Location codes 500, 508, 510 and 518 go; 504 and 514 become 500.
bool SchemaUpgrade::replaceOldLocationCodes(UpgradeTools &tools)
{
    TalvoQuery query(db);
    for (const char *code : {"500", "508", "510", "518"}) {
        const qint64 componentId = tools.reads.getComponentId(QLatin1String(code));
        // A zero id means the store has no component with that code.
        if (!componentId)
            continue;
        query.run(QStringLiteral("DELETE FROM component WHERE id = ?"), {componentId});
        query.run(QStringLiteral("DELETE FROM component_citation WHERE component_id = ?"), {componentId});
    }
    // Keeping each sign once means a sign carrying both 504 and 514 gets a single 500 link.
    QList<qint64> noted;
    for (const char *code : {"504", "514"}) {
        for (const MediaLink &sign : tools.reads.signsByComponent(QLatin1String(code))) {
            tools.edits.removeComponent(QLatin1String(code), sign.id);
            if (!noted.contains(sign.id))
                noted.append(sign.id);
        }
    }
    // Code 500 was deleted above, so the first addComponent creates the component anew.
    for (qint64 signId : std::as_const(noted))
        tools.edits.addComponent(QStringLiteral("500"), signId);
    return true;
}

bool SchemaUpgrade::createProjectTable(UpgradeTools &)
{
    TalvoQuery(db).run(
        QStringLiteral("CREATE TABLE IF NOT EXISTS project (\"pass_message\" TEXT, \"author_message\" TEXT)"));
    return true;
}

bool SchemaUpgrade::removeLongCodes(UpgradeTools &)
{
    TalvoQuery query(db);
    // Codes longer than three characters go, links first and then the components; "14d" stays,
    // "14d1" goes.
    query.run(QStringLiteral("DELETE FROM component_citation WHERE component_id IN "
                             "(SELECT id FROM component WHERE length(code) > ?)"),
              {3});
    query.run(QStringLiteral("DELETE FROM component WHERE length(code) > ?"), {3});
    return true;
}

bool SchemaUpgrade::replaceCodes(UpgradeTools &tools)
{
    // The signs are listed once per pair, before any link is removed; every old link is dropped
    // before the new ones are added, so removeComponent can delete the old component row when its
    // last link goes.
    for (const auto &[oldCode, newCode] : replacedCodes) {
        const QList<MediaLink> signs = tools.reads.signsByComponent(QLatin1String(oldCode));
        for (const MediaLink &sign : signs)
            tools.edits.removeComponent(QLatin1String(oldCode), sign.id);
        for (const MediaLink &sign : signs)
            tools.edits.addComponent(QLatin1String(newCode), sign.id);
    }
    return true;
}

bool SchemaUpgrade::storePassMessage(UpgradeTools &tools)
{
    // The project table keeps a single row: an existing one is updated, otherwise one is inserted.
    tools.edits.savePassMessage(passMessage);
    return true;
}

bool SchemaUpgrade::replacePlaceholderSenses(UpgradeTools &tools)
{
    // The step always answers true, whatever replaceAll does.
    PlaceholderSenses(tools).replaceAll();
    return true;
}

bool SchemaUpgrade::cleanUp(UpgradeTools &)
{
    TalvoQuery query(db);
    query.run(QStringLiteral("DROP TABLE IF EXISTS citation_dialect"));
    query.run(QStringLiteral("DROP TABLE IF EXISTS sentence_dialect"));
    query.run(QStringLiteral("DROP TRIGGER IF EXISTS sign_type_delete"));
    query.run(QStringLiteral("CREATE TABLE IF NOT EXISTS meta (\"version\" TEXT NOT NULL )"));
    // Adds the compatible_version column, which defaults to '0.8.4' on existing rows.
    query.run(QStringLiteral("ALTER TABLE meta ADD COLUMN \"compatible_version\" TEXT NOT NULL DEFAULT '0.8.4'"));
    return true;
}

bool SchemaUpgrade::tidyRowsAndMedia(UpgradeTools &tools)
{
    // The && means media file names are not handled when the tidying answers false.
    return StoreTidying(tools).run() && MediaFileNames(tools).run();
}

// Senses without a dialect get the focal one; media rows get a hash column.
bool SchemaUpgrade::linkDialectsAndHashes(UpgradeTools &tools)
{
    // Every pair is collected before any link is written, so the inserts do not disturb the
    // running select.
    QList<std::pair<qint64, qint64>> unlinked;
    TalvoQuery query(db);
    if (query.run(QStringLiteral("SELECT gc.citation_id, gc.gloss_id ") + StoreSchema::sensesWithoutDialect
                  + QStringLiteral(" ORDER BY gc.rowid"))) {
        while (query.next())
            unlinked.append({StoreValues::integer(query.value(0)), StoreValues::integer(query.value(1))});
    }
    const std::optional<Dialect> focal = tools.reads.getFocalDialect();
    for (const auto &[signId, glossId] : unlinked) {
        // Each unlinked sense takes one advance; a cancel rolls back every link already added in
        // this step.
        if (!tools.progress.advance())
            return false;
        // Without a focal dialect the senses stay unlinked, though the bar still advances for
        // each.
        if (focal)
            tools.edits.linkDialect(focal->_id, signId, glossId);
    }
    for (const char *table : {"citation", "sentenceVideo", "exVideo", "exPicture"})
        query.run(QStringLiteral("ALTER TABLE %1 ADD COLUMN \"hash\" TEXT").arg(QLatin1String(table)));
    return true;
}

bool SchemaUpgrade::convertCodes(UpgradeTools &tools)
{
    // The conversion's own answer decides whether the step commits.
    return CodeConversion(tools, codesConvert).run();
}
