#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class ProjectManager;
class QProgressDialog;

// Writes the open dictionary into a Pelda archive the user chooses: its
// project file, logo, sign files and referred media as a fresh inventory
// lists them, plus that inventory. The archive is written beside the chosen
// path and put in place only when it is whole (see ArchiveWriter), so an
// archive it replaces stays as it was until then.
class Exporter : public QObject
{
    Q_OBJECT

public:
    // Built with the dictionary manager as its parent.
    explicit Exporter(ProjectManager *manager);

    // Warns when no dictionary is open; else asks for the archive path and
    // writes the archive.
    void exportProject();

    // Asks whether the existing archive `path` is to be replaced.
    bool replacePelda(const QString &path);
    // Asks whether an archive of one read-write state replaces one of the
    // other; true at once when they are equal.
    bool replaceDiffPerm(bool newReadWrite, bool existingReadWrite);

    // The archive path for a chosen path: ".pelda" appended unless its
    // extension is ".pelda" in any case.
    static QString archivePath(const QString &chosen);

private:
    enum class Run { Done, Again };
    Run runOnce();
    // The checks against an archive at the chosen path; false: choose again.
    bool acceptsExisting(const QString &path, bool readWrite, bool &existingReadWrite);
    std::optional<QStringList> members(const QString &inventory, const QString &folder) const;
    // The file of a member below the dictionary folder: its name with the
    // extension lower-cased, else a file of the same "_id<digits>." in its folder.
    std::optional<QString> sourceOf(const QString &folder, const QString &member) const;
    struct Stamp
    {
        QString modified;
        bool changed = false;
    };
    Stamp stamp() const;
    struct Job
    {
        QString archive;
        QString inventory;
        bool readWrite = true;
        bool existingReadWrite = true;
        Stamp before;
    };
    bool write(const Job &job, QProgressDialog &progress);
    void tellCancelled();
    void tellFailed();
    void tell(const QString &title, const QString &text, bool warning);

    ProjectManager &pm;
    // The run's progress dialog, put away before the run's last word.
    QProgressDialog *progress_dlg = nullptr;
};
