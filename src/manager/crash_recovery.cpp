#include "manager/crash_recovery.h"

#include "app/dialog_answerer.h"
#include "app/my_app.h"
#include "manager/change_journal.h"
#include "manager/project_manager.h"
#include "model/project.h"
#include "window/main_window.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>

namespace {

QString textOf(const Json &value)
{
    return value.is_null() ? QString() : JsonStore::toQString(value);
}

template <typename Item>
QList<Item> itemsOf(const Json &list)
{
    QList<Item> items;
    if (list.is_array()) {
        for (const Json &item : list)
            items.append(Item(item));
    }
    return items;
}

} // namespace

CrashRecovery::CrashRecovery(ProjectManager &manager)
    : pm(manager)
    , project(*manager.currentProject())
{
}

bool CrashRecovery::askToSaveUnsavedChanges()
{
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setTextFormat(Qt::RichText);
    box.setWindowTitle(QStringLiteral(" "));
    const QString highlight = QApplication::palette().color(QPalette::Highlight).name();
    box.setText(QStringLiteral("<b style='color:%1;'>%2</b>").arg(highlight, tr("Unsaved Changes")));
    box.setInformativeText(tr("<center><p>Talvo closed unexpectedly and left some changes unsaved.</p>"
                              "<p>Do you want to save those changes now?</p></center>"));
    QPushButton *save = box.addButton(tr("Save"), QMessageBox::YesRole);
    save->setIcon(QIcon(QStringLiteral(":/thumb_up.png")));
    QPushButton *discard = box.addButton(tr("Discard"), QMessageBox::NoRole);
    discard->setIcon(QIcon(QStringLiteral(":/thumb_down.png")));
    box.setDefaultButton(save);
    return DialogAnswerer::ask(box) == save;
}

void CrashRecovery::applyChanges()
{
    ChangeJournal journal = pm.journal();
    const std::vector<Json> records = journal.readRecords();
    const bool anyUnsaved = std::any_of(records.begin(), records.end(), [](const Json &record) {
        return ChangeJournal::isSignRecord(record) && !ChangeJournal::isSaved(record);
    });
    const bool saveUnsaved = anyUnsaved && askToSaveUnsavedChanges();

    std::vector<Json> kept;
    if (applyDictionaryValues(records, saveUnsaved) && !writeProjectFile()) {
        for (const Json &record : records) {
            if (!ChangeJournal::isSignRecord(record))
                kept.push_back(record);
        }
    }
    if (anyUnsaved && !saveUnsaved)
        journal.clearSavedMediaLog();

    QList<SignData> toSave;
    for (const Json &record : records) {
        if (ChangeJournal::isSignRecord(record) && (saveUnsaved || ChangeJournal::isSaved(record)))
            toSave.append(SignData(record));
    }
    pm.setSaveProgressDuration(toSave);

    const bool fullLock = saveUnsaved && pm.acquireFullProjectLock(nullptr);
    if (fullLock) {
        if (MyApp *app = MyApp::instance(); app && app->getMainWindow())
            app->getMainWindow()->setupProgress(tr("Applying changes"));
    }
    for (const Json &record : records) {
        if (!ChangeJournal::isSignRecord(record))
            continue;
        const bool saved = ChangeJournal::isSaved(record);
        if (!saved && !saveUnsaved)
            continue; // discarded
        if ((!saved && !fullLock) || !resave(record))
            kept.push_back(record);
    }
    if (fullLock)
        pm.releaseFullProjectLock(&pm);
    journal.writeRecords(kept);
}

bool CrashRecovery::applyDictionaryValues(const std::vector<Json> &records, bool saveUnsaved)
{
    bool values = false;
    for (const Json &record : records) {
        if (ChangeJournal::isSignRecord(record)) {
            // The time of a save that is written again now.
            if ((saveUnsaved || ChangeJournal::isSaved(record)) && record.contains("modifiedDateTime"))
                project.last_save_datetime = textOf(record["modifiedDateTime"]);
            continue;
        }
        values = true;
        for (auto it = record.begin(); it != record.end(); ++it) {
            const std::string &key = it.key();
            if (key == "projectName")
                project.name = textOf(*it);
            else if (key == "signLanguage")
                project.sign_language = textOf(*it);
            else if (key == "versionId")
                project.version_id = textOf(*it);
            else if (key == "projectCreator")
                project.project_creator = textOf(*it);
            else if (key == "modifiedDateTime")
                project.last_save_datetime = textOf(*it);
            else if (key == "projectDescription")
                project.description = textOf(*it);
            else if (key == "grammarCategories")
                project.grammar_categories = itemsOf<GrammarCategory>(*it);
            else if (key == "writtenLanguages")
                project.writtenLanguages = itemsOf<WrittenLanguage>(*it);
            else if (key == "dialects")
                project.dialects = itemsOf<Dialect>(*it);
        }
    }
    return values;
}

bool CrashRecovery::writeProjectFile()
{
    const SessionLocks &locks = pm.locks;
    const bool held = locks.projectLock && locks.project_locks.contains(*locks.projectLock);
    if (!pm.acquireProjectLock(nullptr))
        return false;
    const bool written = project.updateProject();
    if (!held)
        pm.releaseProjectLock();
    return written;
}

bool CrashRecovery::resave(const Json &record)
{
    const std::optional<qint64> id = Project::getSignID(record.value("id", Json()));
    const QString signId = id ? QString::number(*id) : QString();
    if (id && !pm.acquireSignLocks({signId}))
        return false;
    SignData data(record);
    pm.saveSign(data, false, !ChangeJournal::isSaved(record));
    const bool saved = pm.saveFailure().isEmpty();
    if (id)
        pm.releaseSignLock(pm.locks.signLockPath(signId));
    return saved;
}
