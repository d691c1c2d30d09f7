/*
 * Runs the driver's merge commands on the open dictionary. Each command replies with "ok" plus
 * JSON, with "refused" plus the texts the dialogs showed, or with "error <reason>". merge-compare
 * stages a comparison through the comparison dialog while holding the full project lock. The other
 * commands build a Reconciliation from the open project's file when they first need one and keep
 * it in `current` until close, complete or abandon resets it. Row paths walk the tree chosen by
 * `onSigns`, which merge-signs sets and which a newly built reconciliation clears; the
 * reconciliation's notices gather in `notices` until the next page state hands them out.
 */
#include "merge_driver.h"

#include "manager/project_manager.h"
#include "merge/merge_dialog.h"
#include "merge/merge_node.h"
#include "merge/reconciliation.h"
#include "model/project.h"
#include "shell/dialog_answerer.h"

#include <QWidget>

namespace {

QString jsonText(const Json &value)
{
    // Dumps without indentation so the JSON stays on the single reply line, and with ensure_ascii
    // off so non-ASCII text stays as UTF-8 rather than escapes.
    return QString::fromStdString(value.dump(-1, ' ', false));
}

// A row's side as listed: a sign record by its id, anything else as it is.
Json listedSide(const MergeNode &row, const Json &side)
{
    // For a signId row, an object side marked "empty" lists as null and any other object lists as
    // its "id" (null when it has none); sides of other rows, and non-object sides, are listed
    // unchanged.
    if (row.data_type == QLatin1String("signId") && side.is_object())
        return side.value("empty", false) == true ? Json() : side.value("id", Json());
    return side;
}

} // namespace

MergeDriver::MergeDriver(ProjectManager &pm, QWidget &window)
    : pm(pm)
    , window(window)
{
}

MergeDriver::~MergeDriver() = default;

std::map<QString, MergeDriver::Handler> MergeDriver::commands()
{
    return {
        {QStringLiteral("merge-compare"), [this](const QString &file) { return compare(file); }},
        {QStringLiteral("merge-rows"), [this](const QString &row) { return rows(row); }},
        {QStringLiteral("merge-decide"), [this](const QString &arguments) { return decide(arguments); }},
        {QStringLiteral("merge-signs"), [this](const QString &language) { return signsPage(language); }},
        {QStringLiteral("merge-close"), [this](const QString &) { return close(); }},
        {QStringLiteral("merge-complete"), [this](const QString &) { return complete(); }},
        {QStringLiteral("merge-abandon"), [this](const QString &) { return abandon(); }},
    };
}

