/*
 * Holds both versions of a staged merge and the two decision trees the dialog shows. The
 * constructor reads the staged changes and loads A and B in look-only mode, then runs the id
 * alignment of languages, dialects and grammar categories. setProjectItems must come before the
 * sign work, because setSignItems converts the signs through the project data the information
 * decisions give. Each tree is restored from the staging folder when its saved owner matches both
 * project ids and the changes digest, and is built afresh otherwise. Saving progress writes the
 * trees back, and completing hands both trees plus the final project data to the merged-dictionary
 * writer.
 */
#include "merge/reconciliation.h"

#include "manager/project_logo.h"
#include "merge/merge_staging.h"
#include "merge/merge_tree_file.h"
#include "merge/sign_tree_builder.h"
#include "model/project.h"

#include <QFileInfo>

namespace {

const QString kProjectItems = QStringLiteral("project_items");
const QString kSignItems = QStringLiteral("sign_items");

// A label row has the same text on both sides and the state MERGE_NONE, so decideAll never changes
// its own state.
std::unique_ptr<MergeNode> labelRow(const char *type, const QString &text)
{
    auto row = std::make_unique<MergeNode>(QString::fromLatin1(type), JsonStore::fromQString(text),
                                           JsonStore::fromQString(text));
    row->merge_state = MERGE_NONE;
    return row;
}

// The alignment returns two parallel lists with B's list first. Row i pairs B's record i with A's
// record i, so the second list must be at least as long as the first.
template<typename Record>
void addRecordRows(MergeNode &label, const char *type, const std::pair<QList<Record>, QList<Record>> &rows)
{
    for (qsizetype i = 0; i < rows.first.size(); ++i) {
        label.addChild(std::make_unique<MergeNode>(QString::fromLatin1(type), rows.first[i].toJsn(),
                                                   rows.second[i].toJsn()));
    }
}

// A side holding {"empty": true} is a slot: that version lacks the item the other side has.
bool holdsEmptySlot(const Json &record)
{
    return record.is_object() && record.value("empty", false) == true;
}

// Returns -1 when no record in the version's own list has that name.
template<typename Record>
qint64 ownId(const QList<Record> &own, const QString &name)
{
    for (const Record &record : own) {
        if (record.name == name)
            return record.id;
    }
    return -1;
}

} // namespace

Reconciliation::Reconciliation(const QString &primaryProjectFile, QObject *parent)
    : QObject(parent)
    , staging_dir(MergeStaging::stagingDir(primaryProjectFile))
{
    // Without readable changes or a B project file, the constructor stops here and leaves primary
    // and secondary null. isValid is then false, and the methods that dereference either project
    // must not run.
    const std::optional<MergeChanges> read = MergeStaging::readChanges(staging_dir);
    const QString secondaryFile = MergeStaging::secondaryProjectFile(staging_dir);
    if (!read || secondaryFile.isEmpty())
        return;
    changes = *read;
    sign_ids = changes.signIds();
    primary = std::make_unique<Project>(primaryProjectFile, Project::LoadMode::LookOnly);
    secondary = std::make_unique<Project>(secondaryFile, Project::LoadMode::LookOnly);
    // MergeProjectData gets B's lists first, which matches the B-then-A order used throughout.
    lists = std::make_unique<MergeProjectData>(VersionLists::of(*secondary), VersionLists::of(*primary));
    // The alignment runs before any tree is built or any sign is converted, because both use these
    // ids.
    alignment.adjustAllLanguageIds(secondary->writtenLanguages, primary->writtenLanguages);
    alignment.adjustAllDialectIds(secondary->dialects, primary->dialects);
    alignment.adjustAllGrammarCategoryIds(secondary->grammar_categories, primary->grammar_categories);
}

Reconciliation::~Reconciliation() = default;

QString Reconciliation::secondaryLogo() const
{
    // A logo found in the staging folder is B's own.
    const QString staged = ProjectLogo::getProjectLogo(staging_dir);
    if (!staged.isEmpty())
        return staged;
    // Not staged: B has A's logo unchanged, unless only A has one.
    const QString primaryLogo = ProjectLogo::getProjectLogo(primary->project_dir());
    // Paths in primary_only start with '/'. For example, A's logo ".../logo.png" is tested as
    // "/logo.png". When it is listed, the logo exists only in A, so B has none.
    const bool primaryOnly = changes.primary_only.contains(QLatin1Char('/') + QFileInfo(primaryLogo).fileName());
    return primaryOnly ? QString() : primaryLogo;
}

