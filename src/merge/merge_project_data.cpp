/*
 * Builds the merged project object from the decisions on the information tree, then rewrites each
 * version's signs to the merged ids and languages. getProjectData resets both id tables and copies
 * the chosen field values. For each list row, takeRow maps the version's own record (found by
 * name) to the id the row carries, and appends the chosen record. The lists are then sorted by
 * name and, in final form, numbered from the user's settings. convertSigns reads those tables, so
 * it must follow getProjectData. It remaps text languages by name, adds empty texts for missing
 * merged languages, drops texts in unknown languages, and remaps dialect and category ids.
 */
#include "merge/merge_project_data.h"

#include "core/settings_store.h"
#include "merge/merge_node.h"
#include "model/project.h"

#include <QSet>
#include <QSettings>
#include <algorithm>

namespace {

// Each info row matches at most one of these names, so its chosen value is copied as a whole.
const char *const kFieldRows[] = {"projectName",    "signLanguage", "versionId",
                                  "projectCreator", "projectLogo",  "projectDescription"};

// The value a row's decision keeps: A's side, B's when accepted, the edited
// text (in place of a record's name) when edited.
Json chosen(const MergeNode &row)
{
    if (row.merge_state == MERGE_ACCEPTED)
        return row.s_data;
    if (row.merge_state != MERGE_EDITED)
        return row.p_data;
    // A plain value becomes the edited text itself. A record keeps its other members, for example
    // {"langName":"Eng","id":3} edited to "English" gives {"langName":"English","id":3}.
    if (!row.p_data.is_object())
        return JsonStore::fromQString(row.edited_data);
    Json record = row.p_data;
    record[record.contains("langName") ? "langName" : "name"] = JsonStore::fromQString(row.edited_data);
    return record;
}

template<typename Record>
const Record *namedIn(const QList<Record> &records, const QString &name)
{
    // Matches the first record with exactly this name (case-sensitive). The pointer is valid only
    // while the list is unchanged.
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&name](const Record &record) { return record.name == name; });
    return found == records.end() ? nullptr : &*found;
}

void sortByName(Json &list, const char *key)
{
    // Stable, so equal names keep their tree order. QString ordering is by code unit, so for
    // ASCII, uppercase names sort before lowercase ones.
    std::stable_sort(list.begin(), list.end(), [key](const Json &a, const Json &b) {
        return JsonStore::text(a, key) < JsonStore::text(b, key);
    });
}

// The languages of the project data as one version sees them: a language
// whose id this version gives another name takes that name.
QList<WrittenLanguage> languagesSeenBy(const Json &projectData, const QList<WrittenLanguage> &versionLanguages)
{
    // Keeps the project data's ids and orders but uses the version's names where ids match. For
    // example, project id 7 "English" with version id 7 "Eng" gives "Eng".
    QList<WrittenLanguage> languages;
    for (const Json &object : projectData.value("writtenLanguages", Json::array())) {
        WrittenLanguage language(object);
        for (const WrittenLanguage &own : versionLanguages) {
            if (own.id == language.id && own.name != language.name)
                language.name = own.name;
        }
        languages.append(language);
    }
    return languages;
}