QString MergeDriver::told() const
{
    // The texts DialogAnswerer recorded, joined by spaces with newlines turned into spaces, so a
    // refusal reply keeps to one line.
    return DialogAnswerer::askedTexts().join(QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// As the window's "Compare two versions": the full lock, the dialog's
// chooser answered with B's main file, then the comparison.
QString MergeDriver::compare(const QString &secondary)
{
    if (!pm.currentProject())
        return QStringLiteral("error no dictionary open");
    if (!pm.acquireFullProjectLock(&window))
        return QStringLiteral("refused ") + told();
    std::optional<bool> staged;
    {
        MergeDialog dialog(pm, &window, &window);
        // The path is queued before onChooseProject so that the chooser this opens takes B's main
        // file as its answer.
        DialogAnswerer::answerPath(secondary);
        dialog.onChooseProject();
        // An empty secondary path means the chooser produced no file, so nothing is compared and
        // the reply is a refusal; otherwise `staged` holds compareProjects' result.
        staged = dialog.secondaryPath().isEmpty() ? std::optional<bool>(false) : dialog.compareProjects();
    }
    pm.releaseFullProjectLock(&window);
    pm.stopInactivityTimer();
    // Drops any queued answers that were not used, so they cannot answer a later command's
    // dialogs.
    DialogAnswerer::clearAnswers();
    return staged.value_or(false) ? QStringLiteral("ok staged") : QStringLiteral("refused ") + told();
}

Reconciliation *MergeDriver::reconciliation()
{
    if (current)
        return current.get();
    const std::optional<QString> file = pm.current_project_filename();
    if (!file)
        return nullptr;
    // When the project file has no valid staged merge, nothing is kept, so each later command
    // tries to build it again.
    auto made = std::make_unique<Reconciliation>(*file);
    if (!made->isValid())
        return nullptr;
    QObject::connect(made.get(), &Reconciliation::notice, made.get(),
                     [this](const QString &, const QString &text) { notices.append(text); });
    current = std::move(made);
    // A newly built reconciliation always starts on the information page, even if an earlier one
    // was on the signs page.
    onSigns = false;
    current->setProjectItems();
    return current.get();
}

MergeNode *MergeDriver::pageRoot() const
{
    return onSigns ? current->sign_root_item.get() : current->project_root_item.get();
}

MergeNode *MergeDriver::rowAt(const QString &rowPath) const
{
    MergeNode *node = pageRoot();
    // Example: "1.0" takes child 1 of the page root, then that child's child 0. SkipEmptyParts
    // makes "1..0" act like "1.0", and an empty path returns the root. A part that is not a number
    // or is out of range gives null.
    for (const QString &part : rowPath.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
        bool number = false;
        const int row = part.toInt(&number);
        if (!node || !number || row < 0 || row >= node->childCount())
            return nullptr;
        node = node->child(row);
    }
    return node;
}

Json MergeDriver::pageState()
{
    // Only the shown page's completeness is reported.
    const bool complete = onSigns ? current->signReconciliationComplete() : current->infoReconciliationComplete();
    Json state = Json::object();
    state["page"] = onSigns ? "signs" : "information";
    state["complete"] = complete;
    state["notices"] = Json::array();
    for (const QString &text : std::as_const(notices))
        state["notices"].push_back(JsonStore::fromQString(text));
    // Cleared here, so each notice is reported in one reply only.
    notices.clear();
    return state;
}

QString MergeDriver::rows(const QString &rowPath)
{
    if (!reconciliation())
        return QStringLiteral("error no merge staged");
    const MergeNode *parent = rowAt(rowPath);
    if (!parent)
        return QStringLiteral("error no row ") + rowPath;
    Json state = pageState();
    state["rows"] = Json::array();
    for (const auto &child : parent->_children) {
        // Example: below path "2", the child at row 3 lists as "2.3"; at the root it lists as "3".
        const QString path = (rowPath.isEmpty() ? QString() : rowPath + QLatin1Char('.')) + QString::number(child->row());
        state["rows"].push_back(Json{{"row", JsonStore::fromQString(path)},
                                     {"type", JsonStore::fromQString(child->data_type)},
                                     {"state", child->merge_state},
                                     {"b", listedSide(*child, child->s_data)},
                                     {"a", listedSide(*child, child->p_data)}});
    }
    return QStringLiteral("ok ") + jsonText(state);
}

// `<row path|page> <accept|reject|clear>`: the decision on one row with all
// below it, or on the whole page.
QString MergeDriver::decide(const QString &arguments)
{
    const QStringList words = arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const std::map<QString, void (*)(MergeNode &)> decisions = {
        {QStringLiteral("accept"), &Reconciliation::acceptAll},
        {QStringLiteral("reject"), &Reconciliation::rejectAll},
        {QStringLiteral("clear"), &Reconciliation::clearAll},
    };
    if (words.size() != 2 || !decisions.count(words.at(1)))
        return QStringLiteral("error merge-decide needs a row or page and accept, reject or clear");
    if (!reconciliation())
        return QStringLiteral("error no merge staged");
    // "page" stands for the empty path, which is the page root.
    MergeNode *node = rowAt(words.first() == QLatin1String("page") ? QString() : words.first());
    if (!node)
        return QStringLiteral("error no row ") + words.first();
    decisions.at(words.at(1))(*node);
    // updateSignMergeState runs only for a decided sign-data row, never for the page root.
    if (node != pageRoot() && node->isSignDataType())
        node->updateSignMergeState();
    return QStringLiteral("ok ") + jsonText(pageState());
}

// Goes to the signs page: the sign tree in gloss order of `language` (by
// default A's first written language).
QString MergeDriver::signsPage(const QString &language)
{
    Reconciliation *merge = reconciliation();
    if (!merge)
        return QStringLiteral("error no merge staged");
    // A non-numeric language gives 0. An empty argument takes A's first written language when A
    // has one, and otherwise stays 0.
    qint64 languageId = language.toLongLong();
    if (language.isEmpty() && !merge->primary->writtenLanguages.isEmpty())
        languageId = merge->primary->writtenLanguages.first().id;
    // The sign tree is built once, so a language given on a later visit does not reorder it.
    if (!merge->sign_root_item)
        merge->setSignItems(languageId);
    onSigns = true;
    return QStringLiteral("ok ") + jsonText(pageState());
}

// As closing the reconciliation: the progress is saved for later.
QString MergeDriver::close()
{
    if (!reconciliation())
        return QStringLiteral("error no merge staged");
    const bool saved = current->saveMergeProgress();
    // The reconciliation is dropped whether or not saving worked, so the next command rebuilds it
    // from what is on disk.
    current.reset();
    return saved ? QStringLiteral("ok") : QStringLiteral("refused the progress could not be saved");
}

QString MergeDriver::complete()
{
    if (!reconciliation())
        return QStringLiteral("error no merge staged");
    // Completion needs the signs page to have been opened, since that builds the sign tree, and
    // needs both pages decided throughout.
    if (!current->sign_root_item || !current->infoReconciliationComplete() || !current->signReconciliationComplete())
        return QStringLiteral("refused undecided rows left");
    MergeWriteHost host{&window, [this](const QString &path) { return pm.getOtherProjectUsers(path); }};
    // On failure `current` is kept, so the decisions survive and merge-complete can be tried
    // again.
    if (!current->saveMergeChanges(host))
        return QStringLiteral("refused ") + told();
    current.reset();
    return QStringLiteral("ok");
}

QString MergeDriver::abandon()
{
    if (!reconciliation())
        return QStringLiteral("error no merge staged");
    const bool removed = current->abandonMerge();
    // Dropped even when removal fails; the next command then finds out whether anything valid is
    // still staged.
    current.reset();
    return removed ? QStringLiteral("ok") : QStringLiteral("refused the staging folder could not be removed");
}