std::unique_ptr<MergeNode> Reconciliation::buildProjectItems() const
{
    const Project &b = *secondary;
    const Project &a = *primary;
    // The root holds six field rows directly, followed by three label rows, each with one row per
    // aligned record below it.
    auto root = labelRow("projectInfoLabel", tr("Dictionary information"));
    const auto field = [&root](const char *type, const QString &bValue, const QString &aValue) {
        root->addChild(std::make_unique<MergeNode>(QString::fromLatin1(type), JsonStore::fromQString(bValue),
                                                   JsonStore::fromQString(aValue)));
    };
    field("projectName", b.name, a.name);
    field("signLanguage", b.sign_language, a.sign_language);
    field("versionId", b.version_id, a.version_id);
    field("projectCreator", b.project_creator, a.project_creator);
    field("projectLogo", secondaryLogo(), ProjectLogo::getProjectLogo(a.project_dir()));
    field("projectDescription", b.description, a.description);
    MergeNode *languages = root->addChild(labelRow("languageInfoLabel", tr("Written languages")));
    addRecordRows(*languages, "writtenLanguages", alignment.adjustWrittenLangs(b.writtenLanguages, a.writtenLanguages));
    MergeNode *categories = root->addChild(labelRow("grammarInfoLabel", tr("Grammar categories")));
    addRecordRows(*categories, "grammarCategories",
                  alignment.adjustGrammarCategories(b.grammar_categories, a.grammar_categories));
    MergeNode *dialects = root->addChild(labelRow("dialectInfoLabel", tr("Dialects")));
    addRecordRows(*dialects, "dialects", alignment.adjustDialects(b.dialects, a.dialects));
    return root;
}

std::unique_ptr<MergeNode> Reconciliation::restoredTree(const QString &name, const QString &message)
{
    const QString path = staging_dir + QLatin1Char('/') + name;
    // A missing file is not an error. The caller then builds the tree and the user is not told.
    if (!QFileInfo::exists(path))
        return nullptr;
    // The owner binds a saved tree to both project ids and the digest of the staged changes. read
    // therefore refuses a tree that was saved for another merge or for different changes.
    const MergeTreeFile::Owner owner{primary->id, secondary->id, MergeTreeFile::changesDigest(staging_dir)};
    std::unique_ptr<MergeNode> tree = MergeTreeFile::read(path, owner);
    if (!tree) {
        Q_EMIT notice(tr("Saved merge progress not used"), message);
    }
    return tree;
}

void Reconciliation::setProjectItems()
{
    project_root_item = restoredTree(kProjectItems, tr("The saved decisions on the dictionary information could not be read or "
                                                          "belong to another merge. They are shown again, undecided."));
    if (!project_root_item)
        project_root_item = buildProjectItems();
    // The root's state is recomputed from its rows whether the tree was restored or built.
    infoReconciliationComplete();
}

void Reconciliation::setSignItems(qint64 searchLangId)
{
    // updateSignsData reads the project data the information decisions give, so the information
    // tree must exist first.
    if (!project_root_item)
        setProjectItems(); // the project data comes from its decisions
    // Conversion and pairing run only on the first call. Later calls reuse sign_pairs and only
    // restore or rebuild the tree.
    if (!m_signsAligned) {
        updateSignsData();
        sign_pairs = SignPairing(*secondary, *primary).adjustSigns(sign_ids);
        SignPairing::sortByGloss(sign_pairs, searchLangId);
        m_signsAligned = true;
    }
    sign_root_item = restoredTree(kSignItems, tr("The saved decisions on the signs could not be read or belong to another "
                                                    "merge. They are shown again, undecided."));
    // A restored sign tree returns here with the root state it was saved with; only a newly built
    // tree has its root state computed here.
    if (sign_root_item)
        return;
    sign_root_item = SignTreeBuilder(staging_dir, primary->project_dir()).build(sign_pairs);
    signReconciliationComplete();
}

Json Reconciliation::getProjectData(const Json &timeStamp, const Json &mergeTime, bool final)
{
    // Without the information tree there are no decisions, so the result is an empty object.
    if (!project_root_item)
        return Json::object();
    return lists->getProjectData(*project_root_item, *primary, timeStamp, mergeTime, final);
}

void Reconciliation::updateSignsData()
{
    // The defaults give timestamps of 0 and a non-final result. B's signs are converted first
    // (flag true) and A's second, both against the merged written languages.
    project_data = getProjectData();
    lists->convertSigns(secondary->signs, true, project_data, secondary->writtenLanguages,
                        alignment.all_written_languages);
    lists->convertSigns(primary->signs, false, project_data, primary->writtenLanguages,
                        alignment.all_written_languages);
}

bool Reconciliation::infoReconciliationComplete()
{
    if (!project_root_item)
        return false;
    // Any summary other than MERGE_UNDECIDED counts as complete.
    const bool complete = MergeNode::getChildMergeStates(project_root_item.get()) != MERGE_UNDECIDED;
    project_root_item->merge_state = complete ? MERGE_ACCEPTED : MERGE_UNDECIDED;
    return complete;
}

bool Reconciliation::signReconciliationComplete()
{
    if (!sign_root_item)
        return false;
    // Only the root's direct children are checked here, one per sign.
    const bool complete = std::none_of(sign_root_item->_children.begin(), sign_root_item->_children.end(),
                                       [](const auto &sign) { return sign->merge_state == MERGE_UNDECIDED; });
    sign_root_item->merge_state = complete ? MERGE_ACCEPTED : MERGE_UNDECIDED;
    return complete;
}

