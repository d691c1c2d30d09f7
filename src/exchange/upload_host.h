#pragma once

#include <QString>
#include <optional>

class ProjectManager;

// What the upload needs of the open dictionary and the dictionary manager.
class UploadHost
{
public:
    virtual ~UploadHost() = default;

    virtual QString projectId() const = 0;
    virtual QString projectName() const = 0;
    virtual QString projectVersion() const = 0;
    // An ISO 8601 time in the local display form; an empty text stands for
    // the dictionary's last save. Empty when there is none.
    virtual QString displayTime(const QString &isoDateTime) const = 0;
    virtual QString projectDir() const = 0;
    // The project file's full path.
    virtual QString projectFile() const = 0;
    // Writes a fresh inventory of the dictionary; nothing when it was stopped.
    virtual std::optional<QString> createInventory() = 0;
    virtual std::optional<QString> createInventoryChangeFile(const QString &older, const QString &newer) = 0;
    virtual QString freshHash(const QString &path) const = 0;
    virtual QString uiLang() const = 0;
    // The sign's glosses in the search language, as messages name it.
    virtual QString signDisplayText(const QString &signId) const = 0;
    // Stops an inventory in progress.
    virtual void abortInventory() = 0;
};

// The upload host of the dictionary manager's open dictionary.
class ManagerUploadHost : public UploadHost
{
public:
    explicit ManagerUploadHost(ProjectManager &manager) : m_manager(manager) {}

    QString projectId() const override;
    QString projectName() const override;
    QString projectVersion() const override;
    QString displayTime(const QString &isoDateTime) const override;
    QString projectDir() const override;
    QString projectFile() const override;
    std::optional<QString> createInventory() override;
    std::optional<QString> createInventoryChangeFile(const QString &older, const QString &newer) override;
    QString freshHash(const QString &path) const override;
    QString uiLang() const override;
    QString signDisplayText(const QString &signId) const override;
    void abortInventory() override;

private:
    ProjectManager &m_manager;
};
