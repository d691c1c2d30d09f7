#pragma once

#include "core/json_store.h"
#include "model/list_records.h"
#include "model/sign_records.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>

class MergeNode;
class Project;

// The written languages, dialects and grammar categories of one version as
// it was loaded, with its own ids (before the merge by name).
struct VersionLists
{
    QList<WrittenLanguage> languages;
    QList<Dialect> dialects;
    QList<GrammarCategory> categories;

    static VersionLists of(const Project &project);
};

// From one version's own ids to the merged ids.
struct IdTables
{
    QHash<qint64, qint64> languages;
    QHash<qint64, qint64> dialects;
    QHash<qint64, qint64> categories;
};

// The project data the decisions on the dictionary-information tree give,
// and the conversion of each version's signs to the merged ids.
class MergeProjectData
{
public:
    MergeProjectData(VersionLists secondaryOwn, VersionLists primaryOwn);

    // The project object of the merge read from the information tree under
    // `infoRoot`: the working form (records with `empty`), or with `final`
    // the stored form with the user's language orders. Rebuilds the id
    // tables.
    Json getProjectData(const MergeNode &infoRoot, const Project &primary, const Json &timeStamp = 0,
                        const Json &mergeTime = 0, bool final = false);

    // Converts the texts, dialect ids and grammar categories of `signs`,
    // signs of the secondary version (`secondary` true) or of the primary
    // one, to the project data's languages and the merged ids, through the
    // tables the last project data built. `versionLanguages` are that
    // version's languages with merged ids, `mergedLanguages` the merged list.
    void convertSigns(const QList<SignPtr> &signs, bool secondary, const Json &projectData,
                      const QList<WrittenLanguage> &versionLanguages,
                      const QList<WrittenLanguage> &mergedLanguages) const;

    VersionLists secondary_own;
    VersionLists primary_own;
    IdTables secondary_ids;
    IdTables primary_ids;

    // What converting the texts of one version needs.
    struct TextLanguages
    {
        const QList<WrittenLanguage> &own;     // the version's own list
        const QList<WrittenLanguage> &version; // the version's list with merged ids
        const QList<WrittenLanguage> &merged;  // the merged list
        QList<WrittenLanguage> data;           // the project data's, as the version sees them
    };

private:
    static void convertSign(Sign &sign, const TextLanguages &languages, const IdTables &tables);
    // Adds the row's conversions to the tables and, unless the chosen record
    // is an empty slot, the chosen record's form to `list`.
    template<typename Record>
    void takeRow(const MergeNode &row, Json &list, bool final, QList<Record> VersionLists::*own,
                 QHash<qint64, qint64> IdTables::*table);
    // The stored form's language orders: the user's order setting where
    // there is one, else the lowest number no other language has.
    static void applyUserOrders(Json &languages, const QString &projectFile);
};