void Reconciliation::decideAll(MergeNode &root, int state)
{
    // Label rows (MERGE_NONE) and MERGE_IGNORE rows keep their state, but their children are still
    // visited, so deciding a label decides its records.
    if (root.merge_state != MERGE_NONE && root.merge_state != MERGE_IGNORE)
        root.merge_state = state;
    for (const auto &child : root._children)
        decideAll(*child, state);
}

Reconciliation::DeletionRows Reconciliation::deletionCheckRows() const
{
    DeletionRows rows;
    if (!project_root_item)
        return rows;
    // The check reads rows two levels down. For example, a row with B's side an empty slot, A
    // holding a dialect, and the state MERGE_ACCEPTED drops A's dialect, so the row is listed
    // under dialects.
    for (const auto &label : project_root_item->_children) {
        for (const auto &row : label->_children) {
            const bool givenUp = holdsEmptySlot(row->s_data) && !holdsEmptySlot(row->p_data)
                && row->merge_state == MERGE_ACCEPTED;
            const bool refused = !holdsEmptySlot(row->s_data) && holdsEmptySlot(row->p_data)
                && row->merge_state == MERGE_REJECTED;
            if (!givenUp && !refused)
                continue;
            if (row->data_type == QLatin1String("writtenLanguages"))
                rows.languages.append(row.get());
            else if (row->data_type == QLatin1String("grammarCategories"))
                rows.categories.append(row.get());
            else if (row->data_type == QLatin1String("dialects"))
                rows.dialects.append(row.get());
        }
    }
    return rows;
}

qsizetype Reconciliation::countSignsForRow(const MergeNode &row) const
{
    // The count uses B unless B's side is the slot. The record and the own list come from the same
    // version, so the name finds that version's id. For example, a language only A has is counted
    // among A's signs.
    const bool onSecondary = !holdsEmptySlot(row.s_data);
    const Project &version = onSecondary ? *secondary : *primary;
    const VersionLists &own = onSecondary ? lists->secondary_own : lists->primary_own;
    const Json &record = onSecondary ? row.s_data : row.p_data;
    if (row.data_type == QLatin1String("writtenLanguages"))
        return version.countSignsSensesGlossesForLanguage(ownId(own.languages, JsonStore::text(record, "langName"))).signs;
    if (row.data_type == QLatin1String("grammarCategories"))
        return version.countSignsSensesForGramCat(ownId(own.categories, JsonStore::text(record, "name"))).signs;
    if (row.data_type == QLatin1String("dialects"))
        return version.countSignsSensesForDialect(ownId(own.dialects, JsonStore::text(record, "name"))).signs;
    return 0;
}

bool Reconciliation::deletionCheckPassed(const DeletionRows &rows)
{
    for (const QList<MergeNode *> *group : {&rows.languages, &rows.categories, &rows.dialects}) {
        for (const MergeNode *row : *group) {
            if (row->merge_state == MERGE_UNDECIDED)
                return false;
        }
    }
    return true;
}

bool Reconciliation::saveMergeProgress() const
{
    // Nothing is saved when the staging path is missing or is not a folder.
    if (!isValid() || !QFileInfo(staging_dir).isDir())
        return false;
    const MergeTreeFile::Owner owner{primary->id, secondary->id, MergeTreeFile::changesDigest(staging_dir)};
    bool saved = true;
    if (project_root_item)
        saved = MergeTreeFile::write(staging_dir + QLatin1Char('/') + kProjectItems, *project_root_item, owner);
    if (sign_root_item)
        saved = MergeTreeFile::write(staging_dir + QLatin1Char('/') + kSignItems, *sign_root_item, owner) && saved;
    return saved;
}

bool Reconciliation::saveMergeChanges(const MergeWriteHost &host)
{
    if (!isValid() || !project_root_item || !sign_root_item)
        return false;
    const MergeSources sources{primary->filename(), staging_dir};
    // The writer receives the final project data, with timestamps 0, together with both trees.
    const MergeDecisions decisions{project_root_item.get(), sign_root_item.get(), getProjectData(0, 0, true)};
    return MergedDictionaryWriter(sources, host).completeMerge(decisions);
}

bool Reconciliation::abandonMerge()
{
    // The trees are dropped before the folder is examined, so even a failed removal leaves no
    // decisions in memory.
    project_root_item.reset();
    sign_root_item.reset();
    const QFileInfo staging(staging_dir);
    if (!staging.exists())
        return true;
    // A symbolic link or a non-folder at the staging path is left in place and the call returns
    // false. A missing folder counts as already abandoned.
    if (staging.isSymLink() || !staging.isDir())
        return false;
    return MergeStaging::removeBeside(staging_dir);
}

#include "moc_reconciliation.cpp"
