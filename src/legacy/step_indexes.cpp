/*
 * Creates temporary indexes on the old store's tables for the requested sets and drops them when
 * the object goes out of scope. The names run talvo_upgrade_1, _2 and so on, in table order among
 * the chosen entries only.
 */
#include "legacy/step_indexes.h"

#include "legacy/talvo_query.h"

namespace {

struct IndexedColumns
{
    StepIndexes::Set set;
    const char *table;
    const char *columns;
};

const IndexedColumns indexes[] = {
    {StepIndexes::Set::Components, "component", "code"},
    {StepIndexes::Set::Components, "component_citation", "component_id, citation_id"},
    {StepIndexes::Set::Senses, "glossText", "gloss_id"},
    {StepIndexes::Set::Senses, "gloss_citation", "citation_id"},
    {StepIndexes::Set::Senses, "gloss_citation", "gloss_id"},
    {StepIndexes::Set::Senses, "gloss_dialect", "citation_id, gloss_id"},
    {StepIndexes::Set::Senses, "gloss_type", "citation_id, gloss_id"},
    {StepIndexes::Set::Senses, "sentence_citation", "citation_id, gloss_id"},
    {StepIndexes::Set::Senses, "exVideo_gloss", "citation_id, gloss_id"},
    {StepIndexes::Set::Senses, "exPicture_gloss", "citation_id, gloss_id"},
    {StepIndexes::Set::Senses, "sentence", "text_id"},
    {StepIndexes::Set::Senses, "sentence", "video_id"},
    {StepIndexes::Set::Conversion, "component_citation", "citation_id"},
    {StepIndexes::Set::Conversion, "sentenceText", "id"},
    {StepIndexes::Set::Conversion, "exTextID", "sign_id"},
    {StepIndexes::Set::MediaPaths, "citation", "path"},
    {StepIndexes::Set::MediaPaths, "sentenceVideo", "path"},
    {StepIndexes::Set::MediaPaths, "exVideo", "path"},
    {StepIndexes::Set::MediaPaths, "exPicture", "path"},
};

} // namespace

StepIndexes::StepIndexes(const QSqlDatabase &db, Sets sets)
    : db(db)
{
    TalvoQuery query(db);
    int number = 0;
    for (const IndexedColumns &index : indexes) {
        if (!sets.testFlag(index.set))
            continue;
        // Numbering counts only the chosen entries: Components alone gives talvo_upgrade_1 and
        // talvo_upgrade_2.
        const QString name = QStringLiteral("talvo_upgrade_%1").arg(++number);
        // Only indexes that were really created are recorded, so the destructor drops none it did
        // not make; a failed create just leaves that index out.
        if (query.run(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                          .arg(name, QLatin1String(index.table), QLatin1String(index.columns))))
            names.append(name);
    }
}

StepIndexes::~StepIndexes()
{
    // Uses the stored database reference, so the database must still be open when the object is
    // destroyed.
    TalvoQuery query(db);
    for (const QString &name : std::as_const(names))
        query.run(QStringLiteral("DROP INDEX %1").arg(name));
}
