/*
 * Answers the upload's questions from the dictionary manager and its current project. Each project
 * query returns an empty text when no project is open. Inventory creation, time display and the
 * abort flag go straight to the manager. Hashing and the interface language use the manager's
 * static helpers.
 */
#include "exchange/upload_host.h"

#include "manager/project_manager.h"
#include "model/project.h"

QString ManagerUploadHost::projectId() const
{
    const Project *project = m_manager.currentProject();
    return project ? project->id : QString();
}

QString ManagerUploadHost::projectName() const
{
    const Project *project = m_manager.currentProject();
    return project ? project->name : QString();
}

QString ManagerUploadHost::projectVersion() const
{
    const Project *project = m_manager.currentProject();
    return project ? project->version_id : QString();
}

QString ManagerUploadHost::displayTime(const QString &isoDateTime) const
{
    return m_manager.getCurrentDateTimeStr(isoDateTime);
}

QString ManagerUploadHost::projectDir() const
{
    const Project *project = m_manager.currentProject();
    return project ? project->project_dir() : QString();
}

QString ManagerUploadHost::projectFile() const
{
    const Project *project = m_manager.currentProject();
    return project ? project->filename() : QString();
}

std::optional<QString> ManagerUploadHost::createInventory()
{
    return m_manager.createInventory();
}

std::optional<QString> ManagerUploadHost::createInventoryChangeFile(const QString &older, const QString &newer)
{
    return m_manager.createInventoryChangeFile(older, newer);
}

QString ManagerUploadHost::freshHash(const QString &path) const
{
    return ProjectManager::getFreshHash(path);
}

QString ManagerUploadHost::uiLang() const
{
    return ProjectManager::getCurrentUILang();
}

void ManagerUploadHost::abortInventory()
{
    // Only sets the manager's flag and returns at once; nothing here waits for an inventory to
    // end.
    m_manager.abort_inventory = true;
}

QString ManagerUploadHost::signDisplayText(const QString &signId) const
{
    const Project *project = m_manager.currentProject();
    // No open project and an unknown sign id both end in an empty text.
    const SignPtr sign = project ? project->getSign(JsonStore::fromQString(signId)) : nullptr;
    if (!sign)
        return QString();
    const qint64 language = m_manager.search_lang_id();
    QStringList glosses;
    // Each sense gives at most one gloss, the first in the search language, and senses without one
    // add nothing. Two matching senses whose glosses are "a" and "b" give "a  |  b".
    for (const Sense &sense : sign->senses) {
        for (const GlossText &gloss : sense.gloss_texts) {
            if (gloss.lang_id == language) {
                glosses.append(gloss.text);
                break;
            }
        }
    }
    return glosses.join(QStringLiteral("  |  "));
}