// Converts one list of texts; `make` builds an empty text of the kind.
template<typename Text, typename Make>
void convertTexts(QList<Text> &texts, const MergeProjectData::TextLanguages &languages, Make make)
{
    // First each text moves from the version's own language id to the merged one, by way of the
    // language's name. Texts whose id is not in the own list stay as they were. The renaming comes
    // first so that the name checks below use the version's names.
    for (Text &text : texts) {
        const auto own = std::find_if(languages.own.begin(), languages.own.end(),
                                      [&text](const WrittenLanguage &l) { return l.id == text.lang_id; });
        if (own == languages.own.end())
            continue;
        if (const WrittenLanguage *language = namedIn(languages.version, own->name)) {
            text.lang_id = language->id;
            text.lang_name = language->name;
            text.order = int(language->order);
        }
    }
    // Every merged language the project data has, but no text names, gets an empty text with that
    // language's order.
    for (const WrittenLanguage &merged : languages.merged) {
        const WrittenLanguage *language = namedIn(languages.data, merged.name);
        if (!language)
            continue;
        const bool hasText = std::any_of(texts.begin(), texts.end(),
                                         [language](const Text &t) { return QString(t.lang_name) == language->name; });
        if (!hasText) {
            const Json object{{"langId", language->id},
                              {"langName", JsonStore::fromQString(language->name)},
                              {"text", ""}};
            Text added = make(object);
            added.order = int(language->order);
            texts.append(added);
        }
    }
    // Texts whose language name the project data lacks are dropped, and the rest are ordered by
    // language order, stably.
    texts.removeIf([&languages](const Text &text) { return !namedIn(languages.data, text.lang_name); });
    std::stable_sort(texts.begin(), texts.end(), [](const Text &a, const Text &b) { return a.order < b.order; });
}

void convertIds(QList<qint64> &ids, const QHash<qint64, qint64> &table)
{
    // Ids that have no entry in the table keep their value.
    for (qint64 &id : ids)
        id = table.value(id, id);
}

} // namespace

VersionLists VersionLists::of(const Project &project)
{
    return {project.writtenLanguages, project.dialects, project.grammar_categories};
}

MergeProjectData::MergeProjectData(VersionLists secondaryOwn, VersionLists primaryOwn)
    : secondary_own(std::move(secondaryOwn))
    , primary_own(std::move(primaryOwn))
{
}

template<typename Record>
void MergeProjectData::takeRow(const MergeNode &row, Json &list, bool final, QList<Record> VersionLists::*own,
                               QHash<qint64, qint64> IdTables::*table)
{
    // The mapping is recorded whatever the decision. For example, B's own dialect {4, "North"}
    // with row s_data {9, "North"} gives secondary_ids.dialects[4] = 9. Unnamed records are not
    // mapped.
    const Record secondary(row.s_data);
    const Record primary(row.p_data);
    if (const Record *item = namedIn(secondary_own.*own, secondary.name); item && !secondary.name.isEmpty())
        (secondary_ids.*table).insert(item->id, secondary.id);
    if (const Record *item = namedIn(primary_own.*own, primary.name); item && !primary.name.isEmpty())
        (primary_ids.*table).insert(item->id, primary.id);
    const Json value = chosen(row);
    const Record record(value);
    // A chosen value that is not an object, or that builds a record with `empty` set, is left out
    // of the list.
    if (!value.is_object() || record.empty)
        return;
    list.push_back(final ? record.toFinalJsn() : record.toJsn());
}

Json MergeProjectData::getProjectData(const MergeNode &infoRoot, const Project &primary, const Json &timeStamp,
                                      const Json &mergeTime, bool final)
{
    // Reset so that a repeated call does not keep mappings from an earlier tree.
    secondary_ids = IdTables();
    primary_ids = IdTables();
    const Json creation = primary.jsn.value("creationDateTime", Json(""));
    Json data{{"projectId", JsonStore::fromQString(primary.id)},
              {"timeStamp", timeStamp},
              {"creationDateTime", creation.is_null() ? Json("") : creation},
              {"modifiedDateTime", mergeTime},
              {"talvoVersion", JsonStore::fromQString(primary.talvo_version)},
              {"minTalvoVersion", primary.jsn.value("minTalvoVersion", Json(nullptr))},
              {"writtenLanguages", Json::array()},
              {"dialects", Json::array()},
              {"grammarCategories", Json::array()}};
    // Top rows supply the plain fields, and their children supply the list items, so the tree is
    // walked two levels deep.
    for (const auto &row : infoRoot._children) {
        for (const char *field : kFieldRows) {
            if (row->data_type != QLatin1String(field))
                continue;
            const Json value = chosen(*row);
            // A blank chosen value leaves the field out of the object.
            if (!MergeNode::dataIsBlank(value))
                data[field] = value;
        }
        for (const auto &item : row->_children) {
            if (item->data_type == QLatin1String("writtenLanguages"))
                takeRow(*item, data["writtenLanguages"], final, &VersionLists::languages, &IdTables::languages);
            else if (item->data_type == QLatin1String("dialects"))
                takeRow(*item, data["dialects"], final, &VersionLists::dialects, &IdTables::dialects);
            else if (item->data_type == QLatin1String("grammarCategories"))
                takeRow(*item, data["grammarCategories"], final, &VersionLists::categories, &IdTables::categories);
        }
    }
    if (final)
        applyUserOrders(data["writtenLanguages"], primary.json_file);
    // Sorting is by name whatever the orders, so "order" is a member and does not set the array
    // position.
    sortByName(data["writtenLanguages"], "langName");
    sortByName(data["dialects"], "name");
    sortByName(data["grammarCategories"], "name");
    return data;
}

