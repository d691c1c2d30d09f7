/*
 * Drives a ProjectManager from one-line text commands. run splits a line into a command name and
 * an argument, looks the name up in the commands table built in the constructor, and returns a
 * single-line reply starting with "ok", "refused" or "error". Dialogs the manager opens are
 * answered through DialogAnswerer: "answer" queues texts in heldAnswers, which are passed on
 * before a command runs, and export and import install handlers that fill in their dialogs.
 * Signals feed shared state: project_changed sets changed for wait-change, and show_warning fills
 * lastWarning and warnings, which outcome and takeWarnings read.
 */
#include "dict_driver.h"

#include "core/json_store.h"
#include "exchange/archive_support.h"
#include "exchange/import_project_dlg.h"
#include "exchange/talvo_file_dialog.h"
#include "manager/project_manager.h"
#include "model/project.h"
#include "model/sign_data.h"
#include "shell/dialog_answerer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>

namespace {

QString json(const Json &value)
{
    // Compact JSON on one line; the false keeps non-ASCII characters as UTF-8 instead of escaping
    // them.
    return QString::fromStdString(value.dump(-1, ' ', false));
}

int milliseconds(const QString &argument)
{
    bool number = false;
    const int ms = argument.toInt(&number);
    // -1 marks an argument that is not a whole non-negative number, e.g. "abc" or "-5"; "250"
    // gives 250.
    return number && ms >= 0 ? ms : -1;
}

// The creation data of a new dictionary, from the JSON object
// {"name", "location", "writtenLanguages": [[id, name, order], ...],
//  "dialects": [[id, name, abbreviation, focal], ...], "creator",
//  "description", "signLanguage", "version"}.
NewProjectData creationData(const Json &object)
{
    NewProjectData data;
    data.name = JsonStore::text(object, "name");
    data.location = JsonStore::text(object, "location");
    data.creator = JsonStore::text(object, "creator");
    data.description = JsonStore::text(object, "description");
    data.signLanguage = JsonStore::text(object, "signLanguage");
    data.version = JsonStore::text(object, "version");
    // A short row makes at() throw Json::exception, which newDictionary reports as bad creation
    // data; an id or order that is not an integer becomes 0.
    for (const Json &row : object.value("writtenLanguages", Json::array()))
        data.writtenLanguages.append({JsonStore::toInteger(row.at(0)).value_or(0), JsonStore::toQString(row.at(1)),
                                      JsonStore::toInteger(row.at(2)).value_or(0)});
    // A focal value that is not a JSON bool counts as false.
    for (const Json &row : object.value("dialects", Json::array()))
        data.dialects.append({JsonStore::toInteger(row.at(0)).value_or(0), JsonStore::toQString(row.at(1)),
                              JsonStore::toQString(row.at(2)), row.at(3).is_boolean() && row.at(3).get<bool>()});
    return data;
}

QString oneLine(QString text)
{
    // Replies must fit on one line, so newlines become spaces.
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Types `text` into the next question's text field and presses its OK
// button, as a user would.
void answerText(const QString &text)
{
    DialogAnswerer::answerWith([text](QDialog &dialog) {
        // selectAll before insert replaces any text already in the field; a dialog without a field
        // or an OK button is left as it is.
        if (QLineEdit *field = dialog.findChild<QLineEdit *>()) {
            field->selectAll();
            field->insert(text);
        }
        if (QDialogButtonBox *buttons = dialog.findChild<QDialogButtonBox *>()) {
            if (QPushButton *accept = buttons->button(QDialogButtonBox::Ok))
                accept->click();
        }
    });
}

// A list-edit row of a JSON array: ids as integers, names as texts, the
// focal flag as a bool.
QVariantList rowOf(const Json &row)
{
    QVariantList values;
    // A row that is not an array gives an empty list.
    if (!row.is_array())
        return values;
    for (const Json &value : row) {
        // Bools are tested first so that true and false are not read as numbers; any value that is
        // neither a bool nor an integer goes through JsonStore::toQString.
        if (value.is_boolean())
            values.append(value.get<bool>());
        else if (value.is_number_integer())
            values.append(qint64(value.get<std::int64_t>()));
        else
            values.append(JsonStore::toQString(value));
    }
    return values;
}

QString idText(const Json &id)
{
    // String ids are taken as they are and other ids as their JSON text, e.g. 42 becomes "42", so
    // ids compare with command arguments as text.
    return id.is_string() ? QString::fromStdString(id.get<std::string>()) : QString::fromStdString(id.dump());
}

} // namespace

DictDriver::DictDriver(ProjectManager &manager)
    : pm(manager)
{
    window.setObjectName(QStringLiteral("driverWindow"));
    // Set on every change; waitForChange resets it before waiting.
    connect(&pm, &ProjectManager::project_changed, this, [this] { changed = true; });
    // run clears lastWarning for each command, while warnings keeps collecting until takeWarnings,
    // an export or an import clears it.
    connect(&pm, &ProjectManager::show_warning, this, [this](const QString &, const QString &text) {
        lastWarning = text;
        warnings.append(text);
    });
    const QString ok = QStringLiteral("ok");
    commands = {
        {QStringLiteral("open"),
         [this, ok](const QString &file) {
             // On success, the status JSON follows "ok" in the reply.
             return pm.openProject(file) ? ok + QLatin1Char(' ') + status() : QStringLiteral("error cannot open ") + file;
         }},
        {QStringLiteral("close"), [this, ok](const QString &) { pm.closeProject(); return ok; }},
        {QStringLiteral("reload"), [this, ok](const QString &) { pm.reloadCurrentProject(); return ok; }},
        {QStringLiteral("lock-sign"), [this](const QString &id) { return lockSign(id); }},
        {QStringLiteral("release-sign"),
         [this, ok](const QString &id) { pm.releaseSignLock(pm.locks.signLockPath(id)); return ok; }},
        {QStringLiteral("lock-project"), [this](const QString &) { return refusedOrOk(pm.acquireProjectLock(&window)); }},
        {QStringLiteral("release-project"), [this, ok](const QString &) { pm.releaseProjectLock(); return ok; }},
        {QStringLiteral("lock-full"), [this](const QString &) { return refusedOrOk(pm.acquireFullProjectLock(&window)); }},
        {QStringLiteral("release-full"), [this, ok](const QString &) { pm.releaseFullProjectLock(); return ok; }},
        {QStringLiteral("signs"), [this, ok](const QString &) { return ok + QLatin1Char(' ') + signIds(); }},
        {QStringLiteral("sign"), [this](const QString &id) { return signJson(id); }},
        {QStringLiteral("status"), [this, ok](const QString &) { return ok + QLatin1Char(' ') + status(); }},
        {QStringLiteral("read-write"),
         [this, ok](const QString &file) {
             return ok + (pm.isReadWrite(file) ? QStringLiteral(" true") : QStringLiteral(" false"));
         }},
        {QStringLiteral("wait-change"), [this](const QString &ms) { return waitForChange(milliseconds(ms)); }},
        {QStringLiteral("sleep"),
         [ok](const QString &ms) {
             if (milliseconds(ms) < 0)
                 return QStringLiteral("error sleep needs milliseconds");
             processEventsFor(milliseconds(ms));
             return ok;
         }},
        {QStringLiteral("new-dictionary"), [this](const QString &file) { return newDictionary(file); }},
        {QStringLiteral("amend-list"), [this](const QString &arguments) { return amendList(arguments); }},
        {QStringLiteral("delete-dictionary"), [this](const QString &file) { return deleteDictionary(file); }},
        {QStringLiteral("check-video"),
         [](const QString &video) {
             return ProjectManager::isCorruptVideoFile(video) ? QStringLiteral("ok corrupt") : QStringLiteral("ok sound");
         }},
        {QStringLiteral("new-sign"), [this](const QString &video) { return newSign(video); }},
        {QStringLiteral("edit"), [this](const QString &id) { return editSign(id); }},
        {QStringLiteral("leave-edit"), [this](const QString &) { return leaveEdit(); }},
        {QStringLiteral("warnings"), [this](const QString &) { return takeWarnings(); }},
        {QStringLiteral("save-sign"), [this](const QString &file) { return saveSign(file); }},
        {QStringLiteral("delete-sign"), [this](const QString &id) { return deleteSign(id); }},
        {QStringLiteral("import-signs"),
         [this, ok](const QString &file) {
             return pm.importSignsFromProject(file) ? ok : QStringLiteral("refused ") + oneLine(lastWarning);
         }},
        {QStringLiteral("answer"), [this, ok](const QString &text) { heldAnswers.append(text); return ok; }},
        {QStringLiteral("answer-text"), [ok](const QString &text) { answerText(text); return ok; }},
        {QStringLiteral("export"), [this](const QString &arguments) { return exportArchive(arguments); }},
        {QStringLiteral("import"), [this](const QString &arguments) { return importArchive(arguments); }},
        {QStringLiteral("quit"), [this, ok](const QString &) { quit = true; return ok; }},
    };
    // merge leaves keys that are already present in place, so a command of the same name from
    // merge does not replace a built-in one.
    commands.merge(merge.commands());
}

QString DictDriver::run(const QString &line)
{
    const QString trimmed = line.trimmed();
    // Everything up to the first space is the name and the rest, trimmed, is the argument:
    // "lock-sign  17 " gives "lock-sign" and "17". An empty line gives an unknown command.
    const QString name = trimmed.section(QLatin1Char(' '), 0, 0);
    const QString argument = trimmed.section(QLatin1Char(' '), 1).trimmed();
    const auto found = commands.find(name);
    if (found == commands.end())
        return QStringLiteral("error unknown command ") + name;
    // Asked texts and lastWarning are reset so that a reply reports only what this command caused.
    DialogAnswerer::clearAsked();
    lastWarning.clear();
    // Export and import pass the held answers themselves, after installing their own dialog
    // handler.
    if (name != QLatin1String("export") && name != QLatin1String("import"))
        passHeldAnswers();
    return found->second(argument);
}

void DictDriver::passHeldAnswers()
{
    // Each held text goes to DialogAnswerer in the order the answer commands came; the list is
    // then emptied so each text is given only once.
    for (const QString &text : std::as_const(heldAnswers))
        DialogAnswerer::answer(text);
    heldAnswers.clear();
}

// "ok" when the box of success was shown, else "refused" with what the user
// was told.
QString DictDriver::outcome(const QString &success) const
{
    // Success means some asked text contains `success`; the refusal message joins all asked texts
    // and then the collected warnings.
    const QStringList asked = DialogAnswerer::askedTexts();
    const bool done = std::any_of(asked.begin(), asked.end(), [&success](const QString &text) { return text.contains(success); });
    QStringList told = asked;
    told.append(warnings);
    const QString message = told.join(QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return done ? QStringLiteral("ok") : QStringLiteral("refused ") + message;
}

// The export chooser lists the archive's folder, takes the typed name and
// the permission, and is accepted with its OK button.
QString DictDriver::exportArchive(const QString &arguments)
{
    // Arguments are "archive [view-only]": the first word is the archive path, and view-only
    // anywhere after it selects that permission.
    const QStringList words = arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QStringLiteral("error export needs an archive path");
    const QString archive = words.first();
    const bool viewOnly = words.contains(QLatin1String("view-only"));
    DialogAnswerer::answerWith([archive, viewOnly](QDialog &dialog) {
        auto *chooser = qobject_cast<TalvoFileDialog *>(&dialog);
        // Any other dialog reaching this handler is left as it is.
        if (!chooser)
            return;
        chooser->setupProjectTable(QFileInfo(archive).absolutePath());
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("dict_line_edit"));
        name->clear();
        name->insert(QFileInfo(archive).fileName());
        if (viewOnly)
            dialog.findChild<QRadioButton *>(QStringLiteral("viewOnlyButton"))->click();
        dialog.findChild<QPushButton *>(QStringLiteral("ok_btn"))->click();
    });
    passHeldAnswers();
    // Otherwise warnings from earlier commands would show up in this export's refusal message.
    warnings.clear();
    pm.exportProject();
    // Otherwise handlers left over would answer the dialogs of later commands.
    DialogAnswerer::clearAnswers();
    return outcome(QStringLiteral("Export successful"));
}

// The destination dialog gets the location and folder name, Replace when
// asked, and is accepted with its OK button.
QString DictDriver::importArchive(const QString &arguments)
{
    const QStringList words = arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Arguments are "archive location folder [replace]".
    if (words.size() < 3)
        return QStringLiteral("error import needs an archive, a location and a folder name");
    const QString location = words.at(1);
    const QString folder = words.at(2);
    const bool replace = words.contains(QLatin1String("replace"));
    DialogAnswerer::answerWith([location, folder, replace](QDialog &dialog) {
        auto *destination = qobject_cast<ImportProjectDlg *>(&dialog);
        if (!destination)
            return;
        destination->setLocation(location);
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("folderNameEdit"));
        name->clear();
        name->insert(folder);
        if (replace)
            dialog.findChild<QCheckBox *>(QStringLiteral("replaceCheckBox"))->setChecked(true);
        dialog.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    });
    passHeldAnswers();
    warnings.clear();
    ArchiveSupport(pm).importArchive(words.first());
    DialogAnswerer::clearAnswers();
    // A success box alone is not enough: the imported dictionary must also be open, and then the
    // status follows "ok".
    return pm.currentProject() && outcome(QStringLiteral("Import complete")) == QLatin1String("ok")
               ? QStringLiteral("ok ") + status()
               : outcome(QStringLiteral("Import complete"));
}