void MergeProjectData::applyUserOrders(Json &languages, const QString &projectFile)
{
    const auto settings = getSettings();
    // Settings are keyed by project file and language name. A missing or non-integer setting gives
    // no order.
    const auto userOrder = [&](const Json &language) -> std::optional<qint64> {
        const QString key = QStringLiteral("ProjectSettings/") + projectFile + QLatin1Char('/')
            + JsonStore::text(language, "langName") + QStringLiteral("/order");
        bool ok = false;
        const qint64 order = settings->value(key).toLongLong(&ok);
        return ok ? std::optional<qint64>(order) : std::nullopt;
    };
    QSet<qint64> taken;
    // The first pass reserves every user order, so the numbers handed out in the second pass never
    // collide with them. For example, English=1, German=3 and French unset gives French 2.
    // Duplicate user orders are kept as they are.
    for (const Json &language : languages) {
        if (const auto order = userOrder(language))
            taken.insert(*order);
    }
    for (Json &language : languages) {
        std::optional<qint64> order = userOrder(language);
        if (!order) {
            qint64 free = 1;
            while (taken.contains(free))
                ++free;
            taken.insert(free);
            order = free;
        }
        language["order"] = *order;
    }
}

void MergeProjectData::convertSigns(const QList<SignPtr> &signs, bool secondary, const Json &projectData,
                                    const QList<WrittenLanguage> &versionLanguages,
                                    const QList<WrittenLanguage> &mergedLanguages) const
{
    // The side decides both the own lists and the tables built by the last getProjectData call.
    const VersionLists &own = secondary ? secondary_own : primary_own;
    const IdTables &tables = secondary ? secondary_ids : primary_ids;
    const TextLanguages languages{own.languages, versionLanguages, mergedLanguages,
                                  languagesSeenBy(projectData, versionLanguages)};
    for (const SignPtr &sign : signs)
        convertSign(*sign, languages, tables);
}

void MergeProjectData::convertSign(Sign &sign, const TextLanguages &languages, const IdTables &tables)
{
    // Extra texts, gloss texts and sentence texts each go through the same language conversion.
    convertTexts(sign.extra_texts, languages, [](const Json &object) { return ExtraText(&object); });
    for (Sense &sense : sign.senses) {
        // Empty glosses added for missing languages are built with this sense's ids, so they
        // belong to it.
        convertTexts(sense.gloss_texts, languages, [&sense](const Json &object) {
            return GlossText(&object, sense.id, sense.sign_id, sense.dialect_ids);
        });
        for (Sentence &sentence : sense.sentences)
            convertTexts(sentence.sentence_texts, languages, [](const Json &object) { return SentenceText(&object); });
        convertIds(*sense.dialect_ids, tables.dialects);
        // An unmapped grammar category keeps its id.
        if (sense.grammar_category_id)
            sense.grammar_category_id = tables.categories.value(*sense.grammar_category_id, *sense.grammar_category_id);
    }
}