QString DictDriver::refusedOrOk(bool accepted) const
{
    if (accepted)
        return QStringLiteral("ok");
    const QString message = DialogAnswerer::askedTexts().join(QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // A bare "refused" when no dialog told the user anything.
    return message.isEmpty() ? QStringLiteral("refused") : QStringLiteral("refused ") + message;
}

void DictDriver::processEventsFor(int ms)
{
    // Keeps the event loop turning for the whole time, in steps of at most 50 ms of events and 10
    // ms of sleep, so timers and signals still run.
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
}

QString DictDriver::waitForChange(int ms)
{
    if (ms < 0)
        return QStringLiteral("error wait-change needs milliseconds");
    // Only changes made during the wait count.
    changed = false;
    const QDeadlineTimer deadline(ms);
    while (!changed && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    // Both replies start with "ok"; the second word says whether a change came before the
    // deadline.
    return changed ? QStringLiteral("ok changed") : QStringLiteral("ok timeout");
}

QString DictDriver::signIds() const
{
    Json ids = Json::array();
    // With no dictionary open, the reply is "[]".
    if (const Project *project = pm.currentProject()) {
        for (const SignPtr &sign : project->signs)
            ids.push_back(sign->id);
    }
    return json(ids);
}

QString DictDriver::signJson(const QString &id) const
{
    const Project *project = pm.currentProject();
    if (!project)
        return QStringLiteral("error no dictionary open");
    for (const SignPtr &sign : project->signs) {
        // Ids compare as text, in the form idText gives them.
        if (idText(sign->id) == id)
            return QStringLiteral("ok ") + json(sign->toFinalJsn());
    }
    return QStringLiteral("error no sign ") + id;
}

QString DictDriver::status() const
{
    Json state = Json::object();
    const Project *project = pm.currentProject();
    state["open"] = project != nullptr;
    state["readWrite"] = project && project->writePermission;
    // The session is empty when no user is known.
    state["session"] = JsonStore::fromQString(pm.thisUser().value_or(QString()));
    return json(state);
}

QString DictDriver::newDictionary(const QString &dataFile)
{
    const std::optional<Json> object = JsonStore::readFile(dataFile);
    // The file must hold a JSON object.
    if (!object || !object->is_object())
        return QStringLiteral("error cannot read ") + dataFile;
    QString refusal;
    try {
        // On success newProject gives the new project file's path; otherwise refusal holds the
        // reason.
        if (const std::optional<QString> file = pm.newProject(creationData(*object), QStringLiteral("json"), {}, &refusal))
            return QStringLiteral("ok ") + *file;
    } catch (const Json::exception &error) {
        return QStringLiteral("error bad creation data: ") + QString::fromUtf8(error.what());
    }
    return QStringLiteral("refused ") + oneLine(refusal);
}

QString DictDriver::amendList(const QString &arguments)
{
    // Arguments are "list rowsFile", e.g. "dialects /tmp/rows.json"; each row of the file's array
    // becomes one QVariantList.
    const QString list = arguments.section(QLatin1Char(' '), 0, 0);
    const QString rowsFile = arguments.section(QLatin1Char(' '), 1).trimmed();
    const std::optional<Json> rows = JsonStore::readFile(rowsFile);
    if (!rows || !rows->is_array())
        return QStringLiteral("error cannot read ") + rowsFile;
    QVariantList edit;
    for (const Json &row : *rows)
        edit.append(QVariant(rowOf(row)));
    if (!pm.currentProject())
        return QStringLiteral("error no dictionary open");
    // Amending needs the full project lock; a refusal reports what the user was told.
    if (!pm.acquireFullProjectLock(&window))
        return QStringLiteral("refused ") + oneLine(DialogAnswerer::askedTexts().join(QLatin1Char(' ')));
    // As the window does after the editor's OK: the stored list, the edit,
    // the sign files and the project file.
    pm.reloadCurrentProject();
    // Each list goes to its own position of updateSignFiles: gramcats edits in the first argument,
    // dialects in the second, languages in the third.
    if (list == QLatin1String("dialects")) {
        pm.amendProjectDialectList(edit);
        pm.saveProjectDateTime();
        pm.updateSignFiles({}, edit);
    } else if (list == QLatin1String("gramcats")) {
        pm.amendGramCatsList(edit);
        pm.saveProjectDateTime();
        pm.updateSignFiles(edit);
    } else if (list == QLatin1String("languages")) {
        pm.amendLanguageList(edit);
        pm.saveProjectDateTime();
        pm.updateSignFiles({}, {}, edit);
    } else {
        // An unknown list name still releases the lock taken above, and nothing is written.
        pm.releaseFullProjectLock();
        return QStringLiteral("error unknown list ") + list;
    }
    pm.updateProjectFile();
    pm.releaseFullProjectLock();
    return QStringLiteral("ok");
}

QString DictDriver::deleteDictionary(const QString &projectFile)
{
    if (pm.deleteProject(projectFile))
        return QStringLiteral("ok");
    // The manager's warning comes first; without one, the reason names the other users, if there
    // are any.
    QString reason = lastWarning;
    if (reason.isEmpty()) {
        const QStringList others = pm.getOtherProjectUsers(projectFile);
        reason = others.isEmpty() ? QStringLiteral("cannot delete")
                                  : QStringLiteral("open by other users: ") + others.join(QLatin1Char(' '));
    }
    return QStringLiteral("refused ") + oneLine(reason);
}

QString DictDriver::newSign(const QString &video)
{
    if (!pm.currentProject())
        return QStringLiteral("error no dictionary open");
    if (video.isEmpty())
        return QStringLiteral("error new-sign needs a video file");
    const SignPtr sign = pm.newSign(video);
    // A refused sign reports the manager's warning.
    return sign ? QStringLiteral("ok ") + idText(sign->id) : QStringLiteral("refused ") + oneLine(lastWarning);
}

QString DictDriver::lockSign(const QString &id)
{
    if (pm.acquireSignLocks({id}))
        return QStringLiteral("ok");
    // The lock manager's own reason comes before any dialog texts.
    const QString failure = pm.locks.lastFailure();
    return failure.isEmpty() ? refusedOrOk(false) : QStringLiteral("refused ") + oneLine(failure);
}

QString DictDriver::editSign(const QString &id)
{
    const Project *project = pm.currentProject();
    if (!project)
        return QStringLiteral("error no dictionary open");
    SignPtr found;
    // The loop keeps the last sign whose id matches.
    for (const SignPtr &sign : project->signs) {
        if (idText(sign->id) == id)
            found = sign;
    }
    if (!found)
        return QStringLiteral("error no sign ") + id;
    // As the window's editSign: the checks, the sign's lock, then editing.
    if (pm.lockedForEditing(&window) || pm.lockedForMerging(&window) || !pm.acquireSignLocks({id}))
        return refusedOrOk(false);
    // Editing state is set as the window sets it: the current sign, and a selection holding only
    // that sign.
    pm.sign = found;
    pm.signs = {found};
    pm.enterEditingMode();
    return QStringLiteral("ok");
}

QString DictDriver::leaveEdit()
{
    // The sign locks are released before editing mode ends.
    pm.releaseSignLocks(true);
    pm.leaveEditingMode();
    return QStringLiteral("ok");
}

QString DictDriver::takeWarnings()
{
    Json texts = Json::array();
    for (const QString &text : std::as_const(warnings))
        texts.push_back(JsonStore::fromQString(text));
    // Reading empties the list, so each warning is reported once.
    warnings.clear();
    return QStringLiteral("ok ") + json(texts);
}

QString DictDriver::saveSign(const QString &dataFile)
{
    if (!pm.currentProject())
        return QStringLiteral("error no dictionary open");
    const std::optional<Json> object = JsonStore::readFile(dataFile);
    // A missing file, unreadable JSON or an object that is not a sign-data record all give an
    // error, and the dictionary is left alone.
    std::optional<SignData> data = object ? SignData::fromJson(*object) : std::nullopt;
    if (!data)
        return QStringLiteral("error cannot read a sign-data record from ") + dataFile;
    return save(*data);
}

QString DictDriver::deleteSign(const QString &id)
{
    const Project *project = pm.currentProject();
    if (!project)
        return QStringLiteral("error no dictionary open");
    for (const SignPtr &sign : project->signs) {
        if (idText(sign->id) != id)
            continue;
        // The window's record of a sign marked for deletion: `delete` follows `id`.
        const Json record = SignData::fromSign(*sign).json();
        // id and delete are set first; copying the record afterwards writes id again with the same
        // value and adds every other field.
        Json marked = Json::object();
        marked["id"] = record["id"];
        marked["delete"] = true;
        for (auto it = record.begin(); it != record.end(); ++it)
            marked[it.key()] = it.value();
        SignData data(std::move(marked));
        // onDeleteSign(true) comes before the save, as it does when the window deletes a sign.
        pm.onDeleteSign(true);
        return save(data);
    }
    return QStringLiteral("error no sign ") + id;
}

QString DictDriver::save(SignData &data)
{
    // Without a numeric id, no sign lock is taken or released around the save.
    const std::optional<qint64> id = Project::getSignID(data.id());
    const QString signId = id ? QString::number(*id) : QString();
    // While editing the sign the window holds its lock through every save.
    const bool editing = pm.editing && pm.sign && pm.sign->jsn && idText(pm.sign->id) == signId;
    // An existing sign is locked for the save; a refusal reports the dialog texts.
    if (id && !pm.acquireSignLocks({signId}))
        return refusedOrOk(false);
    int finished = 0;
    // Counts the save_finished signals emitted during saveSign; the connection is removed before
    // `finished` goes out of scope.
    const QMetaObject::Connection counting =
        connect(&pm, &ProjectManager::save_finished, this, [&finished] { ++finished; });
    pm.setSaveProgressDuration({data});
    pm.saveSign(data);
    disconnect(counting);
    // Refused because another user took the sign over meanwhile (not
    // because the dictionary went away).
    const bool lockLost = id && !pm.saveFailure().isEmpty() && pm.currentProject()
        && QFileInfo(pm.getCurrentProjectDir() + QStringLiteral("/_signs")).isDir() && !pm.locks.holdsSignLock(signId);
    // Outside editing, the lock is held only for the length of this save.
    if (id && !editing)
        pm.releaseSignLock(pm.locks.signLockPath(signId));
    // Exactly one save_finished is expected per save, and any other count is reported before any
    // failure.
    if (finished != 1)
        return QStringLiteral("error save_finished came %1 times").arg(finished);
    // A lost lock makes a refusal; any other save failure makes an error.
    if (lockLost)
        return QStringLiteral("refused ") + oneLine(pm.saveFailure());
    if (!pm.saveFailure().isEmpty())
        return QStringLiteral("error ") + oneLine(pm.saveFailure());
    return QStringLiteral("ok ") + idText(data.id());
}
